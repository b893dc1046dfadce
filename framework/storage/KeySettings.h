#pragma once
// The cipher keys of an install, read from a settings file of the resources
// (resources/Settings/Keys.json; an install may replace it):
//   {"SaveKey": "<32 bytes as Base64>",
//    "AESKey": {"key": "<16, 24 or 32 characters>", "iv": "<16 characters>"},
//    "DESKey": {"key": "<8 characters>", "iv": "<8 characters>"}}
// Files written with one set of keys can only be read back with the same keys.
//
// Load at start-up; a missing or malformed asset gives one error line naming it, and Load()
// returns false (the ciphers that need it then fail softly and say so).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Framework {

struct CipherKey {
  std::string key;
  std::string iv;
};

class KeySettings {
 public:
  static constexpr const char* kResourcePath = "Settings/Keys";

  // Resolves the settings through the engine's resource roots.
  static bool LoadDefault();
  static bool Load(const std::filesystem::path& file);
  // `origin` names the settings in error lines.
  static bool LoadText(std::string_view json, std::string_view origin);
  static void Reset();

  // The assets, or nullopt when missing (AES key 16/24/32 bytes with a 16-byte IV; DES 8 and 8).
  static const std::optional<CipherKey>& AESKey();
  static const std::optional<CipherKey>& DESKey();
  // The 32 raw bytes of the save scrambling key.
  static const std::optional<std::string>& SaveKey();

  // For tests and tools that hold their own keys.
  static void SetAESKey(std::optional<CipherKey> key);
  static void SetDESKey(std::optional<CipherKey> key);
  static void SetSaveKey(std::optional<std::string> rawKey);
};

}  // namespace Framework
