#pragma once
// The seven-day newcomer tasks (module 16, save key "ModBeginTask"), a component of the
// client's object. For now: keeps its save object and calls back at once.

#include "client/core/ClientEvent.h"
#include "client/core/ModuleShell.h"
#include "engine/scene/Component.h"

namespace GameClient {

class BeginTaskModule final : public Engine::Component, public ModuleShell {
 public:
  BeginTaskModule() : ModuleShell("ModBeginTask") {}
  std::string Name() const override { return "BeginTaskModule"; }

  inline static ClientEvent EventOnRefreshTaskList;
};

}  // namespace GameClient
