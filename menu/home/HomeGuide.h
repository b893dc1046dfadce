#pragma once
// The home page's guide steps: 9 (the idle rewards button), 10 (the newcomer tasks button),
// 11 (the hero tab) and 12 (the hero tab's details). The page is dimmed around one control,
// which stays free to press, with a tip above or below it and, on the steps that point (9 to
// 11), the small pulsing hand on it; pressing it finishes the step (step 12: a tap anywhere). The popup queue goes on once the home page is on top again, so a dialog
// the press opened is answered first.
//
//   queue.InQueue({UI::QueueEnumType::GuideHero, [target](auto done) { HomeGuide::Run(11, target, done); }});
//
// A step that is already finished when its turn comes, or whose control is not on the page,
// shows nothing and continues at once: the queue never waits on a guide that cannot show.

#include <functional>

#include "battle/guide/GuideData.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace GameClient {

class HomeGuide final : public Engine::Component {
 public:
  static constexpr int kSortingOrder = 90;  // over the menu stack, under the toasts
  static constexpr int kTapAnywhereStep = 12;

  // Shows `step` around `target`; false when it continued at once.
  static bool Run(int step, Engine::GameObject* target, std::function<void()> done);
  // The guide the home page shows now, or null.
  static HomeGuide* Shown();

  int Step() const { return step_; }
  bool Finished() const { return finished_; }
  // The step is done: recorded and saved, the mask goes; the queue goes on with the home page.
  void Finish();

  void Update() override;
  void OnDestroy() override;

 private:
  void Place();

  int step_ = 0;
  bool finished_ = false;
  Engine::Handle<Engine::GameObject> target_;
  Engine::GameObject* blockers_[4] = {nullptr, nullptr, nullptr, nullptr};
  Engine::GameObject* frame_ = nullptr;
  Engine::GameObject* tip_ = nullptr;
  Engine::GameObject* hand_ = nullptr;  // none on a step that does not point
  Game::GuideHand handSize_ = Game::GuideHand::NONE;
  float clock_ = 0;                     // unscaled seconds shown, for the hand's pulse
  std::function<void()> done_;
};

}  // namespace GameClient
