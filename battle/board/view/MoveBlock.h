#pragma once
// A block with a level and pictures: the skeleton "Hero/<id>" skinned by its level, the level-up,
// removal, highlight and box-opening animations. Rules live in the board model; this object
// shows what the model decided.

#include <functional>

#include "battle/board/view/BaseMoveBlock.h"

namespace Game {

class MoveBlock : public BaseMoveBlock {
 public:
  static constexpr float kLevelUpWait = 0.2f;
  static constexpr float kLevelUpShrink = 0.2f;
  static constexpr float kLevelUpGrow = 0.2f;
  static constexpr float kRemoveTime = 0.2f;
  static constexpr float kOpenBoxTime = 0.8f;

  int level = 1;
  int maxLevel = 5;
  Engine::GameObject* maxLevelStar = nullptr;
  bool IsCoin() const { return ID == 1; }
  bool IsMax() const { return level >= maxLevel; }

  void Init(MapBlock* map, int id, int lv, int maxLv);
  void InitAdd(int x, int id, int lv, int maxLv);
  void InitLevel(int lv);
  // The level-up as the model reported it: the new level and whether it is the maximum.
  void ShowLevelUp(int newLevel);
  void Normal();
  void Highlight();
  void OnClick() override;
  void LoseLife() override;  // shrinks in 0.2 s, then returns to the pool
  void PlayOpenBox(std::function<void()> cb);
  virtual void OnInitCompleted() {}

  void OnEnable() override;

 private:
  void ApplySkin();
  int highlightSerial_ = 0;
};

}  // namespace Game
