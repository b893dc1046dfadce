/*
 * Ties a board block to a hero borrowed from the provider. The hero is taken when the block's
 * set-up completes, ticked while the fight phase lasts, and handed back when the block is
 * disabled. Its OnAttack event drives the block's animation and its place in the drawing order.
 */
#include "battle/board/view/HeroBlock.h"

#include "battle/board/view/BlockManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"

namespace Game {

void HeroBlock::OnInitCompleted() {
  HeroProvider* provider = blockMgr ? &blockMgr->heroProvider : nullptr;
  // The test of hero keeps a second set-up from borrowing another one while the first is still
  // held.
  if (IsCoin() || hero || !provider || !provider->pop) return;
  hero = provider->pop(ID, *this);
  if (hero) hero->OnAttack.Register({this, &HeroBlock::OnAttack});
}

void HeroBlock::OnDisable() {
  MoveBlock::OnDisable();
  speedRestores_.clear();  // its routines stop with it
  if (!hero) return;
  // Unhooked before the hand-back, so a hero lent to another block cannot trigger this one.
  hero->OnAttack.Remove({this, &HeroBlock::OnAttack});
  if (blockMgr && blockMgr->heroProvider.push) blockMgr->heroProvider.push(hero);
  hero = nullptr;
}

void HeroBlock::Update() {
  // uid 0: taken off the board, shrinking away.
  if (!isFighting || !isFighting() || level <= 1 || IsCoin() || isTrapped || uid == 0) return;
  t += Engine::Time::DeltaTime();
  // Two seconds of fighting without an attack send the block to the bottom; OnAttack raises it and
  // restarts the count.
  if (t > 2.0f) {
    t = 0;
    Bottom();
  }
  if (hero) hero->Tick(Engine::Time::DeltaTime());
}

void HeroBlock::BeginFight() {
  isTrapped = false;
  for (Engine::RoutineId id : speedRestores_) StopRoutine(id);
  speedRestores_.clear();
  if (level >= 2 && hero) {
    hero->SetMergeGrade(level);
    hero->BeginFight();
  }
}

void HeroBlock::OnAttack() {
  if (spineHero) spineHero->SetAnimation("attack", false);
  Top();
  t = 0;
}

void HeroBlock::TempAttackSpeedUp(float value) {
  if (value != 0 && hero) hero->AddTempAttackSpeed(value);
}

void HeroBlock::TempAttackSpeedDown(float value) {
  if (value != 0 && hero) hero->AddTempAttackSpeed(-value);
}

// A value of 0.3 for 4 seconds adds 0.3 now and -0.3 after 4 seconds. The undo passes time 0, so
// it returns early and schedules nothing more.
void HeroBlock::TempAttackSpeedChange(float value, float time) {
  TempAttackSpeedUp(value);
  if (time <= 0) return;
  // Ids of finished restores stay listed until the next fight start; stopping them is a no-op.
  speedRestores_.push_back(Wait(time, [this, value] { TempAttackSpeedChange(-value, 0); }));
}

void HeroBlock::Trapped() {
  isTrapped = true;
  Bottom();
}

}  // namespace Game
