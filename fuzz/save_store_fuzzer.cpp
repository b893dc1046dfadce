// Arbitrary bytes as the save file (and, from the second half, its backup): reading the save
// root must always give an object, never crash, and keep every damaged file aside. The same
// bytes go through the enciphered-preference read path.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "framework/storage/AESUtil.h"
#include "framework/storage/CacheFile.h"
#include "framework/storage/DESUtil.h"
#include "fuzz/FuzzSupport.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

const fs::path& DataDir() {
  static const fs::path dir = [] {
    const fs::path& path = Fuzz::ScratchFolder("save-store-fuzz");
    // One-time set-up of the cipher providers and tables outside the measured inputs.
    DESUtil::Decrypt("9GxQvERTbMU=", "12345678", "87654321");
    AESUtil::Decrypt("HtsO5gRwNQBua8vlXwDMMQ==", "0123456789abcdef", "fedcba9876543210");
    CacheFile::Init(path, std::string("0123456789abcdef0123456789abcdef"));
    return path;
  }();
  return dir;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const fs::path& dir = DataDir();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fs::path root = CacheFile::RootDir();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root, ec)) {
    if (entry.path().filename() != CacheFile::kMarkerName) fs::remove_all(entry.path(), ec);
  }
  WriteFile(root / "SaveData", bytes);
  if (size > 1) WriteFile(root / "SaveData.bak", bytes.substr(size / 2));

  JObject save = CacheFile::ReadJson("SaveData");
  if (!save.IsObject()) std::abort();
  save.ToString();

  std::string text;
  CacheFile::Read("SaveData.bak", text);
  CacheFile::Decrypt(bytes);
  AESUtil::Decrypt(bytes, "0123456789abcdef", "fedcba9876543210");
  DESUtil::Decrypt(bytes, "12345678", "87654321");
  (void)dir;
  return 0;
}
