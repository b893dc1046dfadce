/*
 * Reads the cipher keys from JSON and keeps them in one static set. LoadDefault locates the file,
 * Load reads it, and LoadText parses it and checks each asset; a failure in the first two steps
 * empties the set through Reset. Assets are judged separately, so a malformed one becomes nullopt
 * while the others stay usable. The cipher and preference code then picks up the current keys
 * through the accessors.
 */
#include "framework/storage/KeySettings.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "framework/json/JToken.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/Base64.h"

namespace Framework {

namespace {

struct Keys {
  std::optional<CipherKey> aes;
  std::optional<CipherKey> des;
  std::optional<std::string> save;
};

Keys& State() {
  static Keys keys;
  return keys;
}

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

// A node that is not an object yields empty strings and ends in the same error line as a wrong
// length. Lengths count bytes, so a non-ASCII character in a key counts more than once.
std::optional<CipherKey> ReadPair(const JObject& root, const char* asset, std::size_t ivSize,
                                  std::initializer_list<std::size_t> keySizes,
                                  std::string_view origin) {
  JToken node = root[asset];
  std::string key = node.IsObject() ? node["key"].OptString() : std::string();
  std::string iv = node.IsObject() ? node["iv"].OptString() : std::string();
  bool keyOk = false;
  // One matching size is enough: a 24-byte AES key fails against 16, passes against 24 and stays
  // accepted at 32.
  for (std::size_t size : keySizes) keyOk = keyOk || key.size() == size;
  if (!node.IsObject() || !keyOk || iv.size() != ivSize) {
    Engine::Log::Error("[密钥]key asset \"", asset, "\" is missing or malformed in ", origin,
                       " (needs {\"key\", \"iv\"} with a key of the cipher's length and a ", ivSize,
                       "-byte iv)");
    return std::nullopt;
  }
  return CipherKey{key, iv};
}

}  // namespace

bool KeySettings::LoadDefault() {
  auto file = Engine::Paths::ResolveResource(kResourcePath, {".json"});
  if (!file) {
    Engine::Log::Error(
        "[密钥]key settings \"", kResourcePath,
        "\" not found: the assets \"AESKey\", \"DESKey\" and \"SaveKey\" are missing");
    // Drops keys from an earlier load, so a failed one does not leave them in use.
    Reset();
    return false;
  }
  return Load(*file);
}

bool KeySettings::Load(const std::filesystem::path& file) {
  std::optional<std::string> text = AtomicFile::ReadAll(file);
  if (!text) {
    Engine::Log::Error("[密钥]cannot read key settings ", file.string(),
                       ": the assets \"AESKey\", \"DESKey\" and \"SaveKey\" are missing");
    Reset();
    return false;
  }
  return LoadText(*text, file.string());
}

bool KeySettings::LoadText(std::string_view json, std::string_view origin) {
  JObject root = JObject::OptParse(json);
  // Filled locally and moved into the shared state at the end, which keeps parsing and logging
  // outside the lock.
  Keys keys;
  keys.aes = ReadPair(root, "AESKey", 16, {16, 24, 32}, origin);
  keys.des = ReadPair(root, "DESKey", 8, {8}, origin);
  std::optional<std::string> save = Base64::Decode(root["SaveKey"].OptString());
  // The check is on the decoded size: 32 raw bytes correspond to 44 Base64 characters including
  // padding.
  if (save && save->size() == 32) {
    keys.save = std::move(save);
  } else {
    Engine::Log::Error("[密钥]key asset \"SaveKey\" is missing or malformed in ", origin,
                       " (needs 32 bytes as Base64)");
  }
  // Worked out before the move empties the local set. An incomplete set is stored all the same;
  // false just reports that something is absent.
  bool complete = keys.aes && keys.des && keys.save;
  std::lock_guard lock(Mutex());
  State() = std::move(keys);
  return complete;
}

void KeySettings::Reset() {
  std::lock_guard lock(Mutex());
  State() = Keys{};
}

const std::optional<CipherKey>& KeySettings::AESKey() { return State().aes; }
const std::optional<CipherKey>& KeySettings::DESKey() { return State().des; }
const std::optional<std::string>& KeySettings::SaveKey() { return State().save; }

// No length check happens here: a key of the wrong size is stored and makes the later cipher call
// return nullopt. Passing nullopt removes the asset.
void KeySettings::SetAESKey(std::optional<CipherKey> key) {
  std::lock_guard lock(Mutex());
  State().aes = std::move(key);
}
void KeySettings::SetDESKey(std::optional<CipherKey> key) {
  std::lock_guard lock(Mutex());
  State().des = std::move(key);
}
void KeySettings::SetSaveKey(std::optional<std::string> rawKey) {
  std::lock_guard lock(Mutex());
  State().save = std::move(rawKey);
}

}  // namespace Framework
