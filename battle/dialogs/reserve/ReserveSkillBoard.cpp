/*
 * Picks one skill of the finished battle to keep and reveals it with a slot-machine roll. OnUIShow
 * draws the result and saves it, then fills a strip of icons; the animation only shows what is
 * already decided. A press on start sets rolling_, after which Update feeds elapsed time to
 * StepRoll, which slides the strip, pulses the kept icon, lifts it onto the end card and fades in
 * the text and light. animFlag_ is raised when the strip stops and stays up, so the roll cannot
 * restart. With nothing to keep, ShowEnd goes straight to the end card.
 */
#include "battle/dialogs/reserve/ReserveSkillBoard.h"

#include <array>
#include <cmath>
#include <string>

#include "battle/page/GameManager.h"
#include "battle/dialogs/DialogParts.h"
#include "client/boot/ModMenu.h"
#include "battle/dialogs/reserve/SkillIcon.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/sound/AudioManager.h"
#include "units/skills/SkillText.h"

namespace Game {
namespace {

using Framework::LocalizedUtil::T;
using DialogParts::Label;
using DialogParts::Place;

constexpr float kTitleScale = 1.4f;
constexpr float kPulseScale = 1.3f;
// The end's card (reference units, from the screen's centre, y down): the kept icon stands in
// its upper half in a burst of light that turns kBurstTurn degrees a second.
constexpr Engine::Vec2 kCardSize{920, 1180};
constexpr float kCardY = 60;
// Works out at -190, in the upper half of a card that spans -530 to 650. The burst and the lifted
// icon's parent both use it, so they stay concentric.
constexpr float kIconY = kCardY - 250;
constexpr float kBurstSize = 560;
// A full turn takes 20 seconds.
constexpr float kBurstTurn = 18;
// The sparkles around the icon: x, y from the burst's centre, and their size; each twinkles
// with a period of kTwinkle seconds, a quarter of it apart from the next.
struct Sparkle {
  float x, y, size;
};
constexpr std::array<Sparkle, 4> kSparkles{{{-190, -120, 70}, {200, -70, 56}, {-150, 150, 48}, {170, 170, 64}}};
constexpr float kTwinkle = 1.6f;

Engine::GameObject* Build(Engine::GameObject* parent) {
  Engine::GameObject* root = UI::Factory::Stretched("ReserveSkillBoard", parent);
  UI::Factory::AddImage(root, "Atlas/Common/White")->color = Engine::Color{20, 14, 10, 215};

  auto* main = UI::Factory::Element("ObjMain", root, {980, 900});
  UI::Factory::AddImage(main, UI::Factory::kPanelWood, UI::Image::Type::Sliced);
  UI::Text* title = Label(main, "TxtTitle", {900, 100}, {0, -360}, 64, Engine::Palette::TextLight);
  title->outlineWidth = 4;
  title->text = T("UI_RESERVE_TITLE");
  Label(main, "TxtHint", {860, 110}, {0, -250}, 36, Engine::Palette::TextLight)->text = T("UI_RESERVE_HINT");
  auto* window = Place(UI::Factory::Element("TransSkillAreaMask", main, {900, 260}), {0, 0});
  UI::Factory::AddImage(window, UI::Factory::kPanel, UI::Image::Type::Sliced)->raycastTarget = false;
  window->AddComponent<UI::Mask>();
  // The strip has no size of its own: icons are placed around its centre, and moving this one
  // object slides them all behind the mask.
  UI::Factory::Element("TransSkillPool", window, {0, 0});
  auto* marker = Place(UI::Factory::Element("ImgMarker", main, {60, 60}), {0, -150});
  UI::Factory::AddImage(marker, "Atlas/Common/Arrow")->raycastTarget = false;
  auto* start = UI::Factory::MakeButton(main, "BtnStart", T("UI_RESERVE_START"), UI::Factory::kButtonGreen, {420, 140});
  Place(start->gameObject(), {0, 320});

  // The end: the kept skill on a parchment card under a ribbon, in a turning burst of light
  // with sparkles, its description on a plate below and the confirm button.
  auto* end = UI::Factory::Stretched("ObjCloseMask", root);
  auto* card = Place(UI::Factory::Element("ObjCard", end, {kCardSize.x, kCardSize.y}), {0, kCardY});
  UI::Factory::AddImage(card, UI::Factory::kPanel, UI::Image::Type::Sliced)->raycastTarget = false;
  // Centred on the card's top edge (half of 1180 is 590), so the ribbon sticks out 75 units above
  // it.
  auto* ribbon = Place(UI::Factory::Element("Ribbon", card, {780, 150}), {0, -kCardSize.y / 2});
  UI::Factory::AddImage(ribbon, UI::Factory::kButtonYellow, UI::Image::Type::Sliced)->raycastTarget = false;
  UI::Text* endTitle = Label(ribbon, "TxtTitle", {720, 120}, {0, -6}, 64, Engine::Palette::TextLight);
  endTitle->bold = true;
  endTitle->outlineWidth = 4;
  endTitle->text = T("UI_RESERVE_TITLE");
  auto* glow = Place(UI::Factory::Element("Eff", end, {kBurstSize, kBurstSize}), {0, kIconY});
  UI::Image* glowImage = UI::Factory::AddImage(glow, "Atlas/Reserve/Burst");
  glowImage->preserveAspect = true;
  glowImage->raycastTarget = false;
  // SetAlpha works through this group; without it the burst and its sparkles could not fade
  // together.
  glow->AddComponent<UI::CanvasGroup>();
  // Shine treats each direct child of the burst as a sparkle and takes its twinkle offset from the
  // child index, so other objects should not be added under it.
  for (size_t i = 0; i < kSparkles.size(); ++i) {
    auto* sparkle = Place(UI::Factory::Element("Sparkle" + std::to_string(i), glow, {kSparkles[i].size, kSparkles[i].size}),
                          {kSparkles[i].x, kSparkles[i].y});
    UI::Factory::AddImage(sparkle, "Atlas/Reserve/Sparkle")->raycastTarget = false;
  }
  Place(UI::Factory::Element("TransTitle", end, {SkillIcon::kSize, SkillIcon::kSize}), {0, kIconY});
  auto* plate = Place(UI::Factory::Element("ObjPlate", end, {800, 250}), {0, kCardY + 150});
  UI::Factory::AddImage(plate, "Atlas/Common/ListItem", UI::Image::Type::Sliced)->raycastTarget = false;
  UI::Text* dsc = Label(end, "ObjTxtSkill", {740, 210}, {0, kCardY + 150}, 42, Engine::Palette::TextDark);
  dsc->wrap = true;
  dsc->gameObject()->AddComponent<UI::CanvasGroup>();
  auto* get = UI::Factory::MakeButton(end, "BtnGet", T("UI_RESERVE_GET"), UI::Factory::kButtonGreen, {420, 140});
  // Comes to y 520; the button's lower edge is at 590, which leaves 60 units to the card's bottom.
  Place(get->gameObject(), {0, kCardY + kCardSize.y / 2 - 130});
  end->SetActive(false);

  root->AddComponent<ReserveSkillBoard>();
  return root;
}

void Play(const char* clip) {
  if (UI::AudioManager* audio = UI::AudioManager::Ins(); audio && audio->SfxPlayer) audio->SfxPlayer->Play(clip);
}

// A null object or one without a CanvasGroup is left as it is, so callers need not check.
void SetAlpha(Engine::GameObject* object, float alpha) {
  if (auto* group = object ? object->GetComponent<UI::CanvasGroup>() : nullptr) group->alpha = alpha;
}

// The clamp lets StepRoll pass times beyond a phase's length: the value rests at `b` instead of
// overshooting.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void ReserveSkillBoard::Register() {
  static const bool registered = DialogParts::Register<ReserveSkillBoard>("ReserveSkillBoard", kTemplate, Build);
  (void)registered;
}

ReserveSkillBoard* ReserveSkillBoard::Show() {
  auto* menu = UI::UIMod<GameClient::ModMenu>::Ins();
  if (!menu) return nullptr;
  // The template has to be registered before Cover is asked for it by name.
  Register();
  UI::UIGroupPtr group = menu->Cover({kTemplate});  // the battle page stays below
  return group ? group->GetScreen<ReserveSkillBoard>() : nullptr;
}

void ReserveSkillBoard::OnUIShow(const UI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  Engine::Time::SetTimeScale(1);
  rolling_ = false;
  animFlag_ = false;
  shine_ = 0;
  closed_ = false;
  elapsed_ = 0;
  UI::Binder bind(gameObject(), kTemplate, UI::Binder::Lookup::Path);
  bind.Bind(main_, "ObjMain");
  bind.Bind(start_, "ObjMain/BtnStart");
  bind.Bind(strip_, "ObjMain/TransSkillAreaMask/TransSkillPool");
  bind.Bind(end_, "ObjCloseMask");
  bind.Bind(title_, "ObjCloseMask/TransTitle");
  bind.Bind(glow_, "ObjCloseMask/Eff");
  bind.Bind(dsc_, "ObjCloseMask/ObjTxtSkill");
  bind.Bind(get_, "ObjCloseMask/BtnGet");
  DialogParts::Wire(this, {{"ObjMain/BtnStart", &ReserveSkillBoard::OnClickBtnStart},
                           {"ObjCloseMask/BtnGet", &ReserveSkillBoard::OnClickClose}});
  if (end_) end_->SetActive(false);
  if (main_) main_->SetActive(true);
  if (start_) start_->SetActive(true);
  // Distance between the centres of neighbouring icons. BuildStrip spaces them by it and StepRoll
  // computes the stopping point from it, so both must use the same value.
  step_ = SkillIcon::kSize + kSkillInterval;

  GameClient::Client* client = GameClient::Client::Ins();
  GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>();
  GameManager* manager = GameManager::Ins();
  std::vector<int> pool;
  if (game && manager) {
    // The candidates come from the skills held in the battle, resolved to rows by id. Without the
    // module or the manager the pool stays empty.
    pool = ReserveSkillRoll::Pool(manager->Skills().HaveSkill(), [game](int id) { return game->GetSkillByID(id); });
  }
  roll_ = ReserveSkillRoll::Make(pool, [](int n) { return Engine::Random::Shared().RangeExclusive(0, n); });
  // An id of 0 stands for no skill; OnClickBtnStart relies on the same rule.
  if (roll_.reserved == 0) {
    Engine::Log::Info("[战斗]no skill of this battle can be kept");
    ShowEnd(false);
    return;
  }
  // Kept at once, before any animation: leaving the screen early keeps the reservation.
  if (game) {
    game->ReserveSkillID = roll_.reserved;
    client->Save();
  }
  if (dsc_) {
    // Written while the end card is still hidden; the roll later only shows and fades this text.
    dsc_->GetComponent<UI::Text>()->text = Utils::GetSkillDsc(roll_.reserved);
  }
  BuildStrip();
}

void ReserveSkillBoard::OnUIClose() {
  UIBehaviour::OnUIClose();
}

void ReserveSkillBoard::BuildStrip() {
  Engine::GameObject* strip = strip_;
  if (!strip) return;
  // Runs backwards so the remaining indices stay valid even if a destroyed child leaves the list
  // at once.
  for (int i = strip->ChildCount() - 1; i >= 0; --i) Engine::GameObject::Destroy(strip->GetChild(i));
  icons_.clear();
  // The strip may still stand where an earlier roll stopped; the slide starts from 0.
  strip->GetComponent<UI::RectTransform>()->anchoredPosition = {0, 0};
  for (int k = 0; k < static_cast<int>(roll_.strip.size()); ++k) {
    SkillIcon* icon = SkillIcon::Create(strip);
    Place(icon->gameObject(), {ReserveSkillRoll::IconX(k, step_), 0});
    icon->Init(roll_.strip[static_cast<std::size_t>(k)], true, k);
    icons_.push_back(icon);
  }
  ScaleIcons();
}

void ReserveSkillBoard::ScaleIcons() {
  Engine::GameObject* strip = strip_;
  if (!strip) return;
  const float offset = strip->GetComponent<UI::RectTransform>()->anchoredPosition.x;
  for (SkillIcon* icon : icons_) {
    // Position relative to the middle of the window: an icon at 600 on a strip moved to -450 is
    // scaled for 150.
    const float x = icon->gameObject()->GetComponent<UI::RectTransform>()->anchoredPosition.x + offset;
    const float scale = ReserveSkillRoll::ScaleAt(x);
    icon->gameObject()->transform().SetLocalScale({scale, scale});
  }
}

SkillIcon* ReserveSkillBoard::CentreIcon() const {
  Engine::GameObject* strip = strip_;
  if (!strip || icons_.empty()) return nullptr;
  const float offset = strip->GetComponent<UI::RectTransform>()->anchoredPosition.x;
  SkillIcon* best = nullptr;
  float nearest = 0;
  for (SkillIcon* icon : icons_) {
    const float x = std::abs(icon->gameObject()->GetComponent<UI::RectTransform>()->anchoredPosition.x + offset);
    // The strict comparison keeps the earlier icon when two are equally far from the middle.
    if (!best || x < nearest) {
      best = icon;
      nearest = x;
    }
  }
  return best;
}

void ReserveSkillBoard::OnClickBtnStart() {
  // Refuses a press during the roll, after it, or when there is nothing to reveal.
  if (rolling_ || animFlag_ || roll_.reserved == 0) return;
  rolling_ = true;
  elapsed_ = 0;
  if (start_) start_->SetActive(false);
  Play(UI::AudioManager::AudioPath_SkillGet_Move);
}

void ReserveSkillBoard::Update() {
  // Runs ahead of the rolling_ check so the light keeps turning once the roll is over. Unscaled
  // time keeps the screen moving whatever the game's time scale.
  Shine(Engine::Time::UnscaledDeltaTime());
  if (!rolling_) {
    // Stops once animFlag_ is up, since the strip's scaling would otherwise overwrite the scale
    // the timeline gave the kept icon.
    if (!animFlag_) ScaleIcons();
    return;
  }
  const float before = elapsed_;
  elapsed_ += Engine::Time::UnscaledDeltaTime();
  StepRoll(before, elapsed_);
}

// One frame of the roll's timeline, from `before` to `now` seconds after the press.
void ReserveSkillBoard::StepRoll(float before, float now) {
  // True in the single frame that crosses `at`, so one-off steps run once. A long frame may cross
  // several marks; the steps below are in time order, so they all still run in sequence.
  auto reached = [&](float at) { return before < at && now >= at; };
  Engine::GameObject* strip = strip_;
  // The timeline treats the icon at this fixed index as the kept one, so the strip must be longer
  // than the index.
  SkillIcon* kept = icons_.size() > ReserveSkillRoll::kReservedAt ? icons_[ReserveSkillRoll::kReservedAt] : nullptr;
  if (!strip || !kept) return;
  Engine::GameObject* icon = kept->gameObject();
  auto setScale = [icon](float s) { icon->transform().SetLocalScale({s, s}); };
  // The second condition grants one more pass on the frame that crosses the end, where t is capped
  // at 1 and the strip lands exactly on its stop.
  if (now < kSlideTime || reached(kSlideTime)) {
    const float t = Engine::EaseValue(Engine::Ease::InOutSine, std::min(1.0f, now / kSlideTime));
    strip->GetComponent<UI::RectTransform>()->anchoredPosition.x = Lerp(0, ReserveSkillRoll::StopX(step_), t);
    ScaleIcons();
  }
  if (reached(kSlideTime)) animFlag_ = true;
  if (now >= kSlideTime && now < kLiftAt) {
    const float t = now - kSlideTime;
    // Grows from 1 to 1.3 in one kPulseTime and shrinks back in the next; after that the clamp in
    // Lerp holds it at 1 until the lift.
    setScale(t < kPulseTime ? Lerp(1, kPulseScale, t / kPulseTime) : Lerp(kPulseScale, 1, (t - kPulseTime) / kPulseTime));
  }
  Engine::GameObject* end = end_;
  Engine::GameObject* title = title_;
  Engine::GameObject* glow = glow_;
  Engine::GameObject* dsc = dsc_;
  if (reached(kLiftAt) && title && end) {
    end->SetActive(true);
    // The card opens bare; the light and text return at kSettleAt and the button at kShowAt.
    if (glow) glow->SetActive(false);
    if (dsc) dsc->SetActive(false);
    if (get_) get_->SetActive(false);
    // The icon has to leave the strip before main_ is hidden below, or it would vanish with its
    // parent.
    icon->SetParent(title, true);  // its place on screen kept
    setScale(0);
    if (main_) main_->SetActive(false);
  }
  auto* rect = icon->GetComponent<UI::RectTransform>();
  if (now >= kLiftAt && now < kSettleAt) {
    const float t = (now - kLiftAt) / (kSettleAt - kLiftAt);
    setScale(Lerp(0, kTitleScale, t));
    // Shrinks the offset that is left, not the starting one: 100 becomes 90 at t 0.1, then 72 at t
    // 0.2. The path therefore depends on the frame rate, and the exact zero is set at kSettleAt.
    rect->anchoredPosition = rect->anchoredPosition * (1 - t);  // into the title's place
  }
  if (reached(kSettleAt)) {
    rect->anchoredPosition = {0, 0};
    if (glow) glow->SetActive(true);
    if (dsc) dsc->SetActive(true);
    // Active but transparent until kShowAt, when the fades start; Shine already turns the burst
    // meanwhile.
    SetAlpha(glow, 0);
    SetAlpha(dsc, 0);
    Play(UI::AudioManager::AudioPath_SkillGet_Keep);
  }
  if (now >= kSettleAt && now < kShowAt) setScale(Lerp(kTitleScale, 1, (now - kSettleAt) / (kShowAt - kSettleAt)));
  if (reached(kShowAt)) {
    setScale(1);
    if (get_) get_->SetActive(true);
  }
  if (now >= kShowAt) {
    SetAlpha(dsc, Lerp(0, 1, (now - kShowAt) / kTextFade));
    SetAlpha(glow, Lerp(0, 1, (now - kShowAt) / kEffectFade));
    // Ends with the text's fade, and the alphas are no longer updated afterwards, so kEffectFade
    // must not be longer than kTextFade if the light is to reach full strength.
    if (now >= kShowAt + kTextFade) rolling_ = false;
  }
}

// The end page's light: the burst turns and the sparkles twinkle while it shows.
void ReserveSkillBoard::Shine(float seconds) {
  Engine::GameObject* glow = glow_;
  // Time is added only while the burst is active, so it resumes from the same angle after being
  // hidden.
  if (!glow || !glow->ActiveInHierarchy()) return;
  shine_ += seconds;
  glow->transform().SetLocalRotation(std::fmod(shine_ * kBurstTurn, 360.0f));
  for (int i = 0; i < glow->ChildCount(); ++i) {
    // Phase runs from 0 to 1 every 1.6 seconds, and each child is 0.4 seconds ahead of the one
    // before. Scale follows half a sine wave: 0.6 at phase 0, 1 at 0.5 and back to 0.6, so the
    // wrap shows no jump.
    const float phase = std::fmod(shine_ / kTwinkle + 0.25f * static_cast<float>(i), 1.0f);
    const float scale = 0.6f + 0.4f * std::sin(phase * 3.14159265f);
    Engine::GameObject* sparkle = glow->GetChild(i);
    sparkle->transform().SetLocalScale({scale, scale});
    // Cancels the parent's rotation: the sparkles circle the icon with the burst but do not tilt.
    sparkle->transform().SetLocalRotation(-std::fmod(shine_ * kBurstTurn, 360.0f));  // upright
  }
}

// Shows the end card without a roll. With `withSkill` false the light stays off and the text says
// that nothing was kept.
void ReserveSkillBoard::ShowEnd(bool withSkill) {
  if (main_) main_->SetActive(false);
  if (end_) end_->SetActive(true);
  if (glow_) glow_->SetActive(withSkill);
  if (dsc_) {
    dsc_->SetActive(true);
    SetAlpha(dsc_, 1);
    if (!withSkill) dsc_->GetComponent<UI::Text>()->text = T("UI_RESERVE_NONE");
  }
  if (get_) get_->SetActive(true);
  // Marks the reveal as done, which blocks the start button and the idle scaling in Update.
  animFlag_ = true;
}

void ReserveSkillBoard::OnClickClose() {
  // Only the first press of a showing acts; OnUIShow clears the flag.
  if (closed_) return;
  closed_ = true;
  auto* menu = UI::UIMod<GameClient::ModMenu>::Ins();
  UI::UIGroupPtr home = menu ? menu->HomeGroup() : nullptr;
  if (!home) {
    Engine::Log::Warning("[战斗]no home page to return to from the reserved skill");
    return;
  }
  menu->BackTo(home, true);
}

ReserveSkillBoard* ReserveSkillBoard::Shown() { return GameClient::MenuScreen<ReserveSkillBoard>(); }

}  // namespace Game
