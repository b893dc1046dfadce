#pragma once
// The base of modules whose behaviour comes later: it keeps the module's member of the save
// root exactly as read and writes it back, so nothing a newer build stored is lost, and gives
// an empty object on a fresh install. The default Init keeps the save and calls back; a module
// that does more overrides it and calls KeepSave itself.
//
//   class FundModule final : public ModuleShell {
//    public:
//     FundModule() : ModuleShell("ModFund") {}
//   };

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "client/core/BaseModule.h"

namespace GameClient {

class ModuleShell : public BaseModule {
 public:
  void Init(Framework::JsonLiteDB&, const Framework::JObject& json,
            std::function<void()> cb) override {
    KeepSave(json);
    if (cb) cb();
  }
  std::string ToJsonKey() const override { return saveKey_; }
  std::optional<Framework::JObject> ToJsonValue() override {
    if (saveKey_.empty()) return std::nullopt;
    return kept_.Copy();
  }

 protected:
  explicit ModuleShell(std::string saveKey = {}) : saveKey_(std::move(saveKey)) {}
  // Takes a copy of the module's member (an empty object when missing or not an object).
  void KeepSave(const Framework::JObject& json) {
    if (!saveKey_.empty()) kept_ = json[saveKey_].OptObject().Copy();
  }
  const Framework::JObject& Kept() const { return kept_; }

 private:
  std::string saveKey_;
  Framework::JObject kept_;
};

}  // namespace GameClient
