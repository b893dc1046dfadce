#pragma once
// The shop and hero tabs of the home page as they stand until their own screens exist: the
// shop tab shows the player's stamina, gold and diamonds (nothing is on sale yet), the hero
// tab shows the four battle heroes with their names and levels, read-only.

#include "engine/scene/Component.h"

namespace GameClient {

class ShopView final : public Engine::Component {
 public:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Refresh();
};

class HeroView final : public Engine::Component {
 public:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Refresh();
};

}  // namespace GameClient
