/*
 * Runs the idle rewards dialog: it shows what has accrued, pays it out and offers extra claims of
 * a fixed size. The flag fast_ switches Redraw between the normal view with the accrued units and
 * the fast view with kFastUnits. Each claim handler checks that the claim is allowed and uses up
 * the clock or a counter before anything is granted. While the dialog is open, claims end in Pay,
 * which grants, saves and queues a reward popup on the home page. shown_ holds the amounts last
 * drawn, so Update can tell when a redraw is due.
 */
#include "menu/idle/OutGameDialog.h"

#include <string>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "client/rows/HeroData.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "client/ui/rewards/RewardItem.h"
#include "client/utility/Utility.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Parts.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/dialog/UIQueue.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;

GameModule* Game() {
  return Client::Need<GameModule>();
}

// Without a game module chapter 1 stands in, so callers always get a usable number.
int NewestChapter() {
  GameModule* game = Game();
  return game ? game->CurMaxChapterID() : 1;
}

void SetText(const UI::Parts& parts, const char* path, const std::string& text) {
  if (auto* label = parts.Get<UI::Text>(path)) label->text = text;
}

// The popup on the home page, after the dialog has gone.
void ShowOnHome(const RewardList& paid) {
  auto* menu = UI::UIMod<ModMenu>::Ins();
  if (menu && menu->HomeGroup()) menu->BackTo(menu->HomeGroup(), true);
  UI::UIQueue& queue = UI::UIQueue::Ins();
  // The list is copied into the queued item, which may run after the caller's list has gone.
  queue.InQueue({UI::QueueEnumType::RewardGet, [paid](UI::UIQueueItem::Done done) { RewardGetDialog::Show(paid, done); }});
  if (!queue.IsProcessing) queue.Trigger();
}

}  // namespace

void OutGameDialog::RegisterType() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<OutGameDialog>("OutGameDialog");
    return true;
  }();
  (void)registered;
}

OutGameDialog* OutGameDialog::Show(std::function<void()> callback) {
  RegisterType();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  UI::UIGroupPtr group = menu ? menu->Overlay({"UI/BlackBg", kTemplate}) : nullptr;
  OutGameDialog* dialog = group ? group->GetScreen<OutGameDialog>() : nullptr;
  if (!dialog) {
    // OnDestroy cannot call back for a dialog that never opened, so it is done here.
    if (callback) callback();
    return nullptr;
  }
  dialog->callback_ = std::move(callback);
  return dialog;
}

// What is really paid: the piece counts are split among heroes by GetAverageHeroPuzzleList, so
// each piece entry carries a hero's ID. ShowList is for display and keeps the pieces as one cell
// per rarity. Both leave out zero amounts.
RewardList OutGameDialog::GrantList(const IdleAmounts& amounts) {
  RewardList list;
  GameModule* game = Game();
  auto spread = [&](HeroRarity rarity, int pieces) {
    if (!game || pieces <= 0) return;
    for (const auto& [hero, count] : game->GetAverageHeroPuzzleList(rarity, pieces)) {
      if (hero && count > 0) list.push_back(std::make_shared<RewardHero>(RewardType::HeroPuzzle, count, hero->ID));
    }
  };
  spread(HeroRarity::Common, amounts.commonPieces);
  spread(HeroRarity::UnCommon, amounts.uncommonPieces);
  if (amounts.gold) list.push_back(std::make_shared<Reward>(RewardType::Gold, amounts.gold));
  if (amounts.exp) list.push_back(std::make_shared<Reward>(RewardType::Exp, amounts.exp));
  return list;
}

RewardList OutGameDialog::ShowList(const IdleAmounts& amounts) {
  RewardList list;
  if (amounts.gold) list.push_back(std::make_shared<Reward>(RewardType::Gold, amounts.gold));
  if (amounts.exp) list.push_back(std::make_shared<Reward>(RewardType::Exp, amounts.exp));
  if (amounts.commonPieces) list.push_back(std::make_shared<Reward>(RewardType::HeroPuzzleRandomC, amounts.commonPieces));
  if (amounts.uncommonPieces) {
    list.push_back(std::make_shared<Reward>(RewardType::HeroPuzzleRandomU, amounts.uncommonPieces));
  }
  return list;
}

