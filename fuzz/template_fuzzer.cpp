// Arbitrary screen templates built under a canvas the way the screens build theirs: every
// mistake is logged, nothing crashes, and the built tree is destroyed cleanly.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/template/Template.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  // Never destroyed: the scene's object table is a static that may go first at exit.
  static Engine::Runtime& runtime = *new Engine::Runtime();
  static Engine::GameObject* canvas = [] {
    Fuzz::ScratchFolder("template-fuzz");
    return UI::Factory::RootCanvas("Canvas");
  }();
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  if (Engine::GameObject* root = UI::Template::InstantiateText(text, "UI/Fuzz", canvas)) {
    runtime.Step(1.0 / 60.0);  // layout and the first draw pass over whatever was built
    Engine::GameObject::Destroy(root);
  }
  runtime.Step(1.0 / 60.0);
  return 0;
}
