#pragma once
// A dropdown: shows the chosen option's text; a click opens a list of the options above every
// other canvas, with a full-screen blocker behind it (a click outside closes the list).
//
//   dropdown->options = {"简体中文", "繁體中文", "English"};
//   dropdown->SetValueWithoutNotify(2);       // no listener runs (restoring a setting)
//   dropdown->onValueChanged.AddListener([](int index) { ... });

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace Engine {
class GameObject;
}

namespace UI {

class Text;

class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  Engine::Handle<Text> captionText;
  Signal<int> onValueChanged;
  std::string listSprite = "Atlas/Common/Panel";
  std::string itemSprite = "Atlas/Common/ListItem";
  float itemHeight = 96;
  int fontSize = 40;

  int Value() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // Rewrites the caption (after changing options).
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return expanded_ && list_.IsAlive(); }
  // The list's item objects while expanded ("Item 0", "Item 1", ...), for tests and tools.
  Engine::GameObject* ListObject() const { return list_.Get(); }

  void OnPointerClick(PointerEvent& event) override;
  void Awake() override;
  void OnDisable() override { Hide(); }

 private:
  void Set(int index, bool notify);
  int value_ = 0;
  bool expanded_ = false;
  Engine::Handle<Engine::GameObject> list_;
  Engine::Handle<Engine::GameObject> blocker_;
};

}  // namespace UI
