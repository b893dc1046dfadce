/*
 * Throws bombs at random monsters nearby and settles what each one does on contact. CheckAttack
 * gathers the targets, OnAttack decides how many bombs fly, and SendBomb sets each one up and
 * binds its contact to OnAttackMonster. That method splits into a tracking hit and a landing with
 * an inner and an outer list of monsters. OnEnable clears the tracking values that Skill_7 fills
 * in, so the skill has to be applied after it.
 */
#include "units/heroes/HeroBombMan.h"

#include "units/arms/ArmsManager.h"
#include "units/heroes/HeroBoard.h"
#include "units/heroes/HeroManager.h"
#include "units/monsters/MonsterBlock.h"
#include "units/skills/SkillParam.h"
#include "units/skills/UnitRandom.h"

namespace Game {

void HeroBombMan::OnEnable() {
  BaseHero::OnEnable();
  trackNum = 0;
  mulTrack = 0;
  count = 0;
  burnIndex = 0;
  trackSpeed = 0;
}

void HeroBombMan::CheckAttack() {
  const std::vector<MonsterBlock*> monsters = MonstersInBox(Position(), {3 * width(), 3 * height()});
  if (monsters.empty()) return;
  ++attacks;
  OnAttack(monsters);
}

void HeroBombMan::OnAttack(const std::vector<MonsterBlock*>& monsters) {
  BlockHero::OnAttack.Trigger();
  if (isTrack) {
    ++count;
    // The count rises before the test, so with trackNum 3 the third, sixth and ninth attacks send
    // a tracking bomb. This happens even when the monster list is empty.
    if (count == trackNum) {
      count = 0;
      SendBomb(true, nullptr);
    }
  }
  if (monsters.empty() || !Targets().random) return;
  for (int i = 0; i < bombCount; ++i) {
    // Each bomb draws on its own: one monster may get several.
    SendBomb(false, monsters[static_cast<std::size_t>(Targets().random->Range(0, static_cast<int>(monsters.size())))]);
  }
}

// The fields and the contact handler are set between Launch and Start, so the bomb begins its
// flight fully configured. A tracking bomb gets no target, only an angle drawn between the two
// limits.
void HeroBombMan::SendBomb(bool track, MonsterBlock* target) {
  ArmsManager* arms = Targets().arms;
  if (!arms || !arms->bombPool) return;
  Bomb* bomb = arms->Launch(*arms->bombPool, *this, Position());
  bomb->IsTrack = track;
  bomb->targetMonster.Set(target);
  bomb->TrackSpeed = trackSpeed;
  bomb->IsSputtering = isSputtering;
  if (track && Targets().random) {
    bomb->trackAngle = Bomb::kMinTrackAngle + (Bomb::kMaxTrackAngle - Bomb::kMinTrackAngle) * UnitRandom(*Targets().random);
  }
  ArmsManager::Bind(bomb->OnTriggerMonster, *bomb, *this, &HeroBombMan::OnAttackMonster);
  arms->Start(*bomb);
}

void HeroBombMan::OnAttackMonster(MonsterBlock* target, const MonsterList* inner, const MonsterList* outer, Bomb* bomb) {
  if (bomb->IsTrack) {
    if (target) {
      // The bonus is added and taken back around the one hit, so it does not leak into the hero's
      // other damage. The freeze bonus below works the same way.
      ChangeTempAttack(mulTrack);
      target->LoseLife(*this, 1);
      ChangeTempAttack(-mulTrack);
    }
  } else {
    const GameClient::SkillData* burn1 = GetSkillByIndex(0);
    const GameClient::SkillData* burn2 = GetSkillByIndex(1);
    if (inner) {
      for (MonsterBlock* m : *inner) {
        if (m == target) {
          const float bonus = isFreezeAttackUp && m->ContainsBuff(BuffType::Freeze) ? SkillParam(GetSkillByIndex(5), 0) : 0.0f;
          ChangeTempAttack(bonus);
          m->LoseLife(*this, 1);
          ChangeTempAttack(-bonus);
        } else {
          m->AddSkillBuff(BuffType::Explode, this, PassiveSkill(), 0);
        }
        if (isHuoHua) {
          // GetPreActiveSkillValue chooses its row by burnIndex, so the index must be set before
          // the burn is added.
          burnIndex = 0;
          m->AddSkillBuff(BuffType::Burn, this, burn1, 0);
        }
      }
    }
    if (outer && isSputtering) {
      for (MonsterBlock* m : *outer) {
        // A target that has moved into the surrounding square gets no splash burn.
        if (m == target) continue;
        burnIndex = 1;
        m->AddSkillBuff(BuffType::Burn, this, burn2, 0);
      }
    }
  }
  board_.PlayBlast(bomb->Position());
  // Recycled last, since the blast above still needs the bomb's position.
  bomb->Recycle();
}

float HeroBombMan::GetPreActiveSkillValue(BuffType type) const {
  switch (type) {
    // mulBurn raises the burns of both rows alike, for example 0.5 + 0.2 = 0.7; the explosion
    // value stays as its row gives it.
    case BuffType::Burn: return SkillParam(GetSkillByIndex(burnIndex == 0 ? 0 : 1), 2) + mulBurn;
    case BuffType::Explode: return SkillParam(PassiveSkill(), 1);
    default: return 1.0f;
  }
}

void HeroBombMan::Skill_1(int index, const GameClient::SkillData*) { isHuoHua = CheckIsUnlockSkill(index); }

void HeroBombMan::Skill_2(int index, const GameClient::SkillData*) { isSputtering = CheckIsUnlockSkill(index); }

void HeroBombMan::Skill_3(int index, const GameClient::SkillData* data) {
  mulBurn = SkillParam(data, 0) * static_cast<float>(GetUnlockSkillCountByIndex(index));
}

void HeroBombMan::Skill_4(int index, const GameClient::SkillData* data) {
  bombCount = CheckIsUnlockSkill(index) ? SkillParamRounded(data, 0) : 1;
}

void HeroBombMan::Skill_5(int index, const GameClient::SkillData* data) {
  // Stored with the manager under the hero id as the total of all unlocks: three at 0.1 set 0.3.
  Heroes().SetSkillSpeedUp(kId, SkillParam(data, 0) * static_cast<float>(GetUnlockSkillCountByIndex(index)));
}

void HeroBombMan::Skill_6(int index, const GameClient::SkillData*) { isFreezeAttackUp = CheckIsUnlockSkill(index); }

void HeroBombMan::Skill_7(int index, const GameClient::SkillData* data) {
  isTrack = CheckIsUnlockSkill(index);
  trackNum = SkillParamRounded(data, 0);
  mulTrack = SkillParam(data, 1);
  trackSpeed = SkillParam(data, 2);
}

}  // namespace Game
