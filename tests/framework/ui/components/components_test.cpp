// Text fitting, alpha hit tests, toggled nodes, ShowByFunc, greying, effect orders, the
// particle self-destroy and the frame-rate display.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/template/Template.h"
#include "framework/ui/components/EffectOrder.h"
#include "framework/ui/components/FramerateDisplay.h"
#include "framework/ui/components/InputExtras.h"
#include "framework/ui/components/TextFit.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "tests/engine/support/ErrorLines.h"

namespace UI {
namespace {

using Engine::GameObject;

// Runs UI components on a bare canvas, without any game screen. SetUp builds the root with its
// canvas, scaler and rect; each test hangs its own objects below it with Child, adds the component
// and then drives it by a direct call, by waking its object or by stepping the runtime. Components
// that do their work during a frame are seen only after a step, while layout that no step has run
// must be updated by hand before a hit test.
class ComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = GameObject::Create("Canvas");
    canvas_ = root_->AddComponent<Canvas>();
    root_->AddComponent<CanvasScaler>();
    root_->AddComponent<RectTransform>();
  }
  // A null parent means the canvas root. The new rect gets only its size, so it keeps the default
  // anchoring.
  GameObject* Child(const char* name, Engine::Vec2 size, GameObject* parent = nullptr) {
    GameObject* obj = GameObject::Create(name, parent ? parent : root_);
    obj->AddComponent<RectTransform>()->sizeDelta = size;
    return obj;
  }
  // Constructed with the fixture, so a runtime exists before SetUp creates the first object.
  Engine::Runtime runtime_;
  // Plain pointers into the scene; the fixture does not delete them.
  GameObject* root_ = nullptr;
  Canvas* canvas_ = nullptr;
};

TEST_F(ComponentsTest, AutoWrapTextKeepsTheLargestSizeThatFitsAndStopsAtTwo) {
  GameObject* obj = Child("Label", {600, 120});
  auto* text = obj->AddComponent<Text>();
  auto* fit = obj->AddComponent<AutoWrapText>();
  fit->Refresh("Gold");
  // No maximum was set on the component, so 40 is its own default, and a short word fits the box
  // at that size.
  EXPECT_EQ(text->fontSize, 40);
  std::string longText;
  // 400 times 17 characters is 6800, far too much for 600 by 120 at size 40.
  for (int i = 0; i < 400; ++i) longText += "merge the heroes ";
  fit->Refresh(longText);
  EXPECT_LT(text->fontSize, 40);
  EXPECT_GE(text->fontSize, 2);
  EXPECT_LE(text->PreferredHeight(600), 120.0f);

  // No size makes this text fit a box 4 high, so the search has to end at its floor and not go on
  // to 0.
  obj->GetComponent<RectTransform>()->sizeDelta = {100, 4};
  fit->Refresh(longText);
  EXPECT_EQ(text->fontSize, 2);  // overflows at the floor
}

// A label of a template that does not wrap ("Day 30/30" on a day plate) shrinks to its width, and
// a text set straight on the element is fitted before the next drawing.
TEST_F(ComponentsTest, AutoWrapTextFitsAnUnwrappedLineToItsWidthWheneverTheTextChanges) {
  // The template names its components as text, so their types are registered before it is built.
  EnsureScreenComponentTypes();
  GameObject* obj = Template::InstantiateText(R"({"name": "Label", "rect": {"size": [210, 84]}, "components": [
      {"type": "Text", "fontSize": 20, "bold": true, "wrap": false},
      {"type": "AutoWrapText", "maxFontSize": 44}]})", "test/Label", root_);
  ASSERT_NE(obj, nullptr);
  auto* text = obj->GetComponent<Text>();
  auto* fit = obj->GetComponent<AutoWrapText>();
  ASSERT_NE(fit, nullptr);
  fit->Refresh("Day 3/30");
  const int shortSize = text->fontSize;
  EXPECT_LE(text->PreferredWidth(), 210.0f);
  // Set past Refresh on purpose; the one frame stepped next has to notice the change.
  text->text = "Day 30/30 and more";
  runtime_.StepFrames(1, 1.0 / 60);
  EXPECT_LT(text->fontSize, shortSize);
  EXPECT_LE(text->PreferredWidth(), 210.0f);
  // The upper bound alone would also hold for a tiny font; more than 150 of the 210 shows that the
  // width is used.
  EXPECT_GT(text->PreferredWidth(), 150.0f) << "the largest size that fits";
  text->text = "Day 1/5";
  runtime_.StepFrames(1, 1.0 / 60);
  // The size also grows again, up to maxFontSize 44 and not just to the fontSize 20 of the
  // template.
  EXPECT_EQ(text->fontSize, 44) << "back to the largest size";
}

