// Development scene: the screen stack, dialogs, toasts and overlays (--scene stackdemo).
#include "app/scenes/DevScene.h"
#include "framework/ui/demo/StackDemo.h"

static App::DevSceneRegistrar gStackDemoScene("stackdemo", [] { UI::StackDemo::Build(); });
