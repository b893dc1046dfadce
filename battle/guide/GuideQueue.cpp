/*
 * Finds the queue component on a stack's object and adds one only when asked to.
 */
#include "battle/guide/GuideQueue.h"

#include "engine/scene/GameObject.h"

namespace Game {

GuideQueue* GuideQueue::Of(Engine::GameObject* stack, bool make) {
  if (!stack) return nullptr;
  if (auto* queue = stack->GetComponent<GuideQueue>()) return queue;
  return make ? stack->AddComponent<GuideQueue>() : nullptr;
}

}  // namespace Game
