// Handlers that destroy their own receiver at once: a scene load outside a frame deletes every
// object right away, so the event system must not touch the receiver after the handler ran.

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace {

using Engine::GameObject;

constexpr const char* kEmptyScene = "EventDestroyTestEmpty";

// Loads an empty scene from the pointer-up hook, deleting the whole canvas before the click.
class LoadOnPointerUp : public UI::PointerHandler {
 public:
  void OnPointerUp(UI::PointerEvent&) override {
    ++*ups;
    Engine::SceneManager::LoadScene(kEmptyScene);
  }
  int* ups = nullptr;
};

const Engine::SceneRegistrar emptyScene(kEmptyScene, [] {});

class EventDestroyTest : public ::testing::Test {
 protected:
  Engine::Runtime runtime;
  UI::EventSystem& events = UI::UISystem::Get().Events();
  double now = 0;

  void SetUp() override {
    events.SetClock([this] { return now; });
  }

  // A button filling the canvas, so that any click reaches it.
  GameObject* FullScreenButton() {
    GameObject* canvas = UI::Factory::RootCanvas("Canvas");
    GameObject* object = UI::Factory::Element("Btn", canvas, {1080, 1920});
    auto* rect = object->GetComponent<UI::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    object->AddComponent<UI::Image>();
    return object;
  }
};

TEST_F(EventDestroyTest, ClickHandlerThatDestroysItsButtonAtOnce) {
  GameObject* object = FullScreenButton();
  auto* button = object->AddComponent<UI::Button>();
  int clicks = 0;
  button->onClick.AddListener([&clicks] {
    ++clicks;
    Engine::SceneManager::LoadScene(kEmptyScene);
  });
  const Engine::Handle<GameObject> handle = object;
  events.Click({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(handle.IsAlive());
  // The next press lands on nothing and must not count as a double click on the freed button.
  now += 0.1;
  events.Click({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(events.IsPointerDown());
}

TEST_F(EventDestroyTest, PointerUpHandlerThatDestroysItsObjectAtOnce) {
  GameObject* object = FullScreenButton();
  int ups = 0, clicks = 0;
  object->AddComponent<LoadOnPointerUp>()->ups = &ups;
  object->AddComponent<UI::Button>()->onClick.AddListener([&clicks] { ++clicks; });
  const Engine::Handle<GameObject> handle = object;
  events.PointerDown({540, 960});
  events.PointerUp({540, 960});
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 0);  // the press target is gone: no click on it
  EXPECT_FALSE(events.IsPointerDown());
}

}  // namespace
