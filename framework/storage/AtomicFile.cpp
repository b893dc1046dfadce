#include "framework/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace Framework::AtomicFile {

namespace fs = std::filesystem;

namespace {

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

bool FsyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Writes and fsyncs the whole buffer; false with errno's text in `error`.
bool WriteDurably(const fs::path& path, std::string_view bytes, std::string* error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, "cannot create " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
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

bool Write(const fs::path& path, std::string_view bytes, bool keepBackup, std::string* error) {
  std::error_code ec;
  fs::path folder = path.parent_path();
  if (!folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec) {
      SetError(error, "cannot create folder " + folder.string() + ": " + ec.message());
      return false;
    }
  }
  fs::path temp = path;
  temp += kTempSuffix;
  if (!WriteDurably(temp, bytes, error)) {
    fs::remove(temp, ec);
    return false;
  }
  if (keepBackup && fs::is_regular_file(path, ec)) {
    // A hard link keeps the file in place while the backup is made, so there is never a
    // moment without the file; a copy serves where links are not supported.
    fs::path backup = BackupPath(path);
    fs::remove(backup, ec);
    fs::create_hard_link(path, backup, ec);
    if (ec) fs::copy_file(path, backup, fs::copy_options::overwrite_existing, ec);
    if (ec)
      Engine::Log::Warning("[存储]cannot keep a backup of ", path.string(), ": ", ec.message());
  }
  fs::rename(temp, path, ec);
  if (ec) {
    SetError(error, "cannot replace " + path.string() + ": " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  FsyncFolder(folder);
  return true;
}

std::optional<std::string> ReadAll(const fs::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetError(error, "cannot open " + path.string());
    return std::nullopt;
  }
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) {
    SetError(error, "cannot read " + path.string());
    return std::nullopt;
  }
  return std::move(content).str();
}

std::optional<fs::path> MoveAside(const fs::path& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, ".corrupt-%Y%m%d-%H%M%S", &local);
  fs::path target = path;
  target += stamp;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec) && n < 1000; ++n) {
    target = path;
    target += std::string(stamp) + "-" + std::to_string(n);
  }
  fs::rename(path, target, ec);
  if (ec) return std::nullopt;
  return target;
}

JObject LoadObject(const fs::path& path,
                   const std::function<std::optional<std::string>(std::string)>& decode,
                   std::string_view label) {
  // Why a candidate was refused: empty when it parsed.
  auto tryLoad = [&](const fs::path& file, std::string& reason) -> std::optional<JObject> {
    std::string readError;
    std::optional<std::string> bytes = ReadAll(file, &readError);
    if (!bytes) {
      reason = readError;
      return std::nullopt;
    }
    std::optional<std::string> text = decode(std::move(*bytes));
    if (!text) {
      reason = "cannot be decoded";
      return std::nullopt;
    }
    try {
      if (std::optional<JObject> object = JObject::Parse(*text)) return object;
      reason = "does not hold a JSON object";
    } catch (const std::exception& e) {
      reason = e.what();
    }
    return std::nullopt;
  };

  std::error_code ec;
  const fs::path backup = BackupPath(path);
  const bool hasMain = fs::exists(path, ec);
  if (!hasMain) return JObject();  // first start: nothing saved yet

  std::string reason;
  if (std::optional<JObject> object = tryLoad(path, reason)) return *object;
  std::optional<fs::path> moved = MoveAside(path);
  Engine::Log::Error("[存储]", label, " file ", path.filename().string(), " is damaged (", reason,
                     "); kept as ", moved ? moved->filename().string() : "(could not be moved)");

  if (fs::exists(backup, ec)) {
    std::string backupReason;
    if (std::optional<JObject> object = tryLoad(backup, backupReason)) {
      Engine::Log::Error("[存储]", label, " restored from ", backup.filename().string());
      return *object;
    }
    std::optional<fs::path> movedBackup = MoveAside(backup);
    Engine::Log::Error("[存储]", label, " backup ", backup.filename().string(), " is damaged too (",
                       backupReason, "); kept as ",
                       movedBackup ? movedBackup->filename().string() : "(could not be moved)");
  }
  Engine::Log::Error("[存储]", label, " starts empty ({})");
  return JObject();
}

}  // namespace Framework::AtomicFile
