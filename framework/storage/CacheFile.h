#pragma once
// The save store: files under the save folder "<data folder>/Save/".
//
// Texts are saved scrambled: the UTF-8 bytes XOR a repeating 32-byte key (the "SaveKey"
// setting), written as Base64. Reading unscrambles a file only when its content is Base64, so
// plain JSON files written by other tools are read too. Writes are atomic (temporary file,
// fsync, rename) and keep the previous file as "<name>.bak" (AtomicFile.h).
//
//   CacheFile::InitDefault();                        // Engine::Paths::DataDir(), KeySettings
//   CacheFile::Save("SaveData", root.ToString());
//   JObject root = CacheFile::ReadJson("SaveData");  // never fails: backup, else {}
//
// No operation throws; failures are logged (file name and length only, never the text) and
// reported as false / nullopt. After a failed Init every operation is refused with its reason.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/json/JToken.h"
#include "framework/storage/AtomicFile.h"

namespace Framework {

class CacheFile {
 public:
  static constexpr const char* kFolderName = "Save";
  // Written by Init into a save folder it created (or found empty but for the temporaries of a
  // crash during that write); Clear() needs it. Init also removes the temporaries a crash left
  // when this process holds the data folder's lock (DataFolderLock.h).
  static constexpr const char* kMarkerName = ".save-folder";

  // `dataDir` is the game's data folder; `scrambleKey` the 32 raw key bytes. False (logged)
  // when the folder cannot be made or the key has the wrong length.
  static bool Init(const std::filesystem::path& dataDir, std::string_view scrambleKey);
  // The engine's data folder and the key of KeySettings.
  static bool InitDefault();
  static bool IsInitialized();
  // Forgets the folder and key (every operation then fails until the next Init).
  static void Shutdown();
  static const std::filesystem::path& RootDir();

  // `error` (optional) gets the reason of a failure.
  static bool Save(std::string_view file, std::string_view text,
                   std::string* error = nullptr);  // always scrambled
  static bool SaveBytes(std::string_view file, std::string_view bytes,
                        std::string* error = nullptr);  // as given
  // False when the file is missing or unreadable; `text` is then empty.
  static bool Read(std::string_view file, std::string& text);
  static std::optional<std::string> Read(std::string_view file);
  // The JSON object of the file by the fall-back rule of SaveFallback.h: a damaged file is set
  // aside ("<name>.corrupt-<stamp>") and the backup read instead, else an empty object.
  static JObject ReadJson(std::string_view file);
  // The save folder for the fall-back rule, files unscrambled as Read does.
  static AtomicFile::FolderFiles Files();

  static bool IsEncrypted(std::string_view text) noexcept;  // the text is Base64
  static std::string Encrypt(std::string_view text);
  static std::optional<std::string> Decrypt(std::string_view text);  // nullopt: not Base64
  // The same with an explicit 32-byte key (tools).
  static std::string EncryptWithKey(std::string_view text, std::string_view key);
  static std::optional<std::string> DecryptWithKey(std::string_view text, std::string_view key);

  // Empties the save folder. Refused (false, logged) unless the folder is the save folder this
  // store created under the data folder, so a wrong root can never wipe anything else.
  static bool Clear();
  static bool IsFileExist(std::string_view file);
  static bool IsDirExist(std::string_view dir);
  static bool DeleteFile(std::string_view file);  // true also when there was nothing to delete
  static bool DeleteDir(std::string_view dir);

 private:
  static std::filesystem::path PathOf(std::string_view file);
};

}  // namespace Framework
