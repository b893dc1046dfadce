#pragma once
// Where the client keeps "SaveData". The default store is the scrambled file store of the data
// folder; tests put a MemorySaveStore in its place (ClientSetup::saveStore). Either way the save
// is read by the store's one fall-back rule (framework/storage/SaveFallback.h): the save, else
// its backup "SaveData.bak" (the damaged save set aside as "SaveData.corrupt-<stamp>"), else
// an empty object.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/json/JToken.h"
#include "framework/storage/SaveFallback.h"

namespace GameClient {

class ISaveStore : public Framework::StoredFiles {
 public:
  // The stored text, or nullopt when there is none or it cannot be read.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  // True when the text is stored. The store keeps the text it replaces as the backup.
  virtual bool Write(const std::string& name, const std::string& text) = 0;
  // Why the last Write failed ("" when it did not).
  virtual std::string LastWriteError() const { return {}; }
  // True when writes may run on the save writer's thread (one write at a time, nothing else
  // of the store used meanwhile but reads of other files).
  virtual bool WritesInBackground() const { return false; }
  // The JSON object under `name` by the fall-back rule; never fails.
  Framework::JObject ReadObject(const std::string& name);
};

// The files of the data folder, scrambled (framework/storage CacheFile).
class FileSaveStore final : public ISaveStore {
 public:
  std::optional<std::string> Read(const std::string& name) override;
  bool Write(const std::string& name, const std::string& text) override;
  std::string LastWriteError() const override { return lastError_; }
  bool WritesInBackground() const override { return true; }
  bool Exists(const std::string& name) override;
  std::optional<std::string> ReadText(const std::string& name, std::string& reason) override;
  bool Rename(const std::string& name, const std::string& aside) override;

 private:
  std::string lastError_;
};

// In memory; remembers every write in order and keeps backups as the file store does.
class MemorySaveStore final : public ISaveStore {
 public:
  std::optional<std::string> Read(const std::string& name) override;
  bool Write(const std::string& name, const std::string& text) override;
  std::string LastWriteError() const override { return failWrites ? failReason : ""; }
  bool Exists(const std::string& name) override;
  std::optional<std::string> ReadText(const std::string& name, std::string& reason) override;
  bool Rename(const std::string& name, const std::string& aside) override;

  std::map<std::string, std::string> files;
  std::vector<std::pair<std::string, std::string>> writes;
  bool failWrites = false;
  std::string failReason = "No space left on device";
};

}  // namespace GameClient
