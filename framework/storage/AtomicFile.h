#pragma once
// Crash-safe file writes, shared by the save store and the preferences.
//
// Write: the bytes go to "<file>.tmp-<pid>" (one name per process, so two processes never
// share a temporary), which is flushed and fsync'ed, then renamed over the file, and the
// folder is fsync'ed; a crash at any point leaves the old or the new file whole. With a
// backup, the file being replaced is first hard-linked (or copied) to "<file>.bak.tmp-<pid>",
// which is renamed over "<file>.bak": at every instant a whole file and a whole backup exist.
// Files are written readable by their owner alone (mode 0600): saves, preferences, accounts.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/json/JToken.h"
#include "framework/storage/SaveFallback.h"

namespace Framework::AtomicFile {

using Framework::kBackupSuffix;
inline constexpr const char* kTempSuffix = ".tmp";

// Creates missing folders. False (with the reason in `error`) on any failure; the old file is
// then unchanged.
bool Write(const std::filesystem::path& path, std::string_view bytes, bool keepBackup,
           std::string* error = nullptr);

// The whole file, or nullopt when it is missing or unreadable (reason in `error`).
std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string* error = nullptr);

std::filesystem::path BackupPath(const std::filesystem::path& path);
// "<file>.tmp-<pid>" of this process.
std::filesystem::path TempPath(const std::filesystem::path& path);
// True for the name of a temporary of any process ("x.tmp-123").
bool IsTempName(std::string_view fileName);

// The files of one folder, for the fall-back rule (SaveFallback.h). `decode` turns a file's
// bytes into JSON text (nullopt: it cannot be decoded).
class FolderFiles final : public StoredFiles {
 public:
  using Decode = std::function<std::optional<std::string>(std::string)>;
  FolderFiles(std::filesystem::path folder, Decode decode);
  bool Exists(const std::string& name) override;
  std::optional<std::string> ReadText(const std::string& name, std::string& reason) override;
  bool Rename(const std::string& name, const std::string& aside) override;

 private:
  std::filesystem::path folder_;
  Decode decode_;
};

// ReadWithFallback on the file at `path` (its folder as the store). `label` names the file in
// log lines ("save", "preferences").
JObject LoadObject(const std::filesystem::path& path, const FolderFiles::Decode& decode,
                   std::string_view label);

}  // namespace Framework::AtomicFile
