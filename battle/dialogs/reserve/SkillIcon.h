#pragma once
// A skill's picture on its rarity background (a locked skill: the grey background, no unlock
// level), as the reserved-skill strip shows it.
//
// Parts by name: "ImgIcon", "TxtUnLockLevel".

#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Game {

class SkillIcon final : public Engine::Component {
 public:
  static constexpr float kSize = 180;

  // An icon of kSize under `parent`, with this component on it.
  static SkillIcon* Create(Engine::GameObject* parent);

  // `orderIndex` is the icon's place on its strip; it does not change the picture.
  void Init(int skillID, bool isUnlock, int orderIndex);
  int SkillID() const { return skillId_; }

 private:
  int skillId_ = 0;
};

}  // namespace Game
