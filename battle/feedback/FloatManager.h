#pragma once
// Floating numbers over the battle: damage over a monster, coloured by the attack's attribute
// (with a mark when the monster resists it), and step numbers for combo bonuses. Both come
// from pools (40 and 10 at the start; they grow when empty) and go back after their tween.
// Positions are the board layer's (y down).

#include <map>
#include <vector>

#include "client/rows/GameTypes.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Game {

class FloatManager final : public Engine::Component {
 public:
  static constexpr int kDamagePool = 40;
  static constexpr int kStepPool = 10;

  static Engine::Color GetDamageColor(GameClient::AttackAttribute attribute);

  void Init();
  // `raise`: how far above the monster (40..140 units, drawn by the caller).
  void ShowDamage(Engine::Vec2 at, float raise, GameClient::AttackAttribute attribute, int n, bool resisted);
  void ShowStep(Engine::Vec2 at, int n);
  std::size_t ShownDamage() const;

 private:
  Engine::GameObject* MakeDamage();
  Engine::GameObject* MakeStep();
  Engine::GameObject* Take(std::vector<Engine::GameObject*>& pool, bool damage);

  std::vector<Engine::GameObject*> damagePool_;
  std::vector<Engine::GameObject*> stepPool_;
  std::vector<Engine::GameObject*> all_;
};

}  // namespace Game
