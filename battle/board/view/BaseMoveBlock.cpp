/*
 * Moves a board block with tweens and passes its press, drag end and long press on to the block
 * manager. The MoveTo overloads and MoveAni raise isMoving_ and lower it on completion, before the
 * caller's callback runs, so that callback can start the next move. StopMoves and OnDisable kill
 * the tweens and lower the flag themselves.
 */
#include "battle/board/view/BaseMoveBlock.h"

#include <cmath>
#include <memory>

#include "battle/board/view/BlockManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweener.h"

namespace Game {

void BaseMoveBlock::MoveTo(BaseBlock* m, std::function<void()> cb, float time, bool isGoal) {
  // With no target or an inactive object cb is not called, so a caller must not rely on it to
  // continue.
  if (!m || !gameObject()->ActiveInHierarchy()) return;
  if (isGoal) {
    isMoving_ = true;
    auto t = Engine::Tweens::Move(gameObject(), m->GetGlobalPos(), time);
    t->SetEase(blockMgr ? blockMgr->ease : Engine::Ease::OutQuad);
    t->OnComplete([this, cb] {
      isMoving_ = false;
      if (cb) cb();
    });
    return;
  }
  // The target's local position is applied as this block's own, so both parents need the same
  // local space; the isGoal branch uses the world position instead.
  const Engine::Vec2 p = m->GetLocalPos();
  MoveTo(p.x, p.y, 0, std::move(cb), time);
}

void BaseMoveBlock::MoveTo(float x, float y, float, std::function<void()> cb, float time) {
  if (!gameObject()->ActiveInHierarchy()) return;
  isMoving_ = true;
  auto t = Engine::Tweens::LocalMove(gameObject(), {x, y}, time);
  t->SetEase(blockMgr ? blockMgr->ease : Engine::Ease::OutQuad);
  t->OnComplete([this, cb] {
    isMoving_ = false;
    if (cb) cb();
  });
}

void BaseMoveBlock::MoveAni(std::function<void()> cb) {
  if (targetPos.empty()) {
    if (cb) cb();
    return;
  }
  // One tween of the progress along the polyline start -> points, so the whole path takes
  // kPathTime whatever its length.
  std::vector<Engine::Vec2> points{transform().LocalPosition()};
  points.insert(points.end(), targetPos.begin(), targetPos.end());
  // lengths[i] is the distance along the path from the start to points[i]. For (0, 0), (0, -148),
  // (148, -148) it is 0, 148, 296; at f = 0.75 the distance is 222, so i is 2, k is 0.5 and the
  // block is at (74, -148).
  std::vector<float> lengths{0};
  for (size_t i = 1; i < points.size(); ++i)
    lengths.push_back(lengths.back() + (points[i] - points[i - 1]).Length());
  // Shared by the getter and the setter, and held by them because the tween outlives this call.
  auto progress = std::make_shared<float>(0.0f);
  isMoving_ = true;
  Engine::GameObject* self = gameObject();
  Engine::FloatAccess access{[progress] { return *progress; },
                             [progress, points, lengths, self](float f) {
                               *progress = f;
                               const float total = lengths.back();
                               const float at = total * f;
                               size_t i = 1;
                               while (i + 1 < points.size() && lengths[i] < at) ++i;
                               const float seg = lengths[i] - lengths[i - 1];
                               // Two equal points give a segment of length zero; k = 1 puts the
                               // block on its end without dividing by zero.
                               const float k = seg > 0 ? (at - lengths[i - 1]) / seg : 1.0f;
                               self->transform().SetLocalPosition(points[i - 1] + (points[i] - points[i - 1]) * k);
                             }};
  auto t = Engine::Tweens::FloatTo(self, access, 1.0f, kPathTime);
  t->SetEase(blockMgr ? blockMgr->ease : Engine::Ease::OutQuad);
  t->OnComplete([this, cb] {
    isMoving_ = false;
    // Cleared before cb, so a path that cb fills in is kept.
    ClearTargetPos();
    if (cb) cb();
  });
}

void BaseMoveBlock::StopMoves() {
  Engine::Tweens::Kill(gameObject());
  isMoving_ = false;
}

void BaseMoveBlock::OnDown(Engine::Vec2 worldPos) {
  beginMovePos = worldPos;
  IsDraging = true;
  if (blockMgr) blockMgr->Model().SetDragging(Cell(), true);
  Top();
}

void BaseMoveBlock::OnDragEnd(DirState dir) {
  IsDraging = false;
  if (blockMgr) blockMgr->OnDragEnd(*this, dir);
}

void BaseMoveBlock::OnLongPress() {
  if (blockMgr) blockMgr->OnLongPress(*this);
}

void BaseMoveBlock::OnEnable() {
  isMoving_ = false;
  ClearTargetPos();
}

void BaseMoveBlock::OnDisable() {
  Engine::Tweens::Kill(gameObject());
  // The skeleton sits on its own object, whose tweens are killed separately; resetting the scale
  // keeps a half-finished scale tween from showing when the block is enabled again.
  if (spineHero) {
    Engine::Tweens::Kill(spineHero->gameObject());
    spineHero->transform().SetLocalScale({1, 1});
  }
  isMoving_ = false;
  IsDraging = false;
  ClearTargetPos();
}

}  // namespace Game
