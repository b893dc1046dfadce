/*
 * Makes one process the owner of a data folder by holding an flock on a file inside it. The
 * descriptor, the normalised folder and the owning process id sit in one static state behind a
 * mutex, so a process holds at most one folder at a time. Acquire returns early if the folder is
 * already held; otherwise it gives up the earlier lock, opens the file, tries to lock it without
 * waiting and records the result. IsHeld and Release work from that record.
 */
#include "framework/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace Framework {

namespace fs = std::filesystem;

namespace {

struct LockState {
  std::mutex mutex;
  int fd = -1;
  fs::path folder;
  pid_t owner = 0;  // a forked child inherits the descriptor but does not hold the lock
};

LockState& State() {
  static LockState state;
  return state;
}

// Lets "data/./x" and "data/x" compare equal in HeldHere. The work is on the text of the path, so
// symbolic links are not resolved.
fs::path Normal(const fs::path& folder) {
  std::error_code ec;
  fs::path absolute = fs::absolute(folder, ec);
  return (ec ? folder : absolute).lexically_normal();
}

void ReleaseLocked(LockState& state) {
  if (state.fd >= 0) ::close(state.fd);  // closing the holder's last descriptor drops the lock
  state.fd = -1;
  state.folder.clear();
}

bool HeldHere(const LockState& state, const fs::path& folder) {
  return state.fd >= 0 && state.owner == ::getpid() && state.folder == folder;
}

}  // namespace

bool DataFolderLock::Acquire(const fs::path& dataDir, std::string* holder, bool* unwritable) {
  LockState& state = State();
  std::lock_guard guard(state.mutex);
  const fs::path folder = Normal(dataDir);
  if (HeldHere(state, folder)) return true;
  ReleaseLocked(state);

  // A failure here is not tested, because the open below then fails too and supplies the reason.
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = folder / kFileName;
  // Opened without O_TRUNC: a refused process must still find the holder's id in the file.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    // Saved at once, since later calls may overwrite errno.
    const int failure = errno;
    if (holder) *holder = failure == EISDIR ? std::string(kFileName) + " is a folder" : std::strerror(failure);
    if (unwritable) *unwritable = true;
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (holder) {
      char text[32] = {};
      const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
      std::string pid = got > 0 ? std::string(text, static_cast<std::size_t>(got)) : "";
      while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
      *holder = pid.empty() ? "another process" : "process " + pid;
    }
    ::close(fd);
    return false;
  }
  // The holder's id, for the message of the copy that is refused.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Emptied first, or a short id such as "99" would leave digits of an older "12345" behind. A
  // failure costs just the message; the lock is held regardless.
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    Engine::Log::Warning("[存储]cannot write the process id into ", file.string());
  }
  state.fd = fd;
  state.folder = folder;
  state.owner = ::getpid();
  return true;
}

bool DataFolderLock::IsHeld(const fs::path& dataDir) {
  LockState& state = State();
  std::lock_guard guard(state.mutex);
  return HeldHere(state, Normal(dataDir));
}

void DataFolderLock::Release() {
  LockState& state = State();
  std::lock_guard guard(state.mutex);
  ReleaseLocked(state);
}

}  // namespace Framework
