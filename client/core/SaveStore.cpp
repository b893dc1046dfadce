#include "client/core/SaveStore.h"

#if __has_include("framework/storage/CacheFile.h")
#include "framework/storage/CacheFile.h"
#define GAME_HAS_CACHE_FILE 1
#else
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#endif

namespace GameClient {

#if GAME_HAS_CACHE_FILE

namespace {
void EnsureStore() {
  if (!Framework::CacheFile::IsInitialized()) Framework::CacheFile::InitDefault();
}
}  // namespace

std::optional<std::string> FileSaveStore::Read(const std::string& name) {
  EnsureStore();
  return Framework::CacheFile::Read(name);
}

bool FileSaveStore::Write(const std::string& name, const std::string& text) {
  EnsureStore();
  return Framework::CacheFile::Save(name, text);
}

#else

// Until the scrambled store is available: plain files, replaced through a temporary file.
std::optional<std::string> FileSaveStore::Read(const std::string& name) {
  const std::filesystem::path path = Engine::Paths::DataFile(name);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool FileSaveStore::Write(const std::string& name, const std::string& text) {
  const std::filesystem::path path = Engine::Paths::DataFile(name);
  if (path.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temporary, path, error);
  if (error) Engine::Log::Error("[Save] cannot replace ", path.string(), ": ", error.message());
  return !error;
}

#endif

std::optional<std::string> MemorySaveStore::Read(const std::string& name) {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

bool MemorySaveStore::Write(const std::string& name, const std::string& text) {
  if (failWrites) return false;
  files[name] = text;
  writes.emplace_back(name, text);
  return true;
}

}  // namespace GameClient
