#pragma once
// Weapons that steer themselves or fight on their own: the Bomb Man's bomb (lobbed at a
// monster's place, or flying off at an angle until it meets one), the Ninja's dart (circling
// the Ninja, or flying level to a board edge with a redirect and a return), the Death Rock's
// note (a weaving flight that homes on a monster found nearby) and the Ninja's shadow clone
// (a copy on a cell that throws darts along its row).
//
// A monster aimed at is remembered with its spawn serial: once that object is recycled (and
// maybe reused for another monster) the weapon treats its target as gone.

#include <cstdint>
#include <vector>

#include "battle/board/model/BoardRandom.h"
#include "battle/board/model/DirState.h"
#include "battle/events/GameEvent.h"
#include "units/arms/BaseArms.h"

namespace Game {

// A monster aimed at, valid while the same spawn lives on the field.
class ArmsTarget {
 public:
  void Set(MonsterBlock* monster);
  void Clear() { monster_ = nullptr; }
  // The monster while it is that spawn and shown; none otherwise.
  MonsterBlock* Get() const;
  // The object last aimed at, whatever became of it (a redirected dart reports it on arrival).
  MonsterBlock* Last() const { return monster_; }

 private:
  MonsterBlock* monster_ = nullptr;
  std::uint32_t serial_ = 0;
};

using MonsterList = std::vector<MonsterBlock*>;

// Lobbed: flies to where the target stood at launch in (distance / 103.6) x speed seconds and
// reports the monsters of the 1 x 1 and (with IsSputtering) 3 x 3 hero-size boxes there; the
// hero's handler shows the blast and recycles it. Tracking: turned by twice `trackAngle` from
// straight up (counter-clockwise), flies TrackSpeed hero heights a second and reports the first
// monster it touches.
class Bomb final : public BaseArms {
 public:
  static constexpr float kInnerBox = 103.6f;
  static constexpr float kOuterBox = 310.8f;
  static constexpr float kMinTrackAngle = -40.0f;
  static constexpr float kMaxTrackAngle = 45.0f;

  explicit Bomb(const ArmsWorld& world);
  void Init() override;
  const char* Name() const override { return "Bomb"; }

  bool IsSputtering = false;
  bool IsTrack = false;
  float TrackSpeed = 3;
  float trackAngle = 0;  // drawn by the launcher in [kMinTrackAngle, kMaxTrackAngle]
  ArmsTarget targetMonster;
  // The target (none when it is gone), the monsters of the landing cell and of the square
  // around (none when empty or not gathered), the bomb.
  GameEvent<MonsterBlock*, const MonsterList*, const MonsterList*, Bomb*> OnTriggerMonster;
  Engine::Vec2 Travel() const { return dir_; }
  float FlightTime() const { return flightTime_; }
  bool Landed() const { return landed_; }

 protected:
  void Update(float dt) override;
  void OnContact(MonsterBlock& monster) override;
  void ClearEvents() override { OnTriggerMonster.RemoveAll(); }

 private:
  MonsterList Gather(float side) const;

  Engine::Vec2 dir_{0, 1};
  Engine::Vec2 from_;
  Engine::Vec2 to_;
  float flightTime_ = 0;
  float t_ = 0;
  bool landed_ = false;
  MonsterList inner_;
  MonsterList outer_;
};

enum class DartsState { Melee = 0, Catapult = 1, Direct = 2, Boomerang = 3 };
const char* DartsStateName(DartsState state);

// Melee: circles the Ninja once a second, clockwise, 103.6 units out. Otherwise: flies at
// `speed` cells a second to targetPos; the first contact may redirect it to the nearest other
// monster (catapult) or turn it back to where it started (return, without catapult).
class Darts final : public BaseArms {
 public:
  static constexpr float kRadius = 103.6f;

  explicit Darts(const ArmsWorld& world);
  void Init() override;
  const char* Name() const override { return "Darts"; }
  void Pictures(std::vector<ArmsPicture>& out) const override;

  // Sends it (back) to `position`, returning.
  void Back(Engine::Vec2 position);
  void ChangeTarget(MonsterBlock* monster);
  bool IsCatapulting() const { return dartsState == DartsState::Catapult; }

