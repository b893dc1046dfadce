#include "client/core/SaveStore.h"

#include "framework/storage/CacheFile.h"

namespace GameClient {

namespace {
void EnsureStore() {
  if (!Framework::CacheFile::IsInitialized()) Framework::CacheFile::InitDefault();
}
}  // namespace

std::optional<std::string> FileSaveStore::Read(const std::string& name) {
  EnsureStore();
  return Framework::CacheFile::Read(name);
}

bool FileSaveStore::Write(const std::string& name, const std::string& text) {
  EnsureStore();
  return Framework::CacheFile::Save(name, text);
}

std::optional<std::string> MemorySaveStore::Read(const std::string& name) {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

bool MemorySaveStore::Write(const std::string& name, const std::string& text) {
  if (failWrites) return false;
  files[name] = text;
  writes.emplace_back(name, text);
  return true;
}

}  // namespace GameClient
