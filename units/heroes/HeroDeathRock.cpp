/*
 * Plays notes of random kinds and applies each kind's effect on contact. CheckAttack attacks
 * without looking for monsters, and OnAttack draws a kind from noteTypes and launches the note.
 * OnTriggerMonster then deals the damage, adds the passive burn and switches on the kind. The
 * skills widen the choice by appending to noteTypes, which OnEnable cuts back to the normal note,
 * so they must be applied after it.
 */
#include "units/heroes/HeroDeathRock.h"

#include "battle/board/model/BoardModel.h"
#include "units/arms/ArmsManager.h"
#include "units/heroes/HeroBoard.h"
#include "units/heroes/HeroManager.h"
#include "units/monsters/MonsterBlock.h"
#include "units/skills/SkillParam.h"
#include "units/skills/UnitRandom.h"

namespace Game {

void HeroDeathRock::OnEnable() {
  BaseHero::OnEnable();
  // Starting afresh also prevents duplicates: a kind listed twice would be drawn twice as often.
  noteTypes = {NoteType::Normal};
}

void HeroDeathRock::CheckAttack() {
  ++attacks;
  OnAttack({});
}

void HeroDeathRock::OnAttack(const std::vector<MonsterBlock*>&) {
  BlockHero::OnAttack.Trigger();
  ArmsManager* arms = Targets().arms;
  if (!arms || !arms->notePool || !Targets().random) return;
  // Every entry is equally likely, so with normal, yellow and blue in the list each comes up a
  // third of the time. The list must not be empty here.
  const NoteType kind = noteTypes[static_cast<std::size_t>(Targets().random->Range(0, static_cast<int>(noteTypes.size())))];
  Note* note = arms->Launch(*arms->notePool, *this, Position());
  // The kind, tracking size and random source are in place before Start sets the note going.
  note->noteType = kind;
  note->trackSize = trackSize;
  note->random = Targets().random;
  ArmsManager::Bind(note->OnTriggerMonster, *note, *this, &HeroDeathRock::OnTriggerMonster);
  arms->Start(*note);
}

void HeroDeathRock::OnTriggerMonster(MonsterBlock* monster, Note* note) {
  // Only a yellow note strengthens the hit, and the bonus is withdrawn straight after it, so the
  // burst of a purple note is not affected.
  const float bonus = note->noteType == NoteType::Yellow ? SkillParam(GetSkillByIndex(0), 0) : 0.0f;
  ChangeTempAttack(bonus);
  monster->LoseLife(*this, 1);
  ChangeTempAttack(-bonus);
  // The burn is the passive skill's: a Death Rock without that row burns nothing.
  if (const GameClient::SkillData* passive = PassiveSkill()) {
    monster->AddSkillBuff(BuffType::Burn, this, passive, 0);
  }
  switch (note->noteType) {
    case NoteType::Purple: {
      const GameClient::SkillData* row = GetSkillByIndex(5);
      // The first parameter is the chance and the second the burst's damage factor: 0.3 bursts on
      // rolls below 0.3. A missing random source means no burst.
      if (Targets().random && SkillParam(row, 0) > UnitRandom(*Targets().random)) {
        // The hit monster is in the box too and takes the burst besides its hit.
        for (MonsterBlock* m : MonstersInBox(note->Position(), {2 * width(), 2 * height()})) {
          m->LoseLife(*this, SkillParam(row, 1));
        }
        board_.PlayBlast(note->Position());
      }
      break;
    }
    case NoteType::Green:
      // The stun has its own row (the skill that unlocks the green note): chance and seconds.
      monster->AddSkillBuff(BuffType::Dizzy, this, GetSkillByIndex(3), 0);
      break;
    case NoteType::Blue: monster->AddSkillBuff(BuffType::SlowDown, this, GetSkillByIndex(1), 0); break;
    default: break;
  }
  // The note is given back only after the switch, which still reads its kind and position.
  note->Recycle();
}

void HeroDeathRock::Skill_1(int index, const GameClient::SkillData*) {
  if (CheckIsUnlockSkill(index)) noteTypes.push_back(NoteType::Yellow);
}

void HeroDeathRock::Skill_2(int index, const GameClient::SkillData*) {
  if (CheckIsUnlockSkill(index)) noteTypes.push_back(NoteType::Blue);
}

void HeroDeathRock::Skill_3(int index, const GameClient::SkillData* data) {
  // Zero is written while the skill is locked, so no earlier size survives.
  trackSize = CheckIsUnlockSkill(index) ? SkillParamRounded(data, 0) : 0;
}

void HeroDeathRock::Skill_4(int index, const GameClient::SkillData*) {
  if (CheckIsUnlockSkill(index)) noteTypes.push_back(NoteType::Green);
}

void HeroDeathRock::Skill_5(int index, const GameClient::SkillData* data) {
  Heroes().SetSkillSpeedUp(kId, SkillParam(data, 0) * static_cast<float>(GetUnlockSkillCountByIndex(index)));
}

void HeroDeathRock::Skill_6(int index, const GameClient::SkillData*) {
  if (CheckIsUnlockSkill(index)) noteTypes.push_back(NoteType::Purple);
}

// Counts the neighbouring Death Rocks of level 2 or higher, diagonals included and itself left
// out. Three of them at 0.1 each add 0.3 attack speed. The board is read at the moment of the
// call, so the hero must already stand on its cell.
void HeroDeathRock::Skill_7(int index, const GameClient::SkillData* data) {
  if (!CheckIsUnlockSkill(index)) return;
  int n = 0;
  for (CellPos c : CellsAround(CellOf(Position()), false)) {
    const BoardBlock& b = board_.Model().At(c);
    if (b.Exists() && b.id == kId && b.level >= 2) ++n;
  }
  ChangeTempAttackSpeed(SkillParam(data, 0) * static_cast<float>(n));
}

}  // namespace Game
