#pragma once
// The day cycle of one battle without display objects: phases, steps, days, castle hit points,
// experience, skill offers, the boss column, the carry-over after a boss day, victory, defeat
// and revive, the battle clock's time scale and the save form. The battle screen's managers
// follow it through BattleView; the board and the monsters talk to it directly.
//
// Phases: Starting (board rise, first resolution) -> Step (moves) -> FightStart (transition)
// -> Fighting -> DayEnd -> Step, or after a boss day BossOffer -> CarryOver -> Step; Over at
// victory or defeat (a revive returns to Step on the same day). A fight starts only from the
// Step phase, once, when the board settles with no step left.
//
// Index: set-up and save | steps and phases | hit points and experience | offers |
// task events | outcomes | clock

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "battle/board/model/BoardHost.h"
#include "battle/board/model/BoardModel.h"
#include "battle/board/model/BoardRandom.h"
#include "battle/events/GameEvent.h"
#include "battle/flow/BattleClock.h"
#include "battle/flow/BattlePorts.h"
#include "battle/flow/BattleSave.h"
#include "client/rows/ChapterData.h"
#include "client/rows/GameTypes.h"

namespace Game {

enum class BattlePhase { Starting, Step, FightStart, Fighting, DayEnd, BossOffer, CarryOver, Over };
const char* BattlePhaseName(BattlePhase phase);

enum class BattleOutcome { None, ReviveOffered, Won, Lost };

// An open skill choice: up to three skills, answered once by Choose.
struct SkillOffer {
  GameClient::PoolType pool = GameClient::PoolType::Hero;
  int level = 1;
  std::vector<const GameClient::SkillData*> skills;
  std::function<void(const GameClient::SkillData*)> onSelect;
  // The rarest card, then the first (a fallback; the panel marks its own recommendation).
  // Entries may be empty (nullptr): the pools could not fill that card.
  int Recommended() const;
  bool IsEmpty() const;  // no card holds a skill
};

class BattleFlow final : public BoardHost {
 public:
  static constexpr int kStartSteps = 10;
  static constexpr int kStartHp = 1000;
  static constexpr int kDayEndSteps = 6;
  static constexpr int kReviveSteps = 6;
  static constexpr int kCarryShown = 12;
  static constexpr float kRiseDelay = 0.2f;   // scaled, before the board rises
  static constexpr float kRiseTime = 0.5f;    // unscaled
  static constexpr float kRiseDistance = 888;  // the blocks start that far below their place
  static constexpr float kCarryShowTime = 2.0f;
  static constexpr float kFightScaleNormal = 1.3f;
  static constexpr float kFightScaleFast = 2.0f;
  static constexpr float kMonsterGuideDelay = 0.5f;  // scaled, after the first wave of a fight
  static constexpr int kSpeedGuideDay = 11;          // the day whose fight teaches the speed

  BattleFlow(BoardRandom& random, BattleTimeScale& clockScale, BattleView& view, BattleRecords& records);
  ~BattleFlow() override;
  BattleFlow(const BattleFlow&) = delete;
  BattleFlow& operator=(const BattleFlow&) = delete;

  // --- set-up and save ---
  // The board and the monsters, before Init (the board's host is this flow).
  void Attach(BoardModel& board, MonsterSim& monsters);
  // Starts a new battle of `chapter`, or resumes `saved` (already checked by BattleSave::Read).
  // The board is filled by the caller from saved->blockInfo before Begin.
  void Init(const GameClient::ChapterData& chapter, int gameSpeed, const std::optional<BattleSave>& saved);
  // The board rise, then its first resolution.
  void Begin();
  // None while the battle is over (won, lost, or waiting for the revive decision).
  std::optional<BattleSave> ToSave() const;
  std::optional<Framework::JObject> ToSaveObject() const;

  // Once a frame, after the board and before the monsters: the flow's waits.
  void Update(float scaledSeconds, float unscaledSeconds);
  BattleClock& Clock() { return clock_; }

  // --- steps and phases ---
  int CurStep() const override { return curStep_; }
  void SubStep() override;
  void AddStep(int steps) override;
  void ShowStep(int steps, BoardVec2 at) override { view_.ShowStep(steps, at); }
  void PlaySound(std::string_view path) override { view_.PlaySound(path); }
  bool IsFighting() const override { return isFighting_; }
  bool IsCanBevel() const override { return isCanBevel; }
  // The board may run a due pass (falls and refills) only outside the fight.
  bool CanRunPass() const override;
  // The board's task events: a box made, a combo reward, a hero level-up (counted for the
  // result dialogs). A resumed battle's replayed picks report nothing: they were reported when
  // first taken.
  void AddBox(const BoxTicket& box) override;
  void OnMakeCombo() override;
  void OnHeroLevelUp(int heroId) override;
  void ShowBoxSkill(const BoxTicket& box, std::function<void()> done) override;
  // The board settled: leaves Starting / CarryOver, and starts the fight when no step is left.
  void OnCompleteFinish();
  // Swaps of the battle: the first and the third teach the steps and the throw (tutorial).
  void OnMoveStep(int moveStep) override;
  // The monsters report the last wave gone.
  void OnAttackFinish();
  // The monsters report the fight's first wave sent: the monster step of the tutorial comes
  // kMonsterGuideDelay of battle time later, with the wave on the field.
  void OnFirstWaveSent();
  void SetCurDay(int day);  // clamped to 1 .. TotalDay + 1

