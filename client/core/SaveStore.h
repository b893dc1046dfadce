#pragma once
// Where the client keeps "SaveData". The default store is the scrambled file store of the data
// folder; tests put a MemorySaveStore in its place (Client::SetSaveStore).

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace GameClient {

class ISaveStore {
 public:
  virtual ~ISaveStore() = default;
  // The stored text, or nullopt when there is none or it cannot be read.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  // True when the text is stored.
  virtual bool Write(const std::string& name, const std::string& text) = 0;
};

// The files of the data folder, scrambled (framework/storage CacheFile).
class FileSaveStore final : public ISaveStore {
 public:
  std::optional<std::string> Read(const std::string& name) override;
  bool Write(const std::string& name, const std::string& text) override;
};

// In memory; remembers every write in order.
class MemorySaveStore final : public ISaveStore {
 public:
  std::optional<std::string> Read(const std::string& name) override;
  bool Write(const std::string& name, const std::string& text) override;

  std::map<std::string, std::string> files;
  std::vector<std::pair<std::string, std::string>> writes;
  bool failWrites = false;
};

}  // namespace GameClient
