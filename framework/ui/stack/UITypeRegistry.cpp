/*
 * Maps type names used in screen templates to functions that add the matching component to a node
 * and fill its fields from the template's values. The default template loader calls this before it
 * looks for a file, so the names are known when a tree is built.
 */
#include "framework/ui/stack/UITypeRegistry.h"

#include "framework/ui/components/TextFit.h"
#include "framework/ui/focus/FocusItem.h"
#include "framework/ui/focus/FocusKeyItems.h"
#include "framework/ui/sound/AutoAudioBtn.h"
#include "framework/ui/tips/Black.h"
#include "framework/ui/tips/CommonTip.h"
#include "framework/ui/tips/MenuBackBtn.h"
#include "framework/ui/tips/TweenOnUIShow.h"
#include "framework/ui/tips/UIFadeIn.h"
#include "framework/ui/tips/WaitTip.h"

namespace UI {

void EnsureScreenComponentTypes() {
  static bool done = false;
  if (done) return;
  // Later calls return at once, so this can run before every template lookup without registering
  // anything twice.
  done = true;
  // These three are added only after the whole tree is built, because their setup may look up
  // children. The registrations below add their component during the call itself.
  RegisterScreenComponent<CommonTip>("CommonTip");
  RegisterScreenComponent<WaitTip>("WaitTip");
  RegisterScreenComponent<Black>("Black");
  Template::RegisterComponent("MenuBackBtn", [](TemplateContext& c) {
    c.object->AddComponent<MenuBackBtn>()->destroy = c["destroy"].Bool(true);
    // Added here as well, so a template that names MenuBackBtn needs no separate FocusCancelItem
    // entry.
    c.object->AddComponent<Framework::FocusCancelItem>();
  });
  // The focus layer: a back or close button answers the back key; a root groups a screen.
  Template::RegisterComponent("FocusCancelItem", [](TemplateContext& c) { c.object->AddComponent<Framework::FocusCancelItem>(); });
  Template::RegisterComponent("FocusRoot", [](TemplateContext& c) {
    auto* root = c.object->AddComponent<Framework::FocusRoot>();
    root->PriorityLevel = static_cast<int>(c["priorityLevel"].Number(0));
    root->RootLayer = static_cast<int>(c["rootLayer"].Number(0));
  });
  Template::RegisterComponent("UIFadeIn", [](TemplateContext& c) {
    c.object->AddComponent<UIFadeIn>()->onlyOnResume = c["onlyOnResume"].Bool(false);
  });
  Template::RegisterComponent("TweenOnUIShow",
                              [](TemplateContext& c) { c.object->AddComponent<TweenOnUIShow>(); });
  Template::RegisterComponent("AutoAudioBtn", [](TemplateContext& c) {
    auto* sound = c.object->AddComponent<AutoAudioBtn>();
    // The component's own initial path is passed as the fallback, so a template without "clip"
    // keeps it. The maxFontSize field below works the same way.
    sound->AudioClipPath = c["clip"].String(sound->AudioClipPath);
  });
  Template::RegisterComponent("PlaySfxOnEnable", [](TemplateContext& c) {
    c.object->AddComponent<PlaySfxOnEnable>(c["clip"].String(""));
  });
  // After the node's Text: the font shrinks from maxFontSize until the text fits the node.
  Template::RegisterComponent("AutoWrapText", [](TemplateContext& c) {
    auto* fit = c.object->AddComponent<AutoWrapText>();
    fit->maxFontSize = static_cast<int>(c["maxFontSize"].Number(fit->maxFontSize));
  });
}

}  // namespace UI