// The price depends on how many paid claims are left: 3 reads entry 0, 2 reads entry 1 and 1 reads
// entry 2. Outside 1 to 3 the result is 0, which OnClickDiamond takes as no sale.
int OutGameDialog::DiamondPrice(int left) {
  GameModule* game = Game();
  if (!game || left < 1 || left > 3) return 0;
  return game->OutGameCostDiamond[3 - left];
}

void OutGameDialog::Awake() {
  UI::Binder bind(gameObject(), kTemplate, UI::Binder::Lookup::Path);
  bind.OnClick("Content/BtnClose", [this] { OnClickClose(); });
  bind.OnClick("Content/Buttons/BtnFast", [this] { OnClickFastGet(); });
  bind.OnClick("Content/Buttons/BtnGet", [this] { OnClickGet(); });
  bind.OnClick("Content/Buttons/BtnFree", [this] { OnClickFree(); });
  bind.OnClick("Content/Buttons/BtnStamina", [this] { OnClickStamina(); });
  bind.OnClick("Content/Buttons/BtnDiamond", [this] { OnClickDiamond(); });
  // Redraw and RedrawTime look parts up by these paths, so a path used there belongs in this list
  // too.
  parts_.Bind(bind, {"Content/Details/TxtTime",
                      "Content/Ribbon/TxtTitle",
                      "Content/TxtFastGet",
                      "Content/Details/Gold/TxtRate",
                      "Content/Details/Exp/TxtRate",
                      "Content/Details/TxtFull",
                      "Content/TxtEmpty",
                      "Content/Buttons/BtnFast/Label",
                      "Content/Buttons/BtnGet/Label",
                      "Content/Buttons/BtnFree/Label",
                      "Content/Buttons/BtnStamina/Label",
                      "Content/Buttons/BtnDiamond/Label",
                      "Content/Details",
                      "Content/Buttons/BtnFast",
                      "Content/Buttons/BtnGet",
                      "Content/Buttons/BtnFree",
                      "Content/Buttons/BtnStamina",
                      "Content/Buttons/BtnDiamond",
                      "Content/Buttons/BtnFast/Tip",
                      "Content/Buttons/BtnStamina/Icon",
                      "Content/Rewards"});
  GameModule::EventOnOutGame.Register(EventListener::Bind(this, &OutGameDialog::OnNewDay));
  registered_ = true;
  if (GameModule* game = Game()) {
    // Checked before the first Redraw, so that a start in the future is not used for the units.
    // While idle rewards are locked this does nothing and the block below starts the clock.
    IdleRewards::CheckClock(*game);
    if (!game->UnLockOutGame) {
      // The clock starts with the first look at the dialog.
      game->UnLockOutGame = true;
      game->SetBeginTime();
      game->GameDuration = 0;
      if (Client* client = Client::Ins()) client->Save();
    }
  }
  Redraw();
}

void OutGameDialog::OnDestroy() {
  if (registered_) GameModule::EventOnOutGame.Remove(EventListener::Bind(this, &OutGameDialog::OnNewDay));
  registered_ = false;
  // Taken out first so that it runs once; called from here, it does not matter how the dialog was
  // closed.
  std::function<void()> callback = std::exchange(callback_, nullptr);
  if (callback) callback();
}

void OutGameDialog::OnNewDay(ClientEvent&, const EventArgs&) { Close(); }

void OutGameDialog::Update() {
  // Unscaled time, so the display keeps ticking even when the game's time scale is 0.
  untilTick_ -= Engine::Time::UnscaledDeltaTime();
  if (untilTick_ > 0) return;
  untilTick_ = 1.0f;
  RedrawTime();
  // The cells are rebuilt only when the unit count has moved; the fast view's count is fixed and
  // needs no check.
  if (!fast_) {
    GameModule* game = Game();
    const int units = game ? game->GetMinTimes() : 0;
    if (units != shown_.units) Redraw();
  }
}

void OutGameDialog::RedrawTime() {
  GameModule* game = Game();
  if (!game) return;
  const bool full = game->GetHourTimes() >= game->MaxOutGameTime;
  parts_.SetActive("Content/Details/TxtFull", full);
  parts_.SetActive("Content/Details/TxtTime", !full);
  if (!full) {
    const auto seconds = static_cast<float>(game->GetOutGameTime());
    SetText(parts_, "Content/Details/TxtTime", T("OUTGAME_UI_TIME") + ": " + SUtility::Kit_FormatHMS(seconds));
  }
}

