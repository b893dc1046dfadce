#pragma once
// Plain stored settings (sound volumes and the like) in "<data folder>/Prefs.json", outside the
// save folder, so clearing the save keeps them. PlayerPrefsAES keeps its enciphered entries in
// the same file. Every change is written at once, atomically (see AtomicFile); a damaged file
// is moved aside and its backup, else an empty set, is used.
//
//   PlayerPrefs::SetFloat("Vol", 0.8f);
//   float volume = PlayerPrefs::GetFloat("Vol", 1.0f);
//
// Before Init the settings live in memory only (one error line says so). Thread-safe.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Framework {

class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "Prefs.json";

  // Loads the file (it need not exist yet; a damaged one is moved aside and its backup, else
  // an empty set, used). Always true: preferences never stop the game.
  static bool Init(const std::filesystem::path& file);
  static bool InitDefault();  // Engine::Paths::DataDir() / kFileName
  // Forgets the file and every value (back to memory only until the next Init).
  static void Shutdown();
  static const std::filesystem::path& File();

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  // Texts are returned as stored; numbers stored by SetInt/SetFloat convert between each other.
  static std::optional<std::string> GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view def);
  static int GetInt(std::string_view key, int def);
  static float GetFloat(std::string_view key, float def);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace Framework
