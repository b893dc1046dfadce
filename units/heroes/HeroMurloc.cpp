/*
 * Each blister hit damages and chills a monster, may freeze it and may open a swirl. CheckAttack
 * looks for monsters in the column, OnAttack launches the blister with its handlers, and
 * OnAttackMonster runs the skill effects for a monster it touches. OpenSwirl claims a free row in
 * a list kept on the board, and the swirl's end handler returns the row and the speed bonus
 * through the board rather than the hero. swirlCount limits the swirls of one Murloc, while the
 * board's list keeps rows from being claimed twice.
 */
#include "units/heroes/HeroMurloc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "battle/board/model/BoardGrid.h"
#include "units/heroes/HeroBoard.h"
#include "units/heroes/HeroManager.h"
#include "units/monsters/MonsterBlock.h"
#include "units/skills/SkillParam.h"
#include "units/skills/UnitRandom.h"

namespace Game {

void HeroMurloc::OnEnable() {
  BaseHero::OnEnable();
  dis = 7;
  swirlCount = 0;
  attackSize = {width(), 7 * height()};
}

void HeroMurloc::CheckAttack() {
  const Engine::Vec2 o = origin();
  const std::vector<MonsterBlock*> monsters = MonstersInBox({o.x, o.y + attackSize.y / 2}, attackSize);
  // Written before the early return, so it also falls back to false once the column is empty.
  isUp = !monsters.empty();
  if (monsters.empty()) return;
  ++attacks;
  OnAttack(monsters);
}

void HeroMurloc::OnAttack(const std::vector<MonsterBlock*>&) {
  // The qualifier names the event in BlockHero, not this method of the same name.
  BlockHero::OnAttack.Trigger();
  ArmsManager* arms = Targets().arms;
  if (!arms || !arms->blisterPool) return;
  Blister* blister = arms->Launch(*arms->blisterPool, *this, Position());
  blister->distance = AttackDistance;
  // The reach and both handlers are in place before Start sets the blister going.
  ArmsManager::Bind(blister->OnTriggerMonster, *blister, *this, &HeroMurloc::OnAttackMonster);
  ArmsManager::Bind(blister->OnEnd, *blister, *this, &HeroMurloc::OnBlisterEnd);
  arms->Start(*blister);
}

void HeroMurloc::OnAttackMonster(MonsterBlock* monster, Blister*) {
  monster->LoseLife(*this, 1);
  monster->AddSkillBuff(BuffType::IceBreath, this, PassiveSkill(), 0);
  if (isFrozen1) {
    // The second skill only swaps the row that the freeze is read from; without the first skill no
    // freeze is tried at all. Indices count from 0, so 1 is the row of Skill_2.
    const GameClient::SkillData* row = GetSkillByIndex(isFrozen2 ? 1 : 0);
    // The area chill depends on the freeze being accepted: when AddSkillBuff returns false, the
    // monsters around are left alone.
    if (monster->AddSkillBuff(BuffType::Freeze, this, row, 0) && isMonsterSpeedDown) {
      const Engine::Vec2 at{monster->Position().x, monster->Position().y};
      for (MonsterBlock* m : MonstersInBox(at, {3 * width(), 3 * height()})) {
        m->AddSkillBuff(BuffType::IceBreath, this, GetSkillByIndex(4), 0);
      }
    }
  }
  // The random draw comes before the count test, so it is used up even when the Murloc already has
  // maxSwirl swirls. Swapping the two would change the later random results.
  if (isSwirl && Targets().random && UnitRandom(*Targets().random) < SkillParam(GetSkillByIndex(3), 0) &&
      swirlCount < maxSwirl) {
    OpenSwirl(*monster);
  }
}

void HeroMurloc::OpenSwirl(const MonsterBlock& hit) {
  ArmsManager* arms = Targets().arms;
  if (!arms || !arms->swirlPool) return;
  const CellPos self = CellOf(Position());
  std::vector<int>& held = board_.SwirlPosY();
  // The up to six cells of its column above it, top first, whose rows hold no swirl yet.
  CellPos best;
  float bestDistance = FLT_MAX;
  // Row 1 is the top. From row 8 the loop covers rows 2 to 7, from row 3 only rows 1 and 2, and
  // from row 1 nothing.
  for (int row = std::max(self.y - AttackDistance, 1); row <= self.y - 1; ++row) {
    // The list holds rows without columns, so a swirl in one column blocks that row for the other
    // columns too.
    if (std::find(held.begin(), held.end(), row) != held.end()) continue;
    const BoardVec2 c = BoardGrid::LocalPos({self.x, row});
    const float distance = std::hypot(c.x - hit.Position().x, c.y - hit.Position().y);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = {self.x, row};
    }
  }
  // Without a free row nothing has been counted, launched or claimed yet, so leaving here needs no
  // undoing.
  if (bestDistance == FLT_MAX) return;
  ++swirlCount;
  const GameClient::SkillData* row = GetSkillByIndex(3);
  const BoardVec2 centre = BoardGrid::LocalPos(best);
  Swirl* swirl = arms->Launch(*arms->swirlPool, *this, {centre.x, centre.y});
  swirl->time = SkillParam(row, 2);
  swirl->map = best;
  // The row and the speed it gave back when its time is up, also when this Murloc has left
  // the board meanwhile; the bonus taken back is the one given.
  const float bonus = isHeroSpeedUp ? SkillParam(GetSkillByIndex(5), 0) : 0.0f;
  HeroBoard* board = &board_;
  swirl->OnEnd.Register({board, [board, best, bonus](Swirl*) {
                           if (bonus != 0) SpeedUpAround(*board, best, -bonus);
                           std::vector<int>& rows = board->SwirlPosY();
                           // Searched by value, as other swirls may have changed the list since
                           // and a stored position would be stale.
                           if (auto it = std::find(rows.begin(), rows.end(), best.y); it != rows.end()) rows.erase(it);
                         }});
  ArmsManager::Bind(swirl->OnEnd, *swirl, *this, &HeroMurloc::OnSwirlEnd);
  ArmsManager::Bind(swirl->OnTriggerMonster, *swirl, *this, &HeroMurloc::OnSwirlTrigger);
  arms->Start(*swirl);
  held.push_back(best.y);
  if (bonus != 0) SpeedUpAround(board_, best, bonus);
}

