#pragma once
// The parts a screen redraws by path, bound once when it opens. Every path is looked up at the
// opening through a Binder, so a missing part is logged then (screen, path, parent), once; the
// redraws read what was bound. Reading a path that was never bound is a mistake of the screen's
// code and is logged as one.
//
//   parts_.Bind(bind, {"Content/TxtTitle", "Content/Buttons/BtnGet"});  // in Awake
//   if (auto* title = parts_.Get<UI::Text>("Content/TxtTitle")) title->text = ...;

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/template/Template.h"

namespace UI {

class Parts {
 public:
  void Bind(Binder& bind, std::initializer_list<std::string_view> paths) {
    screen_ = bind.ScreenName();
    for (std::string_view path : paths) {
      objects_[std::string(path)] = Engine::Handle<Engine::GameObject>(bind.Get<Engine::GameObject>(path));
    }
  }

  // The part at `path` (null when it was missing at the opening or is gone since).
  Engine::GameObject* Object(std::string_view path) const {
    auto it = objects_.find(path);
    if (it == objects_.end()) {
      Engine::Log::Error(screen_, ": part '", path, "' is read but was not bound when the screen opened");
      return nullptr;
    }
    return it->second.Get();
  }
  template <typename T>
  T* Get(std::string_view path) const {
    Engine::GameObject* object = Object(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  void SetActive(std::string_view path, bool active) const {
    if (Engine::GameObject* object = Object(path)) object->SetActive(active);
  }

 private:
  std::string screen_;
  std::map<std::string, Engine::Handle<Engine::GameObject>, std::less<>> objects_;
};

}  // namespace UI
