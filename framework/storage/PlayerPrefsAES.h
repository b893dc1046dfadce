#pragma once
// Enciphered stored settings ("lang", "UDID", account credentials ...): each entry of the
// PlayerPrefs file is named by the lower-case MD5 hex of its key and holds the AES text (the
// "AESKey" asset) of the value's text. Numbers are stored in invariant form ("2.5", never the
// locale's "2,5"), booleans as "True"/"False".
//
//   PlayerPrefsAES::SetString("lang", "en");
//   std::string lang = PlayerPrefsAES::GetString("lang", "zh");
//
// A stored value that does not decipher is logged and dropped, and the default returned.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Framework {

class PlayerPrefsAES {
 public:
  // False (logged) when the AES key asset is missing; nothing is stored then.
  static bool SetString(std::string_view key, std::string_view value);
  static bool SetInt(std::string_view key, int32_t value);
  static bool SetLong(std::string_view key, int64_t value);
  static bool SetFloat(std::string_view key, float value);
  static bool SetDouble(std::string_view key, double value);
  static bool SetBool(std::string_view key, bool value);

  // nullopt when never stored, empty or damaged.
  static std::optional<std::string> GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view def);
  // `def` also when the stored text does not parse as the type.
  static int32_t GetInt(std::string_view key, int32_t def);
  static int64_t GetLong(std::string_view key, int64_t def);
  static float GetFloat(std::string_view key, float def);
  static double GetDouble(std::string_view key, double def);
  static bool GetBool(std::string_view key, bool def);  // "true"/"false" in any case

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // The entry name of a key (its MD5 hex).
  static std::string EntryName(std::string_view key);
};

}  // namespace Framework