void OutGameDialog::Redraw() {
  GameModule* game = Game();
  if (!game) return;
  const int chapter = NewestChapter();
  // The fast view ignores the clock: its 36 units at chapter 8 give 36 * (54 / 6) = 324 gold.
  shown_ = IdleRewards::Compute(chapter, fast_ ? IdleRewards::kFastUnits : game->GetMinTimes());
  SetText(parts_, "Content/Ribbon/TxtTitle", T(fast_ ? "OUTGAME_UI_FASTGETOUTGAME" : "OUTGAME_UI_GETOUTGAME"));
  SetText(parts_, "Content/TxtFastGet", T(fast_ ? "OUTGAME_UI_GETSIX" : "OUTGAME_UI_OUTGAMELEVEL"));
  parts_.SetActive("Content/Details", !fast_);
  const std::string rate = T("OUTGAME_UI_HOUR", IdleRewards::HourlyRate(chapter));
  SetText(parts_, "Content/Details/Gold/TxtRate", rate);
  SetText(parts_, "Content/Details/Exp/TxtRate", rate);
  SetText(parts_, "Content/Details/TxtFull", T("OUTGAME_UI_FULL"));
  RedrawTime();
  if (Engine::GameObject* cells = parts_.Object("Content/Rewards")) {
    // Counts down so that the remaining indexes stay right even if a child leaves the list at
    // once.
    for (int i = cells->ChildCount() - 1; i >= 0; --i) Engine::GameObject::Destroy(cells->GetChild(i));
    // The piece cells' info buttons list the heroes of the common and the uncommon pool.
    for (const RewardPtr& reward : ShowList(shown_)) {
      RewardItem::SetAmountText(RewardItem::CreateCell(cells, *reward), IdleRewards::CellAmountText(reward->Num));
    }
  }
  // Empty means that all four amounts came to 0, as they do with no units.
  parts_.SetActive("Content/TxtEmpty", ShowList(shown_).empty());
  SetText(parts_, "Content/TxtEmpty", T("OUTGAME_UI_EMPTY"));
  // Buttons: the normal view claims or opens the fast view; the fast view offers the video
  // and one paid claim (stamina first, then diamonds).
  const int paidLeft = game->OUtGameResourceTimes;
  parts_.SetActive("Content/Buttons/BtnFast", !fast_);
  parts_.SetActive("Content/Buttons/BtnGet", !fast_);
  parts_.SetActive("Content/Buttons/BtnFree", fast_);
  // Both paid buttons share one counter, and comparing it with kPaidClaims leaves exactly one of
  // them visible in the fast view.
  parts_.SetActive("Content/Buttons/BtnStamina", fast_ && paidLeft >= kPaidClaims);
  parts_.SetActive("Content/Buttons/BtnDiamond", fast_ && paidLeft < kPaidClaims);
  if (auto* get = parts_.Get<UI::Button>("Content/Buttons/BtnGet")) get->SetInteractable(shown_.units > 0);
  parts_.SetActive("Content/Buttons/BtnFast/Tip", paidLeft > 0);
  SetText(parts_, "Content/Buttons/BtnFast/Label", T("OUTGAME_UI_BTN_FAST"));
  SetText(parts_, "Content/Buttons/BtnGet/Label", T("OUTGAME_UI_BTN_GET"));
  SetText(parts_, "Content/Buttons/BtnFree/Label", T("OUTGAME_UI_BTN_VIDEO", game->OutGameADSTimes));
  SetText(parts_, "Content/Buttons/BtnStamina/Label", T("OUTGAME_UI_BTN_PAID", kStaminaPrice, paidLeft));
  const int price = DiamondPrice(paidLeft);
  // With no claim left the price is 0; the label then shows 30 on a button that is disabled below.
  SetText(parts_, "Content/Buttons/BtnDiamond/Label", T("OUTGAME_UI_BTN_PAID", price ? price : 30, paidLeft));
  parts_.SetActive("Content/Buttons/BtnStamina/Icon", true);
  if (auto* free = parts_.Get<UI::Button>("Content/Buttons/BtnFree")) free->SetInteractable(game->OutGameADSTimes > 0);
  if (auto* diamond = parts_.Get<UI::Button>("Content/Buttons/BtnDiamond")) diamond->SetInteractable(paidLeft > 0);
}

