/*
 * Assembles the demo scene: registers the screen types by name, then makes the menu, tip and
 * overlay canvases and the sound manager, and opens the home page. The home page comes last
 * because its Show opens nothing without a menu stack, and showing it starts the music through the
 * sound manager.
 */
#include "framework/ui/demo/StackDemo.h"

#include "engine/ui/Factory.h"
#include "framework/ui/demo/StackDemoScreens.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "framework/ui/tips/Black.h"
#include "framework/ui/tips/ModTip.h"
#include "framework/ui/tips/WaitTip.h"

namespace UI::StackDemo {

void Build() {
  // Registration runs on the first Build of the process only; the canvases are made anew on each
  // call.
  static bool registered = false;
  if (!registered) {
    registered = true;
    EnsureScreenComponentTypes();
    RegisterScreenComponent<StackDemoHome>("StackDemoHome");
    RegisterScreenComponent<StackDemoDialog>("StackDemoDialog");
    RegisterScreenComponent<StackDemoSecond>("StackDemoSecond");
    RegisterScreenComponent<StackDemoPage>("StackDemoPage");
  }
  Factory::RootCanvas("DemoMenu", kMenuOrder)->AddComponent<StackDemoMenu>();
  Factory::RootCanvas("DemoTip", kTipOrder)->AddComponent<ModTip>();
  Engine::GameObject* overlays = Factory::RootCanvas("DemoOverlays", kOverlayOrder);
  Black::Create(overlays);
  WaitTip::Create(overlays);
  AudioManager::Create(nullptr);
  StackDemoHome::Show();
}

}  // namespace UI::StackDemo
