#pragma once
// The weapon pools of a battle and the launch rule they share. A pool exists only for a
// weapon whose hero is one of the four battle heroes; its objects are made in advance.
//
//   Arrow* arrow = arms.Launch(*arms.arrowPool, hero, hero.Position());
//   arrow->dir = {0, 1};
//   arms.Bind(arrow->OnTriggerMonster, *arrow, hero, &HeroArcher::OnAttackMonster);
//   arms.Start(*arrow);                       // Init; the weapon flies from the next frame
//
// A handler is bound with the hero's generation at the launch: once the hero has gone back
// to its pool (its block left the board), the handler only recycles the weapon. Every frame
// of the fight, Update steps each shown weapon (movement, then contacts) and the exits of the
// ended ones; at the end of each fight phase RecycleAll ends every weapon (their exits play
// out on the battle clock; a new battle's InitPool cuts them short).

#include <array>
#include <memory>
#include <vector>

#include "units/arms/ArmsPool.h"
#include "units/arms/GuidedArms.h"
#include "units/arms/Projectiles.h"
#include "units/arms/SpinArms.h"
#include "units/arms/StayArms.h"
#include "units/heroes/BaseHero.h"

namespace Game {

class HeroArcher;
class HeroBatman;
class HeroBoxer;
class HeroBullWarrior;
class HeroMummy;
class HeroPharaoh;

class ArmsManager {
 public:
  explicit ArmsManager(const ArmsWorld& world) : world_(world) {}
  ArmsManager(const ArmsManager&) = delete;
  ArmsManager& operator=(const ArmsManager&) = delete;

  // Makes the pools of the battle heroes' weapons (ids 200001..200010).
  void InitPool(const std::array<int, 4>& battleHeroes);

  // Takes a weapon from `pool`, sets heroLv to the hero's grade and the hero row's speed,
  // places it and shows it for the hero. Set the kind's inputs and bind handlers, then Start.
  template <typename T>
  T* Launch(ArmsPool<T>& pool, const BaseHero& hero, Engine::Vec2 at) {
    T* arms = pool.Extract();
    arms->heroLv = hero.grade;
    arms->speed = hero.attackAniTime();
    arms->SetPosition(at.x, at.y, 0);
    arms->Show(&hero);
    List(arms);
    return arms;
  }
  // The same for a weapon no hero launched (tests, effects).
  template <typename T>
  T* LaunchFree(ArmsPool<T>& pool, Engine::Vec2 at) {
    T* arms = pool.Extract();
    arms->SetPosition(at.x, at.y, 0);
    arms->Show(nullptr);
    List(arms);
    return arms;
  }
  void Start(BaseArms& arms) { arms.Init(); }

  // Registers `handler` of `hero` on a weapon's event, guarded by the hero's generation.
  template <typename H, typename... Args>
  static void Bind(GameEvent<Args...>& event, BaseArms& arms, H& hero, void (H::*handler)(Args...)) {
    const std::uint32_t generation = hero.Generation();
    event.Register({&hero, [&arms, &hero, generation, handler](Args... args) {
                      if (hero.Generation() != generation) {
                        arms.Recycle();  // its hero left the board: nothing else happens
                        return;
                      }
                      (hero.*handler)(args...);
                    }});
  }

  // --- the launchers of the heroes (HeroLaunchers.cpp); nothing without the kind's pool
  // One arrow along `dir`, or two 20 units left and right of a straight shot with arrowNum > 1
  // (`twin`: the middle arrow of the triple shot stays single).
  void SendArrow(HeroArcher& hero, Engine::Vec2 dir, bool twin = true);
  void SpinningAx(HeroBullWarrior& hero);
  void ReleasePoison(HeroMummy& hero);
  void SendClod(HeroPharaoh& hero, Engine::Vec2 dir, bool isBig);
  void CreateSandstorm(HeroPharaoh& hero, Engine::Vec2 at);
  void SpinningBat(HeroBatman& hero);
  void CallBat(HeroBatman& hero, Engine::Vec2 at, float time);
  void SendFist(HeroBoxer& hero, Engine::Vec2 at, bool isUp);
  void SendAirWave(HeroBoxer& hero, Engine::Vec2 at);

  // One frame of every shown weapon (scaled seconds); weapons launched meanwhile start next frame.
  // Weapons are stepped in launch order; one recycled and launched again keeps its place.
  void Update(float dt);
  // Every shown weapon ended (the end of a fight phase, the end of the battle).
  void RecycleAll();
  // The shown and the leaving weapons in launch order (the view's list).
  const std::vector<BaseArms*>& Active() const { return active_; }
  std::size_t ShownCount() const;
  const ArmsWorld& World() const { return world_; }

  std::unique_ptr<ArmsPool<Arrow>> arrowPool;
  std::unique_ptr<ArmsPool<Ax>> axPool;
  std::unique_ptr<ArmsPool<PoisonGas>> poisonGasPool;
  std::unique_ptr<ArmsPool<Clod>> clodPool;
  std::unique_ptr<ArmsPool<Sandstorm>> sandstormPool;
  std::unique_ptr<ArmsPool<Fist>> fistPool;
  std::unique_ptr<ArmsPool<AirWave>> airWavePool;
  std::unique_ptr<ArmsPool<Blister>> blisterPool;
  std::unique_ptr<ArmsPool<Swirl>> swirlPool;
  std::unique_ptr<ArmsPool<Bat>> batPool;
  std::unique_ptr<ArmsPool<SingleBat>> singleBatPool;
  std::unique_ptr<ArmsPool<SmokeBomb>> smokeBombPool;
  std::unique_ptr<ArmsPool<Bomb>> bombPool;
  std::unique_ptr<ArmsPool<Darts>> dartsPool;
  std::unique_ptr<ArmsPool<ShadowClone>> shadowClonePool;
  std::unique_ptr<ArmsPool<Note>> notePool;

 private:
  void List(BaseArms* arms);  // enters a launched weapon once in active_
  template <typename T>
  void MakePool(std::unique_ptr<ArmsPool<T>>& pool, int heroId, int made, const std::array<int, 4>& heroes);

  ArmsWorld world_;
  std::vector<BaseArms*> active_;
};

}  // namespace Game
