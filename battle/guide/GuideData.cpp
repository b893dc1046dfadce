/*
 * Builds each tutorial step by passing one GuideData by value through small helpers: Step sets the
 * number, tip and closing rule, PointAt adds a target with a hand at its centre, and WithHole adds
 * the rectangle to leave clear. Screen positions are read while the factory runs, so the target
 * must be laid out before the call. No factory fills in `owner`; it stays null unless the caller
 * sets it.
 */
#include "battle/guide/GuideData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizedUtil.h"

namespace Game {
namespace {

constexpr float kTipLow = -178.3f;
constexpr float kTipMiddle = -78.3f;
constexpr float kTipHigh = 100;

GuideData Step(int id, float tipsY, bool isClickClose) {
  GuideData data;
  data.ID = id;
  // The number also picks the text: step 3 reads "GUIDEBOARD_UI_3", so renumbering a step changes
  // its tip as well as its done flag.
  data.textTips = Framework::LocalizedUtil::T("GUIDEBOARD_UI_" + std::to_string(id));
  data.tipsY = tipsY;
  data.isClickClose = isClickClose;
  return data;
}

// The centre of an element on screen (after the last layout pass).
Engine::Vec2 CentreOf(Engine::GameObject* target) {
  // A null target, or one without a RectTransform, gives {0, 0}.
  auto* rect = target ? target->GetComponent<UI::RectTransform>() : nullptr;
  if (!rect) return {};
  const Engine::Rect area = rect->WorldRect();
  // A rectangle at {100, 200} sized 40 by 60 gives {120, 230}.
  return {area.x + area.w / 2, area.y + area.h / 2};
}

GuideData PointAt(GuideData data, Engine::GameObject* target, GuideHand hand) {
  data.target = target;
  data.guideHand = hand;
  // This is a copy of the position, so the stored point doesn't follow a target that moves later.
  data.guideHandPos = CentreOf(target);
  return data;
}

GuideData WithHole(GuideData data, UI::RectTransform* maskInfo) {
  data.maskInfo = maskInfo;
  return data;
}

}  // namespace

GuideData GuideData::Create1() {
  GuideData data = Step(1, kTipLow, true);
  data.spDsc = "Atlas/Guide/img_step_1";
  return data;
}

GuideData GuideData::Create2(UI::RectTransform* maskInfo) {
  GuideData data = WithHole(Step(2, 0, true), maskInfo);
  data.guideArrow = GuideArrow::BIG;
  return data;
}

GuideData GuideData::Create3() {
  GuideData data = Step(3, kTipLow, true);
  data.spDsc = "Atlas/Guide/img_step_4";
  return data;
}

// The hand's point comes from the caller, not from the target's centre, which is why PointAt isn't
// used.
GuideData GuideData::Create4(Engine::GameObject* target, float handPosX, float handPosY) {
  GuideData data = Step(4, kTipHigh, false);
  data.target = target;
  data.guideHand = GuideHand::BIG;
  data.guideHandPos = {handPosX, handPosY};
  return data;
}

GuideData GuideData::Create5(UI::RectTransform* maskInfo) { return WithHole(Step(5, kTipHigh, true), maskInfo); }

GuideData GuideData::Create6(Engine::GameObject* target) {
  GuideData data = Step(6, kTipHigh, true);
  data.target = target;
  return data;
}

GuideData GuideData::Create7(Engine::GameObject* target, UI::RectTransform* maskInfo) {
  return WithHole(PointAt(Step(7, kTipHigh, false), target, GuideHand::BIG), maskInfo);
}

GuideData GuideData::Create8(UI::RectTransform* maskInfo) { return WithHole(Step(8, kTipMiddle, true), maskInfo); }

GuideData GuideData::GuideOutGame(Engine::GameObject* target) {
  return PointAt(Step(9, kTipMiddle, false), target, GuideHand::SMALL);
}

GuideData GuideData::GuideBeginTask(Engine::GameObject* target) {
  return PointAt(Step(10, kTipMiddle, false), target, GuideHand::SMALL);
}

GuideData GuideData::GuideClickHero(Engine::GameObject* target, UI::RectTransform* maskInfo) {
  return WithHole(PointAt(Step(11, kTipHigh, false), target, GuideHand::SMALL), maskInfo);
}

GuideData GuideData::GuideHeroDetail(UI::RectTransform* maskInfo) { return WithHole(Step(12, kTipHigh, true), maskInfo); }

GuideData GuideData::ForHomeStep(int step, Engine::GameObject* target) {
  switch (step) {
    case 9: return GuideOutGame(target);
    case 10: return GuideBeginTask(target);
    // With no mask given, step 11 leaves the hole to its target's rectangle. Step 12 ignores
    // `target` as well, so it has no hole.
    case 11: return GuideClickHero(target, nullptr);
    case 12: return GuideHeroDetail(nullptr);
    default: return {};
  }
}

}  // namespace Game
