/*
 * Turns a fired passive into its effect and sound: the two aimed attacks fly from the monster to
 * the target cell, while the gas ignores the target and is placed at a fixed point.
 */
#include "units/monsters/PassiveEffects.h"

#include <optional>

#include "battle/board/model/BoardGrid.h"
#include "battle/feedback/EffectManager.h"
#include "battle/feedback/GameSoundManager.h"
#include "units/monsters/MonsterBlock.h"

namespace Game {

using GameClient::MonsterPassiveSkillType;

namespace {
// Where the boss stands while its attack flies; nothing once it is gone.
EffectBossLine::BossAnchor AnchorOf(const MonsterBlock& boss) {
  // Captures the monster by reference and reads its position at each call, so the line follows a
  // moving boss; the object must outlive the returned function.
  return [&boss]() -> std::optional<BoardVec2> {
    if (!boss.IsActive()) return std::nullopt;
    return boss.Position();
  };
}
}  // namespace

void PlayPassiveEffect(EffectManager& effects, GameSoundManager* sounds, const MonsterBlock& monster,
                       MonsterPassiveSkillType type, CellPos target) {
  switch (type) {
    case MonsterPassiveSkillType::RemoveHero:
      effects.PlayBossAttack(AnchorOf(monster), BoardGrid::LocalPos(target), EffectType::BossFire);
      if (sounds) sounds->PlayAudio("SoundEffect/BossFire");
      return;
    case MonsterPassiveSkillType::TrappedHero:
      effects.PlayBossAttack(AnchorOf(monster), BoardGrid::LocalPos(target), EffectType::BossWater);
      if (sounds) sounds->PlayAudio("SoundEffect/BossWater");
      return;
    case MonsterPassiveSkillType::HeroSpeedDown: {
      const std::vector<float>* p = monster.Data() ? monster.Data()->PassiveParams(type) : nullptr;
      // The third entry is also the seconds given to ChangeHeroSpeed, so {10, 0.5, 4} passes 4 to
      // the gas.
      if (p && p->size() >= 3) effects.PlayEffect(EffectType::BossGas, {0, 0}, (*p)[2]);
      if (sounds) sounds->PlayAudio("SoundEffect/BossGas");
      return;
    }
    default:
      return;
  }
}

}  // namespace Game
