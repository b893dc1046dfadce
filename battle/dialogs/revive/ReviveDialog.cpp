/*
 * Offers a fallen player one choice against a countdown: pay diamonds, watch a video or give up.
 * OnUIShow resets the state and binds the parts, then Update runs the clock and calls OnClickClose
 * itself when time is up. Each way out sets answered_, closes the dialog and then tells the battle
 * flow, through Revive or DeclineRevive. answered_ and videoOutstanding_ are the shared locks:
 * while either is set, the clock stands still and the three click handlers return at once.
 */
#include "battle/dialogs/revive/ReviveDialog.h"

#include <cmath>

#include "battle/page/GameManager.h"
#include "battle/dialogs/DialogParts.h"
#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/utility/Utility.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "framework/ui/tips/CommonTip.h"
#include "platform/analytics/StatEvent.h"

namespace Game {
namespace {

using Framework::LocalizedUtil::T;
using GameClient::StatEvent;

using DialogParts::Place;

// Adds an outline of 3 to the shared label; the countdown number raises its own to 6 afterwards.
UI::Text* Label(Engine::GameObject* parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 at, int fontSize) {
  UI::Text* text = DialogParts::Label(parent, name, size, at, fontSize, Engine::Palette::TextLight);
  text->outlineWidth = 3;
  return text;
}

// Builds the object tree for the template. The element names form the paths that OnUIShow binds
// and wires, such as "Content/ImgRing/TxtNum", so moving or renaming an element means changing
// those strings too.
Engine::GameObject* Build(Engine::GameObject* parent) {
  Engine::GameObject* root = UI::Factory::Stretched("ReviveDialog", parent);
  auto* content = UI::Factory::Element("Content", root, {900, 1000});
  UI::Factory::AddImage(content, UI::Factory::kPanelWood, UI::Image::Type::Sliced);
  Label(content, "TxtTitle", {820, 100}, {0, -400}, 64)->text = T("UI_BATTLE_REVIVE_TITLE");
  Label(content, "TxtHint", {820, 60}, {0, -320}, 36)->text = T("UI_REVIVE_HINT");
  auto* ring = Place(UI::Factory::Element("ImgRing", content, {300, 300}), {0, -110});
  UI::Factory::AddImage(ring, "Atlas/Battle/ReviveRingBack")->raycastTarget = false;
  UI::Image* progress = UI::Factory::AddImage(UI::Factory::Stretched("ImgProgress", ring), "Atlas/Battle/ReviveRing");
  // A radial fill lets Update shrink the ring by writing fillAmount alone.
  progress->type = UI::Image::Type::Filled;
  progress->fillMethod = UI::Image::FillMethod::Radial360;
  progress->raycastTarget = false;
  UI::Text* number = Label(ring, "TxtNum", {240, 200}, {0, 0}, 140);
  number->color = Engine::Palette::Gold;
  number->outlineWidth = 6;

  // The price on the button comes from the same constant that OnClickBuy charges, so the two
  // cannot drift apart.
  auto* buy = UI::Factory::MakeButton(content, "BtnBuy", T("UI_REVIVE_BUY", ReviveDialog::kDiamondCost),
                                      UI::Factory::kButtonBlue, {380, 140});
  Place(buy->gameObject(), {-200, 170});
  auto* gem = Place(UI::Factory::Element("Icon", buy->gameObject(), {70, 70}), {-140, 0});
  UI::Factory::AddImage(gem, "Atlas/Common/IconGem")->raycastTarget = false;
  auto* free = UI::Factory::MakeButton(content, "BtnFree", T("UI_REVIVE_FREE"), UI::Factory::kButtonGreen, {380, 140});
  Place(free->gameObject(), {200, 170});
  Label(content, "TxtBuyNote", {400, 50}, {-200, 270}, 28)->text = T("UI_REVIVE_FULL");
  Label(content, "TxtFreeNote", {400, 50}, {200, 270}, 28)->text = T("UI_REVIVE_HALF");
  auto* close = UI::Factory::MakeButton(content, "BtnClose", T("UI_BATTLE_GIVE_UP"), UI::Factory::kButtonRed, {360, 110});
  Place(close->gameObject(), {0, 390});
  root->AddComponent<ReviveDialog>();
  return root;
}

}  // namespace

void ReviveDialog::Register() {
  static const bool registered = DialogParts::Register<ReviveDialog>("ReviveDialog", kTemplate, Build);
  (void)registered;
}

ReviveDialog* ReviveDialog::Show(bool isNewRecord) {
  return DialogParts::Overlay<ReviveDialog>(kTemplate, UI::MakeArgs(isNewRecord));
}

void ReviveDialog::OnUIShow(const UI::UIArgs& args) {
  UIDialog::OnUIShow(args);
  elapsed_ = 0;
  shown_ = 0;
  videoOutstanding_ = false;
  answered_ = false;
  // Binding comes before the calls below, because SetButtonsEnabled, SetActive and ShowNumber
  // reach the elements through parts_.
  UI::Binder bind(gameObject(), kTemplate, UI::Binder::Lookup::Path);
  parts_.Bind(bind, {"Content/BtnBuy", "Content/BtnFree", "Content/BtnClose", "Content/ImgRing/TxtNum",
                     "Content/ImgRing/ImgProgress"});
  DialogParts::Wire(this, {{"Content/BtnBuy", &ReviveDialog::OnClickBuy},
                           {"Content/BtnFree", &ReviveDialog::OnClickFree},
                           {"Content/BtnClose", &ReviveDialog::OnClickClose}});
  SetButtonsEnabled(true);
  parts_.SetActive("Content/BtnClose", false);
  // The first frame works out 10 as well, for example ceil(10 - 0.016 - 0.0001) = 10, so Update
  // does not show the number or play its sound a second time.
  ShowNumber(10);
}

void ReviveDialog::OnUIShowArgs(bool isNewRecord) { isNewRecord_ = isNewRecord; }

void ReviveDialog::OnUIClose() {
  UIDialog::OnUIClose();
}

// Called once per change of number, which gives one countdown sound for each number shown. The
// audio manager, the text and the ring may each be absent without stopping the rest.
void ReviveDialog::ShowNumber(int n) {
  shown_ = n;
  if (UI::AudioManager* audio = UI::AudioManager::Ins(); audio && audio->SfxPlayer) {
    audio->SfxPlayer->Play(UI::AudioManager::AudioPath_CountDown);
  }
  if (auto* number = parts_.Get<UI::Text>("Content/ImgRing/TxtNum")) number->text = std::to_string(n);
  // Compared with <= and not ==, because a long frame can skip a number: going from 8 straight to
  // 6 must still bring up the give-up button.
  if (n <= kGiveUpFrom) parts_.SetActive("Content/BtnClose", true);
  if (auto* ring = parts_.Get<UI::Image>("Content/ImgRing/ImgProgress")) {
    ring->color = n <= kLessFrom ? Engine::Palette::Ruby : Engine::Palette::Gold;
  }
}

void ReviveDialog::Update() {
  if (answered_ || IsClosing() || videoOutstanding_) return;  // a video holds the countdown
  elapsed_ += Engine::Time::UnscaledDeltaTime();
  if (auto* ring = parts_.Get<UI::Image>("Content/ImgRing/ImgProgress")) {
    // The fill is the share of time left: after 3 s it is 1 - 3 / 10 = 0.7. The lower bound keeps
    // it from going negative on the last frame.
    ring->fillAmount = std::max(0.0f, 1.0f - elapsed_ / kCountdown);
  }
  // Rounding up keeps a number on screen for its whole second. The small offset absorbs float
  // error in the summed frame times: at 0.99995 s the remainder 9.00005 would still round up to
  // 10, but with the offset it gives 9.
  const int n = static_cast<int>(std::ceil(kCountdown - elapsed_ - 1e-4f));
  if (n <= 0) {
    OnClickClose();
    return;
  }
  if (n != shown_) ShowNumber(n);
}

void ReviveDialog::SetButtonsEnabled(bool enabled) {
  for (const char* path : {"Content/BtnBuy", "Content/BtnFree", "Content/BtnClose"}) {
    if (auto* button = parts_.Get<UI::Button>(path)) button->SetInteractable(enabled);
  }
}

void ReviveDialog::Revive(bool isFull) {
  // answered_ is set before Close, so a press or video answer arriving during the closing is
  // refused. isFull is true for the paid revive and false for the video.
  answered_ = true;
  Close();
  if (GameManager* manager = GameManager::Ins()) manager->Flow().Revive(isFull);
}

void ReviveDialog::OnClickBuy() {
  if (answered_ || videoOutstanding_ || IsClosing()) return;
  GameClient::BagModule* bag = GameClient::Client::Need<GameClient::BagModule>();
  GameClient::BagItemInfo* diamonds =
      bag ? bag->AcquireItemInfo(GameClient::ItemType::Diamond) : nullptr;
  // Exactly 30 diamonds are enough; with 29 the tip appears and the dialog stays open, its
  // countdown still running.
  if (!diamonds || diamonds->Amount < kDiamondCost) {
    UI::CommonTip::Show(T("COMMON_UI_DIAMOND"));
    return;
  }
  // The payment has to succeed before the revive; if it is refused, the offer stays open and the
  // player can still choose.
  if (!diamonds->ChangeAmount(-kDiamondCost)) return;
  Revive(true);
}

void ReviveDialog::OnClickFree() {
  if (answered_ || videoOutstanding_ || IsClosing()) return;
  StatEvent::Ad_Reward_Any_Click.Trigger("local", "GamePage");
  GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>();
  StatEvent::Ad_Reward_Relive_Click.Trigger("ad_reward_relive_level_id",
                                            game ? game->CurSelectChapterID : 0);
  // Both locks are set before the video is requested, so that an answer given during the call
  // itself finds them in place and can release them.
  videoOutstanding_ = true;
  SetButtonsEnabled(false);
  Engine::Handle<ReviveDialog> self(this);
  // Only the dialog that asked, still open and unanswered, takes the answer.
  auto current = [self]() -> ReviveDialog* {
    // The handle is looked up again at answer time instead of keeping a raw pointer, since the
    // dialog may be gone by then. Comparing with Shown() also turns away an answer meant for an
    // earlier dialog when a newer one is open.
    ReviveDialog* dialog = self.Get();
    return dialog && dialog == Shown() && !dialog->answered_ && !dialog->IsClosing() ? dialog : nullptr;
  };
  GameClient::Utility::Ads_ShowVideo(
      [current] {
        if (ReviveDialog* dialog = current()) {
          StatEvent::Ad_Reward_Relive_Finish.Trigger();
          // The lock is released before reviving, so the dialog does not close with a video still
          // marked as outstanding.
          dialog->videoOutstanding_ = false;
          dialog->Revive(false);
        }
      },
      "", {},
      [current] {
        // The countdown resumes where it stopped, because elapsed_ did not grow while the video
        // was outstanding.
        if (ReviveDialog* dialog = current()) {
          dialog->videoOutstanding_ = false;
          dialog->SetButtonsEnabled(true);
        }
      });
}

void ReviveDialog::OnClickClose() {
  // Reached from the button and from Update at zero; answered_ makes the two exclude each other,
  // so the loss is handed on once.
  if (answered_ || videoOutstanding_ || IsClosing()) return;
  answered_ = true;
  GameManager* manager = GameManager::Ins();
  GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>();
  if (game && manager) {
    // The text joins chapter and day, so chapter 4 on day 12 gives "4-12". It is put together
    // before DeclineRevive, while the battle's day can still be read from the flow.
    game->OnHitHeroBattle(3, std::to_string(game->CurSelectChapterID) + "-" +
                                         std::to_string(manager->Flow().CurDay()));
  }
  Close();
  // The defeat dialog sends the lost battle's analytics and counts its days, once.
  if (manager) manager->Flow().DeclineRevive();
}

ReviveDialog* ReviveDialog::Shown() { return GameClient::MenuScreen<ReviveDialog>(); }

}  // namespace Game
