#pragma once
// Scene singletons: a component class of which one instance at a time is published through a
// static reference, so any code can reach "the" sound manager or toast without a search.
//
//   class AudioManager : public Framework::Singleton<AudioManager> {
//    protected:
//     void OnAwake() override { ... }      // Awake belongs to the base: use OnAwake
//   };
//   if (AudioManager* audio = AudioManager::Ins()) audio->Play("SoundEffect/Merge3");
//
// Singleton<T>: the last instance to wake becomes Ins(); destroying the instance clears it
// (destroying another instance leaves it). An object created by code is reachable as soon as
// AddComponent returns (it wakes there when its object is active).
// ModCtrl::Singleton<T>: as Singleton<T>, with a reference of its own.
// Core::Singleton<T>: the first instance wins: a later one that wakes while a live instance
// exists destroys its own object; destroying the instance destroys its object too. Instance()
// reads as nullptr once the instance is gone.

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Framework {

namespace SingletonDetail {

// The last instance to wake is the instance; destroying it clears the reference. `Tag` keeps
// the references of the two bases that behave this way apart.
template <typename T, typename Tag>
class LastAwake : public Engine::Component {
 public:
  static T* Ins() { return static_cast<T*>(instance_); }

  void Awake() final {
    instance_ = this;
    OnAwake();
  }
  // Cleared in the destructor, which runs right after OnDestroy, so derived classes may use
  // OnDestroy freely. Kept as a base pointer: T is already gone here.
  ~LastAwake() override {
    if (instance_ == this) instance_ = nullptr;
  }

 protected:
  virtual void OnAwake() {}

 private:
  static inline LastAwake* instance_ = nullptr;
};

struct SceneTag;
struct ModCtrlTag;

}  // namespace SingletonDetail

template <typename T>
class Singleton : public SingletonDetail::LastAwake<T, SingletonDetail::SceneTag> {};

// The base of the module controller framework: the same rule as Singleton<T>, its own reference.
namespace ModCtrl {
template <typename T>
class Singleton : public SingletonDetail::LastAwake<T, SingletonDetail::ModCtrlTag> {};
}  // namespace ModCtrl

namespace Core {

template <typename T>
class Singleton : public Engine::Component {
 public:
  static T* Instance() { return instance_.Get(); }

  void Awake() final {
    if (T* existing = instance_.Get(); existing && existing != this && !existing->IsDestroying()) {
      Engine::GameObject::Destroy(gameObject());
      return;
    }
    instance_ = Engine::Handle<T>(static_cast<T*>(this));
    OnAwake();
  }
  void OnDestroy() final {
    if (instance_.Get() == static_cast<T*>(this)) Engine::GameObject::Destroy(gameObject());
    OnDestroyed();
  }

 protected:
  virtual void OnAwake() {}
  virtual void OnDestroyed() {}

 private:
  static inline Engine::Handle<T> instance_;
};

}  // namespace Core
}  // namespace Framework
