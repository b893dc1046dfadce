#pragma once
// Puts the weapon pictures and the effect icons on a layer of the battle page.

#include "battle/page/ArmsLayer.h"
#include "battle/page/BuffIconLayer.h"
#include "engine/scene/GameObject.h"

namespace Game {

inline void BindArmsLayers(Engine::GameObject& layer, ArmsManager& arms, MonsterManager& monsters) {
  layer.AddComponent<ArmsLayer>()->Bind(arms);
  layer.AddComponent<BuffIconLayer>()->Bind(monsters);
}

}  // namespace Game
