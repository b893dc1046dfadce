#pragma once
// The hero tab of the home page as it stands until its own screen exists: the four battle
// heroes with their names and levels, read-only. (The shop tab is menu/shop/ui/ShopView.)

#include "engine/scene/Component.h"

namespace GameClient {

class HeroView final : public Engine::Component {
 public:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Refresh();
};

}  // namespace GameClient
