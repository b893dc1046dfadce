/*
 * Checks when singleton components publish their static instance and when they clear it again.
 * With Framework::Singleton the last component to wake takes over, while the Core variant keeps
 * the first and makes a later one destroy its own object. Destruction is followed by a runtime
 * Step before the outcome is read.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "framework/util/Singleton.h"

namespace {

struct SoundHub : Framework::Singleton<SoundHub> {
  int awakes = 0;
  void OnAwake() override { ++awakes; }
};

struct FirstWins : Framework::Core::Singleton<FirstWins> {};
struct Controller : Framework::ModCtrl::Singleton<Controller> {};

}  // namespace

TEST(Singleton, LastToWakeIsTheInstanceAndDestroyingTheInstanceClearsIt) {
  Engine::Runtime runtime;
  EXPECT_EQ(SoundHub::Ins(), nullptr);
  auto* first = Engine::GameObject::Create("First")->AddComponent<SoundHub>();
  EXPECT_EQ(SoundHub::Ins(), first);  // reachable as soon as it was created
  EXPECT_EQ(first->awakes, 1);
  auto* second = Engine::GameObject::Create("Second")->AddComponent<SoundHub>();
  EXPECT_EQ(SoundHub::Ins(), second);

  // The first hub is no longer the instance, so its end must leave the reference to the second one
  // alone.
  Engine::GameObject::Destroy(first->gameObject());
  runtime.Step(0.1);
  EXPECT_EQ(SoundHub::Ins(), second);
  Engine::GameObject::Destroy(second->gameObject());
  runtime.Step(0.1);
  EXPECT_EQ(SoundHub::Ins(), nullptr);
}

TEST(Singleton, ModuleControllerBaseKeepsItsOwnReference) {
  Engine::Runtime runtime;
  auto* hub = Engine::GameObject::Create("Hub")->AddComponent<SoundHub>();
  auto* controller = Engine::GameObject::Create("Ctrl")->AddComponent<Controller>();
  EXPECT_EQ(Controller::Ins(), controller);
  EXPECT_EQ(SoundHub::Ins(), hub);
  Engine::GameObject::Destroy(controller->gameObject());
  runtime.Step(0.1);
  EXPECT_EQ(Controller::Ins(), nullptr);
  EXPECT_EQ(SoundHub::Ins(), hub);
}

TEST(Singleton, InactiveObjectPublishesWhenItFirstWakes) {
  Engine::Runtime runtime;
  auto* holder = Engine::GameObject::Create("Holder");
  // Switching the object off before AddComponent holds back the wake-up, and with it the
  // publishing, until SetActive(true).
  holder->SetActive(false);
  auto* hub = holder->AddComponent<SoundHub>();
  EXPECT_EQ(SoundHub::Ins(), nullptr);
  holder->SetActive(true);
  EXPECT_EQ(SoundHub::Ins(), hub);
}

TEST(CoreSingleton, FirstInstanceWinsAndALaterOneDestroysItsOwnObject) {
  Engine::Runtime runtime;
  auto* first = Engine::GameObject::Create("First")->AddComponent<FirstWins>();
  auto* secondObject = Engine::GameObject::Create("Second");
  secondObject->AddComponent<FirstWins>();
  // The handle tests false once its object is gone, which a raw pointer could not tell.
  Engine::Handle<Engine::GameObject> second(secondObject);
  runtime.Step(0.1);
  EXPECT_FALSE(second);
  EXPECT_EQ(FirstWins::Instance(), first);

  Engine::Handle<Engine::GameObject> firstObject(first->gameObject());
  Engine::GameObject::Destroy(first);  // the component: its object goes too
  // Two steps leave room for a chain: the component is destroyed first, and its end then takes the
  // object along.
  runtime.Step(0.1);
  runtime.Step(0.1);
  EXPECT_FALSE(firstObject);
  EXPECT_EQ(FirstWins::Instance(), nullptr);
}