// Callers must already have used up the clock, counter or price, so that the save after granting
// holds both sides of the claim. The same list is paid and shown, which keeps the popup equal to
// what was granted.
void OutGameDialog::Pay(const IdleAmounts& amounts) {
  const RewardList paid = GrantList(amounts);
  for (const RewardPtr& reward : paid) reward->GetReward();
  if (Client* client = Client::Ins()) client->Save();
  PlayerModule::EventOnRefreshTopMenu.Trigger({});
  fast_ = false;
  ShowOnHome(paid);
}

void OutGameDialog::OnClickGet() {
  GameModule* game = Game();
  if (!game || IsClosing()) return;
  IdleRewards::CheckClock(*game);
  const IdleAmounts amounts = IdleRewards::Compute(NewestChapter(), game->GetMinTimes());
  // Returning here leaves the clock alone, so time already gathered towards the first unit is
  // kept.
  if (amounts.units <= 0) return;
  // The clock restarts before anything is paid: a second press finds nothing accrued.
  game->SetBeginTime();
  game->GameDuration = 0;
  Pay(amounts);
}

void OutGameDialog::OnClickFastGet() {
  if (IsClosing()) return;
  fast_ = true;
  Redraw();
}

void OutGameDialog::OnClickFree() {
  GameModule* game = Game();
  if (!game || IsClosing() || game->OutGameADSTimes <= 0) return;
  // The video may outlast the dialog, so the callback holds a handle that gives null once the
  // dialog is gone.
  Engine::Handle<OutGameDialog> self(this);
  Utility::Ads_ShowVideo([self] {
    // The claim belongs to the player; the dialog is touched only while it is still open.
    GameModule* now = Game();
    // Checked again because the count may have changed while the video ran; it is used up here,
    // not at the press.
    if (!now || now->OutGameADSTimes <= 0) return;
    --now->OutGameADSTimes;
    const IdleAmounts amounts = IdleRewards::Compute(NewestChapter(), IdleRewards::kFastUnits);
    if (OutGameDialog* dialog = self.Get(); dialog && !dialog->IsClosing()) {
      dialog->Pay(amounts);
      return;
    }
    // The dialog is gone or closing: the rewards are granted and saved, but no popup is queued and
    // the menu stays where it is.
    const RewardList paid = GrantList(amounts);
    for (const RewardPtr& reward : paid) reward->GetReward();
    if (Client* client = Client::Ins()) client->Save();
  });
}

void OutGameDialog::OnClickStamina() {
  GameModule* game = Game();
  PlayerModule* player = Client::Need<PlayerModule>();
  if (!game || !player || IsClosing()) return;
  if (game->OUtGameResourceTimes < kPaidClaims || player->GetStamina() < kStaminaPrice) return;
  // The counter goes down before the price is taken, so anything ChangeStamina sets off already
  // sees the claim as used; a refusal puts it back.
  --game->OUtGameResourceTimes;
  if (!player->ChangeStamina(-kStaminaPrice)) {
    ++game->OUtGameResourceTimes;
    return;
  }
  Pay(IdleRewards::Compute(NewestChapter(), IdleRewards::kFastUnits));
}

void OutGameDialog::OnClickDiamond() {
  Client* client = Client::Ins();
  GameModule* game = Game();
  if (!game || !client || !client->Bag || IsClosing()) return;
  // Read before the counter goes down, because the price depends on it; after the decrement it
  // would be the next claim's price.
  const int price = DiamondPrice(game->OUtGameResourceTimes);
  BagItemInfo* diamonds = client->Bag->AcquireItemInfo(ItemType::Diamond);
  if (price <= 0 || !diamonds || diamonds->Amount < price) return;
  --game->OUtGameResourceTimes;
  if (!diamonds->ChangeAmount(-price)) {
    ++game->OUtGameResourceTimes;
    return;
  }
  Pay(IdleRewards::Compute(NewestChapter(), IdleRewards::kFastUnits));
}

void OutGameDialog::OnClickClose() {
  // In the fast view this press only goes back to the normal view; the next one closes the dialog.
  if (fast_) {
    fast_ = false;
    Redraw();
    return;
  }
  Close();
}

}  // namespace GameClient
