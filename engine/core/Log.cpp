#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>

namespace Engine::Log {
namespace {

struct State {
  std::mutex mutex;
  FILE* file = nullptr;
  Level minimum = Level::Info;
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

}  // namespace

void Write(Level level, std::string_view message) {
  State& state = GetState();
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(state.mutex);
    if (level < state.minimum) return;
    const std::string line = TimePrefix() + " " + LevelName(level) + " " + std::string(message) + "\n";
    if (state.console) std::fwrite(line.data(), 1, line.size(), stderr);
    if (state.file) {
      std::fwrite(line.data(), 1, line.size(), state.file);
      std::fflush(state.file);
    }
    if (!state.sinks.empty()) sinks = state.sinks;
  }
  // Sinks run outside the lock (from a copy) so that they may log or remove themselves.
  for (auto& [id, sink] : sinks) sink(level, message);
}

bool OpenFile(const std::string& path) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  if (state.file) std::fclose(state.file);
  state.file = std::fopen(path.c_str(), "a");
  return state.file != nullptr;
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