void HeroMurloc::SpeedUpAround(HeroBoard& board, CellPos cell, float value) {
  // Called with the bonus and later with its negative on the same cells; the two calls have to
  // match for the speeds to return to what they were.
  for (CellPos c : CellsAround(cell, true)) board.ChangeTempAttackSpeed(c, value);
}

void HeroMurloc::OnSwirlTrigger(MonsterBlock* monster, Swirl* swirl) {
  // Immune monsters are not pulled, though the swirl still touches them.
  if (monster->IsImmune()) return;
  monster->ChangePos(swirl->map, SkillParam(GetSkillByIndex(3), 2));
}

void HeroMurloc::OnSwirlEnd(Swirl*) { --swirlCount; }

float HeroMurloc::GetCoolingTime() const { return BaseHero::GetCoolingTime() - reducedTime; }

void HeroMurloc::Skill_1(int index, const GameClient::SkillData*) { isFrozen1 = CheckIsUnlockSkill(index); }

void HeroMurloc::Skill_2(int index, const GameClient::SkillData*) { isFrozen2 = CheckIsUnlockSkill(index); }

void HeroMurloc::Skill_3(int index, const GameClient::SkillData* data) {
  iceAddTime = SkillParam(data, 0) * static_cast<float>(GetUnlockSkillCountByIndex(index));
}

void HeroMurloc::Skill_4(int index, const GameClient::SkillData* data) {
  isSwirl = CheckIsUnlockSkill(index);
  maxSwirl = SkillParamRounded(data, 2);
}

void HeroMurloc::Skill_5(int index, const GameClient::SkillData*) { isMonsterSpeedDown = CheckIsUnlockSkill(index); }

void HeroMurloc::Skill_6(int index, const GameClient::SkillData*) { isHeroSpeedUp = CheckIsUnlockSkill(index); }

void HeroMurloc::Skill_7(int index, const GameClient::SkillData* data) {
  // Grows with the picks: 0.2 with three picks takes 0.6 off the base cooling time.
  reducedTime = SkillParam(data, 0) * static_cast<float>(GetUnlockSkillCountByIndex(index));
}

}  // namespace Game
