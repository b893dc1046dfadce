#pragma once
// The way out of a development scene: a back button in the top-left corner ("BtnBack", on a
// canvas of its own above the scene) and the back key (Escape on the desktop, the Android back
// key). Both run `onExit` once; the composition root passes "back to the home page".
//
//   UI::DevSceneExit::Create([] { GameClient::Client::RestartGame(); });
//
// The key leaves the scene only when nothing in it took the press first: a back button of a
// screen stack that went back (a dialog closed), or a widget that holds the keyboard (a text
// field, which ends editing on Escape).

#include <functional>

#include "engine/scene/Component.h"

namespace UI {

class DevSceneExit final : public Engine::Component {
 public:
  static constexpr int kSortingOrder = 1000;  // above every canvas of the scenes

  static DevSceneExit* Create(std::function<void()> onExit);

  void LateUpdate() override;  // after every Update: the stacks' back buttons answered first
  // Runs onExit, the first time only.
  void Exit();

 private:
  std::function<void()> onExit_;
  bool exited_ = false;
};

}  // namespace UI
