/*
 * Turns a skill row into changes on the battle objects in t_. The constructor fills two tables
 * keyed by skill type, one for handlers that take a plain row and one for those that need the hero
 * view, and UseSkill tries the plain table first. The handlers capture this, so they are valid
 * only while the SkillControl that built them stays where it is. A null target skips its change,
 * and in some handlers the tip too.
 */
#include "units/skills/SkillControl.h"

#include <cmath>

#include "battle/board/model/BoardModel.h"
#include "battle/flow/BattleFlow.h"
#include "engine/core/Log.h"
#include "framework/localization/LocalizedUtil.h"
#include "units/heroes/HeroManager.h"
#include "units/skills/SkillText.h"

namespace Game {
namespace {

using GameClient::HeroSkillData;
using GameClient::SkillData;

// Drops the fraction, so 2.9 gives 2, while RoundedUp turns 2.1 into 3; each handler picks the one
// its value needs.
int Truncated(float v) { return static_cast<int>(v); }
int RoundedUp(float v) { return static_cast<int>(std::ceil(v)); }
constexpr int kAddLineWithoutPass = 100120;  // the box's row: no pass runs after it

}  // namespace

// Widened to double before scaling. A value of 0.125 becomes 12.5 and is shown as "12", the even
// neighbour.
std::string SkillControl::FloatToPercentage(float value) {
  return std::to_string(Utils::RoundEven(static_cast<double>(value) * 100.0));
}

void SkillControl::ShowTips(const SkillData& data) {
  if (t_.showTips) t_.showTips(Utils::GetSkillDsc(data));
}

void SkillControl::ShowTips(int type, const std::vector<std::string>& args) {
  if (t_.showTips) {
    t_.showTips(Framework::LocalizedUtil::ToLocalized("UI_COMMON_SKILL_INTRO_TYPE_" + std::to_string(type), args));
  }
}

// Wraps the handler so that a row without parameters does nothing at all, not even a tip, when
// needsParam is set. Registering a type twice keeps the later handler.
void SkillControl::Register(int type, bool needsParam, Handler handler) {
  funs_[type] = [needsParam, handler = std::move(handler)](const SkillData& data) {
    if (needsParam && !data.IsHaveParam()) return;
    handler(data);
  };
}

// Adds no parameter check, which is why the type 2 handler tests IsHaveParam itself.
void SkillControl::RegisterHero(int type, HeroHandler handler) { heroFuns_[type] = std::move(handler); }

SkillControl::SkillControl(SkillTargets targets) : t_(std::move(targets)) {
  Register(1, true, [this](const SkillData& d) {  // Skill_AddStep
    ShowTips(d);
    if (t_.flow) t_.flow->AddStep(Truncated(d.P(0)));
  });
  RegisterHero(2, [this](const HeroSkillData& d) {  // Skill_HeroAddAttack
    if (!d.IsHaveParam() || !t_.heroes) return;
    // The bonus must be added before the tip is built, because the tip shows the hero's new total
    // and not the share of this row.
    t_.heroes->AddAttackUp(d.HeroID(), d.P(1));
    ShowTips(2, {Utils::HeroName(d.HeroID()), FloatToPercentage(t_.heroes->GetAttackUp(d.HeroID()))});
  });
  Register(3, true, [this](const SkillData& d) {  // Skill_AllHeroAddAttack
    if (!t_.heroes) return;
    // Picks add up. With 0.1 already held, a row of 0.2 leaves 0.3 and the tip says 30.
    t_.heroes->allAttackUp += d.P(0);
    ShowTips(3, {FloatToPercentage(t_.heroes->allAttackUp)});
  });
  Register(4, true, [this](const SkillData& d) {  // Skill_AllHeroAddAttackSpeed
    if (!t_.heroes) return;
    t_.heroes->allSpeedUp += d.P(0);
    ShowTips(4, {FloatToPercentage(t_.heroes->allSpeedUp)});
  });
  Register(5, true, [this](const SkillData& d) {  // Skill_KillAddExp
    if (!t_.monsterExpUp) return;
    *t_.monsterExpUp += d.P(0);
    ShowTips(5, {FloatToPercentage(*t_.monsterExpUp)});
  });
  Register(6, true, [this](const SkillData& d) {  // Skill_AddLine
    ShowTips(d);
    if (t_.board) t_.board->AddLine(d.SkillID != kAddLineWithoutPass);
  });
  Register(7, true, [this](const SkillData& d) {  // Skill_CarryHero
    if (t_.flow) t_.flow->carryHeroCount += Truncated(d.P(0));
    ShowTips(d);
  });
  Register(8, true, [this](const SkillData& d) {  // Skill_MonsterSubSpeed
    if (!t_.monsterSpeedDown) return;
    *t_.monsterSpeedDown += d.P(0);
    ShowTips(8, {FloatToPercentage(*t_.monsterSpeedDown)});
  });
  Register(9, true, [this](const SkillData& d) {  // Skill_HomeRecover
    // Rounded up, so even a row of 0.2 restores one whole point.
    if (t_.flow) t_.flow->AddHp(RoundedUp(d.P(0)));
    ShowTips(d);
  });
  Register(10, true, [this](const SkillData& d) {  // Skill_HomeHpUpper
    if (t_.flow) t_.flow->AddMaxHp(RoundedUp(d.P(0)));
    ShowTips(d);
  });
  Register(11, true, [this](const SkillData& d) { HeroLevelUp(d); });  // Skill_HeroLevelUp
  RegisterHero(12, [this](const HeroSkillData& d) {                   // Skill_OneHeroLevelUp
    if (t_.board) {
      for (CellPos cell : t_.board->GetHeroBlocks(d.HeroID(), 1)) t_.board->AddBlockLevel(cell, 1);
    }
    ShowTips(12, {Utils::HeroElementName(d.HeroID()), Utils::HeroName(d.HeroID())});
  });
  Register(13, false, [this](const SkillData& d) {  // Skill_CanBevel
    ShowTips(d);
    if (t_.flow) t_.flow->isCanBevel = true;
  });
  Register(14, false, [this](const SkillData& d) {  // Skill_FiveGetOneCoin
    ShowTips(d);
    if (t_.board) t_.board->isOpenFiveGetCoin = true;
  });
  Register(15, false, [this](const SkillData& d) {  // Skill_FiveOneLvUp
    ShowTips(d);
    if (t_.board) t_.board->isOpenFiveHeroLvUp = true;
  });
  Register(16, true, [this](const SkillData& d) {  // Skill_DailyAddStep
    if (t_.flow) t_.flow->dailyStepUp += RoundedUp(d.P(0));
    ShowTips(d);
  });
  Register(17, true, [this](const SkillData& d) {  // Skill_RecoverHpNoHarm
    if (t_.flow) t_.flow->recoverHpNoHarm += RoundedUp(d.P(0));
    ShowTips(d);
  });
}

void SkillControl::UseSkill(const SkillData& data) {
  if (auto it = funs_.find(data.SkillType); it != funs_.end()) {
    it->second(data);
    return;
  }
  // A row of type 2 or 12 that fails IsRandomHeroSkill falls through to the warning and changes
  // nothing.
  if (auto it = heroFuns_.find(data.SkillType); it != heroFuns_.end() && data.IsRandomHeroSkill()) {
    // Rows of types 2 and 12 are read as hero skills; any other row is viewed as one here.
    if (const auto* hero = dynamic_cast<const HeroSkillData*>(&data)) {
      it->second(*hero);
    } else {
      // Slices the row into the base part of a local hero row, leaving the fields that
      // HeroSkillData adds at their defaults. The copy dies after the call, so a hero handler must
      // not keep its address.
      HeroSkillData copy;
      static_cast<SkillData&>(copy) = data;
      it->second(copy);
    }
    return;
  }
  Engine::Log::Warning("暂无技能 ", data.SkillType, " (skill ", data.SkillID, ")");
}

// Raises up to n different blocks by one level each, where n is the truncated first parameter.
// With n = 2 and blocks [max, a, b], draws of 0, 1, 0 use up the three attempts and raise only a.
// The tip appears even when no block rises.
void SkillControl::HeroLevelUp(const SkillData& data) {
  int n = Truncated(data.P(0));
  if (t_.board) {
    std::vector<CellPos> list = t_.board->GetAllHeroBlocks();
    const int size = static_cast<int>(list.size());
    // At most `size` attempts; a hero at its maximum stays in the list and may be drawn again.
    for (int attempt = 0; attempt < size && n > 0 && !list.empty(); ++attempt) {
      // The upper bound is the current list size, which shrinks with each success. Without a
      // generator the first entry is taken.
      const int index = t_.random ? t_.random->Range(0, static_cast<int>(list.size())) : 0;
      const CellPos cell = list[static_cast<size_t>(index)];
      if (t_.board->At(cell).IsMax()) continue;
      t_.board->AddBlockLevel(cell, 1);
      // Removing the raised cell keeps it from rising twice in one call.
      list.erase(list.begin() + index);
      --n;
    }
  }
  ShowTips(data);
}

}  // namespace Game
