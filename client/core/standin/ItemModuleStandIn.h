#pragma once
// STAND-IN until client/modules/ItemModule.h exists (then this file is not included and is
// deleted). Keeps its save member as read and calls back at once.

#include "client/core/ClientEvent.h"
#include "client/core/ModuleShell.h"

namespace GameClient {

class ItemModule final : public ModuleShell {
 public:
  
  std::string Name() const override { return "ItemModule"; }
  void Init(Framework::JsonLiteDB&, const Framework::JObject& json,
            std::function<void()> cb) override {
    KeepSave(json);
    if (cb) cb();
  }
};

}  // namespace GameClient
