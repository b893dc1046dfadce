/*
 * Dims the home page around one control, with a frame, a tip and sometimes a hand, until the
 * player presses it or, for the tap-anywhere step, the mask or frame. Run builds the overlay and
 * hooks the press to Finish, which records the step and hides the parts. Update keeps the layout
 * on the control while the guide is active, then waits for the home page to be on top before
 * destroying the overlay and calling the done callback. That callback is what moves the caller's
 * queue on, so each way out hands it over once.
 */
#include "menu/home/HomeGuide.h"

#include "battle/guide/GuideHandPointer.h"
#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Factory.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/stack/UIMod.h"
#include "menu/home/MainBoard.h"

namespace GameClient {

namespace {


constexpr Engine::Color kDim = Engine::Color::Hex(0x000000, 150);
constexpr float kMargin = 12;  // around the control
constexpr float kTipWidth = 900, kTipHeight = 170, kTipInset = 36;  // the tip panel; its text inside the rim

GameModule* Game() {
  return Client::Need<GameModule>();
}

// With anchors and pivot at the origin corner, the position and size are simply the rectangle's
// own numbers. Negative sizes become 0, as for the left mask when the hole starts at -7.
void PlaceRect(Engine::GameObject* object, const Engine::Rect& r) {
  auto* rect = object->GetComponent<UI::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  rect->anchoredPosition = {r.x, r.y};
  rect->sizeDelta = {std::max(0.0f, r.w), std::max(0.0f, r.h)};
}

}  // namespace

HomeGuide* HomeGuide::Shown() {
  const MainBoard* board = MainBoard::Ins();
  return board ? board->shownGuide.Get() : nullptr;
}

bool HomeGuide::Run(int step, Engine::GameObject* target, std::function<void()> done) {
  GameModule* game = Game();
  const bool visible = target && target->ActiveInHierarchy();
  // A step is refused if it is already finished, if its control is not visible or if another guide
  // is up. The callback then runs before Run returns, so a caller must not also advance its queue
  // on false.
  if (!game || game->CheckGuide(step) || !visible || Shown()) {
    if (game && !game->CheckGuide(step) && !visible) {
      Engine::Log::Info("[主页]guide step ", step, " waits: its control is not on the page");
    }
    if (done) done();
    return false;
  }
  Engine::GameObject* canvas = UI::Factory::RootCanvas("HomeGuide", kSortingOrder);
  HomeGuide* guide = canvas->AddComponent<HomeGuide>();
  if (MainBoard* board = MainBoard::Ins()) board->shownGuide = Engine::Handle<HomeGuide>(guide);
  guide->step_ = step;
  guide->target_ = Engine::Handle<Engine::GameObject>(target);
  guide->done_ = std::move(done);
  Engine::Handle<HomeGuide> self(guide);
  // The listener added to the control's button below is not removed when the guide ends, so it
  // holds a handle instead of a raw pointer and ignores presses after the first.
  auto finish = [self] {
    if (HomeGuide* g = self.Get(); g && !g->finished_) g->Finish();
  };
  for (int i = 0; i < 4; ++i) {
    Engine::GameObject* blocker = UI::Factory::Element("Mask" + std::to_string(i), canvas);
    UI::Image* image = UI::Factory::AddImage(blocker, "Atlas/Common/White");
    image->color = kDim;
    // In this step the dimmed area is itself the button; in the others the masks get no click
    // handler.
    if (step == kTapAnywhereStep) blocker->AddComponent<UI::Button>()->onClick.AddListener(finish);
    guide->blockers_[i] = blocker;
  }
  guide->frame_ = UI::Factory::Element("Frame", canvas);
  UI::Image* frame = UI::Factory::AddImage(guide->frame_, "Atlas/Home/GuideFrame", UI::Image::Type::Sliced);
  frame->raycastTarget = step == kTapAnywhereStep;  // the hole itself is the control, or the mask
  if (step == kTapAnywhereStep) guide->frame_->AddComponent<UI::Button>()->onClick.AddListener(finish);
  guide->tip_ = UI::Factory::Element("Tip", canvas, {kTipWidth, kTipHeight});
  // The tip takes no raycasts, so a press on it goes to whatever lies beneath.
  UI::Factory::AddImage(guide->tip_, UI::Factory::kPanelWood, UI::Image::Type::Sliced)->raycastTarget = false;
  // Two lines of the tip inside the panel's wood, clear of its rim.
  UI::Text* tip = UI::Factory::AddText(UI::Factory::Stretched("TxtTip", guide->tip_, kTipInset),
                                       Framework::LocalizedUtil::T("UI_GUIDE_STEP_" + std::to_string(step)), 40,
                                       Engine::Palette::TextLight);
  tip->outlineWidth = 3;
  // Here the control's own button ends the guide, and its other listeners still do their usual
  // work.
  if (step != kTapAnywhereStep) {
    if (auto* button = target->GetComponent<UI::Button>()) button->onClick.AddListener(finish);
  }
  guide->handSize_ = Game::GuideData::ForHomeStep(step, target).guideHand;
  // With NONE no hand is made and hand_ stays null, which Place and Finish both check for.
  if (guide->handSize_ != Game::GuideHand::NONE) {
    guide->hand_ = Game::GuideHandPointer::Create(canvas);
    auto* rect = guide->hand_->GetComponent<UI::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
  }
  // Laid out at once, so the parts are in position before the first Update.
  guide->Place();
  Engine::Log::Info("[主页]guide step ", step, " shows");
  return true;
}

// Runs on each Update until the guide is finished, so the hole follows a control that moves or
// scrolls. If the control is gone, the last layout stays.
void HomeGuide::Place() {
  Engine::GameObject* target = target_.Get();
  if (!target || finished_) return;
  auto* canvasRect = gameObject()->GetComponent<UI::RectTransform>();
  const Engine::Vec2 size = canvasRect->Size();
  Engine::Rect hole = target->GetComponent<UI::RectTransform>()->WorldRect();
  // The margin is added on both sides: a control at x 100, 200 wide, gives a hole at 88, 224 wide.
  hole = {hole.x - kMargin, hole.y - kMargin, hole.w + 2 * kMargin, hole.h + 2 * kMargin};
  // The top and bottom strips span the full width and the side strips only the hole's height, so
  // they meet without overlapping and the dimming is even. On a 1080 by 1920 canvas a hole at (88,
  // 488) sized 224 by 124 leaves 488 above, 1308 below, 88 to the left and 768 to the right.
  PlaceRect(blockers_[0], {0, 0, size.x, hole.y});                                    // above
  PlaceRect(blockers_[1], {0, hole.y + hole.h, size.x, size.y - hole.y - hole.h});     // below
  PlaceRect(blockers_[2], {0, hole.y, hole.x, hole.h});                                // left
  PlaceRect(blockers_[3], {hole.x + hole.w, hole.y, size.x - hole.x - hole.w, hole.h});  // right
  PlaceRect(frame_, hole);
  // The tip sits on the roomier side of the control.
  const bool above = hole.y > size.y / 2;
  // Centred across, with a gap of 40: on a 1920-high canvas a hole at y 1200 puts the tip at 1200
  // - 170 - 40 = 990, and one at y 488, 124 high, puts it at 652.
  PlaceRect(tip_, {(size.x - kTipWidth) / 2, above ? hole.y - kTipHeight - 40 : hole.y + hole.h + 40, kTipWidth,
                   kTipHeight});
  if (hand_) {
    // The fingertip on the control's centre.
    hand_->GetComponent<UI::RectTransform>()->anchoredPosition = {hole.x + hole.w / 2, hole.y + hole.h / 2};
    Game::GuideHandPointer::Pulse(hand_, handSize_, clock_);
  }
}

void HomeGuide::Finish() {
  if (finished_) return;
  // Set before anything else, so a second press returns early and Update switches from placing to
  // waiting.
  finished_ = true;
  if (GameModule* game = Game()) game->FinishGuide(step_);
  if (Client* client = Client::Ins()) client->Save();
  // The parts are hidden but the object stays alive, because Update still has to wait for the page
  // and call done_.
  for (Engine::GameObject* part : {blockers_[0], blockers_[1], blockers_[2], blockers_[3], frame_, tip_, hand_}) {
    if (part) part->SetActive(false);
  }
  Engine::Log::Info("[主页]guide step ", step_, " finished");
}

void HomeGuide::Update() {
  if (!finished_) {
    // Unscaled time keeps the hand pulsing even when the game's time scale is 0.
    clock_ += Engine::Time::UnscaledDeltaTime();
    Place();
    return;
  }
  // Once the home page is on top again (a dialog the press opened has closed), the queue goes on.
  auto* menu = UI::UIMod<ModMenu>::Ins();
  // Another group on top keeps the guide waiting; with no menu or no home group there is nothing
  // to wait for.
  if (menu && MainBoard::Group && menu->TopGroup() != MainBoard::Group) return;
  std::function<void()> done = std::move(done_);
  // Cleared explicitly, since a moved-from std::function may still hold a target, and OnDestroy
  // would then call it a second time.
  done_ = nullptr;
  Engine::GameObject::Destroy(gameObject());
  // Called through the local copy, which does not depend on the guide still existing.
  if (done) done();
}

void HomeGuide::OnDestroy() {
  // A guide torn down with its scene lets the queue go on rather than hold it.
  if (done_) {
    // Reached with a callback only when Update has not handed it over; it is cleared before the
    // call so it cannot run twice.
    std::function<void()> done = std::move(done_);
    done_ = nullptr;
    done();
  }
}

}  // namespace GameClient
