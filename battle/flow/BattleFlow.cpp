/*
 * Runs a battle as a machine of phases: the player spends steps on the board, a settle with none
 * left starts a fight, and the fight's end leads to the next day, to a boss offer and carry-over,
 * or to an outcome. Control comes back through callbacks from the board, the view and the clock,
 * so the handlers check phase_ first and ignore a call that arrives in the wrong phase. The time
 * scale follows from isFighting_, speed_ and devSpeed, so isFighting_ must be set before Recover
 * is called. Attach has to precede Init if a saved boss position is to reach the monsters.
 */
#include "battle/flow/BattleFlow.h"

#include <algorithm>

#include "client/core/TaskEvents.h"
#include "engine/core/Log.h"

namespace Game {

const char* BattlePhaseName(BattlePhase phase) {
  switch (phase) {
    case BattlePhase::Starting: return "Starting";
    case BattlePhase::Step: return "Step";
    case BattlePhase::FightStart: return "FightStart";
    case BattlePhase::Fighting: return "Fighting";
    case BattlePhase::DayEnd: return "DayEnd";
    case BattlePhase::BossOffer: return "BossOffer";
    case BattlePhase::CarryOver: return "CarryOver";
    case BattlePhase::Over: return "Over";
  }
  return "?";
}

int SkillOffer::Recommended() const {
  int best = -1;
  for (int i = 0; i < static_cast<int>(skills.size()); ++i) {
    const GameClient::SkillData* s = skills[static_cast<size_t>(i)];
    // The strict comparison keeps the first of equals: rarities 2, 4, 4 give index 1. Empty cards
    // are skipped, and an offer with no skill gives 0.
    if (s && (best < 0 || s->Rarity > skills[static_cast<size_t>(best)]->Rarity)) best = i;
  }
  return std::max(best, 0);
}

bool SkillOffer::IsEmpty() const {
  return std::none_of(skills.begin(), skills.end(), [](const GameClient::SkillData* s) { return s != nullptr; });
}

BattleFlow::BattleFlow(BoardRandom& random, BattleTimeScale& clockScale, BattleView& view, BattleRecords& records)
    : random_(random), clockScale_(clockScale), view_(view), records_(records) {}

BattleFlow::~BattleFlow() = default;

// ---------------------------------------------------------------------------------------------
// Set-up and save

void BattleFlow::Attach(BoardModel& board, MonsterSim& monsters) {
  // Without this, a board attached earlier would go on driving the phases of this battle.
  if (board_) board_->OnMoveComplete.Remove({this, {}});
  board_ = &board;
  monsters_ = &monsters;
  board.OnMoveComplete.Register({this, [this] { OnCompleteFinish(); }});
}

void BattleFlow::Init(const GameClient::ChapterData& chapter, int gameSpeed, const std::optional<BattleSave>& saved) {
  chapter_ = &chapter;
  speed_ = gameSpeed == 2 ? 2 : 1;
  phase_ = BattlePhase::Starting;
  SetCurDay(1);
  SetStep(kStartSteps);
  maxExp_ = chapter.MaxExp;
  view_.UpdateExp(curExp_, maxExp_);
  if (!saved) {
    AddMaxHp(kStartHp);
    // A new battle gets its hit points here; a saved one has both values overwritten below.
    return;
  }
  savedUnknown_ = saved->unknown.Copy();
  SetCurDay(saved->day);
  SetStep(saved->step);
  // At least 1, so the clamp on the next line has a valid range; a saved hp of 0 comes back as 1.
  maxHp_ = std::max(1, saved->maxHp);
  hp_ = std::clamp(saved->hp, 1, maxHp_);
  resurrectionCount_ = saved->resurrectionCount;
  curExp_ = saved->curExp;
  // Uses the same lower bound as the draw in OnAttackFinish. A save made without monsters holds 1,
  // which becomes 4 here, and the warning, counted from 1, then gets 4 - 3 = 1.
  if (monsters_) monsters_->SetBossX(std::clamp(saved->bossX, 4, 7));
  view_.UpdateExp(curExp_, maxExp_);
  if (IsBossLevel() && monsters_) view_.ShowBossWarning(monsters_->BossX() - 3);
  view_.UpdateHp(hp_, maxHp_);
  if (saved->skillIds) {
    // Replayed skills may set off the same board events as fresh ones; the flag keeps them from
    // counting towards tasks a second time.
    replaying_ = true;
    for (int id : *saved->skillIds) {
      if (const GameClient::SkillData* skill = records_.FindSkill(id)) {
        // Recorded only when found, so an id no longer known drops out of the next save.
        saveSkillIds_.push_back(id);
        records_.ApplySkill(*skill, true);
      }
    }
    replaying_ = false;
  }
}

void BattleFlow::Begin() {
  // The board rises (the view plays it on the same timings), then resolves its first runs.
  clock_.Wait(this, kRiseDelay, [this] {
    // The delay runs on battle time, the rise itself on real time. The phase stays Starting until
    // the board reports its first settle.
    clock_.WaitRealtime(this, kRiseTime, [this] {
      view_.ShowGuide(1, [this] {
        if (board_) board_->StartSign();
      });
    });
  });
}

std::optional<BattleSave> BattleFlow::ToSave() const {
  // A finished battle has no save, and that includes one waiting for the answer to a revive offer.
  if (isOver_ || !chapter_) return std::nullopt;
  BattleSave s;
  s.resurrectionCount = resurrectionCount_;
  s.chapterId = chapter_->ID;
  s.day = curDay_;
  // Saved during a fight, the count may be 0; stored as 1, it keeps the first settle after loading
  // from starting a fight at once.
  s.step = curStep_ <= 0 ? 1 : curStep_;
  s.hp = hp_;
  s.maxHp = maxHp_;
  s.curExp = curExp_;
  s.bossX = monsters_ ? monsters_->BossX() : 1;
  s.skillIds = saveSkillIds_;
  if (board_) s.blockInfo = board_->ToBlockInfo();
  s.unknown = savedUnknown_;
  return s;
}

std::optional<Framework::JObject> BattleFlow::ToSaveObject() const {
  std::optional<BattleSave> s = ToSave();
  if (!s) return std::nullopt;
  return s->ToJson();
}

void BattleFlow::Update(float scaledSeconds, float unscaledSeconds) { clock_.Advance(scaledSeconds, unscaledSeconds); }

// ---------------------------------------------------------------------------------------------
// Steps and phases

void BattleFlow::SetStep(int step) {
  curStep_ = step;
  view_.UpdateStep(curStep_);
}

void BattleFlow::SubStep() {
  if (curStep_ > 0) SetStep(curStep_ - 1);
}

void BattleFlow::AddStep(int steps) { SetStep(curStep_ + steps); }

void BattleFlow::SetCurDay(int day) {
  const int total = std::max(1, TotalDay());
  // One day past the last is allowed, as OnAttackFinish knows a win by it. With 10 days, day 11 is
  // kept but the view still shows 10 of 10.
  curDay_ = std::clamp(day, 1, total + 1);
  view_.UpdateDay(std::min(curDay_, total), total);
}

bool BattleFlow::CanRunPass() const {
  return phase_ == BattlePhase::Starting || phase_ == BattlePhase::Step || phase_ == BattlePhase::CarryOver;
}

void BattleFlow::OnCompleteFinish() {
  if (phase_ == BattlePhase::Starting) phase_ = BattlePhase::Step;
  // Only the settle after the refill ends the carry-over; earlier ones leave the phase alone.
  if (phase_ == BattlePhase::CarryOver && carryRefilling_) {
    carryRefilling_ = false;
    phase_ = BattlePhase::Step;
  }
  if (phase_ != BattlePhase::Step) return;  // a settle during a fight or a day end starts nothing
  OnSavePoint.Trigger();  // a move settled: what a crash may not lose
  // The fight waits for the board to come to rest, so the last step's chain is resolved in full.
  if (curStep_ <= 0) StartFighting();
}

void BattleFlow::StartFighting() {
  phase_ = BattlePhase::FightStart;
  view_.ShowFighting([this] { OnFightTransitionDone(); });
}

void BattleFlow::OnFightTransitionDone() {
  // The view calls back after its transition; a second or late call must not start another fight.
  if (phase_ != BattlePhase::FightStart) return;
  isKillBoss_ = false;
  isDailyAttacked_ = false;
  isFighting_ = true;
  phase_ = BattlePhase::Fighting;
  ++fightsStarted;
  startTime[curDay_] = wallClock();
  OnFightBegan.Trigger();
  view_.OnFightBegan();
  // Comes after isFighting_ is set, so the fight speed is picked instead of 1.
  Recover();
  if (monsters_) monsters_->StartAttack(curDay_);
  if (curDay_ == kSpeedGuideDay && !view_.IsGuideDone(7)) Teach(7);
}

void BattleFlow::Teach(int step) {
  Pause();
  view_.ShowGuide(step, [this] {
    // If the battle ended while the guide was open, time stays stopped.
    if (!isOver_) Recover();
  });
}

void BattleFlow::OnFirstWaveSent() {
  if (phase_ != BattlePhase::Fighting || view_.IsGuideDone(5)) return;
  // The number ties the wait to this fight: one started in fight 3 does nothing if fight 4 is on
  // when it ends.
  const int fight = fightsStarted;
  clock_.Wait(this, kMonsterGuideDelay, [this, fight] {
    if (phase_ == BattlePhase::Fighting && fight == fightsStarted) Teach(5);
  });
}

void BattleFlow::OnMoveStep(int moveStep) {
  if (moveStep == 1) view_.ShowGuide(2, {});
  if (moveStep == 3) view_.ShowGuide(3, {});
}

void BattleFlow::OnAttackFinish() {
  if (phase_ != BattlePhase::Fighting) return;
  isFighting_ = false;
  phase_ = BattlePhase::DayEnd;
  Engine::Log::Info("怪物进攻正常完成");
  endTime[curDay_] = wallClock();
  // With isFighting_ already false, this brings the clock back to normal speed.
  Recover();
  view_.HideFighting(false);
  // Taken before the day moves on, since the branches below depend on the day just fought.
  const bool endedBossDay = IsBossLevel();
  SetCurDay(curDay_ + 1);
  OnFightEnded.Trigger();
  view_.OnFightEnded();
  const int d = curDay_;
  // With 10 days, the end of day 10 makes d 11, and the chapter is won.
  if (d == TotalDay() + 1 && hp_ > 0) {
    OnGameWin();
    view_.HideBossWarning();
    return;
  }
  if (!endedBossDay) {
    DayEndRecovery();
    // The position is drawn as soon as the boss day becomes current, so the warning is up while
    // the player still has steps to plan with.
    if (IsBossDay(d) && monsters_) {
      monsters_->SetBossX(random_.Range(4, 8));
      view_.ShowBossWarning(monsters_->BossX() - 3);
    } else {
      view_.HideBossWarning();
    }
    phase_ = BattlePhase::Step;
    OnSavePoint.Trigger();  // the day ended
    return;
  }
  view_.HideBossWarning();
  if (isKillBoss_) {
    // The offer comes first; recovery and carry-over wait in its callback, which also runs when
    // there is nothing to pick.
    phase_ = BattlePhase::BossOffer;
    ShowBossSkill([this] {
      DayEndRecovery();
      CarryHero();
    });
    return;
  }
  DayEndRecovery();
  CarryHero();
}

void BattleFlow::DayEndRecovery() {
  // Unspent steps are kept and the daily ones added on top.
  SetStep(curStep_ + dailyStepUp + kDayEndSteps);
  // SubHp sets the flag, so a single hit in the fight loses this bonus.
  if (!isDailyAttacked_) AddHp(recoverHpNoHarm);
}

void BattleFlow::CarryHero() {
  phase_ = BattlePhase::CarryOver;
  if (!board_) {
    // With no board there will be no settle to end the carry-over, so the phase moves on here.
    phase_ = BattlePhase::Step;
    return;
  }
  // Every block of level 2 or more, highest first (ties keep the board's order): the twelve
  // first are shown grouped by level, then the first CarryHeroCount of them take the top rows;
  // the others and every coin and level-1 hero leave.
  std::vector<CellPos> keep;
  for (CellPos cell : board_->GetAllBlocks()) {
    if (board_->At(cell).level >= 2 && !board_->At(cell).IsCoin()) keep.push_back(cell);
  }
  std::stable_sort(keep.begin(), keep.end(),
                   [this](CellPos a, CellPos b) { return board_->At(a).level > board_->At(b).level; });
  if (keep.size() > static_cast<size_t>(kCarryShown)) keep.resize(kCarryShown);
  const bool any = !keep.empty();
  board_->ShowCarry(keep);
  auto refill = [this] {
    if (phase_ != BattlePhase::CarryOver) return;
    // Raised before the call, so that a settle reported from inside it would still end the
    // carry-over.
    carryRefilling_ = true;
    board_->RemoveSignBlock();
  };
  if (!any) {
    // Nothing to show or place, so the refill starts without the wait and animation.
    refill();
    return;
  }
  // The first carry-over is taught, the board's hints quiet meanwhile.
  auto taught = [this, refill] {
    if (view_.IsGuideDone(8) || !board_) {
      refill();
      return;
    }
    board_->isAutoHint = false;
    view_.ShowGuide(8, [this, refill] {
      // Hints come back before the refill, so the board goes on with them enabled.
      if (board_) board_->isAutoHint = true;
      refill();
    });
  };
  clock_.Wait(this, kCarryShowTime, [this, taught] {
    view_.PlayCarryOver([this, taught] {
      // The animation ends later, and by then the battle may have left this phase.
      if (phase_ != BattlePhase::CarryOver) return;
      board_->PlaceCarry(std::max(0, carryHeroCount));
      taught();
    });
  });
}

// ---------------------------------------------------------------------------------------------
// Hit points and experience

void BattleFlow::SubHp(int hp) {
  // Once hp is 0 or the battle is over, further hits neither trigger events nor fail it again.
  if (hp_ <= 0 || isOver_) return;
  OnCastleHit.Trigger();
  isDailyAttacked_ = true;
  view_.OnCastleHit();
  hp_ -= hp;
  if (hp_ <= 0) {
    // A hit of 5 on 3 hp would leave -2; the view is given 0.
    hp_ = 0;
    view_.UpdateHp(hp_, maxHp_);
    OnGameFail(true);
    return;
  }
  view_.UpdateHp(hp_, maxHp_);
}

void BattleFlow::AddHp(int hp) {
  // A negative amount counts as 0, so this can't take hp away, and healing stops at the maximum.
  hp_ = std::min(maxHp_, hp_ + std::max(0, hp));
  view_.UpdateHp(hp_, maxHp_);
}

void BattleFlow::AddMaxHp(int hp) {
  // Both rise by the same amount: 80 of 100 plus 20 becomes 100 of 120.
  hp_ += hp;
  maxHp_ += hp;
  view_.UpdateHp(hp_, maxHp_);
}

void BattleFlow::AddExp(int exp) {
  // Boss days give no experience.
  if (IsBossLevel() || isOver_) return;
  curExp_ += exp;
  view_.UpdateExp(curExp_, maxExp_);
  // A chapter without an experience bar offers nothing (else every kill would open one).
  if (maxExp_ <= 0 || curExp_ < maxExp_) return;
  // The surplus carries over: with 100 needed, 90 + 25 leaves 15. The bar goes on showing 115
  // until the offer closes and its callback updates it.
  curExp_ -= maxExp_;
  ShowHeroSkill([this] { view_.UpdateExp(curExp_, maxExp_); });
}

// ---------------------------------------------------------------------------------------------
// Offers

void BattleFlow::OpenOffer(SkillOffer offer) {
  // Nothing is shown once the battle is over, nor an offer without a single skill (the pools
  // ran dry): whoever waits goes on with no pick.
  if (isOver_ || offer.IsEmpty()) {
    if (offer.onSelect) offer.onSelect(nullptr);
    return;
  }
  const bool first = offers_.empty();
  offers_.push_back(std::move(offer));
  // Later offers queue behind the first, with the clock already stopped.
  if (first) Pause();
  view_.OnOfferChanged();
}

bool BattleFlow::ChooseOffer(int index) {
  if (offers_.empty()) return false;
  const SkillOffer& front = offers_.front();
  const int count = static_cast<int>(front.skills.size());
  // An index outside the cards, such as -1, means the recommended one.
  if (index < 0 || index >= count) index = front.Recommended();
  // An empty card cannot be chosen; the offer stays open.
  if (count > 0 && !front.skills[static_cast<size_t>(index)]) return false;
  // Moved out before it is popped, because front refers into the queue and is no longer valid
  // afterwards; onSelect may also open new offers.
  SkillOffer offer = std::move(offers_.front());
  offers_.pop_front();
  const GameClient::SkillData* picked = count > 0 ? offer.skills[static_cast<size_t>(index)] : nullptr;
  if (picked) AddSkill(*picked);
  // Must come before onSelect: if that opens another offer, its Pause has the last word.
  if (offers_.empty() && !isOver_) Recover();
  if (offer.onSelect) offer.onSelect(picked);
  view_.OnOfferChanged();
  return true;
}

void BattleFlow::AddSkill(const GameClient::SkillData& skill) {
  saveSkillIds_.push_back(skill.SkillID);
  records_.ApplySkill(skill, false);
}

void BattleFlow::ReplaceOfferSkills(std::vector<const GameClient::SkillData*> skills) {
  // Only the cards change; the offer's onSelect and its place in the queue stay.
  if (!offers_.empty()) offers_.front().skills = std::move(skills);
}

void BattleFlow::DropOffers() {
  while (!offers_.empty()) {
    // Each waiter hears that nothing was picked, so what hangs on the offer isn't left waiting.
    // OnGameWin and OnGameFail set isOver_ beforehand, so a callback can't queue a new offer and
    // prolong the loop.
    SkillOffer offer = std::move(offers_.front());
    offers_.pop_front();
    if (offer.onSelect) offer.onSelect(nullptr);
  }
  view_.OnOfferChanged();
}

void BattleFlow::ShowHeroSkill(std::function<void()> cb) {
  // The skills are drawn now, even if the offer has to queue behind others.
  SkillOffer offer{GameClient::PoolType::Hero, 1, records_.DrawSkills(GameClient::PoolType::Hero, 1),
                   [cb](const GameClient::SkillData*) {
                     if (cb) cb();
                   }};
  OpenOffer(std::move(offer));
}

void BattleFlow::ShowBossSkill(std::function<void()> cb) {
  SkillOffer offer{GameClient::PoolType::Boss, 1, records_.DrawSkills(GameClient::PoolType::Boss, 1),
                   [cb](const GameClient::SkillData*) {
                     if (cb) cb();
                   }};
  OpenOffer(std::move(offer));
}

void BattleFlow::ShowBoxSkill(const BoxTicket& box, std::function<void()> done) {
  if (isOver_) {
    // Called without a check here and below, so done must hold a function.
    done();
    return;
  }
  SkillOffer offer{GameClient::PoolType::Box, box.level, records_.DrawSkills(GameClient::PoolType::Box, box.level),
                   [done](const GameClient::SkillData*) { done(); }};
  OpenOffer(std::move(offer));
}

// ---------------------------------------------------------------------------------------------
// Task events of the board

void BattleFlow::AddBox(const BoxTicket&) {
  if (!replaying_) GameClient::TaskEvents::EventOnMergeRewardBox.Trigger();
}

void BattleFlow::OnMakeCombo() {
  if (!replaying_) GameClient::TaskEvents::EventOnMakeCombo.Trigger();
}

void BattleFlow::OnHeroLevelUp(int) {
  if (!replaying_) records_.CountHeroLevelUp();
}

// ---------------------------------------------------------------------------------------------
// Outcomes

void BattleFlow::OnGameWin() {
  // Set first: from here OpenOffer, AddExp and ToSave treat the battle as finished.
  isOver_ = true;
  Pause();
  phase_ = BattlePhase::Over;
  outcome_ = BattleOutcome::Won;
  DropOffers();
  // The day has already moved past the last one, so one less is the last day fought.
  const bool isNewRecord = records_.UpdateChapterRecord(curDay_ - 1);
  records_.OnChapterWon(ChapterId(), curDay_);
  view_.ShowWin(isNewRecord);
}

void BattleFlow::OnGameFail(bool canRevive) {
  // A final outcome stands; a pending revive offer doesn't stop a second call from ending the
  // battle.
  if (outcome_ == BattleOutcome::Lost || outcome_ == BattleOutcome::Won) return;
  isOver_ = true;
  isFighting_ = false;
  Pause();
  phase_ = BattlePhase::Over;
  DropOffers();
  const bool isNewRecord = records_.UpdateChapterRecord(curDay_ - 1);
  // One revive per battle. The count is part of the save, so reloading doesn't grant another.
  if (canRevive && resurrectionCount_ <= 0) {
    ++resurrectionCount_;
    outcome_ = BattleOutcome::ReviveOffered;
    reviveNewRecord_ = isNewRecord;  // the record was taken now; a refusal still shows it
    view_.ShowRevive(isNewRecord);
    return;
  }
  outcome_ = BattleOutcome::Lost;
  view_.ShowFail(isNewRecord);
}

void BattleFlow::Revive(bool isFull) {
  if (outcome_ != BattleOutcome::ReviveOffered) return;
  outcome_ = BattleOutcome::None;
  // Cleared along with isOver_ before Recover, so play resumes at normal speed. The day isn't
  // advanced: the lost one is fought again.
  isFighting_ = false;
  isOver_ = false;
  if (monsters_) monsters_->ClearMonster();
  view_.HideFighting(true);
  phase_ = BattlePhase::Step;
  Recover();
  // Half rounds down: a maximum of 101 gives 50, added to the 0 hp a fall leaves.
  AddHp(isFull ? maxHp_ : maxHp_ / 2);
  SetStep(curStep_ + kReviveSteps);
  OnFightEnded.Trigger();
  view_.OnFightEnded();
  // Gets the board moving again; the phase is Step by now, so its settle counts as a normal one.
  if (board_) board_->RemoveSignBlock();
}

void BattleFlow::DeclineRevive() {
  if (outcome_ != BattleOutcome::ReviveOffered) return;
  outcome_ = BattleOutcome::Lost;
  view_.ShowFail(reviveNewRecord_);
}

// ---------------------------------------------------------------------------------------------
// Clock

void BattleFlow::SetTimeScale(float scale) {
  timeScale_ = scale;
  clockScale_.SetTimeScale(scale);
}

void BattleFlow::SetSpeed(int speed, bool isNow) {
  // While the forced scale applies, the player's choice is neither changed nor stored.
  if (devSpeed.apply) {
    SetTimeScale(devSpeed.forceTimeScale);
    return;
  }
  speed_ = speed == 2 ? 2 : 1;
  records_.StoreGameSpeed(speed_);
  // Outside a fight the choice is just remembered, and Recover uses it when the next fight begins.
  if (isNow && isFighting_) SetTimeScale(speed_ == 1 ? kFightScaleNormal : kFightScaleFast);
}

// Pauses don't add up: a single Recover ends however many came before it.
void BattleFlow::Pause() { SetTimeScale(devSpeed.apply && devSpeed.cancelPause ? devSpeed.forceTimeScale : 0.0f); }

void BattleFlow::Recover() {
  if (devSpeed.apply) {
    SetTimeScale(devSpeed.forceTimeScale);
    return;
  }
  // Game speed affects fights alone; the board phases run at 1.
  SetTimeScale(isFighting_ ? (speed_ == 1 ? kFightScaleNormal : kFightScaleFast) : 1.0f);
}

}  // namespace Game
