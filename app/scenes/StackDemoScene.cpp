// Development scene: the screen stack, dialogs, toasts and overlays (--scene stackdemo).
#include "app/scenes/DevSceneHome.h"
#include "engine/scene/SceneManager.h"
#include "framework/ui/demo/StackDemo.h"

static Engine::SceneRegistrar gStackDemoScene("stackdemo", [] {
  UI::StackDemo::Build();
  App::AddWayHome();
});
