/*
 * Gives heroes access to the board around them by passing their requests on to the blocks, skills,
 * effects and sounds. Skills, effects and sounds may be absent, and requests for a cell without a
 * block do nothing.
 */
#include "units/heroes/BlockHeroBoard.h"

#include "battle/board/view/BlockManager.h"
#include "battle/feedback/EffectManager.h"
#include "battle/feedback/GameSoundManager.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "units/skills/SkillManager.h"

namespace Game {
namespace {

constexpr float kBlastTime = 2.0f;  // seconds a blast shows

}  // namespace

const BoardModel& BlockHeroBoard::Model() const { return blocks_.Model(); }

// Returns a reference, so callers edit the skill manager's list directly, or this object's own
// list when there is no manager.
std::vector<int>& BlockHeroBoard::SwirlPosY() { return skills_ ? skills_->SwirlPosY : swirlRows_; }

std::vector<CellPos>& BlockHeroBoard::ShadowCloneMap() { return skills_ ? skills_->ShadowCloneMap : cloneCells_; }

void BlockHeroBoard::PlayBlast(Engine::Vec2 at) {
  if (effects_) effects_->PlayEffect(EffectType::Bomb, {at.x, at.y}, kBlastTime);
  if (sounds_) sounds_->PlayAudio("SoundEffect/Bomb");
}

void BlockHeroBoard::SetBlockShown(CellPos cell, bool shown) {
  HeroBlock* block = blocks_.BlockAt(cell);
  // Hides just the hero's skeleton object; the block stays on the board.
  if (block && block->spineHero) block->spineHero->gameObject()->SetActive(shown);
}

void BlockHeroBoard::ChangeTempAttackSpeed(CellPos cell, float value) {
  if (HeroBlock* block = blocks_.BlockAt(cell)) block->TempAttackSpeedUp(value);
}

}  // namespace Game
