#pragma once
// STAND-IN until client/modules/PlayerModule.h exists (then this file is not included and is
// deleted). Keeps its save member as read and calls back at once.

#include "client/core/ClientEvent.h"
#include "client/core/ModuleShell.h"

namespace GameClient {

class PlayerModule final : public ModuleShell {
 public:
  PlayerModule() : ModuleShell("ModPlayer") {}
  std::string Name() const override { return "PlayerModule"; }
  void Init(Framework::JsonLiteDB&, const Framework::JObject& json,
            std::function<void()> cb) override {
    KeepSave(json);
    if (cb) cb();
  }

  inline static ClientEvent EventOnRefreshTopMenu;
  inline static ClientEvent EventOnRefreshDialog;
};

}  // namespace GameClient