  BattlePhase Phase() const { return phase_; }
  int CurDay() const { return curDay_; }
  int TotalDay() const { return chapter_ ? chapter_->TotalDay : 0; }
  int ChapterId() const { return chapter_ ? chapter_->ID : 0; }
  bool IsBossLevel() const { return curDay_ % 10 == 0; }
  static bool IsBossDay(int day) { return day % 10 == 0; }

  // --- hit points and experience ---
  void SubHp(int hp);
  void AddHp(int hp);
  void AddMaxHp(int hp);
  bool IsFullHp() const { return hp_ >= maxHp_; }
  void AddExp(int exp);
  int Hp() const { return hp_; }
  int MaxHp() const { return maxHp_; }
  int CurExp() const { return curExp_; }
  int MaxExp() const { return maxExp_; }
  bool IsDailyAttacked() const { return isDailyAttacked_; }
  void SetKillBoss() { isKillBoss_ = true; }
  bool IsKillBoss() const { return isKillBoss_; }

  // --- offers (first opened, first answered) ---
  const SkillOffer* CurrentOffer() const { return offers_.empty() ? nullptr : &offers_.front(); }
  std::size_t PendingOffers() const { return offers_.size(); }
  // Answers the current offer with its card `index` (out of range: the recommended card).
  bool ChooseOffer(int index);
  // The open offer's cards are drawn again (the panel's refresh); the choice stays open.
  void ReplaceOfferSkills(std::vector<const GameClient::SkillData*> skills);
  void ShowHeroSkill(std::function<void()> cb = {});
  void ShowBossSkill(std::function<void()> cb = {});
  const std::vector<int>& SaveSkillID() const { return saveSkillIds_; }
  // A skill taken outside an offer (the reserved skill at the start): applied and recorded.
  void AddSkill(const GameClient::SkillData& skill);

  // --- outcomes ---
  void OnGameWin();
  void OnGameFail(bool canRevive);
  // The revive offer's answer: by diamonds (full) or video (half); declining loses.
  void Revive(bool isFull);
  void DeclineRevive();
  BattleOutcome Outcome() const { return outcome_; }
  bool IsOver() const { return isOver_; }
  int ResurrectionCount() const { return resurrectionCount_; }

  // --- clock ---
  void SetSpeed(int speed, bool isNow);
  int Speed() const { return speed_; }
  void Pause();
  void Recover();
  float TimeScale() const { return timeScale_; }

  // The developer console's clock override: with `apply`, SetSpeed and Recover use
  // `forceTimeScale` (and SetSpeed stores nothing); Pause too when `cancelPause`, else 0.
  struct DevSpeed {
    bool apply = false;
    float forceTimeScale = 1;
    bool cancelPause = false;
  };
  DevSpeed devSpeed;

  // Battle state that skills set.
  int dailyStepUp = 0;
  int recoverHpNoHarm = 0;
  int carryHeroCount = 6;
  bool isCanBevel = false;
  bool isImmuneDamage = false;  // developer switch: the castle takes no damage
  int minDamage = 0;            // developer switch: every hero hit deals this much (0: off)

  // Day counters for the summary of a played battle.
  int fightsStarted = 0;
  // For the developer statistics: the device clock's whole seconds at which each day's fight
  // began and ended, read from `wallClock` (tests pin it).
  std::map<int, int64_t> startTime;
  std::map<int, int64_t> endTime;
  std::function<int64_t()> wallClock = [] { return static_cast<int64_t>(std::time(nullptr)); };

  // For the battle units: a fight phase began (heroes get ready) / ended (weapons return).
  GameEvent<> OnFightBegan;
  GameEvent<> OnFightEnded;
  GameEvent<> OnCastleHit;  // SubHp on a standing castle, before its hit points fall
  // The battle's save changed in a way a crash must not lose: the board settled after a move
  // in the step phase, or a day ended (after a boss day: when the carried board settles).
  GameEvent<> OnSavePoint;

 private:
  void StartFighting();
  void OnFightTransitionDone();
  // Pauses the battle for a tutorial step; its close resumes it (unless the battle is over).
  void Teach(int step);
  void DayEndRecovery();
  void CarryHero();
  void OpenOffer(SkillOffer offer);
  void DropOffers();  // the battle ended: open offers are answered with no pick
  void SetTimeScale(float scale);
  void SetStep(int step);

  BoardRandom& random_;
  BattleTimeScale& clockScale_;
  BattleView& view_;
  BattleRecords& records_;
  BoardModel* board_ = nullptr;
  MonsterSim* monsters_ = nullptr;
  BattleClock clock_;

  const GameClient::ChapterData* chapter_ = nullptr;
  BattlePhase phase_ = BattlePhase::Starting;
  BattleOutcome outcome_ = BattleOutcome::None;
  int curDay_ = 1;
  int curStep_ = 0;
  int hp_ = 0;
  int maxHp_ = 0;
  int curExp_ = 0;
  int maxExp_ = 0;
  int resurrectionCount_ = 0;
  int speed_ = 1;
  float timeScale_ = 1;
  bool isFighting_ = false;
  bool isOver_ = false;
  bool isKillBoss_ = false;
  bool isDailyAttacked_ = false;
  bool carryRefilling_ = false;   // the carry-over's refill runs; its settling ends the phase
  bool reviveNewRecord_ = false;  // the defeat that offered the revive set a new record
  bool replaying_ = false;        // a resumed battle's saved picks are applied again
  std::deque<SkillOffer> offers_;
  std::vector<int> saveSkillIds_;
  Framework::JObject savedUnknown_;  // members of the resumed save a newer build wrote
};

}  // namespace Game
