/*
 * Shows one board block through its skeleton: which hero, which skin for its level, and the
 * animations for what the model decided. Init and InitAdd set the identity first and then call
 * InitLevel, which restores a reused block's colour, scale and skin. The timed animations run
 * through waits and tween callbacks, so they check again on arrival whether the block still stands
 * for the same thing. A tap goes to the model, and a removed block goes back to the block manager.
 */
#include "battle/board/view/MoveBlock.h"

#include "battle/board/model/BoardGrid.h"
#include "battle/board/model/BoardResourcePaths.h"
#include "battle/board/view/BlockManager.h"
#include "battle/board/view/BoardSpace.h"
#include "battle/board/view/MapBlock.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace Game {
namespace {

const Engine::Color kNormal = Engine::Color::Hex(0xFFFFFF);
const Engine::Color kHighlight = Engine::Color::Hex(0xFFE38A);

}  // namespace

void MoveBlock::OnEnable() {
  BaseMoveBlock::OnEnable();
  transform().SetLocalScale({1, 1});
}

void MoveBlock::Init(MapBlock* map, int id, int lv, int maxLv) {
  // ID and maxLevel must be set before InitLevel, which picks the skeleton by ID and limits the
  // level by maxLevel. OnInitCompleted runs in between, when the level is not yet applied.
  ID = id;
  maxLevel = maxLv;
  if (map) SetPos(map->PosX, map->PosY);
  OnInitCompleted();
  InitLevel(lv);
  if (map) SetLocalPos(map->GetLocalPos());
}

void MoveBlock::InitAdd(int x, int id, int lv, int maxLv) {
  ID = id;
  maxLevel = maxLv;
  // A new block is recorded in row 0, outside the grid, and drawn 110 units above the place of row
  // 1.
  SetPos(x, 0);
  OnInitCompleted();
  InitLevel(lv);
  const Engine::Vec2 top = ToLayer(BoardGrid::LocalPos({x, 1}));
  SetLocalPos(top.x, top.y - 110);
}

void MoveBlock::ApplySkin() {
  if (!spineHero) return;
  // The skeleton is loaded only when the hero differs from the one already shown; the skin is set
  // each time, since the level may have changed alone.
  if (!spineHero->Data() || spineHero->Data()->Name() != BoardResourcePaths::HeroSkeleton(ID))
    spineHero->SetSkeleton(BoardResourcePaths::HeroSkeleton(ID));
  spineHero->SetSkin(BoardResourcePaths::Skin(level));
}

void MoveBlock::InitLevel(int lv) {
  Normal();
  // With maxLevel 5, a level of 0 becomes 1 and a level of 7 becomes 5.
  level = lv <= 0 ? 1 : (lv > maxLevel ? maxLevel : lv);
  ApplySkin();
  if (spineHero) {
    if (IsCoin()) {
      spineHero->ClearTracks();
    } else {
      spineHero->SetAnimation("standby", false);
    }
    // LoseLife leaves the picture at scale 0, so a reused block would stay invisible without this.
    spineHero->transform().SetLocalScale({1, 1});
  }
  if (maxLevelStar) maxLevelStar->SetActive(!IsCoin() && level >= maxLevel);
}

void MoveBlock::ShowLevelUp(int newLevel) {
  // The level changes at once, but the picture follows later: 0.2 s wait, 0.2 s shrinking, then
  // the new skin is put on at scale 0, where the swap is not seen, and 0.2 s growing.
  level = newLevel;
  Engine::GameObject* picture = spineHero ? spineHero->gameObject() : nullptr;
  // A block removed meanwhile (uid 0) only shrinks away.
  Wait(kLevelUpWait, [this, picture] {
    if (!picture || uid == 0) return;
    Engine::Tweens::Scale(picture, 0.0f, kLevelUpShrink)->OnComplete([this, picture] {
      if (uid == 0) return;
      Normal();
      ApplySkin();
      Engine::Tweens::Scale(picture, 1.0f, kLevelUpGrow)->OnComplete([this] {
        if (IsCoin()) return;
        if (maxLevelStar) maxLevelStar->SetActive(level >= maxLevel);
        spineHero->SetAnimation("standby", false);
      });
    });
  });
}

void MoveBlock::Normal() {
  if (spineHero) spineHero->color = kNormal;
}

void MoveBlock::Highlight() {
  if (!spineHero) return;
  Engine::GameObject* picture = spineHero->gameObject();
  // A pulse still running would set the same scale as the new one, so it is stopped first.
  Engine::Tweens::Kill(picture);
  auto seq = Engine::Tweens::MakeSequence();
  seq->Append(Engine::Tweens::Scale(picture, 1.1f, 0.2f));
  seq->Append(Engine::Tweens::Scale(picture, 0.9f, 0.2f));
  seq->Append(Engine::Tweens::Scale(picture, 1.0f, 0.1f));
  Engine::Tweens::Link(*seq, picture);
  spineHero->color = kHighlight;
  // Each highlight outdates the timers before it. With calls at 0 s and 1 s, the first timer fires
  // at 2 s, finds serial 1 instead of 2 and does nothing; the second restores the colour at 3 s.
  const int serial = ++highlightSerial_;
  Wait(2.0f, [this, serial] {
    if (serial == highlightSerial_) Normal();
  });
}

void MoveBlock::OnClick() {
  if (blockMgr) blockMgr->Model().Tap(Cell());
}

void MoveBlock::LoseLife() {
  if (!spineHero) {
    if (blockMgr) blockMgr->Recycle(this);
    return;
  }
  Engine::Tweens::Kill(spineHero->gameObject());
  Engine::Tweens::Scale(spineHero->gameObject(), 0.0f, kRemoveTime)->OnComplete([this] {
    if (blockMgr) blockMgr->Recycle(this);
  });
}

void MoveBlock::PlayOpenBox(std::function<void()> cb) {
  // A block that cannot play the opening answers at once, so a caller waiting for cb still goes
  // on.
  if (!IsCoin() || !spineHero) {
    if (cb) cb();
    return;
  }
  spineHero->SetAnimation("animation", false);
  Wait(kOpenBoxTime, std::move(cb));
}

}  // namespace Game
