#pragma once
// Screens for stack tests: each logs its hooks as "Name.Hook(arg)" into one shared list.

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UIShowArgs.h"

namespace StackTest {

inline std::vector<std::string>& HookLog() {
  static std::vector<std::string> log;
  return log;
}

class LogScreen : public UI::UIBehaviour {
 public:
  explicit LogScreen(std::string name) : name_(std::move(name)) {}
  void OnUISpawned() override { Add("Spawned"); }
  void OnUIDespawn() override { Add("Despawn"); }
  void OnUIShow(const UI::UIArgs& args) override { Add("Show", std::to_string(args.size())); }
  void OnUIClose() override { Add("Close"); }
  void OnUIPause(bool cover) override { Add("Pause", cover ? "true" : "false"); }
  void OnUIResume(bool fromCover) override { Add("Resume", fromCover ? "true" : "false"); }

 protected:
  void Add(const std::string& hook, const std::string& arg = "") {
    HookLog().push_back(name_ + "." + hook + (arg.empty() ? "" : "(" + arg + ")"));
  }
  std::string name_;
};

// Receives (int, text, object) through the typed hook.
class TypedScreen : public LogScreen,
                    public UI::UIShowArgs<int, std::string, Engine::GameObject*> {
 public:
  using LogScreen::LogScreen;
  void OnUIShowArgs(int number, std::string text, Engine::GameObject* object) override {
    Add("ShowArgs", std::to_string(number) + "," + text + "," + (object ? object->Name() : "null"));
  }
};

class TestMenu final : public UI::UIMod<TestMenu> {};

// Code templates registered by the tests, dropped again by UnregisterScreens (the registry is
// process-wide and would otherwise hide the JSON templates from later suites).
inline std::vector<std::string>& RegisteredScreens() {
  static std::vector<std::string> names;
  return names;
}

inline void UnregisterScreens() {
  for (const std::string& name : RegisteredScreens()) UI::UIPrefabs::Unregister(name);
  RegisteredScreens().clear();
}

// Registers a code template whose root object carries a LogScreen (or Screen) named `logName`.
template <typename Screen = LogScreen>
void RegisterScreen(const std::string& templateName, const std::string& logName) {
  RegisteredScreens().push_back(templateName);
  UI::UIPrefabs::Register(templateName, [templateName, logName](Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(templateName, parent);
    object->AddComponent<Screen>(logName);
    return object;
  });
}

// A runtime with a menu stack on a canvas of order `baseOrder`.
struct StackFixture {
  explicit StackFixture(int baseOrder = 0) {
    HookLog().clear();
    Engine::GameObject* root = Engine::GameObject::Create("ModMenu");
    root->AddComponent<UI::Canvas>()->sortingOrder = baseOrder;
    stack = root->AddComponent<TestMenu>();
  }
  std::vector<std::string> TakeLog() {
    std::vector<std::string> log;
    log.swap(HookLog());
    return log;
  }
  int OrderOf(const UI::UIGroupPtr& group, const std::string& name) const {
    const UI::UIItem* item = group->FindItem(name);
    return item ? item->SortingOrder : -999;
  }

  Engine::Runtime runtime;
  TestMenu* stack = nullptr;
};

}  // namespace StackTest
