#pragma once
// A scratch folder of the test process, "<tmp>/<name>-<pid>" (ctest runs test processes side
// by side), made on first use and removed with everything in it when the process exits.
//
//   const std::filesystem::path& dir = Testing::ScratchFolder("audio-tests");

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <deque>

namespace Testing {

namespace Detail {
inline std::deque<std::filesystem::path>& ScratchFolders() {
  static std::deque<std::filesystem::path> folders;  // push_back keeps references valid
  return folders;
}
}  // namespace Detail

inline const std::filesystem::path& ScratchFolder(const std::string& name) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  auto& folders = Detail::ScratchFolders();
  for (const auto& folder : folders) {
    if (folder == path) return folder;
  }
  if (folders.empty()) {
    std::atexit([] {
      std::error_code ec;
      for (const auto& folder : Detail::ScratchFolders()) std::filesystem::remove_all(folder, ec);
    });
  }
  std::filesystem::create_directories(path);
  folders.push_back(path);
  return folders.back();
}

}  // namespace Testing
