#pragma once
// What the battle flow asks of the world around it. The battle screen implements these on the
// engine side; tests implement them with small recorders. Every hook of BattleView has a
// harmless default, so a view shows only what it cares about.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/model/DirState.h"
#include "client/rows/GameTypes.h"
#include "client/rows/SkillData.h"

namespace Game {

// The engine's global time scale (every scaled wait, tween and movement of the battle).
class BattleTimeScale {
 public:
  virtual ~BattleTimeScale() = default;
  virtual void SetTimeScale(float scale) = 0;
};

// The monster side of a fight (the wave controller and its monsters).
class MonsterSim {
 public:
  virtual ~MonsterSim() = default;
  virtual void StartAttack(int day) = 0;  // the day's waves start from the first
  virtual void ClearMonster() = 0;        // every monster leaves the field (revive)
  virtual int BossX() const = 0;          // 1 before the first boss column was drawn
  virtual void SetBossX(int column) = 0;
};

// Where the records of a battle go (the game-progress module) and where skills come from.
class BattleRecords {
 public:
  virtual ~BattleRecords() = default;
  // The best record of days survived; true when it is a new record.
  virtual bool UpdateChapterRecord(int surviveDays) { (void)surviveDays; return false; }
  // The chapter was won on `day` (the day after its last): counts, next chapter, unlocks, events.
  virtual void OnChapterWon(int chapterId, int day) { (void)chapterId; (void)day; }
  virtual void StoreGameSpeed(int speed) { (void)speed; }
  // Up to three skills for an offer of the pool (box offers: of the box's level).
  virtual std::vector<const GameClient::SkillData*> DrawSkills(GameClient::PoolType pool, int level) {
    (void)pool;
    (void)level;
    return {};
  }
  // Applies a picked (or replayed, with `restore`) skill to the battle units.
  virtual void ApplySkill(const GameClient::SkillData& skill, bool restore) {
    (void)skill;
    (void)restore;
  }
  virtual const GameClient::SkillData* FindSkill(int skillId) const { (void)skillId; return nullptr; }
  // A hero block levelled up on the board: the battle's count of level-ups, which the result
  // dialogs report to the hero-merge tasks.
  virtual void CountHeroLevelUp() {}
};

class BattleView {
 public:
  virtual ~BattleView() = default;
  virtual void UpdateHp(int hp, int maxHp) { (void)hp; (void)maxHp; }
  virtual void UpdateExp(int exp, int maxExp) { (void)exp; (void)maxExp; }
  virtual void UpdateStep(int step) { (void)step; }
  virtual void UpdateDay(int shownDay, int totalDay) { (void)shownDay; (void)totalDay; }
  // The fight-start transition; `done` must be called once it ends.
  virtual void ShowFighting(std::function<void()> done) { done(); }
  virtual void HideFighting(bool isRevive) { (void)isRevive; }
  virtual void ShowBossWarning(int lane) { (void)lane; }  // lane 1..4 (boss column - 3)
  virtual void HideBossWarning() {}
  virtual void OnFightBegan() {}   // heroes get ready (HeroBlock.BeginFight)
  virtual void OnFightEnded() {}   // weapons and effects go back to their pools
  virtual void OnCastleHit() {}    // hurt flash and sound
  virtual void OnOfferChanged() {}  // an offer opened or was answered
  virtual void ShowRevive(bool isNewRecord) { (void)isNewRecord; }
  virtual void ShowFail(bool isNewRecord) { (void)isNewRecord; }
  virtual void ShowWin(bool isNewRecord) { (void)isNewRecord; }
  virtual void PlayCarryOver(std::function<void()> done) { done(); }  // the black fade
  virtual void ShowTips(const std::string& text) { (void)text; }     // the tip banner (skills)
  // Tutorial step `step` over the battle; `done` runs once it closes, at once when the step
  // was done before (every step is done by default).
  virtual bool IsGuideDone(int step) const { (void)step; return true; }
  virtual void ShowGuide(int step, std::function<void()> done) {
    (void)step;
    if (done) done();
  }
  virtual void PlaySound(std::string_view path) { (void)path; }      // the board's moves and merges
  virtual void ShowStep(int steps, BoardVec2 at) { (void)steps; (void)at; }  // combo steps
};

}  // namespace Game
