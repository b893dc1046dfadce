/*
 * Moves four kinds of self-steering weapons frame by frame and turns their contacts, landings and
 * timers into events for the hero's handlers. Init resets the run state and reads the start
 * position, so placement and inputs must be set before it. Update then moves the weapon or runs
 * its clocks, while OnContact may change a dart's course for the following frames. Targets are
 * held through ArmsTarget, which stops answering once the aimed spawn is gone. A handler may
 * recycle the weapon during an event, so code that goes on after a Trigger first checks that it is
 * still shown.
 */
#include "units/arms/GuidedArms.h"

#include <cfloat>
#include <cmath>

#include "units/arms/ArmsMath.h"
#include "units/monsters/MonsterBlock.h"
#include "units/monsters/MonsterManager.h"
#include "units/skills/UnitRandom.h"

namespace Game {
namespace {

constexpr float kCell = 148.0f;
// A tolerance: a flight counts as arrived while still up to 5 units short of its point.
constexpr float kArrive = 5.0f;

Engine::Vec2 At(const MonsterBlock& m) { return {m.Position().x, m.Position().y}; }

// Moves `from` towards `to` by at most `step`; true once within kArrive of it.
bool MoveTowards(Engine::Vec2& from, Engine::Vec2 to, float step) {
  const Engine::Vec2 d = to - from;
  const float distance = std::hypot(d.x, d.y);
  // A distance of 0 takes the first branch and never reaches the division. With 12 units to go and
  // a step of 8, the 4 left are under kArrive, so the call already returns true.
  from = distance <= step ? to : from + d * (step / distance);
  return std::hypot(to.x - from.x, to.y - from.y) < kArrive;
}

bool Outside(Engine::Vec2 p) {
  return p.x < BaseArms::minX || p.x > BaseArms::maxX || p.y < BaseArms::minY || p.y > BaseArms::maxY;
}

}  // namespace

void ArmsTarget::Set(MonsterBlock* monster) {
  monster_ = monster;
  serial_ = monster ? monster->SpawnSerial() : 0;
}

MonsterBlock* ArmsTarget::Get() const {
  // The serial is read through the stored pointer even after the monster has gone, so monster
  // objects must stay allocated while a target may name them.
  if (!monster_ || monster_->SpawnSerial() != serial_ || !monster_->IsActive()) return nullptr;
  return monster_;
}

// ---------------------------------------------------------------------------------------------
// Bomb

Bomb::Bomb(const ArmsWorld& world) : BaseArms(world) {
  colliders.push_back({ArmsCollider::Shape::Circle, {0, 0}, {36, 36}});
}

void Bomb::Init() {
  rotation_ = 0;
  t_ = 0;
  landed_ = false;
  inner_.clear();
  outer_.clear();
  colliders[0].enabled = IsTrack;  // only a tracking bomb reacts to contact
  if (IsTrack) {
    targetMonster.Clear();
    rotation_ = 2 * trackAngle;  // the bomb by the angle, its picture by the angle again
    dir_ = Turn({0, 1}, rotation_);
    return;
  }
  from_ = position_;
  const MonsterBlock* target = targetMonster.Get();
  // The place is fixed at launch and not followed. Without a living target the flight has length 0
  // and the bomb lands where it stands in its first Update.
  to_ = target ? At(*target) : position_;
  const Engine::Vec2 d = to_ - from_;
  const float distance = std::hypot(d.x, d.y);
  // atan2 measures from the right while the picture points up, hence the 90 degrees: a target
  // straight above gives 0, one to the right -90.
  rotation_ = distance > 0 ? std::atan2(d.y, d.x) / Engine::kDegToRad - 90.0f : 0.0f;
  // Here speed is seconds per hero height, so a larger value is a slower bomb: 518 units at speed
  // 0.2 are 5 heights and take 1 s.
  flightTime_ = distance / height * speed;
}

void Bomb::Update(float dt) {
  if (IsTrack) {
    position_ += dir_ * (TrackSpeed * height * dt);
    if (position_.y > maxY || position_.y < minY) Recycle();
    return;
  }
  if (landed_) return;
  t_ += dt;
  const float k = flightTime_ > 0 ? std::min(1.0f, t_ / flightTime_) : 1.0f;
  position_ = from_ + (to_ - from_) * k;
  if (k < 1) return;
  // Set before the event, so the landing is reported once. The lists are members because the event
  // hands out pointers to them; they stay filled until the next Init.
  landed_ = true;
  inner_ = Gather(kInnerBox);
  if (IsSputtering) outer_ = Gather(kOuterBox);
  OnTriggerMonster.Trigger(targetMonster.Get(), inner_.empty() ? nullptr : &inner_,
                           outer_.empty() ? nullptr : &outer_, this);
}

MonsterList Bomb::Gather(float side) const {
  MonsterList found;
  std::vector<Engine::ColliderId> hits;
  if (!World().world) return found;
  World().world->OverlapBox(position_, {side, side}, hits, World().monsterTag);
  for (Engine::ColliderId id : hits) {
    auto* m = static_cast<MonsterBlock*>(World().world->User(id));
    if (m && m->Hp() > 0) found.push_back(m);
  }
  return found;
}

void Bomb::OnContact(MonsterBlock& monster) {
  if (IsTrack) OnTriggerMonster.Trigger(&monster, nullptr, nullptr, this);
}

// ---------------------------------------------------------------------------------------------
// Darts

const char* DartsStateName(DartsState state) {
  switch (state) {
    case DartsState::Melee: return "Melee";
    case DartsState::Catapult: return "Catapult";
    case DartsState::Direct: return "Direct";
    default: return "Boomerang";
  }
}

Darts::Darts(const ArmsWorld& world) : BaseArms(world) {
  colliders.push_back({ArmsCollider::Shape::Circle, {0, 0}, {30, 30}});
}

void Darts::Init() {
  targetMonster.Clear();
  initPos = position_;
  isCatapulted = false;
  rotation_ = 0;
  spin_ = 0;
  rz = 0;
  isArrive = false;
  dartsState = isMelee ? DartsState::Melee : DartsState::Direct;
  // The offset turns with the weapon, so a melee dart circles by rotation_ alone while position_
  // stays put: at -90 degrees its collider lies 103.6 units to the right.
  colliders[0].offset = isMelee ? Engine::Vec2{0, kRadius} : Engine::Vec2{0, 0};
}

void Darts::Update(float dt) {
  // Turns only the picture, `speed` full turns a second. The melee circle below ignores speed.
  spin_ -= 360.0f * speed * dt;
  if (dartsState == DartsState::Melee) {
    rz -= 360.0f * dt;
    rotation_ = rz;
    if (rz <= -360.0f) Recycle();
    return;
  }
  if (isArrive) return;
  if (dartsState == DartsState::Catapult) {
    // Follows a living target. Once it is gone the last place stays in targetPos, so the dart
    // still arrives there and raises its event.
    if (const MonsterBlock* target = targetMonster.Get()) targetPos = At(*target);
  }
  if (!MoveTowards(position_, targetPos, speed * kCell * dt)) return;
  // Set before the events: a handler that calls Back or ChangeTarget clears it to send the dart
  // on, and setting it afterwards would undo that.
  isArrive = true;
  if (dartsState == DartsState::Catapult) {
    OnArriveTargetMonster.Trigger(this, targetMonster.Last());
  } else {
    OnArriveTarget.Trigger(this);
  }
}

void Darts::OnContact(MonsterBlock& monster) {
  if (dartsState == DartsState::Melee) {
    OnTriggerMonster.Trigger(&monster, this);
    return;
  }
  if (isOpenCatapult) {
    // The handler runs first and may end this flight or even relaunch the same object. The serial
    // tells the flights apart, so a redirect cannot leak into a new one.
    const std::uint32_t launch = LaunchSerial();
    OnTriggerMonster.Trigger(&monster, this);
    if (!IsShown() || LaunchSerial() != launch || isCatapulted) return;
    // The nearest other monster on the field (a strictly smaller distance wins: the first in
    // list order on a tie); monsters still waiting off the board or dying are left out.
    MonsterBlock* nearest = nullptr;
    float best = FLT_MAX;
    if (World().monsters) {
      for (MonsterBlock* m : World().monsters->CurMonsters()) {
        if (m == &monster || !m->IsStartMove() || m->Hp() <= 0) continue;
        // Measured from the monster just hit, not from the dart.
        const Engine::Vec2 d = At(*m) - At(monster);
        const float distance = std::hypot(d.x, d.y);
        if (distance < best) {
          best = distance;
          nearest = m;
        }
      }
    }
    if (nearest) {
      // targetPos is left for the next Update, which reads it from the target.
      targetMonster.Set(nearest);
      dartsState = DartsState::Catapult;
      isArrive = false;
    }
    // Set even when no other monster was found, so a flight searches once at most.
    isCatapulted = true;
    return;
  }
  // Reached only without catapult. The turn comes before the event, so the handler can still
  // override the course; contacts on the way back are reported but do not turn it again.
  if (isOpenBoomerang && dartsState != DartsState::Boomerang) {
    dartsState = DartsState::Boomerang;
    targetPos = initPos;
    isArrive = false;
  }
  OnTriggerMonster.Trigger(&monster, this);
}

void Darts::Back(Engine::Vec2 position) {
  isArrive = false;
  targetPos = position;
  dartsState = DartsState::Boomerang;
}

// Only a dart in the Catapult state steers by this target; in another state it just resumes its
// way to targetPos.
void Darts::ChangeTarget(MonsterBlock* monster) {
  targetMonster.Set(monster);
  isArrive = false;
}

// A new event must be added here too, or its listeners would outlive the launch and fire for the
// next user of the pooled dart.
void Darts::ClearEvents() {
  OnTriggerMonster.RemoveAll();
  OnArriveTargetMonster.RemoveAll();
  OnArriveTarget.RemoveAll();
}

void Darts::Pictures(std::vector<ArmsPicture>& out) const {
  ArmsPicture p = Picture(Name());
  p.position = position_ + Turn(colliders[0].offset, rotation_);
  p.rotation = rotation_ + spin_;
  out.push_back(p);
}

// ---------------------------------------------------------------------------------------------
// Note

Note::Note(const ArmsWorld& world) : BaseArms(world) {
  colliders.push_back({ArmsCollider::Shape::Circle, {0, 0}, {34, 34}});
}

// The result indexes the list of monsters found, so it must stay below n. Without a generator the
// first one is taken.
int Note::Draw(int n) { return random ? random->Range(0, n) : 0; }

void Note::Init() {
  targetMonster.Clear();
  initPos = position_;
  isArrive = false;
  isTracking = false;
  t = 0;
  dx = 0;
  // r picks the half and u the angle within it: 0.5 and 0.25 give 45 degrees, 0.9 and 0.5 give
  // 270, straight down. Without a generator the note starts at 90, straight up.
  const float r = random ? UnitRandom(*random) : 0.0f;
  const float u = random ? UnitRandom(*random) : 0.5f;
  // Four notes in five start into the upper half.
  rotationAngle = r < 0.8f ? 180.0f * u : 180.0f + 180.0f * u;
}

int Note::SpriteIndex() const {
  // Indexed by the value of noteType, so the order must match the enum: Yellow (1) in tier 1 gives
  // 1 x 5 + 4 = 9.
  static constexpr int kByType[] = {3, 4, 0, 1, 2};  // Normal, Yellow, Blue, Green, Purple
  return GetArmType() * 5 + kByType[static_cast<int>(noteType)];
}

void Note::Update(float dt) {
  if (isArrive) return;
  // After the delay the search repeats each frame until it finds a monster. isTracking then stays
  // true even if that monster is lost, which rules out a second search.
  if (!isTracking && trackSize > 0) {
    t += dt;
    if (t > kSearchDelay && World().world) {
      std::vector<Engine::ColliderId> hits;
      const float side = static_cast<float>(trackSize) * height;
      World().world->OverlapBox(position_, {side, side}, hits, World().monsterTag);
      MonsterList found;
      for (Engine::ColliderId id : hits) {
        auto* m = static_cast<MonsterBlock*>(World().world->User(id));
        if (m && m->Hp() > 0) found.push_back(m);
      }
      if (!found.empty()) {
        isTracking = true;
        targetMonster.Set(found[static_cast<std::size_t>(Draw(static_cast<int>(found.size())))]);
      }
    }
  }
  if (targetMonster.Last() && !targetMonster.Get()) {
    // Its target is gone: a new wave from here, the same way, and no further search.
    dx = 0;
    // At dx 0 the sway is 0 as well, so the new wave goes on from here without a jump.
    initPos = position_;
    targetMonster.Clear();
  }
  if (const MonsterBlock* target = targetMonster.Get()) {
    if (MoveTowards(position_, At(*target), speed * kCell * dt)) isArrive = true;
    return;
  }
  dx += dt * kCell * speed;
  // dx in units doubles as the sway's angle in degrees: 30 units to one side at dx 90, back on the
  // line at 180, to the other side at 270.
  position_ = initPos + Turn({dx, kSway * std::sin(dx * Engine::kDegToRad)}, rotationAngle);
  if (Outside(position_)) {
    isArrive = true;
    Recycle();
  }
}

void Note::Pictures(std::vector<ArmsPicture>& out) const {
  ArmsPicture p = Picture(Name());
  p.sprite = std::string(Name()) + "_" + std::to_string(SpriteIndex());
  out.push_back(p);
}

// ---------------------------------------------------------------------------------------------
// ShadowClone

ShadowClone::ShadowClone(const ArmsWorld& world) : BaseArms(world) {}

void ShadowClone::Init() {
  tempTime = 0;
  t = 0;
  maskT = 0;
  origin = position_;
  attackColour_ = false;
  // Starts at the clip's full length, so the clone stands by until its first throw.
  sinceAttack_ = kAttackClip;
}

void ShadowClone::Update(float dt) {
  sinceAttack_ += dt;
  tempTime += dt;
  if (tempTime >= attackIntervalTime) {
    tempTime = 0;
    CheckAttack();
    if (!IsShown()) return;
  }
  // This clock is not restarted by a throw: one made at 1.5 s keeps its colour for only about 0.5
  // s more.
  maskT += dt;
  if (maskT > kGreyMask) {
    maskT = 0;
    attackColour_ = false;
  }
  t += dt;
  if (t >= time) {
    // The handler may recycle or relaunch the clone; a new launch must not be ended here.
    const std::uint32_t launch = LaunchSerial();
    OnTimeUp.Trigger(this);
    if (IsShown() && LaunchSerial() == launch) Recycle();
  }
}

float ShadowClone::Nearest(Engine::Vec2 center) const {
  float best = FLT_MAX;
  if (!World().world) return best;
  hits_.clear();
  World().world->OverlapBox(center, attackSize, hits_, World().monsterTag);
  for (Engine::ColliderId id : hits_) {
    auto* m = static_cast<MonsterBlock*>(World().world->User(id));
    if (!m || m->Hp() <= 0) continue;
    // Measured from the clone, not from the box centre, so the results for both sides compare
    // directly. FLT_MAX means no monster.
    const Engine::Vec2 d = At(*m) - position_;
    best = std::min(best, std::hypot(d.x, d.y));
  }
  return best;
}

void ShadowClone::CheckAttack() {
  const float lift = height / 2;
  // The two boxes meet at the clone's x. From origin (0, 0) the right one spans x 0 to 1036 and,
  // lifted by half a height, y 0 to 103.6.
  const float a = Nearest({origin.x + attackSize.x / 2, origin.y + lift});
  const float b = Nearest({origin.x - attackSize.x / 2, origin.y + lift});
  if (a == FLT_MAX && b == FLT_MAX) return;
  attackColour_ = true;
  sinceAttack_ = 0;
  OnAttack.Trigger(this, a < b);
}

void ShadowClone::ClearEvents() {
  OnAttack.RemoveAll();
  OnTimeUp.RemoveAll();
  OnGone.RemoveAll();
}

void ShadowClone::Pictures(std::vector<ArmsPicture>& out) const {
  ArmsPicture p;
  p.position = position_;
  p.skeleton = kSkeleton;
  p.skin = std::to_string(grade);
  const bool attacking = sinceAttack_ < kAttackClip;
  p.clip = attacking ? "attack" : "standby";
  p.clipTime = attacking ? sinceAttack_ : t;
  p.shade = attackColour_ ? 1.0f : 0.6f;
  p.alpha = 0.6f;
  out.push_back(p);
}

}  // namespace Game
