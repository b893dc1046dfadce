/*
 * Darkens the screen around one element, adds a tip, picture, hand or arrow, and shows tutorial
 * steps one at a time. Show opens the board as an overlay on the menu stack, or queues the step
 * while a board is open or the queue is pumping. Closing the board records the step as finished,
 * runs its callback and, when other steps wait, hands over to ShowNext. ins_ names the open board,
 * and Layout runs every frame to place the parts from the step's data.
 */
#include "battle/guide/GuideBoard.h"

#include <cmath>
#include <tuple>

#include "battle/dialogs/DialogParts.h"
#include "battle/guide/GuideHandPointer.h"
#include "battle/guide/GuideQueue.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/template/Parts.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/focus/FocusItemVariants.h"

namespace Game {
namespace {

using DialogParts::Label;

constexpr Engine::Color kShade{0, 0, 0, 190};
constexpr float kPictureGap = 24;      // between the picture's foot and the tip's top edge
constexpr float kBigArrowGap = 50;     // under the hole
constexpr float kSmallArrowGap = 20;
constexpr float kTipGap = 40;          // between a moved tip and the hole

class TapCatcher final : public UI::PointerHandler {
 public:
  void OnPointerClick(UI::PointerEvent&) override {
    // Build adds the board to the same object after this component, so it is looked up at the tap.
    if (auto* board = gameObject()->GetComponent<GuideBoard>()) board->OnMaskClick();
  }
};

// An element laid out from the overlay's top-left corner.
Engine::GameObject* Corner(const char* name, Engine::GameObject* parent) {
  Engine::GameObject* object = UI::Factory::Element(name, parent, {0, 0});
  auto* rect = object->GetComponent<UI::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  return object;
}

void SetCorner(Engine::GameObject* object, float x, float y, float w, float h) {
  if (!object) return;
  auto* rect = object->GetComponent<UI::RectTransform>();
  rect->anchoredPosition = {x, y};
  // A hole that reaches past the screen's edge would give a shade a negative size, such as a top
  // height of -20; it becomes 0.
  rect->sizeDelta = {std::max(0.0f, w), std::max(0.0f, h)};
}

// The element names given here are the paths OnUIShow binds, so a renamed element must change in
// both places.
Engine::GameObject* Build(Engine::GameObject* parent) {
  Engine::GameObject* root = UI::Factory::Stretched("GuideBoard", parent);
  Engine::GameObject* shades = UI::Factory::Stretched("Shades", root);
  for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
    UI::Factory::AddImage(Corner(side, shades), "Atlas/Common/White")->color = kShade;
  }
  Corner("HoleBlock", root)->AddComponent<UI::EmptyGraphic>();
  auto* picture = UI::Factory::Element("ImgSpDsc", root, {640, 420});
  UI::Image* image = UI::Factory::AddImage(picture, "");
  image->preserveAspect = true;
  // The picture, tip and arrows take no raycasts, so they do not block a tap meant for what lies
  // under them.
  image->raycastTarget = false;
  auto* tips = UI::Factory::Element("Tips", root, {940, 230});
  UI::Factory::AddImage(tips, UI::Factory::kPanelWood, UI::Image::Type::Sliced)->raycastTarget = false;
  UI::Text* text = UI::Factory::AddText(UI::Factory::Stretched("TxtTips", tips, 30), "", 40, Engine::Palette::TextLight);
  text->outlineWidth = 3;
  text->raycastTarget = false;
  UI::Factory::AddImage(UI::Factory::Element("ArrowBig", root, {120, 120}), "Atlas/Guide/ArrowBig")->raycastTarget = false;
  UI::Factory::AddImage(UI::Factory::Element("ArrowSmall", root, {80, 80}), "Atlas/Guide/ArrowSmall")->raycastTarget = false;
  GuideHandPointer::Create(root);
  UI::Text* goOn = Label(root, "TxtGoOn", {800, 70}, {0, 760}, 40, Engine::Palette::TextLight);
  goOn->outlineWidth = 3;
  goOn->text = Framework::LocalizedUtil::T("UI_GUIDE_TAP");
  root->AddComponent<TapCatcher>();
  // The keys' way to go on: Enter taps a tap step (other steps leave the focus to their target).
  root->AddComponent<Framework::FocusGuideItem>()->ForceFirstFocus = true;
  root->AddComponent<GuideBoard>();
  return root;
}

GameClient::GameModule* Game() {
  return GameClient::Client::Need<GameClient::GameModule>();
}

// The queue of the menu stack the board opens on; made when `make`, else null when none waits.
GuideQueue* Queue(bool make) {
  auto* menu = UI::UIMod<GameClient::ModMenu>::Ins();
  return menu ? GuideQueue::Of(menu->gameObject(), make) : nullptr;
}

Engine::Routine ShowNextLater() {
  co_await Engine::NextFrame();  // never while the stack is still taking the last step off
  GuideBoard::ShowNext();
}

}  // namespace

