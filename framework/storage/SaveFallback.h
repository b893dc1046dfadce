#pragma once
// The one rule for reading a stored JSON object that must never stop the game (the save, the
// preferences): the file; if it is damaged or unreadable, it is set aside as
// "<name>.corrupt-YYYYMMDD-HHMMSS" and its backup "<name>.bak" is read; else an empty object.
// Each step writes one log line naming the file and the reason, never the file's content.
// A missing file with a whole backup also reads the backup (a save lost by hand or by a tool).
//
//   JObject root = Framework::ReadWithFallback(files, "SaveData", "save");
//
// The rule works on any StoredFiles: the folder files of the save store and the preferences,
// and the in-memory store of the tests.

#include <optional>
#include <string>
#include <string_view>

#include "framework/json/JToken.h"

namespace Framework {

inline constexpr const char* kBackupSuffix = ".bak";
inline constexpr const char* kAsidePrefix = ".corrupt-";

// What the rule needs of a store. Names are the store's own (relative paths or keys).
class StoredFiles {
 public:
  virtual ~StoredFiles() = default;
  virtual bool Exists(const std::string& name) = 0;
  // The text of the file, deciphered when the store enciphers; nullopt with `reason` set when
  // it cannot be read.
  virtual std::optional<std::string> ReadText(const std::string& name, std::string& reason) = 0;
  // Renames the file to `aside`; false when it could not be moved (it is then left in place).
  virtual bool Rename(const std::string& name, const std::string& aside) = 0;
};

std::string BackupName(std::string_view name);

// "<name>.corrupt-YYYYMMDD-HHMMSS" (local time), with "-2", "-3", ... when that name is taken.
std::string AsideName(StoredFiles& files, std::string_view name);

// Why `text` is not a JSON object ("holds an array, not an object", "is not valid JSON"), or
// nullopt with the object in `out`. Never quotes the text (a reader's error message would).
std::optional<std::string> ParseObject(std::string_view text, JObject& out);

JObject ReadWithFallback(StoredFiles& files, const std::string& name, std::string_view label);

}  // namespace Framework
