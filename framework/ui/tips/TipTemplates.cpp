/*
 * Builds the shared overlays in code and registers the builder functions by template name, so
 * nothing is created until a builder is called. Each builder makes a root under the given parent,
 * adds its components and returns the root.
 */
#include "framework/ui/tips/TipTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/tips/CommonTip.h"

namespace UI {
namespace {

// Palette of the chrome (art direction).
constexpr std::uint32_t kParchment = 0xF6E7C1;
constexpr std::uint32_t kTextDark = 0x2B1D14;

Engine::GameObject* MakeCommonTip(Engine::GameObject* parent) {
  Engine::GameObject* root = Engine::GameObject::Create("CommonTip", parent);
  auto* rect = root->AddComponent<RectTransform>();
  // Both anchors are the same point, the parent's centre, so the size is sizeDelta itself and does
  // not grow with the parent.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->sizeDelta = {820.0f, 130.0f};
  rect->anchoredPosition = {0.0f, 300.0f};
  root->AddComponent<CanvasGroup>();
  auto* panel = root->AddComponent<Image>();
  // The second argument is the opacity: 0xD8 is 216 of 255, about 85 %.
  panel->color = Engine::Color::Hex(kTextDark, 0xD8);
  panel->raycastTarget = false;

  Engine::GameObject* label = Engine::GameObject::Create("Content", root);
  label->AddComponent<RectTransform>()->Stretch(30, 10, 30, 10);
  auto* text = label->AddComponent<Text>();
  text->alignment = Text::Anchor::MiddleCenter;
  text->color = Engine::Color::Hex(kParchment);
  text->fontSize = 44;
  // Off here as well as on the panel, so no part of the toast takes a tap meant for the screen
  // below.
  text->raycastTarget = false;
  root->AddComponent<CommonTip>();
  return root;
}

Engine::GameObject* MakeBlackBg(Engine::GameObject* parent) {
  Engine::GameObject* root = Engine::GameObject::Create("BlackBg", parent);
  root->AddComponent<RectTransform>()->Stretch();
  auto* dim = root->AddComponent<Image>();
  dim->color = Engine::Color::Hex(0x000000, 0xA0);
  dim->raycastTarget = true;  // nothing below the dialog can be tapped
  return root;
}

}  // namespace

void RegisterTipTemplates() {
  UIPrefabs::Register(CommonTip::kTemplate, MakeCommonTip);
  UIPrefabs::Register("UI/BlackBg", MakeBlackBg);
}

}  // namespace UI