void GuideBoard::Register() {
  // The static makes the registration run once, at the first call, however often Show comes here.
  static const bool registered = DialogParts::Register<GuideBoard>("GuideBoard", kTemplate, Build);
  (void)registered;
}

// A step that was given no owner has an empty id and does not count as gone; only an owner that
// was set and no longer resolves does.
bool GuideBoard::OwnerGone(const GuideData& data) { return data.owner.Id() != Engine::ObjectId{} && !data.owner.Get(); }

// ShowNext sends queued steps through here again, so the checks are repeated: a step finished
// while it waited just runs its callback, and one whose owner went away is dropped.
void GuideBoard::Show(GuideData data, Callback cb) {
  GameClient::GameModule* game = Game();
  if (OwnerGone(data)) return;  // its screen went away: nothing to show, nobody to call
  if (!game || game->CheckGuide(data.ID)) {
    if (cb) cb();
    return;
  }
  auto* menu = UI::UIMod<GameClient::ModMenu>::Ins();
  if (!menu) {
    if (cb) cb();
    return;
  }
  // `pumping` covers the time between one board's close and the next one's opening, when ins_ is
  // already empty. A step asked for then joins the back of the queue, which is created only when
  // something has to wait.
  if (GuideQueue* queue = Queue(false); ins_.Get() || (queue && queue->pumping)) {
    Queue(true)->waiting.push_back({std::move(data), std::move(cb)});
    return;
  }
  Register();
  menu->Overlay({kTemplate}, UI::MakeArgs(std::move(data), std::move(cb)));
}

void GuideBoard::ShowNext() {
  GuideQueue* queue = Queue(false);
  if (!queue) return;
  // Cleared before the loop, or Show would put each step back into the queue instead of opening
  // it.
  queue->pumping = false;
  // Show may end a step without opening a board, when it is done or its owner is gone, so the loop
  // goes on until one is open or none waits.
  while (!queue->waiting.empty() && !ins_.Get()) {
    GuideQueue::Waiting next = std::move(queue->waiting.front());
    // Taken off the queue before Show runs, as the step's callback may ask for further steps.
    queue->waiting.pop_front();
    Show(std::move(next.data), std::move(next.cb));
  }
}

std::size_t GuideBoard::WaitingCount() {
  const GuideQueue* queue = Queue(false);
  return queue ? queue->waiting.size() : 0;
}

void GuideBoard::Close() {
  if (GuideBoard* board = ins_.Get()) DialogParts::LeaveAtOnce(*board);
}

void GuideBoard::DropOwner(Engine::GameObject* owner) {
  const Engine::Handle<Engine::GameObject> handle(owner);
  // Waiting steps go first, so closing the open board below cannot bring up another step of the
  // same owner.
  if (GuideQueue* queue = Queue(false)) {
    std::erase_if(queue->waiting, [&](const GuideQueue::Waiting& waiting) { return waiting.data.owner == handle; });
  }
  if (GuideBoard* board = ins_.Get(); board && board->data_.owner == handle) {
    // Set before leaving, so OnUIClose neither marks the step finished nor runs its callback; it
    // can be shown again later.
    board->dropped_ = true;
    DialogParts::LeaveAtOnce(*board);
  }
}

void GuideBoard::OnUIShow(const UI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  ins_ = this;
  clock_ = 0;
  dropped_ = false;
  UI::Binder bind(gameObject(), kTemplate, UI::Binder::Lookup::Path);
  // OnUIShowArgs and Layout reach the elements through parts_, so the binding has to come first.
  parts_.Bind(bind, {"TxtGoOn", "Tips/TxtTips", "ImgSpDsc", "Hand", "ArrowBig", "ArrowSmall", "HoleBlock", "Shades/Top", "Shades/Bottom", "Shades/Left", "Shades/Right", "Tips"});
}

