#pragma once
// The growth funds (module 17, save key "ModFund"), a component of the client's object. For
// now: keeps its save object and calls back at once.

#include "client/core/ModuleShell.h"
#include "engine/scene/Component.h"

namespace GameClient {

class FundModule final : public Engine::Component, public ModuleShell {
 public:
  FundModule() : ModuleShell("ModFund") {}
  std::string Name() const override { return "FundModule"; }
  void CheckUnlock() {}
  bool IsFundUnlocked = false;
};

}  // namespace GameClient
