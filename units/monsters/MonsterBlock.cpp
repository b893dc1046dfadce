/*
 * Runs one pooled monster from spawn to recycling. Init or InitSummoner has Spawn reset the state
 * and park the body off the board; a clock wait then leads to StartMove, which lays the path.
 * Update ticks effects, walking and passives in that order, while hits come in through LoseLife
 * and Kill. From here the monster goes back to the manager by OnMoveComplete at the path's end, or
 * by OnDeath after a short delay. Methods test hp_, active_ and isStartMove_ first, since an
 * effect, a hit or an arrival may end the monster in mid-frame.
 */
#include "units/monsters/MonsterBlock.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/board/model/BoardGrid.h"
#include "client/core/TaskEvents.h"
#include "engine/core/Log.h"
#include "units/heroes/BaseHero.h"
#include "units/monsters/MonsterManager.h"
#include "units/monsters/buffs/PreActiveBuffPool.h"
#include "units/skills/SkillParam.h"
#include "units/skills/UnitRandom.h"

namespace Game {
namespace {

// A float brought into the int range before conversion (huge multipliers, edited tables).
int ToIntClamped(double value) {
  // Positive infinity becomes INT_MAX; NaN and negative infinity become 0, because converting them
  // to int is undefined.
  if (!std::isfinite(value)) return value > 0 ? INT_MAX : 0;
  return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

int CeilClamped(float value) { return ToIntClamped(std::ceil(static_cast<double>(value))); }

BoardVec2 Centre(CellPos cell) { return BoardGrid::LocalPos(cell); }

}  // namespace

MonsterBlock::MonsterBlock(MonsterManager& manager) : manager_(manager) {}

float MonsterBlock::MoveTime() const {
  if (!data_) return 1.0f;
  const float slow = 1 + tempSpeedDown + manager_.speedDown;
  const float fast = 1 + passiveSpeedUpValue;
  // A moveSpeed of 1 with slow-downs of 0.5 and a speed-up of 0.25 gives 1.5 / 1.25 = 1.2 seconds
  // per cell. A divisor of 0 or less falls back to the plain row speed, without the slow-downs.
  const float t = fast > 0 ? data_->moveSpeed * slow / fast : data_->moveSpeed;
  return std::isfinite(t) && t >= kMinMoveTime ? t : kMinMoveTime;
}

float MonsterBlock::AttackValue() const {
  return level_ && data_ ? level_->mulAttack * static_cast<float>(data_->attack) : 0.0f;
}

float MonsterBlock::ExpValue() const {
  // An exp of 10 with expResistance 1.5 and expUp 0.2 gives 10 * 1.5 * 1.2 = 18.
  return level_ && data_ ? level_->expResistance * static_cast<float>(data_->exp) * (1 + manager_.expUp) : 0.0f;
}

// Common reset for wave and summoned monsters. The rows are kept by pointer, so they must outlive
// the monster's stay on the field. The caller still has to choose the column, set the box size and
// start the wait.
void MonsterBlock::Spawn(const GameClient::MonsterData& data, const GameClient::LevelData& level, int y, float t,
                         float mulHp, float mulRes) {
  data_ = &data;
  level_ = &level;
  active_ = true;
  ++serial_;
  tempSpeedDown = 0;
  curseValue = 0;
  passiveSpeedUpValue = 0;
  lastHarm = 0;
  stuns_ = 0;
  displaced_ = false;
  isStartMove_ = false;
  // The product is cut to a whole number, so 1.25 * 10 gives 12. At least 1 is kept, since 0 hit
  // points would mean a dead monster.
  maxHp_ = hp_ = std::max(1, ToIntClamped(static_cast<double>(mulHp) * data.hp));
  mulResistance = mulRes;
  posY_ = y;
  birthRow_ = y;
  posIndex_ = 0;
  path_.clear();
  InitPassiveSkill();
  // Made on the first spawn and kept for later ones; Hide merely disables it.
  if (!collider_) {
    collider_ = manager_.World().AddBox(manager_.MonsterTag(), {0, 100000}, {kBodySize, kBodySize}, this);
  }
  // Parked off the board, found by nothing until it starts walking.
  SetPosition({0, 100000});
  manager_.World().SetEnabled(collider_, false);
  (void)t;
}

// Front monsters draw from columns 3 to 8, the others take 2 or 9, as Range leaves out its upper
// bound. Under new player protection a list of one to five safe columns replaces that result with
// a second draw.
int MonsterBlock::ColumnByBirthArea(bool newPlayerRule) {
  BoardRandom& random = manager_.Random();
  int column = data_->birthArea == GameClient::MonsterBirthArea::Front ? random.Range(3, 9)
                                                                       : (random.Range(0, 2) == 1 ? 2 : 9);
  const std::vector<int>& safe = manager_.SafePosX();
  if (newPlayerRule && manager_.IsNewPlayerProtect() && !safe.empty() && safe.size() <= 5) {
    column = safe[static_cast<size_t>(random.Range(0, static_cast<int>(safe.size())))];
  }
  return column;
}

void MonsterBlock::Init(const GameClient::MonsterData& data, const GameClient::LevelData& level, int y, float t,
                        bool isBoss) {
  Spawn(data, level, y, t, level.mulHp, level.mulResistance);
  isSummoned_ = false;
  isBoss_ = isBoss;
  posX_ = ColumnByBirthArea(true);
  if (isBoss_) {
    // A BossX of 1 is moved to column 4; other values are used as they are. The column drawn above
    // is dropped, but its draws have been taken from the random sequence.
    posX_ = manager_.BossX() == 1 ? 4 : manager_.BossX();
    manager_.World().SetBoxSize(collider_, {kBodySize * kBossScale, kBodySize * kBossScale});
  } else {
    manager_.World().SetBoxSize(collider_, {kBodySize, kBodySize});
  }
  // The wait is registered under this monster, so Hide can cancel it before a reused object would
  // start walking.
  manager_.Clock().Wait(this, t, [this] {
    StartMove();
    if (!active_) return;  // an empty path: it arrived at once
    if (manager_.AddAppearMonsterID(ID())) manager_.OnFirstAppear.Trigger(ID(), isBoss_);
    const GameClient::SummonerType type = data_->summonerData ? data_->summonerData->summonerType
                                                              : GameClient::SummonerType::None;
    if (type == GameClient::SummonerType::CycleCurPos || type == GameClient::SummonerType::CycleBirthPos) {
      CycleCallMonster();
    }
  });
}

void MonsterBlock::InitSummoner(const GameClient::MonsterData& data, const GameClient::LevelData& level, int y, int x,
                                float t) {
  Spawn(data, level, y, t, level.sonMulHp, level.sonMulResistance);
  isSummoned_ = true;
  isBoss_ = false;
  // The safe columns for new players are not applied to summoned monsters.
  posX_ = x != 0 ? x : ColumnByBirthArea(false);
  manager_.World().SetBoxSize(collider_, {kBodySize, kBodySize});
  manager_.Clock().Wait(this, t, [this] { StartMove(); });
}

// The body is placed before its collider is switched on, so searches don't meet it at the parking
// spot. With an empty path InitPath has already finished the monster, and OnStartMove is not sent.
void MonsterBlock::StartMove() {
  SetPosition(Centre({posX_, posY_}));
  manager_.World().SetEnabled(collider_, true);
  InitPath();
  if (isStartMove_) manager_.OnStartMove.Trigger(*this);
}

// Used at the start and again after a displacement, so the path is laid afresh from the current
// posX_ and posY_.
void MonsterBlock::InitPath() {
  path_ = GetPath();
  posIndex_ = 0;
  if (path_.empty()) {
    OnMoveComplete();
    return;
  }
  isStartMove_ = true;
  displaced_ = false;
}

std::vector<CellPos> MonsterBlock::GetPath() const {
  std::vector<CellPos> path;
  const int last = BoardGrid::kRows;
  BoardRandom& random = manager_.Random();
  switch (data_->movePath) {
    case GameClient::MonsterMovePath::LR: {
      int x = random.Range(0, 2) == 0 ? 1 : 10;
      // Starts on the next odd row and skips one between points: row 2 leads to 3, row 3 to 5. The
      // side switches between columns 1 and 10 at each point, which makes a zigzag.
      for (int y = posY_ % 2 == 0 ? posY_ + 1 : posY_ + 2; y <= last; y += 2) {
        path.push_back({x, y});
        x = x == 1 ? 10 : 1;
      }
      break;
    }
    case GameClient::MonsterMovePath::FrontBack: {
      // Walks back to the row before MinYIndex, then forward to the last row. Outer columns step
      // inward at the turn: column 2 goes through 3 and comes down in 3 or 4, column 9 goes
      // through 8 and comes down in 7 or 8.
      const int j = manager_.MinYIndex() - 1;
      for (int y = posY_ - 1; y >= j; --y) path.push_back({posX_, y});
      int lane = posX_;
      if (posX_ <= 2) {
        path.push_back({posX_ + 1, j});
        lane = random.Range(0, 2) == 1 ? posX_ + 2 : posX_ + 1;
      } else if (posX_ >= 9) {
        path.push_back({posX_ - 1, j});
        lane = random.Range(0, 2) == 1 ? posX_ - 2 : posX_ - 1;
      }
      for (int y = j; y <= last; ++y) path.push_back({lane, y});
      break;
    }
    default:  // Front
      // A monster already on the last row gets an empty path, which InitPath treats as an arrival.
      for (int y = posY_ + 1; y <= last; ++y) path.push_back({posX_, y});
      break;
  }
  return path;
}

// Keeps the collider on the drawn position, so position changes should go through here.
void MonsterBlock::SetPosition(BoardVec2 p) {
  pos_ = p;
  if (collider_) manager_.World().SetCenter(collider_, {p.x, p.y});
}

void MonsterBlock::Update(float dt) {
  if (!isStartMove_ || dt <= 0) return;
  UpdateBuff(dt);
  // An effect's tick may have killed the monster. It stays active until the death delay ends, so
  // its hit points are tested too.
  if (!isStartMove_ || hp_ <= 0) return;
  UpdateMove(dt);
  // Passives keep their time while a stun or a displacement holds the walk.
  if (isStartMove_ && hp_ > 0) UpdatePassiveSkill(dt);
}

CellPos MonsterBlock::GetCurInMapBlock() const {
  if (posIndex_ >= 0 && posIndex_ < static_cast<int>(path_.size())) return path_[static_cast<size_t>(posIndex_)];
  return {posX_, posY_};
}

void MonsterBlock::UpdateMove(float dt) {
  // A displacement takes the place of walking and runs on even while the monster is stunned.
  if (displaced_) {
    if (displaceLeft_ > 0) {
      displaceLeft_ = std::max(0.0f, displaceLeft_ - dt);
      // Share of the way covered: with 0.1 of 0.4 seconds left, k is 0.75. A time of 0 jumps
      // straight to the end.
      const float k = displaceTime_ > 0 ? 1 - displaceLeft_ / displaceTime_ : 1;
      SetPosition({displaceFrom_.x + (displaceTo_.x - displaceFrom_.x) * k,
                   displaceFrom_.y + (displaceTo_.y - displaceFrom_.y) * k});
      if (displaceLeft_ > 0) return;
      // Without a hold the new path is laid in the landing frame. With one, that frame's dt
      // already counts towards it.
      if (holdAfter_ <= 0) {
        InitPath();
        return;
      }
    }
    holdAfter_ -= dt;
    if (holdAfter_ <= 0) InitPath();
    return;
  }
  if (stuns_ > 0 || posIndex_ >= static_cast<int>(path_.size())) return;
  const BoardVec2 target = Centre(path_[static_cast<size_t>(posIndex_)]);
  // At one second per cell a frame of 0.02 seconds covers 148 * 0.02 = 2.96 units.
  const float step = kCell / MoveTime() * dt;
  const float dx = target.x - pos_.x;
  const float dy = target.y - pos_.y;
  const float distance = std::hypot(dx, dy);
  // Stops on the target instead of overshooting, and keeps a distance of 0 out of the division
  // below.
  if (distance <= step) {
    SetPosition(target);
  } else {
    SetPosition({pos_.x + dx / distance * step, pos_.y + dy / distance * step});
  }
  // Being within 5 units is enough to claim the cell and turn to the next one. posX_ and posY_
  // change here, so between centres they still name the last cell reached.
  if (Distance(pos_, target) < kArriveDistance) {
    posX_ = path_[static_cast<size_t>(posIndex_)].x;
    posY_ = path_[static_cast<size_t>(posIndex_)].y;
    if (++posIndex_ >= static_cast<int>(path_.size())) OnMoveComplete();
  }
}

void MonsterBlock::OnMoveComplete() {
  isStartMove_ = false;
  if (hp_ <= 0) return;
  BattleFlow& flow = manager_.Flow();
  if (!flow.isImmuneDamage) {
    manager_.OnCastle.Trigger(*this);
    flow.SubHp(std::max(0, CeilClamped(AttackValue())));
  }
  // Reported even when the castle is immune, so a boss that arrives counts as finished.
  if (isBoss_) flow.SetKillBoss();
  hp_ = 0;
  manager_.Recycle(*this);
}

void MonsterBlock::LoseLife(const IHarm& heroHarm, float mulSkillValue) {
  if (hp_ <= 0 || !active_) return;
  // The first hit switches on the SpeedUp passive, if the row has one; once the value is set,
  // later hits leave it alone.
  if (passiveSpeedUpValue == 0 && data_) {
    if (const std::vector<float>* p = data_->PassiveParams(GameClient::MonsterPassiveSkillType::SpeedUp)) {
      if (!p->empty()) passiveSpeedUpValue = (*p)[0];
    }
  }
  // Single precision throughout, rounded up once at the end.
  float d = heroHarm.attack() * mulSkillValue;
  const float r = data_ ? data_->GetRsistance(heroHarm.harmAttribute()) : 0.0f;
  // An attack of 100 with a skill factor of 1.5, r = 2, mulResistance 1 and a curse of 0.2 gives
  // 150 / 2 * 1.2 = 90. When r is 0 or less, neither mulResistance nor the curse is applied.
  if (r > 0) d = d / r * mulResistance * (curseValue + 1);
  const int minDamage = manager_.Flow().minDamage;
  // A minDamage of 1 or more replaces the computed damage, whether that was higher or lower.
  const int harm = minDamage >= 1 ? minDamage : std::max(0, CeilClamped(d));
  hp_ = hp_ < INT_MIN + harm ? INT_MIN : hp_ - harm;
  lastHarm = harm;
  lastHarmAttribute = heroHarm.harmAttribute();
  lastHarmResisted = r >= 1;
  // The full damage is recorded, including what exceeds the hit points that were left.
  manager_.AddHarm(heroHarm.heroID(), harm);
  manager_.OnHit.Trigger(*this, harm);
  if (hp_ <= 0) {
    ++manager_.kills;
    const bool boss = isBoss_;
    manager_.Flow().AddExp(std::max(0, CeilClamped(ExpValue())));
    OnDeath();
    // A kill by a hit or an effect's tick counts for the tasks; executions and arrivals do not.
    GameClient::TaskEvents::EventOnKillEnemy.Trigger();
    if (boss) GameClient::TaskEvents::EventOnKillBoss.Trigger();
  }
}

void MonsterBlock::Kill(const IHarm& heroHarm) {
  if (hp_ <= 0 || !active_) return;
  // Records the larger of the remaining hit points and the hero's attack: with 300 left, an attack
  // of 120 records 300 and one of 500 records 500.
  manager_.AddHarm(heroHarm.heroID(), std::max<std::int64_t>(hp_, CeilClamped(heroHarm.attack())));
  lastHarm = hp_;
  hp_ = 0;
  manager_.Flow().AddExp(std::max(0, CeilClamped(ExpValue())));
  OnDeath();
}

// The collider goes off first, so searches stop finding the body. For kDeathDelay the monster
// stays active with no hit points, which makes LoseLife, Kill and Admits refuse it. Summons on
// death come before Recycle, while the monster's data is still its own.
void MonsterBlock::OnDeath() {
  manager_.World().SetEnabled(collider_, false);
  if (!updatingBuffs_) ClearBuff();  // an effect's own tick killed it: UpdateBuff clears afterwards
  if (isBoss_) manager_.Flow().SetKillBoss();
  displaced_ = false;
  // Ends the cycle summons now, so that none fires during the death delay.
  manager_.Clock().StopWait(summonWait_);
  manager_.OnDeath.Trigger(*this);
  manager_.Clock().Wait(this, kDeathDelay, [this] {
    DieCallMonster();
    manager_.Recycle(*this);
  });
}

// A new displacement replaces a running one and starts from wherever the body is at that moment.
void MonsterBlock::StartDisplacement(BoardVec2 to, float seconds, float holdAfter) {
  displaced_ = true;
  displaceFrom_ = pos_;
  displaceTo_ = to;
  displaceTime_ = seconds;
  displaceLeft_ = seconds;
  holdAfter_ = holdAfter;
}

// Moves the logical row at once and lets the body follow over kRepelTime. The body keeps its x,
// and the path laid on landing leads on from column posX_.
void MonsterBlock::Repel(int y) {
  if (hp_ <= 0 || !isStartMove_) return;
  posY_ = std::clamp(y, 1, BoardGrid::kRows);
  birthRow_ = posY_;
  StartDisplacement({pos_.x, Centre({posX_, posY_}).y}, kRepelTime, 0);
}

// The hold starts after the move, so the monster stands still for waitTime before it gets a new
// path.
void MonsterBlock::ChangePos(CellPos cell, float waitTime) {
  if (hp_ <= 0 || !isStartMove_ || cell.x < 1 || cell.y < 1) return;
  posX_ = cell.x;
  posY_ = cell.y;
  birthRow_ = cell.y;
  StartDisplacement(Centre(cell), kSwirlTime, std::max(0.0f, waitTime));
}

void MonsterBlock::Dizzy() { ++stuns_; }

bool MonsterBlock::IsImmune() const {
  return data_ && data_->GetIsHavePassiveSkill(GameClient::MonsterPassiveSkillType::Immunity);
}

// Immunity is tested before the draw, so a refused control effect uses up no random number. A draw
// equal to the chance still passes.
bool MonsterBlock::Admits(BuffType type, float chance) {
  if (GetIsControlBuff(type) && IsImmune()) return false;
  const float r = UnitRandom(manager_.Random());
  return !(r > chance || hp_ <= 0 || !active_);
}

// The effect's Init has already run by now, so an effect that killed the monster still reports
// success.
bool MonsterBlock::Attach(PreActiveBuff* buff) {
  if (hp_ <= 0 || !active_) {  // an explosion that killed at once: the death has cleared the rest
    buff->Recycle(manager_.buffPool);
    return true;
  }
  buffs_[static_cast<std::size_t>(buff->buffType())].push_back(buff);
  ++buffTotal_;
  return true;
}

bool MonsterBlock::AddSkillBuff(BuffType type, BaseHero* hero, const GameClient::SkillData* data, float p) {
  const float chance = p != 0 ? p : SkillParam(data, 0);
  if (!Admits(type, chance)) return false;
  PreActiveBuff* buff = manager_.buffPool.Pop(type);
  buff->Init(hero, this, data);
  return Attach(buff);
}

bool MonsterBlock::AddSkillBuff(BuffType type, BaseHero* hero, const std::vector<float>& param) {
  if (!Admits(type, ListParam(param, 0, 0))) return false;
  PreActiveBuff* buff = manager_.buffPool.Pop(type);
  // The caller's list may belong to a running effect that is recycled later, which is why it is
  // not handed over directly.
  buff->Init(hero, this, std::vector<float>(param));  // a copy: recycling empties the effect's own list
  return Attach(buff);
}

// Finished effects are gathered first and removed after the walk, because erasing during it would
// shift the indexes. An effect added during a tick runs in this frame if its list is the current
// one or comes later, otherwise in the next.
void MonsterBlock::UpdateBuff(float dt) {
  if (buffTotal_ == 0) return;
  updatingBuffs_ = true;
  removeBuff_.clear();
  for (std::vector<PreActiveBuff*>& list : buffs_) {
    // By index: a tick may apply further effects to this monster.
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i]->Update(dt)) removeBuff_.push_back(list[i]);
    }
  }
  for (PreActiveBuff* buff : removeBuff_) {
    std::vector<PreActiveBuff*>& list = buffs_[static_cast<std::size_t>(buff->buffType())];
    list.erase(std::find(list.begin(), list.end(), buff));
    --buffTotal_;
    buff->Recycle(manager_.buffPool);
  }
  removeBuff_.clear();
  updatingBuffs_ = false;
  // Does the clearing that OnDeath put off while updatingBuffs_ was set.
  if (hp_ <= 0) ClearBuff();
}

void MonsterBlock::ClearBuff() {
  for (std::vector<PreActiveBuff*>& list : buffs_) {
    // Taken out first: ending a stun may let other code look at the lists.
    std::vector<PreActiveBuff*> ending;
    ending.swap(list);
    for (PreActiveBuff* buff : ending) buff->Recycle(manager_.buffPool);
  }
  buffTotal_ = 0;
}

// Releases one Dizzy. The floor of 0 matters because a count of -1 would swallow the next stun.
void MonsterBlock::RecoverMove() { stuns_ = std::max(0, stuns_ - 1); }

// Effects are cleared before the stun count is zeroed, so stuns they release cannot disturb the
// final state. The collider is kept for the next Spawn, with its contacts reset so that old ones
// don't carry over.
void MonsterBlock::Hide() {
  manager_.Clock().StopAll(this);  // a pending start, death or summon wait dies with the monster
  summonWait_ = 0;
  ClearBuff();
  buffController.Reset();
  if (collider_) {
    manager_.World().SetEnabled(collider_, false);
    manager_.World().ResetContacts(collider_);
  }
  active_ = false;
  isStartMove_ = false;
  stuns_ = 0;
  displaced_ = false;
  path_.clear();
}

}  // namespace Game
