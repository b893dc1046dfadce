#pragma once
// The monsters on screen: one pooled picture per monster on the field, following its model
// (position, boss scale), playing "animation" while it walks and "attack" at the castle, with
// a hit flash. The skeleton is "Monster/" + the row's Src; a name that is not plain (letters,
// digits, '_' and '-') is refused, and a missing skeleton shows a placeholder.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Engine

namespace UI {
class Image;
}

namespace Game {

class MonsterBlock;
class MonsterManager;

class MonsterLayer final : public Engine::Component {
 public:
  static constexpr float kFlashTime = 0.12f;

  void Bind(MonsterManager& monsters);
  void LateUpdate() override;
  void OnDestroy() override;
  std::size_t Shown() const { return shown_.size(); }

 private:
  struct View {
    Engine::GameObject* object = nullptr;
    Engine::SkeletonAnimation* skeleton = nullptr;
    UI::Image* placeholder = nullptr;
    float flash = 0;
  };
  View Take();
  void Show(MonsterBlock& m);
  void Hide(MonsterBlock& m);

  MonsterManager* monsters_ = nullptr;
  std::vector<View> free_;
  std::unordered_map<const MonsterBlock*, View> shown_;
  std::unordered_set<std::string> missing_;  // skeletons that could not be loaded
};

}  // namespace Game
