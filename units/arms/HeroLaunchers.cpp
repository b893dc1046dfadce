// The launchers of the Archer, Bull Warrior, Mummy, Pharaoh, Batman and Boxer: each takes a
// weapon from the kind's pool, fills it from the hero, binds the hero's handlers and starts it.
#include "units/arms/ArmsManager.h"
#include "units/heroes/HeroArcher.h"
#include "units/heroes/HeroBatman.h"
#include "units/heroes/HeroBoxer.h"
#include "units/heroes/HeroBullWarrior.h"
#include "units/heroes/HeroMummy.h"
#include "units/heroes/HeroPharaoh.h"
#include "units/skills/SkillParam.h"

namespace Game {
namespace {

// Twin arrows start 40 units apart, so their 18-unit-wide colliders do not overlap.
constexpr float kTwinArrowOffset = 20.0f;

}  // namespace

void ArmsManager::SendArrow(HeroArcher& hero, Engine::Vec2 dir, bool twin) {
  if (!arrowPool) return;
  const Engine::Vec2 at = hero.Position();
  auto shoot = [&](Engine::Vec2 from) {
    // The order matters in each launcher here: inputs and handlers go in between Launch and Start,
    // because Init reads the inputs when the weapon starts.
    Arrow* arrow = Launch(*arrowPool, hero, from);
    arrow->dir = dir;
    arrow->penetrateCount = hero.PenetrateCount;
    Bind(arrow->OnTriggerMonster, *arrow, hero, &HeroArcher::OnAttackMonster);
    Start(*arrow);
  };
  // Any arrowNum above 1 gives exactly two arrows, and only straight up or down; a slanted shot
  // stays single. Each twin carries its own penetrateCount.
  if (twin && dir.x == 0 && hero.arrowNum > 1) {
    shoot({at.x - kTwinArrowOffset, at.y});
    shoot({at.x + kTwinArrowOffset, at.y});
  } else {
    shoot(at);
  }
}

// Without a pool the call does nothing, as in the other launchers.
void ArmsManager::SpinningAx(HeroBullWarrior& hero) {
  if (!axPool) return;
  Ax* ax = Launch(*axPool, hero, hero.Position());
  ax->count = hero.axCount;
  ax->size = hero.size;
  ax->rotateCount = hero.rotateCount;
  ax->rotateTime = hero.RotateTime();
  Bind(ax->OnTriggerMonster, *ax, hero, &HeroBullWarrior::OnAttackMonster);
  Start(*ax);
}

// No inputs are set and no hero handler is bound here; the gas starts as Launch delivers it.
void ArmsManager::ReleasePoison(HeroMummy& hero) {
  if (!poisonGasPool) return;
  Start(*Launch(*poisonGasPool, hero, hero.Position()));
}

void ArmsManager::SendClod(HeroPharaoh& hero, Engine::Vec2 dir, bool isBig) {
  if (!clodPool) return;
  Clod* clod = Launch(*clodPool, hero, hero.Position());
  // In hero heights. Clod::Init turns it into end lines around the start position, so it must be
  // set before Start: 4 gives 4.5 x 103.6 = 466.2 units of flight.
  clod->dis = hero.Dis();
  clod->dir = dir;
  clod->isBig = isBig;
  Bind(clod->OnTriggerMonster, *clod, hero, &HeroPharaoh::OnAttackMonster);
  Start(*clod);
}

void ArmsManager::CreateSandstorm(HeroPharaoh& hero, Engine::Vec2 at) {
  if (!sandstormPool) return;
  Sandstorm* storm = Launch(*sandstormPool, hero, at);
  // Read from the hero's skill at each launch, so a storm already running keeps the value it
  // started with.
  storm->time = SkillParam(hero.GetSkillByIndex(4), 1);
  Bind(storm->OnTriggerMonster, *storm, hero, &HeroPharaoh::OnSandstormTriggerMonster);
  Start(*storm);
}

void ArmsManager::SpinningBat(HeroBatman& hero) {
  if (!batPool) return;
  Bat* bat = Launch(*batPool, hero, hero.Position());
  // The bats take their number from axCount, the same field name the Bull Warrior uses for its
  // axes.
  bat->count = hero.axCount;
  bat->size = hero.size;
  bat->rotateCount = hero.rotateCount;
  bat->rotateTime = hero.RotateTime();
  Bind(bat->OnTriggerMonster, *bat, hero, &HeroBatman::OnAttackMonster);
  Start(*bat);
}

void ArmsManager::CallBat(HeroBatman& hero, Engine::Vec2 at, float time) {
  if (!singleBatPool) return;
  SingleBat* bat = Launch(*singleBatPool, hero, at);
  bat->time = time;
  Bind(bat->OnTriggerMonster, *bat, hero, &HeroBatman::OnBatAttack);
  // The second handler tells the hero that the bat is gone. Both are bound before Start, so
  // nothing the bat raises once running is missed.
  Bind(bat->OnDisappear, *bat, hero, &HeroBatman::OnBatDisappear);
  Start(*bat);
}

// No handler is bound here; the fist gets only its place and its side.
void ArmsManager::SendFist(HeroBoxer& hero, Engine::Vec2 at, bool isUp) {
  if (!fistPool) return;
  Fist* fist = Launch(*fistPool, hero, at);
  fist->isUp = isUp;
  Start(*fist);
}

// The wave starts at the place given by the caller, not at the hero's position.
void ArmsManager::SendAirWave(HeroBoxer& hero, Engine::Vec2 at) {
  if (!airWavePool) return;
  AirWave* wave = Launch(*airWavePool, hero, at);
  Bind(wave->OnTriggerMonster, *wave, hero, &HeroBoxer::OnWaveAttackMonster);
  Start(*wave);
}

}  // namespace Game
