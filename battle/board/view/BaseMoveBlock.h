#pragma once
// A draggable board block: its picture, its move tweens and path, and the player's moves on it
// (forwarded to the board manager, which owns the rules).

#include <functional>
#include <vector>

#include "battle/board/view/BaseBlock.h"

namespace Engine {
class SkeletonAnimation;
}
namespace UI {
class Image;
}

namespace Game {

class BlockManager;

class BaseMoveBlock : public BaseBlock {
 public:
  static constexpr float kPathTime = 0.3f;

  Engine::SkeletonAnimation* spineHero = nullptr;
  UI::Image* imgShadow = nullptr;  // may be null: the shadow is part of the skeleton's art
  BlockManager* blockMgr = nullptr;
  int uid = 0;  // the board model's block this object shows
  bool IsDraging = false;
  std::vector<Engine::Vec2> targetPos;  // path of the next fall, layer units
  Engine::Vec2 beginMovePos{};          // world position of the cell at the press

  bool IsMoving() const { return isMoving_; }
  // Stops every move tween of the block where it is.
  void StopMoves();
  // Tweens to a block's world (isGoal) or local position; nothing (and no callback) when inactive.
  void MoveTo(BaseBlock* m, std::function<void()> cb, float time, bool isGoal);
  void MoveTo(float x, float y, float z, std::function<void()> cb, float time);
  void AddTargetPos(float x, float y, float /*z*/ = 0) { targetPos.push_back({x, y}); }
  void ClearTargetPos() { targetPos.clear(); }
  // Plays the collected path in kPathTime as straight segments; cb at the end (at once if empty).
  void MoveAni(std::function<void()> cb);

  virtual void OnDown(Engine::Vec2 worldPos);
  virtual void OnDragEnd(DirState dir);
  virtual void OnLongPress();
  virtual void OnClick() {}

  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool isMoving_ = false;
};

}  // namespace Game
