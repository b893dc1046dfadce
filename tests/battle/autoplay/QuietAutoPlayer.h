#pragma once
// A headless player for tests that watch the battle it plays: it prints no summary and leaves the
// game running once its chapter ends.

#include "battle/autoplay/AutoPlayer.h"
#include "engine/scene/GameObject.h"

namespace Game::Testing {

inline AutoPlayer* StartQuietAutoPlayer() {
  AutoPlayer* player = Engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
  player->out = nullptr;
  player->quitWhenDone = false;
  return player;
}

}  // namespace Game::Testing
