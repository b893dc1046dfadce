/*
 * Shows damage and step numbers by taking an inactive element from a pool, filling it in and
 * running a tween that ends by hiding it and putting it back. While a number is on screen it is in
 * neither pool, so it can't be handed out twice; all_ keeps every element made, shown or idle.
 * Init fills the pools ahead of the first hit, and Take makes a new element when one has run dry.
 */
#include "battle/feedback/FloatManager.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game {
namespace {

using GameClient::AttackAttribute;

constexpr int kFontSize = 54;

// The element's anchored y, bound to the element (scaled clock).
Engine::TweenerPtr MoveY(Engine::GameObject* object, UI::RectTransform* rect, float y, float seconds) {
  // Only y is written, so x stays where the caller placed it.
  return Engine::Tweens::FloatTo(
      object, {[rect] { return rect->anchoredPosition.y; }, [rect](float v) { rect->anchoredPosition.y = v; }}, y,
      seconds);
}

}  // namespace

Engine::Color FloatManager::GetDamageColor(AttackAttribute attribute) {
  switch (attribute) {
    case AttackAttribute::Dark: return Engine::Color::Hex(0xC64CE5);
    case AttackAttribute::Earth: return Engine::Color::Hex(0xFEFF00);
    case AttackAttribute::Fire: return Engine::Color::Hex(0xFF6530);
    case AttackAttribute::Water: return Engine::Color::Hex(0x3DCAFF);
    case AttackAttribute::Poison: return Engine::Color::Hex(0x75DD2A);
    // Attributes without a colour of their own show white.
    default: return Engine::Color::Hex(0xFFFFFF);
  }
}

void FloatManager::Init() {
  for (int i = 0; i < kDamagePool; ++i) damagePool_.push_back(MakeDamage());
  for (int i = 0; i < kStepPool; ++i) stepPool_.push_back(MakeStep());
}

Engine::GameObject* FloatManager::MakeDamage() {
  auto* object = UI::Factory::Element("Damage", gameObject(), {260, 80});
  UI::Text* text = UI::Factory::AddText(object, "", kFontSize);
  text->outlineWidth = 4;
  text->raycastTarget = false;
  auto* mark = UI::Factory::Element("Resist", object, {56, 56});
  mark->GetComponent<UI::RectTransform>()->anchoredPosition = {-110, 0};
  UI::Factory::AddImage(mark, "Atlas/Battle/Resist")->raycastTarget = false;
  // Elements start hidden; ShowDamage switches one on once its text and position are set.
  object->SetActive(false);
  all_.push_back(object);
  return object;
}

Engine::GameObject* FloatManager::MakeStep() {
  auto* object = UI::Factory::Element("Step", gameObject(), {220, 80});
  UI::Text* text = UI::Factory::AddText(object, "", kFontSize, Engine::Palette::Gold);
  text->outlineWidth = 4;
  text->raycastTarget = false;
  object->SetActive(false);
  all_.push_back(object);
  return object;
}

Engine::GameObject* FloatManager::Take(std::vector<Engine::GameObject*>& pool, bool damage) {
  // The new element isn't put in the pool here; it joins when its tween ends, and that is how the
  // pool grows.
  if (pool.empty()) return damage ? MakeDamage() : MakeStep();
  Engine::GameObject* object = pool.back();
  pool.pop_back();
  return object;
}

void FloatManager::ShowDamage(Engine::Vec2 at, float raise, AttackAttribute attribute, int n, bool resisted) {
  Engine::GameObject* object = Take(damagePool_, true);
  auto* rect = object->GetComponent<UI::RectTransform>();
  // With y down, taking raise off lifts the number: at.y 500 and raise 100 start it at 400, and
  // top below is 370.
  rect->anchoredPosition = {at.x, at.y - raise};
  UI::Text* text = object->GetComponent<UI::Text>();
  text->text = std::to_string(n);
  text->color = GetDamageColor(attribute);
  object->GetChild(0)->SetActive(resisted);  // the resist mark, the number's only child (MakeDamage)
  object->SetActive(true);
  // A reused number still has the 0.8 its last tween ended on, so the scale starts again from 1.
  object->transform().SetLocalScale({1, 1});
  const float top = at.y - raise - 30;
  auto seq = Engine::Tweens::MakeSequence();
  seq->Append(Engine::Tweens::Scale(object, 1.7f, 0.3f))
      .Append(Engine::Tweens::Scale(object, 0.8f, 0.3f))
      .Append(MoveY(object, rect, top, 0.3f))
      .AppendCallback([this, object] {
        // What lies in a pool is inactive, which ShownDamage relies on to leave idle numbers out.
        object->SetActive(false);
        damagePool_.push_back(object);
      });
}

void FloatManager::ShowStep(Engine::Vec2 at, int n) {
  Engine::GameObject* object = Take(stepPool_, false);
  auto* rect = object->GetComponent<UI::RectTransform>();
  rect->anchoredPosition = at;
  object->GetComponent<UI::Text>()->text = "+" + std::to_string(n);
  object->SetActive(true);
  auto seq = Engine::Tweens::MakeSequence();
  // Rises 70 units in 1.8 s with no change of scale, so a reused step needs no scale reset.
  seq->Append(MoveY(object, rect, at.y - 70, 1.8f))
      .AppendCallback([this, object] {
        object->SetActive(false);
        stepPool_.push_back(object);
      });
}

std::size_t FloatManager::ShownDamage() const {
  std::size_t n = 0;
  // all_ mixes both kinds, so the name tells damage from steps; each match adds 1.
  for (Engine::GameObject* o : all_) n += o->ActiveSelf() && o->Name() == "Damage";
  return n;
}

}  // namespace Game
