#pragma once
// Crash-safe file writes and the damaged-file fall-back shared by the save store and the
// preferences.
//
// Write: the bytes go to "<file>.tmp", which is flushed and fsync'ed, then renamed over the
// file, and the folder is fsync'ed; a crash at any point leaves the old or the new file whole.
// With a backup, the file being replaced is kept as "<file>.bak" first.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/json/JToken.h"

namespace Framework::AtomicFile {

inline constexpr const char* kBackupSuffix = ".bak";
inline constexpr const char* kTempSuffix = ".tmp";

// Creates missing folders. False (with the reason in `error`) on any failure; the old file is
// then unchanged.
bool Write(const std::filesystem::path& path, std::string_view bytes, bool keepBackup,
           std::string* error = nullptr);

// The whole file, or nullopt when it is missing or unreadable (reason in `error`).
std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string* error = nullptr);

std::filesystem::path BackupPath(const std::filesystem::path& path);

// Renames a damaged file to "<file>.corrupt-YYYYMMDD-HHMMSS" (local time; "-2", "-3", ... when
// taken) and returns the new path, or nullopt when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

// Loads a JSON object file that must never stop the game: the file, else its backup, else an
// empty object. `decode` turns the file's bytes into JSON text (nullopt: damaged). A damaged
// file is moved aside and one error line names it (never its content). `label` names the file
// in log lines ("save", "preferences").
JObject LoadObject(const std::filesystem::path& path,
                   const std::function<std::optional<std::string>(std::string)>& decode,
                   std::string_view label);

}  // namespace Framework::AtomicFile
