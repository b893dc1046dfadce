/*
 * Keeps saves either in the files of the data folder or in a map, behind one interface. ReadObject
 * hands the store itself to the shared fall-back rule, so both kinds recover from a damaged save
 * in the same way. The file store calls EnsureStore at the start of each operation, so callers
 * need no set-up call of their own.
 */
#include "client/core/SaveStore.h"

#include "framework/storage/CacheFile.h"

namespace GameClient {

Framework::JObject ISaveStore::ReadObject(const std::string& name) {
  return Framework::ReadWithFallback(*this, name, "save");
}

namespace {
bool EnsureStore() {
  // Leaves a store that is already set up as it is. A failed set-up is not remembered, so the next
  // operation tries again.
  return Framework::CacheFile::IsInitialized() || Framework::CacheFile::InitDefault();
}
}  // namespace

std::optional<std::string> FileSaveStore::Read(const std::string& name) {
  EnsureStore();
  return Framework::CacheFile::Read(name);
}

bool FileSaveStore::Write(const std::string& name, const std::string& text) {
  if (!EnsureStore()) {
    lastError_ = "the save store is unavailable";
    return false;
  }
  std::string error;
  const bool written = Framework::CacheFile::Save(name, text, &error);
  // Success clears the reason of an earlier failure, so LastWriteError speaks only of the latest
  // Write.
  lastError_ = written ? "" : error;
  return written;
}

bool FileSaveStore::Exists(const std::string& name) {
  return EnsureStore() && Framework::CacheFile::Files().Exists(name);
}

std::optional<std::string> FileSaveStore::ReadText(const std::string& name, std::string& reason) {
  if (!EnsureStore()) {
    reason = "the save store is unavailable";
    return std::nullopt;
  }
  return Framework::CacheFile::Files().ReadText(name, reason);
}

bool FileSaveStore::Rename(const std::string& name, const std::string& aside) {
  return EnsureStore() && Framework::CacheFile::Files().Rename(name, aside);
}

std::optional<std::string> MemorySaveStore::Read(const std::string& name) {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

bool MemorySaveStore::Write(const std::string& name, const std::string& text) {
  // A refused write leaves the text, its backup and the list of writes untouched.
  if (failWrites) return false;
  // The first write under a name makes no backup, as there is nothing to replace.
  if (auto it = files.find(name); it != files.end()) {
    files[Framework::BackupName(name)] = it->second;
  }
  files[name] = text;
  writes.emplace_back(name, text);
  return true;
}

bool MemorySaveStore::Exists(const std::string& name) { return files.contains(name); }

std::optional<std::string> MemorySaveStore::ReadText(const std::string& name,
                                                     std::string& reason) {
  std::optional<std::string> text = Read(name);
  if (!text) reason = "missing";
  return text;
}

bool MemorySaveStore::Rename(const std::string& name, const std::string& aside) {
  auto it = files.find(name);
  if (it == files.end()) return false;
  // The text is moved out before the erase, which invalidates the iterator.
  files[aside] = std::move(it->second);
  files.erase(it);
  return true;
}

}  // namespace GameClient
