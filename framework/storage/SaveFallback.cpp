/*
 * Reads a stored JSON object through two attempts that share one helper, so the caller gets an
 * object even when the stored text is damaged. ReadWithFallback checks for the file and its backup
 * first, then hands each present one to TryRead, which reads the text and passes it to
 * ParseObject. A failed attempt goes through SetAside, which renames the file to a free name from
 * AsideName. The order matters: the backup is opened after the main file has been ruled out.
 */
#include "framework/storage/SaveFallback.h"

#include <ctime>
#include <exception>

#include "engine/core/Log.h"

namespace Framework {

std::string BackupName(std::string_view name) { return std::string(name) + kBackupSuffix; }

std::string AsideName(StoredFiles& files, std::string_view name) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = std::string(name) + kAsidePrefix + stamp;
  std::string aside = base;
  // With "a.corrupt-20240102-030405" taken, n = 2 tries the same name ending in "-2", then "-3".
  // This keeps two failures within one second apart.
  for (int n = 2; files.Exists(aside) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

std::optional<std::string> ParseObject(std::string_view text, JObject& out) {
  JToken root;
  try {
    root = JToken::Parse(text);
  } catch (const std::exception&) {
    // The exception's own message is dropped because it could quote the stored text, which must
    // not reach the log.
    return "is not valid JSON";
  }
  if (root.IsObject()) {
    out = root.AsObject();
    return std::nullopt;
  }
  if (root.IsArray()) return "holds an array, not an object";
  return "holds no JSON object";
}

namespace {

std::optional<JObject> TryRead(StoredFiles& files, const std::string& name, std::string& reason) {
  std::optional<std::string> text = files.ReadText(name, reason);
  if (!text) return std::nullopt;
  JObject object;
  if (std::optional<std::string> fault = ParseObject(*text, object)) {
    // The size helps tell a cut-off file from a garbled one without showing content, as in "is not
    // valid JSON (12 bytes)".
    reason = *fault + " (" + std::to_string(text->size()) + " bytes)";
    return std::nullopt;
  }
  return object;
}

std::string SetAside(StoredFiles& files, const std::string& name) {
  const std::string aside = AsideName(files, name);
  return files.Rename(name, aside) ? "kept as " + aside : "could not be moved aside";
}

}  // namespace

JObject ReadWithFallback(StoredFiles& files, const std::string& name, std::string_view label) {
  const std::string backup = BackupName(name);
  const bool hasMain = files.Exists(name);
  const bool hasBackup = files.Exists(backup);
  if (!hasMain && !hasBackup) return JObject();  // first start: nothing saved yet

  if (hasMain) {
    std::string reason;
    if (std::optional<JObject> object = TryRead(files, name, reason)) return *object;
    // The rename runs while the arguments of this log call are evaluated, so removing the log line
    // would also leave the damaged file in place.
    Engine::Log::Error("[存储]", label, " file ", name, " is damaged (", reason, "); ",
                       SetAside(files, name));
  } else {
    Engine::Log::Error("[存储]", label, " file ", name, " is missing; its backup ", backup,
                       " is read");
  }

  if (hasBackup) {
    std::string reason;
    // The backup is not copied back to the main name here. If nothing is saved before the next
    // read, the main file is reported missing and the backup is read again.
    if (std::optional<JObject> object = TryRead(files, backup, reason)) {
      Engine::Log::Error("[存储]", label, " restored from ", backup);
      return *object;
    }
    Engine::Log::Error("[存储]", label, " backup ", backup, " is damaged too (", reason, "); ",
                       SetAside(files, backup));
  }
  Engine::Log::Error("[存储]", label, " starts empty ({})");
  return JObject();
}

}  // namespace Framework