void GuideBoard::OnUIShowArgs(GuideData data, Callback cb) {
  data_ = std::move(data);
  cb_ = std::move(cb);
  if (Engine::GameObject* goOn = parts_.Object("TxtGoOn")) goOn->SetActive(data_.isClickClose);
  if (auto* text = parts_.Get<UI::Text>("Tips/TxtTips")) text->text = data_.textTips;
  if (Engine::GameObject* picture = parts_.Object("ImgSpDsc")) {
    // Hidden when the step names no picture or when SetSprite returns false; an empty name does
    // not reach SetSprite.
    picture->SetActive(!data_.spDsc.empty() && picture->GetComponent<UI::Image>()->SetSprite(data_.spDsc));
  }
  if (Engine::GameObject* hand = parts_.Object("Hand")) hand->SetActive(data_.guideHand != GuideHand::NONE);
  if (Engine::GameObject* arrow = parts_.Object("ArrowBig")) arrow->SetActive(data_.guideArrow == GuideArrow::BIG);
  if (Engine::GameObject* arrow = parts_.Object("ArrowSmall")) arrow->SetActive(data_.guideArrow == GuideArrow::SMALL);
  // Taps close a tap step anywhere, its hole too; other steps leave the hole to the action.
  if (Engine::GameObject* block = parts_.Object("HoleBlock")) block->SetActive(data_.isClickClose);
  if (auto* focus = gameObject()->GetComponent<Framework::FocusGuideItem>()) focus->SetIsActive(data_.isClickClose);
  // Places everything at once, without waiting for the first Update.
  Layout();
}

void GuideBoard::OnUIClose() {
  const bool dropped = dropped_;
  Callback cb = std::move(cb_);
  cb_ = nullptr;
  // Let go before the callback runs, so a Show from inside it does not take this board for an open
  // one.
  if (ins_.Get() == this) ins_.Reset();
  UIBehaviour::OnUIClose();
  if (!dropped) {
    // Finished and saved before the callback, so code that the callback runs already finds the
    // step done.
    if (GameClient::GameModule* game = Game()) game->FinishGuide(data_.ID);
    if (GameClient::Client* client = GameClient::Client::Ins()) client->Save();
    if (cb) cb();
  }
  // Cleared only now, because FinishGuide above needs the ID.
  data_ = GuideData{};
  GuideQueue* queue = Queue(false);
  if (!queue || queue->waiting.empty()) return;
  queue->pumping = true;  // steps asked meanwhile wait behind the queued ones
  if (queue->IsActiveAndEnabled()) {
    queue->StartRoutine(ShowNextLater());
  } else {
    // The queue cannot wait a frame while it is inactive, so the next step is shown directly.
    // Without this call `pumping` would stay set and later steps would only pile up.
    ShowNext();
  }
}

void GuideBoard::OnMaskClick() {
  // Steps that wait for an action ignore taps, and the second test ignores a tap on a board that
  // has already closed.
  if (!data_.isClickClose || ins_.Get() != this) return;
  Close();
}

void GuideBoard::Update() {
  // Unscaled time, because the battle is paused during a step and scaled time would freeze the
  // hand and the arrow.
  clock_ += Engine::Time::UnscaledDeltaTime();
  Layout();
}

