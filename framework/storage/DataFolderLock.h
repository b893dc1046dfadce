#pragma once
// One writer per data folder: the process that runs the game holds an advisory lock on
// "<data folder>/.lock" for its whole life (the system drops it when the process ends, also on
// a crash, so a stale lock never blocks the next start).
//
//   std::string holder;
//   if (!Framework::DataFolderLock::Acquire(dataDir, &holder)) { /* another copy runs */ }

#include <filesystem>
#include <string>

namespace Framework {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = ".lock";

  // Takes the lock of `dataDir` (releasing one held on another folder). False when another
  // process holds it (`holder` then names it, "process 1234", when the file tells) or the lock
  // file cannot be made: `holder` then gives the reason in words ("Read-only file system",
  // ".lock is a folder") and `unwritable` is set.
  static bool Acquire(const std::filesystem::path& dataDir, std::string* holder = nullptr,
                      bool* unwritable = nullptr);
  // This process holds the lock of `dataDir`.
  static bool IsHeld(const std::filesystem::path& dataDir);
  static void Release();
};

}  // namespace Framework
