#pragma once
// Drives a screen the way a player does, for screen tests of every layer: finds an object by
// its template path below a root ("Panel/BtnBoard"; a bare name is searched depth-first) and
// clicks, drags or types on it through the UI's real input routing (UI::EventSystem). Before
// each press the point is ray-cast: when something else is on top there (an overlay, a dialog,
// a blocker) the press is not sent and the test fails naming what covers the object.
//
//   UI::Testing::ScreenDriver screen(MainBoard::Ins()->gameObject());
//   ASSERT_TRUE(screen.Click("Panel/BtnBoard"));
//   screen.Drag("Board/Cell_3_8", {148, 0});
//   screen.Type("Name/Input", "Knight");

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/template/Template.h"

namespace UI::Testing {

class ScreenDriver {
 public:
  explicit ScreenDriver(Engine::GameObject* root) : root_(root) {}

  // The object at `path` below the root; nullptr (and a test failure) when there is none.
  Engine::GameObject* Find(std::string_view path) const {
    Engine::GameObject* found = root_ ? UI::Binder(root_, "screen test").FindChild(path) : nullptr;
    if (!found) {
      ADD_FAILURE() << "no object '" << path << "' below "
                    << (root_ ? root_->Name() : std::string("(no root)"));
    }
    return found;
  }

  // The centre of the object's rectangle after a layout pass.
  static Engine::Vec2 Centre(Engine::GameObject* object) {
    UI::UISystem::Get().UpdateLayout();
    const auto* rect = object->GetComponent<UI::RectTransform>();
    if (!rect) return {};
    const Engine::Rect area = rect->WorldRect();
    return {area.x + area.w / 2, area.y + area.h / 2};
  }

  // True when a press at the object's centre reaches the object (its graphic or a child's is
  // the topmost hit there); otherwise fails the test saying why.
  static bool Reachable(Engine::GameObject* object) {
    if (!object) return false;
    if (!object->ActiveInHierarchy()) {
      ADD_FAILURE() << "'" << object->Name() << "' is not active";
      return false;
    }
    if (!object->GetComponent<UI::RectTransform>()) {
      ADD_FAILURE() << "'" << object->Name() << "' has no RectTransform: nothing can press it";
      return false;
    }
    const Engine::Vec2 at = Centre(object);
    UI::Graphic* hit = UI::UISystem::Get().Raycast(at);
    if (!hit) {
      ADD_FAILURE() << "nothing to hit at the centre of '" << object->Name() << "' (" << at.x
                    << ", " << at.y << "): it has no graphic that takes hits";
      return false;
    }
    for (Engine::GameObject* o = hit->gameObject(); o; o = o->Parent()) {
      if (o == object) return true;
    }
    ADD_FAILURE() << "'" << object->Name() << "' is covered by '" << hit->gameObject()->Name()
                  << "' at (" << at.x << ", " << at.y << ")";
    return false;
  }

  bool Click(std::string_view path) { return Click(Find(path)); }
  static bool Click(Engine::GameObject* object) {
    if (!Reachable(object)) return false;
    UI::UISystem::Get().Events().Click(Centre(object));
    return true;
  }

  // Presses at the centre, moves by `by` in `steps` moves and releases.
  bool Drag(std::string_view path, Engine::Vec2 by, int steps = 8) {
    return Drag(Find(path), by, steps);
  }
  static bool Drag(Engine::GameObject* object, Engine::Vec2 by, int steps = 8) {
    if (!Reachable(object)) return false;
    const Engine::Vec2 from = Centre(object);
    UI::UISystem::Get().Events().Drag(from, {from.x + by.x, from.y + by.y}, steps);
    return true;
  }

  // Clicks the field (which selects it) and types `text` into it.
  bool Type(std::string_view path, const std::string& text) {
    Engine::GameObject* field = Find(path);
    if (!Click(field)) return false;
    UI::UISystem::Get().Events().TextInput(text);
    return true;
  }

 private:
  Engine::GameObject* root_;
};

}  // namespace UI::Testing