void GuideBoard::Layout() {
  Engine::GameObject* root = gameObject();
  auto* rootRect = root->GetComponent<UI::RectTransform>();
  if (!rootRect) return;
  const Engine::Rect area = rootRect->WorldRect();
  // The hole: the given rectangle, else the target's, else none (the shade covers all).
  UI::RectTransform* hole = data_.maskInfo.Get();
  if (!hole) {
    Engine::GameObject* target = data_.target.Get();
    hole = target ? target->GetComponent<UI::RectTransform>() : nullptr;
  }
  // Without a hole the cut is a point at the centre: on a 1000 by 2000 screen the top and bottom
  // shades take 1000 each and the side shades have no height.
  Engine::Rect cut{area.x + area.w / 2, area.y + area.h / 2, 0, 0};
  if (hole) cut = hole->WorldRect();
  const float x0 = cut.x - area.x;
  const float y0 = cut.y - area.y;
  const float x1 = x0 + cut.w;
  const float y1 = y0 + cut.h;
  // The four shades meet around the hole without overlapping. On a 1000 by 2000 screen, a 200 by
  // 100 hole at 300, 800 gives a top 800 high, a bottom from 900 down, a left 300 wide and a right
  // from 500 on.
  SetCorner(parts_.Object("Shades/Top"), 0, 0, area.w, y0);
  SetCorner(parts_.Object("Shades/Bottom"), 0, y1, area.w, area.h - y1);
  SetCorner(parts_.Object("Shades/Left"), 0, y0, x0, y1 - y0);
  SetCorner(parts_.Object("Shades/Right"), x1, y0, area.w - x1, y1 - y0);
  SetCorner(parts_.Object("HoleBlock"), x0, y0, x1 - x0, y1 - y0);

  // The shades are placed from the top-left corner, but the tip, picture, hand and arrows from the
  // centre, so world points are converted here.
  auto centred = [&](Engine::Vec2 world) { return Engine::Vec2{world.x - (area.x + area.w / 2), world.y - (area.y + area.h / 2)}; };
  float tipTop = -data_.tipsY;  // the tip's top edge, from the centre (y down)
  if (Engine::GameObject* tips = parts_.Object("Tips")) {
    // At its height, unless that covers the hole: then under it, or over it near the bottom.
    auto* rect = tips->GetComponent<UI::RectTransform>();
    const float half = rect->sizeDelta.y / 2;
    float y = -data_.tipsY;
    const float top = y0 - area.h / 2;
    const float bottom = y1 - area.h / 2;
    // With a tip 230 high at y 200 and a hole from 100 to 300, the two overlap and the tip moves
    // to 300 + 40 + 115 = 455. If its foot then passed the screen's lower edge, it would go above
    // the hole. A hole without height leaves it in place.
    if (cut.h > 0 && y + half > top && y - half < bottom) {
      y = bottom + kTipGap + half;
      if (y + half > area.h / 2) y = top - kTipGap - half;
    }
    rect->anchoredPosition = {0, y};
    tipTop = y - half;
  }
  // The picture stands whole above the tip, so the panel hides none of what the text is about.
  if (Engine::GameObject* picture = parts_.Object("ImgSpDsc")) {
    auto* rect = picture->GetComponent<UI::RectTransform>();
    // For a tip top at 340 and a picture 420 high the centre is 340 - 24 - 210 = 106, which puts
    // the picture's foot at 316.
    rect->anchoredPosition = {0, tipTop - kPictureGap - rect->sizeDelta.y / 2};
  }
  if (Engine::GameObject* hand = parts_.Object("Hand"); hand && hand->ActiveSelf()) {
    // The hand's place is a fixed world point from the step's data, so unlike the hole it does not
    // follow a moving target.
    hand->GetComponent<UI::RectTransform>()->anchoredPosition = centred(data_.guideHandPos);
    GuideHandPointer::Pulse(hand, data_.guideHand, clock_);
  }
  const Engine::Vec2 holeCentre = centred({cut.x + cut.w / 2, cut.y + cut.h / 2});
  for (const auto& [name, gap, bounce] : {std::tuple{"ArrowBig", kBigArrowGap, true}, std::tuple{"ArrowSmall", kSmallArrowGap, false}}) {
    Engine::GameObject* arrow = parts_.Object(name);
    if (!arrow || !arrow->ActiveSelf()) continue;
    auto* rect = arrow->GetComponent<UI::RectTransform>();
    // The clock's remainder runs from 0 to 1 over each kArrowBounce; the big arrow eases up by
    // kArrowRise in that time and then starts again from its low point.
    const float lift = bounce ? kArrowRise * Engine::EaseValue(Engine::Ease::InOutSine, std::fmod(clock_, kArrowBounce) / kArrowBounce) : 0;
    // For a hole 100 high and an arrow 120 high, the big arrow's centre rests (100 + 120) / 2 + 50
    // = 160 under the hole's centre, which leaves the 50 gap between their edges.
    rect->anchoredPosition = {holeCentre.x, holeCentre.y + (cut.h + rect->sizeDelta.y) / 2 + gap - lift};
  }
}

}  // namespace Game