TEST_F(ComponentsTest, AlphaRaycastFilterFollowsTheTexture) {
  ::Testing::ExpectErrorLines({"alphaHitTestMinimumThreshold greater than 0"});
  // In ARGB8888 the top byte is the alpha, so the two pixels differ only in that: 0xFF against
  // 0x00.
  SDL_Surface* raw = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(raw, nullptr);
  auto* px = static_cast<Uint32*>(raw->pixels);
  px[0] = 0xFFFFFFFF;  // opaque left texel
  px[1] = 0x00FFFFFF;  // clear right texel
  GameObject* obj = Child("Shape", {200, 100});
  auto* filter = obj->AddComponent<ImageAlphaRaycastFilter>();
  filter->texture = std::make_shared<Engine::Texture>(Engine::SurfacePtr(raw));
  // No frame has been stepped, so the rect is placed here before the points are tested against it.
  UISystem::Get().UpdateLayout();
  // The 200 by 100 shape is centred on (540, 960) and the two texels stretch to 100 units each: x
  // 450 falls on the opaque one, x 630 on the clear one, and y 1200 is above the rect.
  const Engine::Vec2 left{540 - 90, 960}, right{540 + 90, 960}, outside{540, 1200};
  filter->alphaHitTestMinimumThreshold = 0.5f;
  EXPECT_TRUE(filter->HitTest(left));
  EXPECT_FALSE(filter->HitTest(right));
  EXPECT_FALSE(filter->HitTest(outside));
  // At 0 the alpha no longer matters, but the rect still does: the clear texel is hit and the
  // outside point is not.
  filter->alphaHitTestMinimumThreshold = 0.0f;
  EXPECT_TRUE(filter->HitTest(right));
  EXPECT_FALSE(filter->HitTest(outside));
  // Alpha goes no higher than 1, so a threshold of 1.5 refuses even the opaque texel.
  filter->alphaHitTestMinimumThreshold = 1.5f;
  EXPECT_FALSE(filter->HitTest(left));
  filter->alphaHitTestMinimumThreshold = 0.5f;
  filter->texture.reset();
  Engine::Log::Capture capture;
  EXPECT_TRUE(filter->HitTest(right));  // unreadable: logged and accepted
  EXPECT_TRUE(capture.Contains("alphaHitTestMinimumThreshold greater than 0"));
}

TEST_F(ComponentsTest, ToggleSetShowsOneOfTwoNodes) {
  GameObject* obj = Child("Switch", {100, 50});
  obj->AddComponent<Image>();
  auto* toggle = obj->AddComponent<Toggle>();
  GameObject* on = Child("On", {10, 10}, obj);
  GameObject* off = Child("Off", {10, 10}, obj);
  auto* set = obj->AddComponent<YToggleSet>();
  set->onNode = on;
  set->offNode = off;
  toggle->SetIsOn(true);
  EXPECT_TRUE(on->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());
  // Switching back checks that both nodes change each time; the one just shown must also be
  // hidden.
  toggle->SetIsOn(false);
  EXPECT_FALSE(on->ActiveSelf());
  EXPECT_TRUE(off->ActiveSelf());
}

TEST_F(ComponentsTest, ShowByFuncHidesTargetsWhenShowIsFalseAndTheAnswerTrue) {
  ::Testing::ExpectErrorLines({"ShowByFunc: SettingDialog.Nope not found!"});
  ShowByFunc::Register("SettingDialog", "IsTV", [] { return true; });
  GameObject* target = Child("Target", {10, 10});
  GameObject* holder = Child("Holder", {10, 10});
  // Put to sleep before the component is added, so that it wakes only after its fields are set; it
  // asks the function on waking.
  holder->SetActive(false);
  auto* show = holder->AddComponent<ShowByFunc>();
  show->InvokeTarget = "SettingDialog";
  show->FuncName = "IsTV";
  // Show is the state the targets get when the answer is true: IsTV gives true here, so the target
  // is hidden.
  show->Show = false;
  show->Targets = {target};
  holder->SetActive(true);  // wakes
  EXPECT_FALSE(target->ActiveSelf());

  Engine::Log::Capture capture;
  GameObject* other = Child("Other", {10, 10});
  other->SetActive(false);
  auto* missing = other->AddComponent<ShowByFunc>();
  missing->InvokeTarget = "SettingDialog";
  missing->FuncName = "Nope";
  other->SetActive(true);
  EXPECT_TRUE(capture.Contains("ShowByFunc: SettingDialog.Nope not found!"));
  // A name that was never registered is logged, and the object holding the component stays active.
  EXPECT_TRUE(other->ActiveSelf());
  // The registry is static and would carry this function into later tests.
  ShowByFunc::Unregister("SettingDialog", "IsTV");
}

