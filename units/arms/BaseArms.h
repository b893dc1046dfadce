#pragma once
// A hero's weapon: a pooled object in the board plane with trigger colliders of its own. A
// launcher (ArmsManager) takes it from its pool, sets its inputs, registers the launching
// hero's handlers on its events, shows it and calls Init. Each frame it moves or waits
// (Update) and reports every monster that begins to touch one of its colliders (contacts on
// entry only, per collider: a monster that stays inside is not reported again, one that
// leaves and comes back is, and each blade of a spinning weapon reports its own pass). It
// deals no damage itself: the hero's handler decides. Recycle ends it: its listeners and
// contacts are dropped and it is back in its pool, or, for a kind with an exit (a fist that
// fades, bats that fly off), once its pictures have left on the battle clock; meanwhile it
// is only drawn: it touches nothing and raises nothing.
//
// Units: the board plane (y up, 148 per cell, origin at the grid centre); ranges in hero
// heights of 103.6. Angles in degrees, counter-clockwise; a negative turn is clockwise on screen.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/OverlapWorld.h"

namespace Game {

class BaseHero;
class MonsterBlock;
class MonsterManager;

// What weapons touch and look at.
struct ArmsWorld {
  Engine::OverlapWorld* world = nullptr;
  Engine::ColliderTag monsterTag = Engine::OverlapWorld::kAnyTag;
  MonsterManager* monsters = nullptr;
};

// One trigger shape in the weapon's own frame (turned with the weapon).
struct ArmsCollider {
  enum class Shape { Box, Circle };
  Shape shape = Shape::Box;
  Engine::Vec2 offset;  // centre
  Engine::Vec2 size;    // box: full size; circle: (radius, radius)
  float angle = 0;      // box: its own turn on top of the weapon's
  bool enabled = true;
};

// One picture of a weapon for its view: sprite of the "Arms" atlas, board-plane placement.
struct ArmsPicture {
  std::string sprite;
  Engine::Vec2 position;
  float rotation = 0;
  float scale = 1;
  float alpha = 1;
  float shade = 1;  // colour factor: below 1 greys the picture
  // A skeleton drawn instead of the sprite ("Arms/SingleBat"): its skin and the looping clip,
  // `clipTime` seconds in when the view first shows it or the clip changes (the view's clock
  // runs it on).
  std::string skeleton;
  std::string skin;
  std::string clip;
  float clipTime = 0;
};

class BaseArms {
 public:
  // Straight flights end beyond the grid's top and bottom edges (half a cell out).
  static constexpr float maxY = 1184.0f;
  static constexpr float minY = -1184.0f;
  static constexpr float minX = -814.0f;
  static constexpr float maxX = 814.0f;
  static constexpr float width = 103.6f;
  static constexpr float height = 103.6f;

  explicit BaseArms(const ArmsWorld& world) : world_(world) {}
  virtual ~BaseArms() = default;
  BaseArms(const BaseArms&) = delete;
  BaseArms& operator=(const BaseArms&) = delete;

  // Starts the weapon once its inputs are set and it is shown.
  virtual void Init() = 0;
  // Ends the weapon: hidden, listeners and contacts dropped, back to the pool (after its exit).
  // Nothing for a free or leaving weapon.
  void Recycle();
  // A leaving weapon's exit cut short: back to its pool now.
  void FinishExit();
  // The picture tier by heroLv: 0 below 3, 1 below 5 (below 6 for the bats), else 2.
  virtual int GetArmType() const;
  virtual const char* Name() const = 0;  // the pool's template name ("Arrow")

  void SetPosition(float x, float y, float z = 0);
  Engine::Vec2 Position() const { return position_; }
  float Rotation() const { return rotation_; }
  bool IsShown() const { return shown_; }
  // Ended, its pictures still leaving (ExitTime seconds).
  bool IsLeaving() const { return leaving_; }
  bool IsDrawn() const { return shown_ || leaving_; }
  // How far the exit is, 0 to 1 (0 while the weapon is shown).
  float ExitProgress() const;
  // Shows the weapon for a launch by `hero` (none: a launch of no hero's). Called by the launchers.
  void Show(const BaseHero* hero);
  // One frame: movement and timers, then the new contacts; or the exit of a leaving weapon.
  void Step(float dt);
  // The launching hero and its generation at the launch.
  const BaseHero* Owner() const { return owner_; }
  std::uint32_t OwnerGeneration() const { return ownerGeneration_; }
  std::uint32_t LaunchSerial() const { return launch_; }
  // The pictures to draw now (the view's side).
  virtual void Pictures(std::vector<ArmsPicture>& out) const;
  const std::vector<ArmsCollider>& Colliders() const { return colliders; }
  std::size_t ContactCount() const { return contacts_.size(); }

  int heroLv = 1;
  float speed = 0;

 protected:
  virtual void Update(float dt) { (void)dt; }
  // A monster began to touch the weapon.
  virtual void OnContact(MonsterBlock& monster) { (void)monster; }
  // Removes every listener of every event of the kind.
  virtual void ClearEvents() = 0;
  // Just before it is hidden (SingleBat tells its hero it is gone).
  virtual void OnRecycle() {}
  // Seconds the pictures take to leave after the weapon ended; 0 goes at once.
  virtual float ExitTime() const { return 0; }
  // A picture of the tier at the weapon's placement; `sprite` names the kind's family.
  ArmsPicture Picture(const std::string& sprite) const;
  // Tiers of the three-picture kinds that change at grade 6 instead of 5.
  int LateTier() const;

  const ArmsWorld& World() const { return world_; }
  std::vector<ArmsCollider> colliders;
  Engine::Vec2 position_;
  float rotation_ = 0;
  float scale_ = 1;

 private:
  friend class ArmsManager;
  template <typename T>
  friend class ArmsPool;

  struct Contact {
    MonsterBlock* monster;
    std::uint32_t serial;  // the monster's spawn: a reused monster object is a new contact
    std::uint32_t collider;
    bool operator==(const Contact&) const = default;
  };
  void FindContacts();

  ArmsWorld world_;
  std::function<void(BaseArms*)> returnToPool_;
  const BaseHero* owner_ = nullptr;
  std::uint32_t ownerGeneration_ = 0;
  std::uint32_t launch_ = 0;
  bool shown_ = false;
  bool recycling_ = false;
  bool leaving_ = false;
  float exitT_ = 0;
  std::vector<Contact> contacts_;
  std::vector<Contact> current_;
  std::vector<Contact> entered_;
  std::vector<Engine::ColliderId> hits_;
};

}  // namespace Game
