/*
 * Keeps named settings in a JSON object in memory and writes the whole object out after each
 * change. Setters and deletions run through Modify, which locks, applies the change and calls
 * Persist; getters fetch a token through Lookup and check its type themselves. Until Init supplies
 * a file, changes stay in memory, and Shutdown returns to that condition.
 */
#include "framework/storage/PlayerPrefs.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "framework/json/JToken.h"
#include "framework/storage/AtomicFile.h"

namespace Framework {

namespace fs = std::filesystem;

namespace {

struct PrefsState {
  std::mutex mutex;
  fs::path file;
  JObject values;
  bool initialized = false;
  // Limits the "used before Init" error to one line; Shutdown clears it, so the line can appear
  // again afterwards.
  bool warned = false;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// Writes the whole set; the caller holds the lock.
void Persist(PrefsState& state) {
  if (!state.initialized) {
    if (!state.warned) {
      Engine::Log::Error("[设置]preferences used before PlayerPrefs::Init: kept in memory only");
      state.warned = true;
    }
    return;
  }
  std::string error;
  // A failed write does not undo the change in memory. Since the whole set is written each time,
  // the next change tries to save this one too.
  if (!AtomicFile::Write(state.file, state.values.ToString(), true, &error) &&
      !Engine::Paths::RefusesWrite(state.file)) {  // an unwritable data folder keeps them in memory
    Engine::Log::Error("[设置]cannot write ", state.file.filename().string(), ": ", error);
  }
}

// Changing and writing under one lock keeps the file in step with the order of changes. The
// callback must not call PlayerPrefs itself: the mutex is not recursive, and it would lock up.
template <typename Change>
void Modify(Change change) {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  change(state.values);
  Persist(state);
}

JToken Lookup(std::string_view key) {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  return state.values[key];
}

}  // namespace

bool PlayerPrefs::Init(const fs::path& file) {
  PrefsState& state = State();
  // Loaded before the lock is taken, so other threads are not held up by file access. The callback
  // hands the content back as it is, since this file is plain JSON.
  JObject values = AtomicFile::LoadObject(
      file, [](std::string content) { return std::optional<std::string>(std::move(content)); },
      "preferences");
  std::lock_guard lock(state.mutex);
  state.file = file;
  // Replaces the set rather than merging, so settings made before Init are lost here.
  state.values = values;
  state.initialized = true;
  return true;
}

void PlayerPrefs::Shutdown() {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  state.file.clear();
  state.values = JObject();
  state.initialized = false;
  state.warned = false;
}

bool PlayerPrefs::InitDefault() { return Init(Engine::Paths::DataDir() / kFileName); }

const fs::path& PlayerPrefs::File() { return State().file; }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Modify([&](JObject& values) { values.Set(key, value); });
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Modify([&](JObject& values) { values.Set(key, value); });
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Modify([&](JObject& values) { values.Set(key, value); });
}

std::optional<std::string> PlayerPrefs::GetString(std::string_view key) {
  return Lookup(key).GetString();
}

// A value of another type counts as absent: if the key holds a number, the result is def.
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
  JToken value = Lookup(key);
  return value.IsString() ? value.AsString() : std::string(def);
}

int PlayerPrefs::GetInt(std::string_view key, int def) {
  JToken value = Lookup(key);
  return value.IsNumber() ? value.AsInt() : def;
}

float PlayerPrefs::GetFloat(std::string_view key, float def) {
  JToken value = Lookup(key);
  return value.IsNumber() ? value.AsFloat() : def;
}

bool PlayerPrefs::HasKey(std::string_view key) { return Lookup(key).IsValid(); }

void PlayerPrefs::DeleteKey(std::string_view key) {
  Modify([&](JObject& values) { values.Remove(key); });
}

// The file stays and is rewritten as an empty set. Entries of PlayerPrefsAES live in the same
// object, so they go too.
void PlayerPrefs::DeleteAll() {
  Modify([](JObject& values) { values.Clear(); });
}

}  // namespace Framework
