/*
 * Replaces files through a temporary beside them and reads them back whole. Write prepares the
 * folder, puts the new bytes durably under the temporary name, renews the backup if asked, and
 * only then renames over the target, so a failure before that last step leaves the target alone.
 * ReadAll is the plain reader, and FolderFiles builds on it to give the fall-back reader decoded
 * text by file name. Errors travel as a bool or nullopt plus an optional reason string.
 */
#include "framework/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace Framework::AtomicFile {

namespace fs = std::filesystem;

namespace {

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

bool FsyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the working directory here.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Writes and fsyncs the whole buffer; false with errno's text in `error`.
bool WriteDurably(const fs::path& path, std::string_view bytes, std::string* error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    SetError(error, "cannot create " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  // A temporary left by a crash keeps its mode through O_TRUNC: set it again.
  (void)::fchmod(fd, 0600);
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  // write() may take fewer bytes than asked, so the loop moves data forward and counts left down
  // until nothing remains. Empty input skips the loop and still produces an empty, flushed file.
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      // A signal arrived before anything was written; the same range is tried again.
      if (errno == EINTR) continue;
      SetError(error, "cannot write " + path.string() + ": " + std::strerror(errno));
      ::close(fd);
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fsync(fd) != 0) {
    SetError(error, "cannot flush " + path.string() + ": " + std::strerror(errno));
    ::close(fd);
    return false;
  }
  // A write error can still surface at close, so it counts as a failure and the temporary is not
  // renamed into place.
  if (::close(fd) != 0) {
    SetError(error, "cannot close " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

fs::path BackupPath(const fs::path& path) {
  fs::path backup = path;
  backup += kBackupSuffix;
  return backup;
}

fs::path TempPath(const fs::path& path) {
  fs::path temp = path;
  // The suffix is appended to the full name, which keeps the temporary in the target's folder:
  // rename() cannot cross file systems.
  temp += std::string(kTempSuffix) + "-" + std::to_string(::getpid());
  return temp;
}

bool IsTempName(std::string_view fileName) {
  if (fileName.ends_with(kTempSuffix)) return true;  // the form of earlier builds
  const std::string marker = std::string(kTempSuffix) + "-";
  const std::size_t at = fileName.rfind(marker);
  // The last marker counts and at least one digit must follow it: "x.tmp-123" passes, while
  // "x.tmp-" and "x.tmp-12a" do not.
  if (at == std::string_view::npos || at + marker.size() == fileName.size()) return false;
  for (char c : fileName.substr(at + marker.size())) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

namespace {

// Makes "<file>.bak" a copy of the file without a moment where no backup exists: the copy is
// made under a temporary name and renamed over the old backup.
void RenewBackup(const fs::path& path) {
  std::error_code ec;
  const fs::path backup = BackupPath(path);
  const fs::path temp = TempPath(backup);
  // Creating a hard link fails when the name is taken, so a leftover of the same name goes first.
  // Its absence is no error.
  fs::remove(temp, ec);
  ec.clear();
  // A hard link shares the file's bytes (the file itself is replaced by a rename, never
  // rewritten in place); a copy serves where links are not supported.
  fs::create_hard_link(path, temp, ec);
  if (ec) {
    ec.clear();
    fs::copy_file(path, temp, fs::copy_options::overwrite_existing, ec);
  }
  if (!ec) fs::rename(temp, backup, ec);
  // A failed backup is only logged. Write carries on, since the new content matters more than the
  // copy of the old.
  if (ec) {
    Engine::Log::Warning("[存储]cannot keep a backup of ", path.string(), ": ", ec.message());
    std::error_code ignored;
    fs::remove(temp, ignored);
  }
}

}  // namespace

bool Write(const fs::path& path, std::string_view bytes, bool keepBackup, std::string* error) {
  // Checked before anything is created, so a refused path leaves no folder or temporary behind.
  if (Engine::Paths::RefusesWrite(path)) {
    SetError(error, Engine::Paths::DataDirUnwritable());
    return false;
  }
  std::error_code ec;
  fs::path folder = path.parent_path();
  if (!folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec) {
      SetError(error, "cannot create folder " + folder.string() + ": " + ec.message());
      return false;
    }
  }
  if (fs::is_directory(path, ec)) {
    SetError(error, path.string() + " is a folder");
    return false;
  }
  const fs::path temp = TempPath(path);
  if (!WriteDurably(temp, bytes, error)) {
    fs::remove(temp, ec);
    return false;
  }
  // The backup waits until the new bytes are on disk, so a failed write leaves the old backup in
  // place. On a first save there is no file to back up.
  if (keepBackup && fs::is_regular_file(path, ec)) RenewBackup(path);
  fs::rename(temp, path, ec);
  if (ec) {
    // The message is built before remove() overwrites ec.
    SetError(error, "cannot replace " + path.string() + ": " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  // The result is ignored: the new file is already in place, and returning false would tell the
  // caller that the old one is unchanged.
  FsyncFolder(folder);
  return true;
}

std::optional<std::string> ReadAll(const fs::path& path, std::string* error) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    SetError(error, path.string() + " is a folder");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetError(error, "cannot open " + path.string());
    return std::nullopt;
  }
  std::ostringstream content;
  content << in.rdbuf();
  // An empty file gives an empty string, not nullopt: inserting no characters sets failbit on
  // content, while the test looks at in.
  if (in.bad()) {
    SetError(error, "cannot read " + path.string());
    return std::nullopt;
  }
  return std::move(content).str();
}

FolderFiles::FolderFiles(fs::path folder, Decode decode)
    : folder_(std::move(folder)), decode_(std::move(decode)) {}

bool FolderFiles::Exists(const std::string& name) {
  std::error_code ec;
  return fs::exists(folder_ / name, ec);
}

std::optional<std::string> FolderFiles::ReadText(const std::string& name, std::string& reason) {
  std::optional<std::string> bytes = ReadAll(folder_ / name, &reason);
  if (!bytes) return std::nullopt;
  // Without a decode function the bytes pass through as they are.
  std::optional<std::string> text = decode_ ? decode_(std::move(*bytes)) : std::move(bytes);
  if (!text) reason = "cannot be decoded";
  return text;
}

bool FolderFiles::Rename(const std::string& name, const std::string& aside) {
  std::error_code ec;
  fs::rename(folder_ / name, folder_ / aside, ec);
  return !ec;
}

JObject LoadObject(const fs::path& path, const FolderFiles::Decode& decode,
                   std::string_view label) {
  // For a bare file name the folder is empty, and folder_ / name is then just the name, relative
  // to the working directory.
  FolderFiles files(path.parent_path(), decode);
  return ReadWithFallback(files, path.filename().string(), label);
}

}  // namespace Framework::AtomicFile
