/*
 * Fights with darts whose whole course is decided by handlers bound at launch. CheckAttack picks
 * melee, one side or both, Attack counts towards the next smoke bomb and calls SendDarts, and the
 * dart's state then tells OnAttackMonster which damage applies and whether it flies on. A dart
 * that flies on ends in one of the arrival handlers, which recycle it or send it back. The shadow
 * clone is a separate weapon that reports its attacks and its end to the Ninja, which throws darts
 * for it. Clone cells are claimed in a list kept on the board, shared by the heroes there.
 */
#include "units/heroes/HeroNinja.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "battle/board/model/BoardGrid.h"
#include "battle/board/model/BoardModel.h"
#include "engine/core/Log.h"
#include "units/heroes/HeroBoard.h"
#include "units/heroes/HeroManager.h"
#include "units/monsters/MonsterBlock.h"
#include "units/skills/SkillParam.h"

namespace Game {
namespace {

Engine::Vec2 Centre(CellPos cell) {
  const BoardVec2 c = BoardGrid::LocalPos(cell);
  return {c.x, c.y};
}

// The nearest distance from `from` to a monster of the list; the largest float for none.
float Nearest(Engine::Vec2 from, const std::vector<MonsterBlock*>& monsters) {
  // An empty list keeps FLT_MAX, so in CheckAttack a side without monsters loses to a side that
  // has one.
  float best = FLT_MAX;
  for (const MonsterBlock* m : monsters) best = std::min(best, std::hypot(m->Position().x - from.x, m->Position().y - from.y));
  return best;
}

}  // namespace

void HeroNinja::OnEnable() {
  BaseHero::OnEnable();
  dis = 10;
  // Dart targets are the centres of columns 10 and 1, so Attack and OnCloneAttack need OnEnable to
  // have run.
  maxPosX = Centre({10, 1}).x;
  minPosX = Centre({1, 1}).x;
  attackFrequency = 0;
  attackSize = {10 * width(), height()};
}

void HeroNinja::CheckAttack() {
  // Melee comes first and ends the check, so no dart flies along the row while a monster is within
  // 1.5 widths. A multiplier of 0 means the skill is not open.
  if (mulMeleeAttack > 0 && !MonstersInCircle(Position(), kMeleeRadius * width()).empty()) {
    ++attacks;
    Attack(AttackKind::Melee);
    return;
  }
  const Engine::Vec2 o = origin();
  // Each box is ten widths long and starts at the origin, so its centre is moved by half its
  // length: five widths to the right here, five to the left below.
  const std::vector<MonsterBlock*> right = MonstersInBox({o.x + attackSize.x / 2, o.y + width() / 2}, attackSize);
  const std::vector<MonsterBlock*> left = MonstersInBox({o.x - attackSize.x / 2, o.y + width() / 2}, attackSize);
  if (right.empty() && left.empty()) return;
  // Counted once per check, so an attack to both sides is still one attack.
  ++attacks;
  if (isLR) {
    Attack(AttackKind::Both);
    return;
  }
  // The nearer side; the left on a tie.
  Attack(Nearest(Position(), right) < Nearest(Position(), left) ? AttackKind::Right : AttackKind::Left);
}

// Ignores the list and throws to the right; CheckAttack does not pass through here, as it calls
// Attack with the side it chose.
void HeroNinja::OnAttack(const std::vector<MonsterBlock*>&) { Attack(AttackKind::Right); }

void HeroNinja::Attack(AttackKind kind) {
  BlockHero::OnAttack.Trigger();
  // With smokeBombCount at 3 the counter reaches 3 on the third attack and 4 on the fourth, which
  // drops a bomb and starts again from 0. At 0 the counter does not move.
  if (smokeBombCount > 0 && ++attackFrequency > smokeBombCount) {
    attackFrequency = 0;
    DropSmokeBomb();
  }
  const Engine::Vec2 at = Position();
  switch (kind) {
    case AttackKind::Both:
      SendDarts(at, {maxPosX, at.y}, false, true);
      SendDarts(at, {minPosX, at.y}, false, true);
      break;
    case AttackKind::Right: SendDarts(at, {maxPosX, at.y}, false, true); break;
    case AttackKind::Left: SendDarts(at, {minPosX, at.y}, false, true); break;
    // The target is the dart's own starting point, and the melee flag sets it apart from a thrown
    // one.
    case AttackKind::Melee: SendDarts(at, at, true, true); break;
  }
}

// Returns null when there is no dart pool. With withSkills false the dart neither redirects nor
// returns by its own flags, and its hits use the clone's multiplier.
Darts* HeroNinja::SendDarts(Engine::Vec2 from, Engine::Vec2 to, bool melee, bool withSkills) {
  ArmsManager* arms = Targets().arms;
  if (!arms || !arms->dartsPool) return nullptr;
  Darts* dart = arms->Launch(*arms->dartsPool, *this, from);
  dart->isMelee = melee;
  dart->targetPos = {to.x, to.y};
  dart->isOpenCatapult = withSkills && isCatapult;
  dart->isOpenBoomerang = withSkills && isBoomerang;
  ArmsManager::Bind(dart->OnArriveTarget, *dart, *this, &HeroNinja::OnDartsArrive);
  if (withSkills) {
    ArmsManager::Bind(dart->OnTriggerMonster, *dart, *this, &HeroNinja::OnAttackMonster);
    ArmsManager::Bind(dart->OnArriveTargetMonster, *dart, *this, &HeroNinja::OnDartsArriveMonster);
  } else {
    ArmsManager::Bind(dart->OnTriggerMonster, *dart, *this, &HeroNinja::OnShadowCloneAttackMonster);
  }
  arms->Start(*dart);
  return dart;
}

void HeroNinja::OnAttackMonster(MonsterBlock* monster, Darts* dart) {
  Engine::Log::Debug(DartsStateName(dart->dartsState));
  switch (dart->dartsState) {
    case DartsState::Melee:
      monster->LoseLife(*this, mulMeleeAttack);
      dart->Recycle();
      break;
    case DartsState::Direct:
      monster->LoseLife(*this, 1);
      // With catapult or return open the dart must survive its hit, as recycling it here would end
      // it before it can redirect or fly back.
      if (!isCatapult && !isBoomerang) dart->Recycle();
      break;
    case DartsState::Boomerang:
      // The monster the dart was last aimed at is spared on the way back, so it is not hit again
      // just as the dart turns.
      if (monster != dart->targetMonster.Last()) monster->LoseLife(*this, mulBoomerang);
      break;
    case DartsState::Catapult: break;  // the redirected dart hits its target on arrival
  }
}

void HeroNinja::OnDartsArriveMonster(Darts* dart, MonsterBlock*) {
  // The stored target may be gone by now; the damage is then skipped, but the dart still has to be
  // sent back or recycled.
  if (MonsterBlock* target = dart->targetMonster.Get()) target->LoseLife(*this, mulCatapult);
  if (isBoomerang) {
    // Flies to where the Ninja stands now, which need not be where the dart was thrown.
    dart->Back(Position());
  } else {
    dart->Recycle();
  }
}

void HeroNinja::OnDartsArrive(Darts* dart) {
  // The state test ends the return flight: without it a dart that has come back would be sent off
  // again and never be recycled.
  if (isBoomerang && dart->dartsState != DartsState::Boomerang) {
    dart->Back(Position());
  } else {
    dart->Recycle();
  }
}

void HeroNinja::OnShadowCloneAttackMonster(MonsterBlock* monster, Darts* dart) {
  monster->LoseLife(*this, mulShadowCloneAttack);
  dart->Recycle();
}

void HeroNinja::DropSmokeBomb() {
  ArmsManager* arms = Targets().arms;
  if (!arms || !arms->smokeBombPool || !Targets().random) return;
  const BoardModel& board = board_.Model();
  // The corners where four cells of the play area meet.
  std::vector<Engine::Vec2> corners;
  // Both loops stop one short of the far edge because each corner also needs the next column and
  // row. An area of 5 columns and 3 rows gives 4 * 2 = 8 corners.
  for (int i = board.MAXYIndex() - 1; i >= board.MINYIndex(); --i) {
    for (int j = board.MINXIndex(); j <= board.MAXXIndex() - 1; ++j) {
      const Engine::Vec2 c = Centre({j, i});
      corners.push_back({(c.x + Centre({j + 1, i}).x) / 2, (c.y + Centre({j, i + 1}).y) / 2});
    }
  }
  // An area one cell wide or high has no corner, and the pick below needs at least one.
  if (corners.empty()) return;
  const Engine::Vec2 at = corners[static_cast<std::size_t>(Targets().random->Range(0, static_cast<int>(corners.size())))];
  SmokeBomb* smoke = arms->Launch(*arms->smokeBombPool, *this, at);
  smoke->time = SkillParam(GetSkillByIndex(6), 1);
  ArmsManager::Bind(smoke->OnTriggerMonster, *smoke, *this, &HeroNinja::OnSmokeBombTriggerMonster);
  arms->Start(*smoke);
}

void HeroNinja::OnSmokeBombTriggerMonster(MonsterBlock* monster, SmokeBomb* smoke) {
  // The skill 7 row holds both lists: P2..P4 (chance, slow, seconds), P5..P8 (a burn's).
  const GameClient::SkillData* row = GetSkillByIndex(6);
  auto list = [row](std::size_t from, std::size_t n) {
    std::vector<float> params;
    for (std::size_t i = from; i < from + n; ++i) params.push_back(SkillParam(row, i));
    return params;
  };
  // The effect follows the bomb's own state at the moment of the touch, not a choice made when it
  // was dropped here.
  if (smoke->isSpeedDown) {
    monster->AddSkillBuff(BuffType::SlowDown, this, list(2, 3));
  } else {
    monster->AddSkillBuff(BuffType::Burn, this, list(5, 4));
  }
}

void HeroNinja::CallShadowClone(const GameClient::SkillData* data) {
  ArmsManager* arms = Targets().arms;
  if (!arms || !arms->shadowClonePool) return;
  // Set before a cell is looked for, so the multiplier is updated even when no clone finds room.
  mulShadowCloneAttack = SkillParam(data, 0);
  const CellPos self = CellOf(Position());
  std::vector<CellPos>& held = board_.ShadowCloneMap();
  auto free = [&](CellPos cell) {
    // The range test has to come before the model is asked: from row 1 the cell above would be row
    // 0.
    if (cell.y < 1 || cell.y > BoardGrid::kRows) return false;
    const BoardBlock& b = board_.Model().At(cell);
    return b.Exists() && b.level == 1 && std::find(held.begin(), held.end(), cell) == held.end();
  };
  // The cell above is tried first, then the one below; if neither holds an unclaimed block of
  // level 1, no clone appears.
  CellPos cell{self.x, self.y - 1};
  if (!free(cell)) cell = {self.x, self.y + 1};
  if (!free(cell)) return;
  // Claimed at once, so another call cannot pick the same cell, and the block is hidden while the
  // clone stands in its place.
  held.push_back(cell);
  board_.SetBlockShown(cell, false);
  ShadowClone* clone = arms->Launch(*arms->shadowClonePool, *this, Centre(cell));
  // The interval and the grade are taken at the call; later changes to the Ninja do not reach a
  // clone already standing.
  clone->attackIntervalTime = attackIntervalTime();
  clone->map = cell;
  clone->time = SkillParam(data, 1);
  clone->grade = grade;
  // Its block comes back whenever it goes, also when this Ninja has left the board meanwhile.
  HeroBoard* board = &board_;
  clone->OnGone.Register({board, [board, cell](ShadowClone*) { board->SetBlockShown(cell, true); }});
  ArmsManager::Bind(clone->OnAttack, *clone, *this, &HeroNinja::OnCloneAttack);
  ArmsManager::Bind(clone->OnTimeUp, *clone, *this, &HeroNinja::OnCloneTimeUp);
  arms->Start(*clone);
  isHaveShadowClone = true;
}

void HeroNinja::OnCloneAttack(ShadowClone* clone, bool right) {
  ArmsManager* arms = Targets().arms;
  if (!arms || !arms->dartsPool) return;
  const Engine::Vec2 at = clone->Position();
  Darts* dart = arms->Launch(*arms->dartsPool, *this, at);
  // Carries the grade the clone was given, which may differ from the Ninja's present one.
  dart->heroLv = clone->grade;
  dart->isMelee = false;
  // Keeps the clone's height and flies to the board's edge column, so it stays in the clone's row
  // rather than the Ninja's.
  dart->targetPos = {right ? maxPosX : minPosX, at.y};
  dart->isOpenCatapult = false;
  dart->isOpenBoomerang = false;
  ArmsManager::Bind(dart->OnTriggerMonster, *dart, *this, &HeroNinja::OnCloneDartHit);
  ArmsManager::Bind(dart->OnArriveTarget, *dart, *this, &HeroNinja::OnCloneDartArrive);
  arms->Start(*dart);
}

void HeroNinja::OnCloneDartHit(MonsterBlock* monster, Darts* dart) {
  monster->LoseLife(*this, mulShadowCloneAttack);
  // Recycled on the first hit, so a clone's dart damages one monster at most.
  dart->Recycle();
}

void HeroNinja::OnCloneTimeUp(ShadowClone* clone) {
  if (!isShdowCloneDarts) return;
  // From the Ninja to the four edges of the clone's column and row: top, right, bottom, left.
  const CellPos c = clone->map;
  for (CellPos edge : {CellPos{c.x, 1}, CellPos{BoardGrid::kColumns, c.y}, CellPos{c.x, BoardGrid::kRows},
                       CellPos{1, c.y}}) {
    // Thrown from the Ninja, not from the clone, so the paths may be slanted. The last argument
    // turns catapult and return off and selects the handler with the clone's multiplier.
    SendDarts(Position(), Centre(edge), false, false);
  }
}

void HeroNinja::Skill_1(int index, const GameClient::SkillData* data) {
  // A locked skill stores 0, which also closes the melee branch in CheckAttack.
  mulMeleeAttack = CheckIsUnlockSkill(index) ? SkillParam(data, 0) : 0.0f;
}

void HeroNinja::Skill_2(int index, const GameClient::SkillData* data) {
  isCatapult = CheckIsUnlockSkill(index);
  mulCatapult = isCatapult ? SkillParam(data, 0) : 0.0f;
}

void HeroNinja::Skill_3(int index, const GameClient::SkillData*) { isLR = CheckIsUnlockSkill(index); }

void HeroNinja::Skill_4(int index, const GameClient::SkillData* data) {
  // A clone at every fight start, and one more when the skill is taken during a fight.
  if (board_.IsFighting() && CheckIsUnlockSkill(index)) CallShadowClone(data);
}

void HeroNinja::Skill_5(int index, const GameClient::SkillData*) { isShdowCloneDarts = CheckIsUnlockSkill(index); }

void HeroNinja::Skill_6(int index, const GameClient::SkillData* data) {
  isBoomerang = CheckIsUnlockSkill(index);
  // The flag sends darts back and the multiplier sets their damage on the way, so both are
  // refreshed together.
  mulBoomerang = isBoomerang ? SkillParam(data, 0) : 0.0f;
}

void HeroNinja::Skill_7(int index, const GameClient::SkillData* data) {
  // Rounded to a whole number because Attack compares it with a counter; 0 switches the bombs off.
  smokeBombCount = CheckIsUnlockSkill(index) ? SkillParamRounded(data, 0) : 0;
}

}  // namespace Game