  bool isMelee = false;
  bool isOpenCatapult = false;
  bool isOpenBoomerang = false;
  bool isCatapulted = false;
  bool isArrive = false;
  DartsState dartsState = DartsState::Direct;
  Engine::Vec2 targetPos;
  Engine::Vec2 initPos;
  ArmsTarget targetMonster;
  float rz = 0;
  GameEvent<MonsterBlock*, Darts*> OnTriggerMonster;
  GameEvent<Darts*, MonsterBlock*> OnArriveTargetMonster;
  GameEvent<Darts*> OnArriveTarget;

 protected:
  void Update(float dt) override;
  void OnContact(MonsterBlock& monster) override;
  void ClearEvents() override;

 private:
  float spin_ = 0;  // the picture's own turn
};

enum class NoteType { Normal = 0, Yellow = 1, Blue = 2, Green = 3, Purple = 4 };

// Weaves at `speed` cells a second in the direction rotationAngle (30 units to each side,
// 360 units a wave) until it leaves the board; with trackSize > 0 it looks for monsters in a
// square of that many hero heights from 0.2 s on, and homes on one drawn at random.
class Note final : public BaseArms {
 public:
  static constexpr float kSearchDelay = 0.2f;
  static constexpr float kSway = 30.0f;

  explicit Note(const ArmsWorld& world);
  void Init() override;
  const char* Name() const override { return "Note"; }
  int GetArmType() const override { return LateTier(); }
  void Pictures(std::vector<ArmsPicture>& out) const override;
  // The sprite of the tier and kind: tier x 5 + k (k: Blue, Green, Purple, Normal, Yellow).
  int SpriteIndex() const;

  NoteType noteType = NoteType::Normal;
  int trackSize = 0;
  BoardRandom* random = nullptr;  // the start angle and the monster it homes on
  ArmsTarget targetMonster;
  float t = 0;
  bool isArrive = false;
  bool isTracking = false;
  float rotationAngle = 0;
  float dx = 0;
  Engine::Vec2 initPos;
  GameEvent<MonsterBlock*, Note*> OnTriggerMonster;

 protected:
  void Update(float dt) override;
  void OnContact(MonsterBlock& monster) override { OnTriggerMonster.Trigger(&monster, this); }
  void ClearEvents() override { OnTriggerMonster.RemoveAll(); }

 private:
  int Draw(int n);
};

// A grey copy of the Ninja on a cell for `time` seconds: every attackIntervalTime it looks
// along its row (ten hero widths each side) and throws to the side of the nearer monster
// (the left on a tie); its darts are thrown by its Ninja's handlers. When its time is up it
// raises OnTimeUp (the Ninja's four darts), and whenever it goes, OnGone (its block shown again).
class ShadowClone final : public BaseArms {
 public:
  static constexpr float kGreyMask = 2.0f;  // seconds the attack colour lasts at the most
  static constexpr float kDefaultTime = 3.0f;

  explicit ShadowClone(const ArmsWorld& world);
  void Init() override;
  const char* Name() const override { return "ShadowClone"; }
  int GetArmType() const override { return 0; }
  // The Ninja's own skeleton, grey and translucent (white while it throws): skin = the grade,
  // "attack" for the clip's length after each throw, else "standby".
  void Pictures(std::vector<ArmsPicture>& out) const override;
  static constexpr const char* kSkeleton = "Hero/200009";
  static constexpr float kAttackClip = 0.45f;
  // The skeleton's skin: the Ninja's grade.
  int Skin() const { return grade; }
  bool IsAttackColour() const { return attackColour_; }

  CellPos map;
  float time = kDefaultTime;
  float attackIntervalTime = 1;
  int grade = 1;
  float tempTime = 0;
  float t = 0;
  float maskT = 0;
  Engine::Vec2 origin;
  Engine::Vec2 attackSize{1036.0f, 103.6f};
  GameEvent<ShadowClone*, bool> OnAttack;  // the clone, true: to the right
  GameEvent<ShadowClone*> OnTimeUp;
  GameEvent<ShadowClone*> OnGone;

 protected:
  void Update(float dt) override;
  void ClearEvents() override;
  void OnRecycle() override { OnGone.Trigger(this); }

 private:
  void CheckAttack();
  float Nearest(Engine::Vec2 center) const;

  bool attackColour_ = false;
  float sinceAttack_ = kAttackClip;
  mutable std::vector<Engine::ColliderId> hits_;
};

}  // namespace Game
