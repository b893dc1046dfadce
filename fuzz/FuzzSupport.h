#pragma once
// What the fuzz targets share: a quiet log, a scratch data folder of the process that is
// removed at exit, the shipped resources, and splitting one input into parts.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "fuzz/FuzzCheck.h"

namespace Fuzz {

using FuzzCheck::Check;

// "<tmp>/<name>-<pid>", made once, configured as the engine's data folder and removed when the
// process exits normally.
inline const std::filesystem::path& ScratchFolder(const char* name) {
  static const std::filesystem::path folder = [name] {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    Engine::Log::SetConsoleEnabled(false);
    Engine::Paths::Configure(path.string());
    static const std::filesystem::path removeAtExit = path;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removeAtExit, ec);
    });
    return path;
  }();
  return folder;
}

inline std::string ReadResource(const std::string& relative) {
  std::ifstream in(Engine::Paths::SourceResourceDir().string() + "/" + relative, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The input cut at each NUL byte (a text fuzzer's mutations keep the parts apart).
inline std::vector<std::string> Parts(std::string_view input, std::size_t maxParts) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (parts.size() + 1 < maxParts) {
    const std::size_t cut = input.find('\0', start);
    if (cut == std::string_view::npos) break;
    parts.emplace_back(input.substr(start, cut - start));
    start = cut + 1;
  }
  parts.emplace_back(input.substr(start));
  return parts;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace Fuzz
