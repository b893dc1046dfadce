/*
 * Stores settings enciphered on top of PlayerPrefs. The typed setters turn their value into text
 * for SetString, which enciphers it with the AES key and stores the Base64 under a hashed name.
 * The typed getters take the reverse path through GetString and parse the text, falling back to
 * the default when there is none or it does not parse. KeySettings must hold the AES key before
 * either direction works.
 */
#include "framework/storage/PlayerPrefsAES.h"

#include <atomic>

#include "engine/core/Log.h"
#include "framework/json/JNumber.h"
#include "framework/storage/AESUtil.h"
#include "framework/storage/KeySettings.h"
#include "framework/storage/MD5Util.h"
#include "framework/storage/PlayerPrefs.h"

namespace Framework {

// Writing, reading, testing and deleting must share this mapping; changing it would leave existing
// entries out of reach. The key itself cannot be read back from the 32 digits.
std::string PlayerPrefsAES::EntryName(std::string_view key) { return MD5Util::GetMD5(key); }

// On failure nothing is written, so a value stored earlier under this key remains.
bool PlayerPrefsAES::SetString(std::string_view key, std::string_view value) {
  std::optional<std::string> cipher = AESUtil::DefaultEncrypt(value);
  if (!cipher) {
    Engine::Log::Error("[设置]cannot store \"", key, "\": the AES key asset is unavailable");
    return false;
  }
  PlayerPrefs::SetString(EntryName(key), *cipher);
  return true;
}

bool PlayerPrefsAES::SetInt(std::string_view key, int32_t value) {
  return SetString(key, std::to_string(value));
}
bool PlayerPrefsAES::SetLong(std::string_view key, int64_t value) {
  return SetString(key, std::to_string(value));
}
bool PlayerPrefsAES::SetFloat(std::string_view key, float value) {
  // GetFloat reads this text back with JNumber::ParseFloat, so the two formats have to agree.
  return SetString(key, JNumber::FloatText(value));
}
bool PlayerPrefsAES::SetDouble(std::string_view key, double value) {
  return SetString(key, JNumber::DoubleText(value));
}
bool PlayerPrefsAES::SetBool(std::string_view key, bool value) {
  return SetString(key, value ? "True" : "False");
}

std::optional<std::string> PlayerPrefsAES::GetString(std::string_view key) {
  std::string entry = EntryName(key);
  std::optional<std::string> stored = PlayerPrefs::GetString(entry);
  // An empty entry counts as absent: it is neither deciphered nor deleted.
  if (!stored || stored->empty()) return std::nullopt;
  // One line while the key is missing (again after it came back and went).
  static std::atomic<bool> toldNoKey = false;
  // Has to come before deciphering. DefaultDecrypt returns nullopt for a missing key as well as
  // for damage, and the damage branch below deletes the entry, so without this test a run lacking
  // its key would erase good values.
  if (!KeySettings::AESKey()) {
    // Nothing is damaged: the values stay in the file for a run that has its key.
    if (!toldNoKey.exchange(true)) {
      // exchange returns the previous flag, so of several threads arriving together just one logs.
      Engine::Log::Error("[设置]the AES key asset is unavailable: enciphered preferences are "
                         "unavailable for this run and kept as stored");
    }
    return std::nullopt;
  }
  toldNoKey = false;
  std::optional<std::string> plain = AESUtil::DefaultDecrypt(*stored);
  if (!plain) {
    Engine::Log::Error("[设置]stored value of \"", key, "\" is damaged (", stored->size(),
                       " bytes): dropped, the default is used");
    // Removed from the file at once, so the next read finds nothing instead of reporting the same
    // damage. The logged size is that of the Base64 text.
    PlayerPrefs::DeleteKey(entry);
  }
  return plain;
}

std::string PlayerPrefsAES::GetString(std::string_view key, std::string_view def) {
  std::optional<std::string> value = GetString(key);
  return value ? std::move(*value) : std::string(def);
}

// The default covers two cases: no readable entry, and text that ParseInt rejects. In the second
// case the entry stays stored.
int32_t PlayerPrefsAES::GetInt(std::string_view key, int32_t def) {
  auto text = GetString(key);
  return text ? JNumber::ParseInt(*text).value_or(def) : def;
}
int64_t PlayerPrefsAES::GetLong(std::string_view key, int64_t def) {
  auto text = GetString(key);
  return text ? JNumber::ParseLong(*text).value_or(def) : def;
}
float PlayerPrefsAES::GetFloat(std::string_view key, float def) {
  auto text = GetString(key);
  return text ? JNumber::ParseFloat(*text).value_or(def) : def;
}
double PlayerPrefsAES::GetDouble(std::string_view key, double def) {
  auto text = GetString(key);
  return text ? JNumber::ParseDouble(*text).value_or(def) : def;
}
bool PlayerPrefsAES::GetBool(std::string_view key, bool def) {
  auto text = GetString(key);
  return text ? JNumber::ParseBool(*text).value_or(def) : def;
}

// Tests presence without deciphering, so it can be true while GetString gives nullopt, for example
// when the AES key is not loaded.
bool PlayerPrefsAES::HasKey(std::string_view key) { return PlayerPrefs::HasKey(EntryName(key)); }
void PlayerPrefsAES::DeleteKey(std::string_view key) { PlayerPrefs::DeleteKey(EntryName(key)); }

}  // namespace Framework