TEST_F(ComponentsTest, DisabledButtonGreysEveryGraphicBelowIt) {
  GameObject* obj = Child("Buy", {200, 80});
  obj->AddComponent<Image>();
  auto* button = obj->AddComponent<Button>();
  auto* label = Child("Label", {200, 80}, obj)->AddComponent<Text>();
  // The second argument is the enabled state: false switches off interaction and greys the
  // button's own image and the label in its child; true undoes both.
  UGUIGrey::SetBtnDisableGrey(button, false);
  EXPECT_FALSE(button->interactable());
  EXPECT_TRUE(UGUIGrey::IsGrey(label));
  EXPECT_TRUE(UGUIGrey::IsGrey(obj->GetComponent<Image>()));
  UGUIGrey::SetBtnDisableGrey(button, true);
  EXPECT_TRUE(button->interactable());
  EXPECT_FALSE(UGUIGrey::IsGrey(label));
}

TEST_F(ComponentsTest, EffectOrdersStayAboveTheHoldingCanvas) {
  ::Testing::ExpectErrorLines({"canvas not found in parent"});
  canvas_->sortingOrder = 40;
  GameObject* fx = Child("Effect", {10, 10});
  GameObject* inner = Child("Glow", {10, 10}, fx);
  auto* innerCanvas = inner->AddComponent<Canvas>();
  innerCanvas->sortingOrder = 2;
  auto* order = fx->AddComponent<UIEffectOrder>();
  order->addSortingOrder = 1;
  order->Apply();
  EXPECT_TRUE(innerCanvas->overrideSorting);
  // The holding canvas, the effect's own order and the added order are summed: 40 + 2 + 1 = 43.
  EXPECT_EQ(innerCanvas->sortingOrder, 43);
  canvas_->sortingOrder = 60;  // the screen moved up the stack
  runtime_.Step(0.016);        // applied again in the late update
  // 60 + 2 + 1 = 63. The original 2 has to be remembered; adding to the 43 already written would
  // give 104 and climb on every frame.
  EXPECT_EQ(innerCanvas->sortingOrder, 63);

  GameObject* spot = Child("Spot", {10, 10});
  auto* ps = Child("Sparks", {10, 10}, spot)->AddComponent<Engine::ParticleSystem>();
  auto* layer = spot->AddComponent<AutoGetCanvasLayerIndex>();
  layer->Particles[0] = ps;
  // The particle object has no canvas of its own, so Assign gives it one at 60 + 1 = 61, and Index
  // then stands at the following order, 62.
  layer->Assign();
  ASSERT_NE(ps->gameObject()->GetComponent<Canvas>(), nullptr);
  EXPECT_EQ(ps->gameObject()->GetComponent<Canvas>()->sortingOrder, 61);
  EXPECT_EQ(layer->Index(), 62);

  Engine::Log::Capture capture;
  // Created without a parent, so there is no canvas above it to take an order from.
  GameObject* loose = GameObject::Create("Loose");
  loose->AddComponent<UIEffectOrder>()->Apply();
  EXPECT_TRUE(capture.Contains("canvas not found in parent"));
}

TEST_F(ComponentsTest, FinishedParticleDestroysItsObjectAfterTheDelay) {
  GameObject* obj = Child("Burst", {10, 10});
  auto* ps = obj->AddComponent<Engine::ParticleSystem>();
  ps->lifeMin = ps->lifeMax = 0.2f;
  ps->duration = 0.1f;
  obj->AddComponent<AutoDestroyParticle>()->DelayTime = 0.5f;
  // The object is destroyed during the test; the handle can still be asked about it, where obj
  // would dangle.
  Engine::Handle<GameObject> handle(obj);
  runtime_.StepFrames(5, 0.1);  // emission over, last particle dead at ~0.4 s
  EXPECT_TRUE(handle.IsAlive());
  // Brings the total to 1.3 s, past the last particle at about 0.4 s plus the delay of 0.5 s.
  runtime_.StepFrames(8, 0.1);
  EXPECT_FALSE(handle.IsAlive());
}

TEST_F(ComponentsTest, FrameRateDisplayShowsSmoothedFpsInGreenOrRed) {
  auto* fps = Child("Fps", {200, 50})->AddComponent<FramerateDisplay>();
  // Nobody here added a Text; the display brings its own.
  auto* text = fps->gameObject()->GetComponent<Text>();
  // 30 ticks of 1/60 s make half a second, as do the 10 ticks of 0.05 s below, so each loop lasts
  // the same time at its own rate.
  for (int i = 0; i < 30; ++i) fps->Tick(1.0f / 60.0f);
  EXPECT_EQ(text->text, "FPS: 60");
  EXPECT_EQ(text->color, Engine::Color::Hex(0x00FF00));
  for (int i = 0; i < 10; ++i) fps->Tick(0.05f);  // 20 fps, smoothed with 60: 40
  // Halfway between the old 60 and the new 20: (60 + 20) / 2 = 40.
  EXPECT_EQ(text->text, "FPS: 40");
  // Another 1.5 s at 20 fps pulls the smoothed value further down, until the colour is red.
  for (int i = 0; i < 30; ++i) fps->Tick(0.05f);
  EXPECT_EQ(text->color, Engine::Color::Hex(0xFF0000));
  EXPECT_EQ(text->fontSize, 36);
}

}  // namespace
}  // namespace UI
