#pragma once
// The game's log: one line per message to stderr and, once a file is opened, to the log file
// of the data folder. Tests install a sink to read what was logged.
//
//   Engine::Log::Info("[客户端]初始化完成");
//   Engine::Log::Error("table ", name, " row ", row, ": missing column ", column);
//
// Arguments are streamed one after another with operator<<. Logging is main-thread only in
// spirit but is guarded by a mutex, so a worker thread (the stand-in host) may log too.

#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

// Writes one finished line. Prefer the typed helpers below.
void Write(Level level, std::string_view message);

// The log file's default size limit: a file grown past it keeps only its last half.
inline constexpr std::size_t kFileLimitBytes = 8u << 20;

// Opens (appends to) the log file; lines before this call reach only stderr and the sinks.
// A file at or past `limitBytes` (at opening, or as lines are written) is cut to its last
// `limitBytes / 2` bytes from a line's start, so a long life of play keeps the latest lines.
bool OpenFile(const std::string& path, std::size_t limitBytes = kFileLimitBytes);
void CloseFile();

// Lines below this level are dropped (default: Info; Debug with --verbose).
void SetMinimumLevel(Level level);
// stderr output can be silenced (tests keep it on unless noisy).
void SetConsoleEnabled(bool enabled);
// stderr shows only lines at or above this level too (default: every line kept; the game
// shows a terminal warnings and errors unless --verbose). The file and the sinks keep all.
void SetConsoleMinimumLevel(Level level);

using Sink = std::function<void(Level, std::string_view)>;
// Adds a sink that sees every line; returns an id for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int id);

template <typename... Args>
std::string Concat(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

template <typename... Args> void Debug(const Args&... args) { Write(Level::Debug, Concat(args...)); }
template <typename... Args> void Info(const Args&... args) { Write(Level::Info, Concat(args...)); }
template <typename... Args> void Warning(const Args&... args) { Write(Level::Warning, Concat(args...)); }
template <typename... Args> void Error(const Args&... args) { Write(Level::Error, Concat(args...)); }

// Collects every line logged while it lives; for tests.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::string& Text() const { return text_; }
  bool Contains(std::string_view needle) const { return text_.find(needle) != std::string::npos; }
  // How many times `needle` occurs (a line meant to be logged once).
  int Count(std::string_view needle) const {
    int count = 0;
    for (std::size_t at = text_.find(needle); !needle.empty() && at != std::string::npos;
         at = text_.find(needle, at + needle.size())) {
      ++count;
    }
    return count;
  }
  void Clear() { text_.clear(); }

 private:
  int sinkId_;
  std::string text_;
};

}  // namespace Engine::Log
