#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

namespace Engine::Log {
namespace {

struct State {
  std::mutex mutex;
  FILE* file = nullptr;
  std::string path;
  std::size_t fileBytes = 0;
  std::size_t limitBytes = kFileLimitBytes;
  Level minimum = Level::Info;
  Level consoleMinimum = Level::Debug;
  bool console = true;
  int nextSinkId = 1;
  std::map<int, Sink> sinks;
};

State& GetState() {
  static State state;
  return state;
}

const char* LevelName(Level level) {
  switch (level) {
    case Level::Debug: return "D";
    case Level::Info: return "I";
    case Level::Warning: return "W";
    case Level::Error: return "E";
  }
  return "?";
}

std::string TimePrefix() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min,
                local.tm_sec, static_cast<int>(millis));
  return buffer;
}

// Keeps the last `keep` bytes of the file at `path` from the first line start among them,
// written beside it and renamed over it. False when the file cannot be read or replaced (it
// stays as it was).
bool KeepTail(const std::string& path, std::size_t keep) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const auto size = static_cast<std::size_t>(in.tellg());
  if (size <= keep) return true;
  std::string tail(keep, '\0');
  in.seekg(static_cast<std::streamoff>(size - keep));
  in.read(tail.data(), static_cast<std::streamsize>(keep));
  if (!in) return false;
  const std::size_t start = tail.find('\n');
  const std::string temporary = path + ".cut";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (start != std::string::npos) out.write(tail.data() + start + 1, static_cast<std::streamsize>(keep - start - 1));
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) std::filesystem::remove(temporary, ec);
  return !ec;
}

// Opens state.path for appending, first cutting it when it has reached the limit. Called
// with the mutex held.
bool OpenLocked(State& state) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(state.path, ec);
  // A file that cannot be cut (a read-only folder) is appended to without a limit rather than
  // cut again at every line.
  if (!ec && size >= state.limitBytes && !KeepTail(state.path, state.limitBytes / 2)) {
    state.limitBytes = static_cast<std::size_t>(-1);
  }
  state.file = std::fopen(state.path.c_str(), "a");
  if (!state.file) return false;
  const long at = std::ftell(state.file);
  state.fileBytes = at > 0 ? static_cast<std::size_t>(at) : 0;
  return true;
}

}  // namespace

void Write(Level level, std::string_view message) {
  State& state = GetState();
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(state.mutex);
    if (level < state.minimum) return;
    const std::string line = TimePrefix() + " " + LevelName(level) + " " + std::string(message) + "\n";
    if (state.console && level >= state.consoleMinimum) std::fwrite(line.data(), 1, line.size(), stderr);
    if (state.file) {
      std::fwrite(line.data(), 1, line.size(), state.file);
      std::fflush(state.file);
      state.fileBytes += line.size();
      if (state.fileBytes >= state.limitBytes) {
        std::fclose(state.file);
        state.file = nullptr;
        OpenLocked(state);
      }
    }
    if (!state.sinks.empty()) sinks = state.sinks;
  }
  // Sinks run outside the lock (from a copy) so that they may log or remove themselves.
  for (auto& [id, sink] : sinks) sink(level, message);
}

bool OpenFile(const std::string& path, std::size_t limitBytes) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  if (state.file) std::fclose(state.file);
  state.file = nullptr;
  state.path = path;
  state.limitBytes = std::max<std::size_t>(limitBytes, 2);
  return OpenLocked(state);
}

void CloseFile() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  if (state.file) std::fclose(state.file);
  state.file = nullptr;
}

void SetMinimumLevel(Level level) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.minimum = level;
}

void SetConsoleMinimumLevel(Level level) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.consoleMinimum = level;
}

void SetConsoleEnabled(bool enabled) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.console = enabled;
}

int AddSink(Sink sink) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  const int id = state.nextSinkId++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void RemoveSink(int id) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.sinks.erase(id);
}

Capture::Capture()
    : sinkId_(AddSink([this](Level, std::string_view message) {
        text_.append(message);
        text_.push_back('\n');
      })) {}

Capture::~Capture() { RemoveSink(sinkId_); }

}  // namespace Engine::Log
