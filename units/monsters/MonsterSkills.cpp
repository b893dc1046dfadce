// The monster's passive skills and summons: the timed attacks on the heroes' board (remove,
// slow, trap a fighting hero), and the calls of further monsters every few seconds while it
// walks or once when it dies. Immunity and SpeedUp have no timer: the effects and the first
// hit read them from the row.

#include <algorithm>

#include "battle/board/model/BoardModel.h"
#include "engine/core/Log.h"
#include "units/monsters/MonsterBlock.h"
#include "units/monsters/MonsterManager.h"
#include "units/monsters/PassiveTargets.h"

namespace Game {

using GameClient::MonsterPassiveSkillType;
using GameClient::SummonerType;

void MonsterBlock::InitPassiveSkill() {
  passiveTime_.clear();
  for (const auto& [type, params] : data_->passiveSkills) {
    const bool timed = type == MonsterPassiveSkillType::RemoveHero || type == MonsterPassiveSkillType::HeroSpeedDown ||
                       type == MonsterPassiveSkillType::TrappedHero;
    passiveTime_.push_back({type, 0, timed && !params.empty() ? params[0] : 0.0f});
  }
}

void MonsterBlock::UpdatePassiveSkill(float dt) {
  for (std::size_t i = 0; i < passiveTime_.size(); ++i) {
    PassiveTimer& timer = passiveTime_[i];
    if (timer.period <= 0) continue;
    timer.elapsed += dt;
    if (timer.elapsed <= timer.period) continue;
    timer.elapsed = 0;
    RunPassiveSkill(timer.type);
    if (!isStartMove_ || hp_ <= 0) return;  // the act ended the fight (the list is reset by then)
  }
}

std::vector<CellPos> MonsterBlock::GetHeroBlocks() const {
  std::vector<CellPos> cells;
  const BoardModel* board = manager_.Board();
  if (!board) return cells;
  for (int y = board->MAXYIndex(); y >= board->MINYIndex(); --y) {
    for (int x = board->MINXIndex(); x <= board->MAXXIndex(); ++x) {
      const BoardBlock& b = board->At({x, y});
      if (b.Exists() && !b.IsCoin() && b.level > 1) cells.push_back({x, y});
    }
  }
  return cells;
}

void MonsterBlock::RunPassiveSkill(MonsterPassiveSkillType type) {
  const std::vector<float>* params = data_->PassiveParams(type);
  PassiveTargets* targets = manager_.Targets();
  switch (type) {
    case MonsterPassiveSkillType::RemoveHero:
    case MonsterPassiveSkillType::TrappedHero: {
      // One fighting hero drawn uniformly; with none nothing happens, not even the attack.
      const std::vector<CellPos> heroes = GetHeroBlocks();
      if (heroes.empty()) return;
      const CellPos cell = heroes[static_cast<std::size_t>(manager_.Random().Range(0, static_cast<int>(heroes.size())))];
      manager_.OnPassive.Trigger(*this, type, cell);
      if (!targets) return;
      if (type == MonsterPassiveSkillType::RemoveHero) {
        targets->RemoveHero(cell);
      } else {
        targets->TrapHero(cell);
      }
      return;
    }
    case MonsterPassiveSkillType::HeroSpeedDown: {
      if (!params || params->size() < 3) {
        Engine::Log::Warning("monsters: ", ID(), " has a hero slow-down without its loss and duration; skipped");
        return;
      }
      const std::vector<CellPos> heroes = GetHeroBlocks();
      // The gas and the attack play even with no hero to slow.
      manager_.OnPassive.Trigger(*this, type, CellPos{});
      if (!targets) return;
      for (CellPos cell : heroes) targets->ChangeHeroSpeed(cell, -(*params)[1], (*params)[2]);
      return;
    }
    default:
      return;  // Immunity and SpeedUp act where effects and hits are applied
  }
}

CellPos MonsterBlock::SummonCell() {
  const GameClient::SummonerData& s = *data_->summonerData;
  if (s.summonerType == SummonerType::CycleCurPos || s.summonerType == SummonerType::DiePos) {
    return GetCurInMapBlock();
  }
  int row = birthRow_;
  if (s.summonerArea == 1) {
    row = manager_.Random().Range(s.minY, s.maxY + 1);
  } else if (s.summonerArea == 2) {
    row = manager_.Random().Range(birthRow_ - 1, birthRow_ + 2);
  }
  return {0, row};
}

void MonsterBlock::CallSummons(CellPos at) {
  const GameClient::SummonerData& s = *data_->summonerData;
  for (int i = 0; i < s.count; ++i) {
    manager_.CallMonster(s.monsterID, at.x, at.y, static_cast<float>(i) * s.singleTime());
  }
}

void MonsterBlock::CycleCallMonster() {
  if (isSummoned_ || !data_->summonerData) return;
  const float period = data_->summonerData->time;
  if (period <= 0) {
    // A call every frame would fill the field at once.
    Engine::Log::Warning("monsters: ", ID(), " calls every ", period, " s; its cycle summons are skipped");
    return;
  }
  manager_.Clock().StopWait(summonWait_);
  summonWait_ = manager_.Clock().Wait(this, period, [this] {
    summonWait_ = 0;
    CallSummons(SummonCell());
    CycleCallMonster();
  });
}

void MonsterBlock::DieCallMonster() {
  if (!data_->summonerData) return;
  const SummonerType type = data_->summonerData->summonerType;
  if (type != SummonerType::DiePos && type != SummonerType::DieBirthPos) return;
  CallSummons(SummonCell());
}

}  // namespace Game
