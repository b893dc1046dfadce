#include "framework/ui/stack/UITypeRegistry.h"

#include "engine/ui/template/Template.h"
#include "framework/ui/sound/AutoAudioBtn.h"
#include "framework/ui/tips/Black.h"
#include "framework/ui/tips/CommonTip.h"
#include "framework/ui/tips/MenuBackBtn.h"
#include "framework/ui/tips/TweenOnUIShow.h"
#include "framework/ui/tips/UIFadeIn.h"
#include "framework/ui/tips/WaitTip.h"

namespace UI {
namespace {

// Singletons find their parts when they wake, so they wait for the whole tree.
template <typename T>
void RegisterAfterTree(const char* type) {
  Template::RegisterComponent(type, [](TemplateContext& c) {
    Engine::Handle<Engine::GameObject> object(c.object);
    c.Defer([object] {
      if (Engine::GameObject* o = object.Get()) o->AddComponent<T>();
    });
  });
}

}  // namespace

void EnsureScreenComponentTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterAfterTree<CommonTip>("CommonTip");
  RegisterAfterTree<WaitTip>("WaitTip");
  RegisterAfterTree<Black>("Black");
  Template::RegisterComponent("MenuBackBtn", [](TemplateContext& c) {
    c.object->AddComponent<MenuBackBtn>()->destroy = c["destroy"].Bool(true);
  });
  Template::RegisterComponent("UIFadeIn", [](TemplateContext& c) {
    c.object->AddComponent<UIFadeIn>()->onlyOnResume = c["onlyOnResume"].Bool(false);
  });
  Template::RegisterComponent("TweenOnUIShow",
                              [](TemplateContext& c) { c.object->AddComponent<TweenOnUIShow>(); });
  Template::RegisterComponent("AutoAudioBtn", [](TemplateContext& c) {
    auto* sound = c.object->AddComponent<AutoAudioBtn>();
    sound->AudioClipPath = c["clip"].String(sound->AudioClipPath);
  });
  Template::RegisterComponent("PlaySfxOnEnable", [](TemplateContext& c) {
    c.object->AddComponent<PlaySfxOnEnable>(c["clip"].String(""));
  });
}

}  // namespace UI
