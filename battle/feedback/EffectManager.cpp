/*
 * Lends out reusable effect objects for the battle and takes them back when their time is over.
 * CreateEffect takes an object from its type's pool, or makes one if none is free, then places,
 * shows and plays it. The effect counts its own age in Update and returns itself through Recycle.
 * In each pool `all` holds the objects made and `free` those waiting, so an object in use is in
 * `all` alone. Init must run first, since objects are made under its layer.
 */
#include "battle/feedback/EffectManager.h"

#include <algorithm>

#include "battle/board/view/BoardSpace.h"
#include "engine/core/Log.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/template/Template.h"

namespace Game {

// These names are also the template file names: Make loads "Effect/" plus the name, so changing a
// string here changes which template is looked for.
const char* EffectTypeName(EffectType type) {
  switch (type) {
    case EffectType::Portal: return "Portal";
    case EffectType::MonsterDeath: return "MonsterDeath";
    case EffectType::Bomb: return "Bomb";
    case EffectType::Merge: return "Merge";
    case EffectType::PressDelete: return "PressDelete";
    case EffectType::BossFire: return "BossFire";
    case EffectType::BossWater: return "BossWater";
    case EffectType::BossWaterEnd: return "BossWaterEnd";
    case EffectType::BossGas: return "BossGas";
  }
  return "?";
}

// ---------------------------------------------------------------------------------------------
// Effects

void BaseEffect::Play() {
  // A pooled object still carries the age of its last use; starting from 0 gives it a full life
  // again.
  t_ = 0;
  if (particle) particle->Play();
  // The picture pops in; the particles carry the rest.
  gameObject()->transform().SetLocalScale({0.6f, 0.6f});
  Engine::Tweens::Scale(gameObject(), 1.0f, 0.15f);
}

// CreateEffect copies this into life_, which PlayEffect may then replace. Types without a case,
// such as Bomb and MonsterDeath, get 2 s; portals and boss bolts override the method.
float BaseEffect::GetLifeTime() const {
  switch (type_) {
    case EffectType::Merge: return 0.4f;
    case EffectType::PressDelete: return 1.2f;
    case EffectType::BossWaterEnd:
    case EffectType::BossGas: return 0;  // until the caller's time, or the fight's end
    default: return 2.0f;
  }
}

void BaseEffect::Recycle() {
  if (manager_) manager_->Recycle(this);
}

bool BaseEffect::IsShowing() const { return gameObject()->ActiveSelf(); }

void BaseEffect::Update() {
  Follow();
  // Follow has already run, so even an effect without a set life is kept in place; its age just
  // does not grow.
  if (life_ <= 0) return;
  // Scaled time: at half battle speed a 2 s effect stays for 4 s of real time.
  t_ += Engine::Time::DeltaTime();
  if (t_ >= life_) Recycle();
}

void EffectBossLine::Play() {
  t_ = 0;
  if (particle) particle->Play();
}

// Runs after Play, since the bolt is created before its ends are known. The `boss` function is
// kept and called from Follow on each update, so whatever it captures must stay valid until it
// returns nothing or the bolt is recycled.
void EffectBossLine::Aim(BossAnchor boss, BoardVec2 target) {
  boss_ = std::move(boss);
  target_ = target;
  const Engine::Vec2 at = ToLayer(target);
  if (particleEnd) particleEnd->transform().SetLocalPosition(at);
  // Sets the start and the line now, so that the bolt does not show its previous place until the
  // next Update.
  Follow();
  // The blast is played only after it was moved to the target, so its particles start there.
  if (particleEnd)
    if (auto* fx = particleEnd->GetComponent<Engine::ParticleSystem>()) fx->Play();
}

// The effect sits at the layer's origin; its parts are placed in the layer's frame.
void EffectBossLine::Follow() {
  // The anchor is empty between being taken from the pool and Aim, and again once the boss has
  // gone. Only the start is tracked; target_ stays as Aim set it.
  if (!boss_) return;
  std::optional<BoardVec2> from = boss_();
  if (!from) {
    boss_ = {};  // the boss left the field: the bolt stays where it was
    return;
  }
  const Engine::Vec2 start = ToLayer(*from);
  if (particleStart) particleStart->transform().SetLocalPosition(start);
  if (line) line->SetPoints({start, ToLayer(target_)});
}

// ---------------------------------------------------------------------------------------------
// Manager

EffectManager::~EffectManager() = default;

void EffectManager::Init(Engine::GameObject* layer) {
  // The layer comes first: without it Make returns null, and PoolOf would enter empty pools that
  // it does not fill later.
  layer_ = layer;
  Engine::RegisterParticleTemplateTypes();
  PoolOf(EffectType::Portal, kPoolSize);
  PoolOf(EffectType::MonsterDeath, kPoolSize);
  // Asked for here so that the pool holds one object; CreateEffect passes 10, but the size counts
  // only when a pool is first made.
  PoolOf(EffectType::PressDelete, kPressDeletePool);
}

EffectManager::Pool& EffectManager::PoolOf(EffectType type, int size) {
  // try_emplace leaves an existing pool alone, so `size` matters on the first request only. When
  // the template is missing the pool stays in the map, empty.
  auto [it, made] = pools_.try_emplace(type);
  if (made) {
    for (int i = 0; i < size; ++i) {
      BaseEffect* effect = Make(type);
      if (!effect) break;
      it->second.free.push_back(effect);
      it->second.all.push_back(effect);
    }
  }
  return it->second;
}

BaseEffect* EffectManager::Make(EffectType type) {
  // A type whose template failed once is not tried again, which avoids a repeated load and a
  // repeated log line.
  if (!layer_ || std::find(missing_.begin(), missing_.end(), type) != missing_.end()) return nullptr;
  const std::string path = std::string("Effect/") + EffectTypeName(type);
  Engine::GameObject* object = UI::Template::Instantiate(path, layer_);
  if (!object) {
    missing_.push_back(type);  // the template's absence was logged; the battle goes on without it
    return nullptr;
  }
  BaseEffect* effect = nullptr;
  // The component class chosen here is what the static_casts in CreatePortal, PlayBossAttack and
  // Recycle rely on; a type moved to another branch needs those changed too.
  if (type == EffectType::Portal) {
    effect = object->AddComponent<EffectPortal>();
  } else if (type == EffectType::BossFire || type == EffectType::BossWater) {
    auto* bolt = object->AddComponent<EffectBossLine>();
    UI::Binder bind(object, path, UI::Binder::Lookup::Path);
    bind.Bind(bolt->particleStart, "ParticleStart");
    if (type == EffectType::BossFire) bind.Bind(bolt->particleEnd, "ParticleEnd");  // water splashes on its own
    bind.Bind(bolt->line, "Line");
    effect = bolt;
  } else {
    effect = object->AddComponent<BaseEffect>();
  }
  effect->manager_ = this;
  effect->type_ = type;
  effect->particle = object->GetComponentInChildren<Engine::ParticleSystem>();
  // Objects wait hidden; the active flag is also what IsShowing reads, so a pooled effect does not
  // count as showing.
  object->SetActive(false);
  return effect;
}

// With ten portals showing, an eleventh request makes a new object; it joins `all` now and `free`
// when recycled, so the pool keeps its larger size.
BaseEffect* EffectManager::CreateEffect(EffectType type, BoardVec2 pos) {
  Pool& pool = PoolOf(type, kPoolSize);
  BaseEffect* effect = nullptr;
  if (pool.free.empty()) {
    effect = Make(type);  // the pool grows when every effect of the type is showing
    if (!effect) return nullptr;
    pool.all.push_back(effect);
  } else {
    effect = pool.free.back();
    pool.free.pop_back();
  }
  // Old state is dropped first and the object is placed before it is activated, so it does not
  // appear at its last position. Play comes last, on an active object.
  effect->OnTaken();
  effect->life_ = effect->GetLifeTime();
  effect->gameObject()->transform().SetLocalPosition(ToLayer(pos));
  effect->gameObject()->SetActive(true);
  effect->Play();
  return effect;
}

// The comma keeps cells apart: (1, 23) gives "1,23" and (12, 3) gives "12,3", which would both be
// "123" without it.
std::string EffectManager::PortalKey(CellPos cell) { return std::to_string(cell.x) + "," + std::to_string(cell.y); }

BaseEffect* EffectManager::CreatePortal(CellPos cell, BoardVec2 pos) {
  const std::string key = PortalKey(cell);
  if (auto it = portalPos_.find(key); it != portalPos_.end()) {
    // Only the age goes back to 0; the portal keeps its position and `pos` is not used. A second
    // spawn at 2 s makes it end at 5 s instead of 3 s.
    it->second->RestTime();
    return it->second;
  }
  auto* portal = static_cast<EffectPortal*>(CreateEffect(EffectType::Portal, pos));
  if (!portal) return nullptr;
  portal->key = key;
  portalPos_[key] = portal;
  return portal;
}

BaseEffect* EffectManager::PortalAt(CellPos cell) const {
  auto it = portalPos_.find(PortalKey(cell));
  return it == portalPos_.end() ? nullptr : it->second;
}

BaseEffect* EffectManager::PlayBossAttack(EffectBossLine::BossAnchor boss, BoardVec2 targetPos, EffectType type) {
  // Created at the origin because Aim places the bolt's parts in the layer's own coordinates; any
  // other offset would be added to them.
  BaseEffect* effect = CreateEffect(type, {0, 0});
  if (!effect) return nullptr;
  if (type == EffectType::BossFire || type == EffectType::BossWater) {
    static_cast<EffectBossLine*>(effect)->Aim(std::move(boss), targetPos);
    // The splash is not returned, so the caller holds only the bolt, which ends by itself after
    // 0.5 s while the splash remains.
    if (type == EffectType::BossWater) CreateEffect(EffectType::BossWaterEnd, targetPos);
  }
  return effect;
}

// Play has just set the age to 0, so `t` counts in full from here. With `t` at 0 or below the
// effect stays until it is recycled.
BaseEffect* EffectManager::PlayEffect(EffectType type, BoardVec2 pos, float t) {
  BaseEffect* effect = CreateEffect(type, pos);
  // One timer only: a second one could recycle the object after it was taken again.
  if (effect) effect->SetLifeTime(t);
  return effect;
}

bool EffectManager::Recycle(BaseEffect* effect) {
  if (!effect) return false;
  auto it = pools_.find(effect->effectType());
  if (effect->manager_ != this || it == pools_.end() ||
      std::find(it->second.all.begin(), it->second.all.end(), effect) == it->second.all.end()) {
    Engine::Log::Error(kNotInPool, ": ", EffectTypeName(effect->effectType()));
    return false;
  }
  Pool& pool = it->second;
  // Returning an effect twice counts as success but must not add it again: listed twice in `free`,
  // one object would be handed to two callers.
  if (std::find(pool.free.begin(), pool.free.end(), effect) != pool.free.end()) return true;  // already back
  if (effect->effectType() == EffectType::Portal) {
    auto* portal = static_cast<EffectPortal*>(effect);
    // The cell is freed only if it still points to this portal, so that the next spawn there
    // creates a new one instead of restarting a hidden one.
    if (auto p = portalPos_.find(portal->key); p != portalPos_.end() && p->second == portal) portalPos_.erase(p);
    portal->key.clear();
  }
  if (effect->particle) effect->particle->Stop(true);
  effect->gameObject()->SetActive(false);
  pool.free.push_back(effect);
  return true;
}

void EffectManager::RecycleAllEffect() {
  for (auto& [type, pool] : pools_) {
    // Walks `all`, since the effects in use are not listed anywhere else. This also takes back
    // those without a set life, and each portal gives up its cell through Recycle.
    for (BaseEffect* effect : std::vector<BaseEffect*>(pool.all)) {
      if (effect->IsShowing()) Recycle(effect);
    }
  }
}

std::size_t EffectManager::Showing(EffectType type) const {
  // The lookup uses find, so asking about a type does not create its pool; a type not used yet
  // simply counts 0, here and in Free and Made.
  auto it = pools_.find(type);
  if (it == pools_.end()) return 0;
  return static_cast<std::size_t>(std::count_if(it->second.all.begin(), it->second.all.end(),
                                                [](const BaseEffect* e) { return e->IsShowing(); }));
}

std::size_t EffectManager::Free(EffectType type) const {
  auto it = pools_.find(type);
  return it == pools_.end() ? 0 : it->second.free.size();
}

std::size_t EffectManager::Made(EffectType type) const {
  auto it = pools_.find(type);
  return it == pools_.end() ? 0 : it->second.all.size();
}

}  // namespace Game
