#pragma once
// The tutorial steps waiting behind the open one, first asked first shown. One queue lives on
// each menu stack's object, made at the first wait (Of), so it goes with its stack: a new
// game or a test's new menu starts with none waiting.

#include <deque>
#include <functional>

#include "battle/guide/GuideData.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Game {

class GuideQueue final : public Engine::Component {
 public:
  struct Waiting {
    GuideData data;
    std::function<void()> cb;
  };

  // The queue on `stack` (the menu stack's object); made when `make`, else null when none.
  static GuideQueue* Of(Engine::GameObject* stack, bool make);

  std::deque<Waiting> waiting;
  bool pumping = false;  // a closed step's successor is about to be shown
};

}  // namespace Game
