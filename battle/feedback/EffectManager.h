#pragma once
// The battle's pooled effects: spawn portals, monster deaths, bombs, merges, the long-press
// removal and the boss attacks. Each type has its own pool of objects made from the template
// "Effect/" + the type's name (resources/Effect/Portal.json, ...); an effect plays its
// particles and goes back to its pool when its life on the battle's scaled clock is over.
// Positions are the board plane's (BoardVec2: y up, origin at the grid centre); the effect
// layer shares the block and monster layers' frame.
//
//   effects.Init(effectLayer);                           // 10 portals, 10 deaths, 1 press
//   effects.CreatePortal(cell, at);                      // a second spawn on the cell restarts it
//   effects.PlayEffect(EffectType::BossGas, at, 3.0f);   // recycled after 3 s of battle time
//   effects.PlayBossAttack([&boss] { ... }, target, EffectType::BossFire);
//
// BossWaterEnd has no life of its own: it stays until RecycleAllEffect (fight end, revive).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/model/DirState.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class LineRenderer;
}  // namespace Engine

namespace Game {

class EffectManager;

enum class EffectType { Portal = 0, MonsterDeath, Bomb, Merge, PressDelete, BossFire, BossWater, BossWaterEnd, BossGas };
const char* EffectTypeName(EffectType type);

// One effect object: its particles (the first particle system of its template, if any) and its
// life on the scaled clock. A life of 0 or less never ends by itself.
class BaseEffect : public Engine::Component {
 public:
  EffectType effectType() const { return type_; }
  // Plays the particles from the start (and the picture's pop).
  virtual void Play();
  // Seconds of battle time before the effect returns to its pool.
  virtual float GetLifeTime() const;
  void SetLifeTime(float seconds) { life_ = seconds; }
  void Recycle();
  void Update() override;

  float Age() const { return t_; }
  bool IsShowing() const;

  Engine::ParticleSystem* particle = nullptr;

 protected:
  friend class EffectManager;
  virtual void OnTaken() {}  // reset when taken from the pool
  virtual void Follow() {}   // each frame, before its age grows

  EffectManager* manager_ = nullptr;
  EffectType type_ = EffectType::Portal;
  float life_ = 0;
  float t_ = 0;
};

// A spawn portal: keyed by its cell ("x,y"); a second spawn there restarts its 3 s.
class EffectPortal final : public BaseEffect {
 public:
  static constexpr float kLifeTime = 3.0f;
  float GetLifeTime() const override { return kLifeTime; }
  void RestTime() { t_ = 0; }
  std::string key;
};

// A boss's fire or water bolt: particles at the boss, a line from the boss to the target and,
// for fire, a blast at the target. While the boss is on the field the start follows it.
class EffectBossLine final : public BaseEffect {
 public:
  static constexpr float kLifeTime = 0.5f;
  using BossAnchor = std::function<std::optional<BoardVec2>()>;
  float GetLifeTime() const override { return kLifeTime; }
  void Play() override;  // no pop: the bolt's parts are spread over the layer
  void Aim(BossAnchor boss, BoardVec2 target);

  Engine::LineRenderer* line = nullptr;
  Engine::GameObject* particleStart = nullptr;
  Engine::GameObject* particleEnd = nullptr;  // fire only

 protected:
  void OnTaken() override { boss_ = {}; }
  void Follow() override;

 private:
  BossAnchor boss_;
  BoardVec2 target_;
};

class EffectManager {
 public:
  static constexpr int kPoolSize = 10;
  static constexpr int kPressDeletePool = 1;
  static constexpr const char* kNotInPool = "非池中之物";

  EffectManager() = default;
  ~EffectManager();
  EffectManager(const EffectManager&) = delete;
  EffectManager& operator=(const EffectManager&) = delete;

  // The display layer; pools of 10 portals, 10 monster deaths and 1 long-press effect.
  void Init(Engine::GameObject* layer);

  // Takes an effect of the type (its pool of 10 is made when first needed), places it, shows
  // it and plays it. Null when its template is missing (logged once per type).
  BaseEffect* CreateEffect(EffectType type, BoardVec2 pos);
  // The portal of a monster starting on `cell`, at `pos`; one per cell at a time.
  BaseEffect* CreatePortal(CellPos cell, BoardVec2 pos);
  // A boss attack (BossFire, BossWater: its line from the boss to the target; BossWater also
  // leaves a BossWaterEnd at the target). Other types are only created at the origin.
  BaseEffect* PlayBossAttack(EffectBossLine::BossAnchor boss, BoardVec2 targetPos, EffectType type);
  // CreateEffect with a life of `t` seconds of battle time in place of the type's own.
  BaseEffect* PlayEffect(EffectType type, BoardVec2 pos, float t);
  // Back to its type's pool; an effect this manager did not make is refused (logged).
  bool Recycle(BaseEffect* effect);
  // Every showing effect goes back (fight end, revive).
  void RecycleAllEffect();

  std::size_t Showing(EffectType type) const;
  std::size_t Free(EffectType type) const;
  std::size_t Made(EffectType type) const;
  bool HasPool(EffectType type) const { return pools_.contains(type); }
  BaseEffect* PortalAt(CellPos cell) const;

 private:
  struct Pool {
    std::vector<BaseEffect*> free;
    std::vector<BaseEffect*> all;
  };
  Pool& PoolOf(EffectType type, int size);
  BaseEffect* Make(EffectType type);
  static std::string PortalKey(CellPos cell);

  Engine::GameObject* layer_ = nullptr;
  std::map<EffectType, Pool> pools_;
  std::map<std::string, EffectPortal*> portalPos_;
  std::vector<EffectType> missing_;  // templates that could not be made
};

}  // namespace Game
