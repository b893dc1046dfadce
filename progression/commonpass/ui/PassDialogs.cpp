// The gold pass purchase, the gold reward lists, the claim-all dialog after a purchase and the
// two end-of-pass dialogs; the ways in that route to the end of a pass while it has ended.
#include <algorithm>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "client/utility/Utility.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/dialog/UIQueue.h"
#include "framework/ui/focus/FocusKeyItems.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "framework/ui/tips/CommonTip.h"
#include "platform/analytics/StatEvent.h"
#include "platform/iap/IAPModule.h"
#include "progression/commonpass/ui/PassScreens.h"
#include "progression/commonpass/ui/PassWidgets.h"
#include "progression/task/TaskModule.h"

namespace GameClient {
namespace {

using Framework::LocalizedUtil::T;
using namespace PassUI;
namespace F = UI::Factory;

// Holds the pass's dialogs and the functions that choose between them by the state of the pass.
// Each dialog opens through OverlayDialog, which sees to the caller's callback even when nothing
// opens. Both purchases run through BuyProduct, which grants the goods before it calls back into
// the dialog's code, and the dialogs are reached there through handles because they may be gone by
// then. The list dialogs build on PassRewardListDialog: Fill makes the title and grid, then FitTo
// adds a button if wanted and sizes the panel. RegisterPassScreens ties templates to types before
// any of this can open.
constexpr float kDialogWidth = 940, kDialogHeight = 1300;
// A list dialog's panel ends kListMargin under its last part, and is never shorter than
// kListMinHeight (its title and a row of cells).
constexpr float kListMargin = 40, kListMinHeight = 480;

CommonPassModule* Pass() {
  return Client::Need<CommonPassModule>();
}

// Opens a dialog over a dark background. If there is no menu or no screen comes back, the callback
// runs at once, so a queue waiting for this dialog is not held up.
template <typename Dialog>
Dialog* OverlayDialog(std::function<void()> callback = {}) {
  RegisterPassScreens();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  auto group = menu ? menu->Overlay({"UI/BlackBg", Dialog::kTemplate}) : nullptr;
  Dialog* dialog = group ? group->template GetScreen<Dialog>() : nullptr;
  if (!dialog) {
    if (callback) callback();
    return nullptr;
  }
  // Tested at compile time, because a dialog that is not a queue dialog need not have this member
  // at all.
  if constexpr (std::is_base_of_v<UI::UIQueueDialog, Dialog>) dialog->UIQueueCallBack = std::move(callback);
  return dialog;
}

// Takes the list by value and sorts that copy, so the result of a call can be passed straight in
// and no caller's list is reordered.
RewardList Sorted(RewardList list) {
  CommonPassModule::CommonPassSortList(list);
  return list;
}

// A purchase through the store: `onBought` runs only for a non-empty goods array, after the
// goods were granted (the catalogue's own payload) and the save written.
void BuyProduct(IAPProduct* product, std::function<void()> onBought, std::function<void()> onDone = {}) {
  Client* client = Client::Ins();
  if (!product || !client || !client->IAP) {
    UI::CommonTip::Show(T("UI_COMMON_PASS_NO_PRODUCT"));
    // Needed on this early way out too: the dialogs clear their buying_ flag in it, and without it
    // their buttons would stay dead after the tip.
    if (onDone) onDone();
    return;
  }
  product->Consumable([onBought = std::move(onBought), onDone = std::move(onDone)](
                          const std::optional<Framework::JArray>& goods) {
    // Runs for every answer of the store, bought or not, and before anything is granted.
    if (onDone) onDone();
    // Fetched again, since the answer may come well after the request and the earlier pointer
    // could be stale.
    Client* now = Client::Ins();
    // No goods means no purchase: nothing is granted and `onBought` stays uncalled.
    if (!goods || goods->Count() == 0 || !now || !now->IAP) return;
    // Must come before `onBought`, which already relies on the new state of the pass, for instance
    // to claim the gold rewards with the rest.
    now->IAP->UpdateResults(goods, false);
    PlayerModule::EventOnRefreshTopMenu.Trigger();
    if (now->Task) now->Task->EnablePassTask();
    if (onBought) onBought();
  });
}

// Used only as a figure for the purchase statistics, so a missing game module simply counts as 0.
int CompletedChapters() {
  GameModule* game = Client::Need<GameModule>();
  return game ? game->CompletedChapterCount : 0;
}

}  // namespace

// ---- ways in

void OpenCommonPass(std::function<void()> callback) {
  CommonPassModule* pass = Pass();
  // A missing module counts as a running pass here, and the board copes with that itself.
  if (pass && pass->IsEnded()) {
    OpenCommonPassEnd(std::move(callback));
  } else {
    CommonPassBoard::Show(std::move(callback));
  }
}

// Once the pass has ended, the ordinary purchase dialog is never opened. The offer then comes from
// the end dialog, which joins buying and claiming in one step.
void OpenGoldPassPurchase(std::function<void()> callback) {
  CommonPassModule* pass = Pass();
  if (pass && pass->IsEnded()) {
    OpenCommonPassEnd(std::move(callback));
  } else {
    CommonPassBuyGoldPassDialog::Show(std::move(callback));
  }
}

void OpenCommonPassEnd(std::function<void()> callback) {
  CommonPassModule* pass = Pass();
  // An owner of the gold pass has only rewards left to claim. Anyone else gets the dialog that
  // also offers the purchase, and so does a call without a pass module.
  if (pass && pass->IsGoldPassUnlocked) {
    CommonPassRewardShowDialog::Show(std::move(callback));
  } else {
    CommonPassBeforeBuyRewardDialog::Show(std::move(callback));
  }
}

// ---- countdown of the purchase dialogs

void PassCountdownDialog::Update() {
  const double now = Engine::Time::UnscaledTime();
  // Limits the work to once a second. The text is made by the derived dialog, so until then there
  // is nothing to write to.
  if (now < nextAt_ || !txtTime_) return;
  nextAt_ = now + 1.0;
  CommonPassModule* pass = Pass();
  if (!pass) return;
  const std::int64_t left = pass->EndLeftTime();
  // With 2 seconds left the time is still shown. At 1 the player is sent back.
  if (left < 2) {
    BackToHome();  // no purchase starts in the last two seconds of a pass
    return;
  }
  txtTime_->text = SUtility::Kit_FormatCountdown(left, true);
}

// ---- the gold pass purchase

CommonPassBuyGoldPassDialog* CommonPassBuyGoldPassDialog::Show(std::function<void()> callback) {
  return OverlayDialog<CommonPassBuyGoldPassDialog>(std::move(callback));
}

void CommonPassBuyGoldPassDialog::Awake() {
  Engine::GameObject* content = F::Element("Content", gameObject(), {kDialogWidth, 1120});
  F::AddImage(content, F::kPanel, UI::Image::Type::Sliced);
  Label(content, "TxtUnlock", T("UI_COMMON_PASS_BUY_TITLE"), 54, 0, 40, 760, 80)->bold = true;
  Button(content, "BtnClose", "X", F::kButtonRed, kDialogWidth / 2 - 70, 20, 100, 100, [this] { Close(); })
      ->AddComponent<Framework::FocusCancelItem>();
  Button(content, "BtnTip", "?", F::kButtonBlue, -kDialogWidth / 2 + 70, 20, 100, 100,
         [] { GoldPassInfoDialog::Show(); });
  txtTime_ = Label(content, "TxtTime", "", 36, 0, 130, 800, 60);
  txtTime_->richText = true;
  const char* details[2] = {"UI_COMMON_PASS_TIER_1_DETAIL", "UI_COMMON_PASS_TIER_2_DETAIL"};
  const char* names[2] = {"UI_COMMON_PASS_TIER_1", "UI_COMMON_PASS_TIER_2"};
  for (int tier = 0; tier < 2; ++tier) {
    // The cards start at 220 and 650. Each is 400 high, which leaves a gap of 30 between them and
    // ends the second at 1050, inside the panel's 1120.
    const float y = 220 + tier * 430.0f;
    Engine::GameObject* card = Box(content, tier ? "GoldPass" : "CommonPass", 0, y, 840, 400);
    F::AddImage(card, tier ? "Atlas/Pass/TierGold" : "Atlas/Pass/TierSilver", UI::Image::Type::Simple)
        ->raycastTarget = false;
    Label(card, "TxtPass", T(names[tier]), 44, 0, 24, 760, 70)->bold = true;
    UI::Text* detail = Label(card, "TxtDetail", T(details[tier]), 30, 0, 100, 720, 150);
    detail->wrap = true;
    // The caption stays empty until OnUIShow, as the price comes from the store. The tier caught
    // here is also the index of the product to buy.
    buttons_[tier] = Button(card, tier ? "BtnBuyGoldPass" : "BtnBuyCommonPass", "", F::kButtonGreen, 0, 270, 420,
                            110, [this, tier] { OnBtnBuyClick(tier); });
  }
}

void CommonPassBuyGoldPassDialog::OnUIShow(const UI::UIArgs& args) {
  PassCountdownDialog::OnUIShow(args);
  // A dialog can be shown more than once, and a flag left from an earlier purchase would block
  // both buttons.
  buying_ = false;
  for (int tier = 0; tier < 2; ++tier) {
    IAPModule* iap = Client::Need<IAPModule>();
    // Looked up at every showing. Without a product the button stays in place with a notice as its
    // caption, and a tap on it ends in the tip of BuyProduct.
    product_[tier] = iap ? iap->PassProduct(tier) : nullptr;
    if (auto* label = UI::Binder(buttons_[tier], kTemplate, UI::Binder::Lookup::Path).Get<UI::Text>("Label")) {
      label->text = product_[tier] ? product_[tier]->LocalPrice() : T("UI_COMMON_PASS_NO_PRODUCT");
    }
  }
  // Writes the time without waiting for the next frame. It may also send the player home right
  // away if the pass is about to end.
  Update();
}

void CommonPassBuyGoldPassDialog::OnBtnBuyClick(int tier) {
  // Only one purchase runs at a time, and the tier is used as an array index below, so anything
  // but 0 and 1 is turned away.
  if (buying_ || IsClosing() || tier < 0 || tier > 1) return;
  const char* key = tier ? "level_gold_pass_2_buy_id" : "level_gold_pass_1_buy_id";
  (tier ? StatEvent::Gold_Pass_2_Buy_Click : StatEvent::Gold_Pass_1_Buy_Click).Trigger(key, CompletedChapters());
  // Set before the call, because BuyProduct may run its `onDone` before it returns, as it does for
  // a missing product. Set afterwards, the flag would stay true and lock the buttons.
  buying_ = true;
  // The store may answer after the dialog is destroyed. The handle then gives null, whereas a
  // captured `this` would dangle.
  Engine::Handle<CommonPassBuyGoldPassDialog> self(this);
  BuyProduct(
      product_[tier],
      [self, tier, key] {
        (tier ? StatEvent::Gold_Pass_2_Buy_Finish : StatEvent::Gold_Pass_1_Buy_Finish).Trigger(key, CompletedChapters());
        // Only the follow-up needs the dialog. The goods are granted and the purchase is counted
        // even when it is gone.
        if (CommonPassBuyGoldPassDialog* dialog = self.Get()) dialog->OnGoldPassBuySuccess();
      },
      [self] {
        if (CommonPassBuyGoldPassDialog* dialog = self.Get()) dialog->buying_ = false;
      });
}

void CommonPassBuyGoldPassDialog::OnGoldPassBuySuccess() {
  Close();
  CommonPassModule* pass = Pass();
  // Read after the goods were granted, so gold rewards of levels already reached count. The answer
  // is copied into `next`, which therefore doesn't need this dialog when it runs later.
  const bool waiting = pass && pass->IsCanGetReward();
  auto next = [waiting] {
    if (waiting) {
      CommonPassGetAllRewardDialog::Show();
    } else {
      GoldPassActivatedDialog::Show();
    }
  };
  // During the first-time guide the queue shows the board next: open over it a moment later.
  UI::UIQueue& queue = UI::UIQueue::Ins();
  // Without the utility object there is nothing to delay with, so the next dialog opens at once
  // even during the guide.
  if (queue.IsProcessing && queue.IsContainsType(UI::QueueEnumType::GuideCommonPass) && Utility::Ins()) {
    Utility::Ins()->Delay(next, 0.5f);
  } else {
    next();
  }
}

// ---- lists of rewards

void PassRewardListDialog::Awake() {
  // Only the frame and the close button are built here. What changes between showings hangs under
  // list_, so that Fill can remove it in one go.
  content_ = F::Element("Content", gameObject(), {kDialogWidth, kDialogHeight});
  F::AddImage(content_, F::kPanel, UI::Image::Type::Sliced);
  Button(content_, "BtnClose", "X", F::kButtonRed, kDialogWidth / 2 - 70, 20, 100, 100, [this] { Close(); })
      ->AddComponent<Framework::FocusCancelItem>();
}

// Builds the title and the reward grid and returns the grid's lower edge, measured from the
// panel's top, which is the value FitTo expects.
float PassRewardListDialog::Fill(const std::string& titleKey, const RewardList& rewards, bool poolCells, float top) {
  // A pooled dialog is shown again: what one showing built goes with it.
  if (list_) Engine::GameObject::Destroy(list_);
  // An earlier showing may have shrunk the panel through FitTo. Dialogs that place their parts at
  // fixed heights and never call FitTo depend on the full height being restored here.
  SetHeight(kDialogHeight);
  list_ = F::Stretched("Shown", content_);
  Label(list_, "TxtTitle", T(titleKey), 50, 0, 40, 760, 80)->bold = true;
  Engine::GameObject* cells = Box(list_, "TransReards", 0, top, kDialogWidth - 60, 0);
  const float bottom = RewardGrid(cells, rewards, 0, 5, 0.95f, poolCells);
  // The box was made with no height, as the number of rows is known only once the grid is laid
  // out.
  cells->GetComponent<UI::RectTransform>()->sizeDelta.y = bottom;
  return top + bottom;
}

void PassRewardListDialog::SetHeight(float height) {
  content_->GetComponent<UI::RectTransform>()->sizeDelta.y = std::max(height, kListMinHeight);
}

// Call it after Fill in the same showing: the button hangs under list_ and is destroyed with it
// next time. With a list ending at 600 and no button the panel is 640 high. With a button, that
// starts at 640 and the panel becomes 640 + 110 + 40 = 790. A list ending at 300 would give 340,
// which SetHeight raises to 480.
void PassRewardListDialog::FitTo(float listBottom, const char* buttonKey, std::function<void()> onClick) {
  float bottom = listBottom + kListMargin;
  if (buttonKey) {
    Button(list_, "BtnGet", T(buttonKey), F::kButtonGreen, 0, bottom, 420, 110, std::move(onClick));
    bottom += 110 + kListMargin;
  }
  SetHeight(bottom);
}

GoldPassInfoDialog* GoldPassInfoDialog::Show(std::function<void()> callback) {
  return OverlayDialog<GoldPassInfoDialog>(std::move(callback));
}

void GoldPassInfoDialog::OnUIShow(const UI::UIArgs& args) {
  PassRewardListDialog::OnUIShow(args);
  // Without a pass nothing is filled in and the panel keeps what it had.
  if (CommonPassModule* pass = Pass()) {
    FitTo(Fill("UI_COMMON_PASS_GOLD_REWARDS", Sorted(pass->MergeReward(pass->GetAllUnActiveGoldRewardData()))));
  }
}

// Follows a purchase when no reward is waiting to be claimed. Otherwise
// CommonPassGetAllRewardDialog takes its place.
GoldPassActivatedDialog* GoldPassActivatedDialog::Show() { return OverlayDialog<GoldPassActivatedDialog>(); }

void GoldPassActivatedDialog::OnUIShow(const UI::UIArgs& args) {
  PassRewardListDialog::OnUIShow(args);
  if (CommonPassModule* pass = Pass()) {
    FitTo(Fill("UI_COMMON_PASS_ACTIVATED", Sorted(pass->MergeReward(pass->GetAllUnActiveGoldRewardData()))));
  }
}

CommonPassGetAllRewardDialog* CommonPassGetAllRewardDialog::Show() {
  return OverlayDialog<CommonPassGetAllRewardDialog>();
}

void CommonPassGetAllRewardDialog::OnUIShow(const UI::UIArgs& args) {
  PassRewardListDialog::OnUIShow(args);
  CommonPassModule* pass = Pass();
  // Without a pass the dialog still gets its title and button over an empty grid, and a tap on
  // that button does nothing.
  const float bottom = pass ? Fill("UI_COMMON_PASS_GET_ALL", Sorted(pass->MergeReward(pass->GetAllUnGotRewardData())), true)
                            : Fill("UI_COMMON_PASS_GET_ALL", {});
  FitTo(bottom, "UI_COMMON_PASS_CLAIM_ALL", [this] { OnClickGetReward(); });
}

void CommonPassGetAllRewardDialog::OnClickGetReward() {
  CommonPassModule* pass = Pass();
  if (IsClosing() || !pass) return;
  // Passing false claims what is due and leaves the pass running, unlike the end dialogs, which
  // pass true.
  const RewardList paid = pass->ClaimAll(false);
  // Closed first, so that the list of what was paid does not open on top of this dialog. If
  // nothing was paid, closing is all that happens.
  Close();
  if (!paid.empty()) RewardGetDialog::Show(paid);
}

// ---- the end of a pass

CommonPassRewardShowDialog* CommonPassRewardShowDialog::Show(std::function<void()> callback) {
  return OverlayDialog<CommonPassRewardShowDialog>(std::move(callback));
}

void CommonPassRewardShowDialog::OnUIShow(const UI::UIArgs& args) {
  PassRewardListDialog::OnUIShow(args);
  CommonPassModule* pass = Pass();
  const float bottom = pass ? Fill("UI_COMMON_PASS_END_TITLE", Sorted(pass->MergeReward(pass->GetAllUnGotRewardData())), true)
                            : Fill("UI_COMMON_PASS_END_TITLE", {});
  FitTo(bottom, "UI_COMMON_PASS_CLAIM_ALL", [this] { OnClickGetReward(); });
}

void CommonPassRewardShowDialog::OnClickGetReward() {
  CommonPassModule* pass = Pass();
  // A second tap during the closing must be ignored: the first has already started the next pass,
  // and another call would act on that one.
  if (IsClosing() || !pass) return;
  const RewardList paid = pass->ClaimAll(true);  // and the next pass starts
  Close();
  if (!paid.empty()) RewardGetDialog::Show(paid);
}

CommonPassBeforeBuyRewardDialog* CommonPassBeforeBuyRewardDialog::Show(std::function<void()> callback) {
  return OverlayDialog<CommonPassBeforeBuyRewardDialog>(std::move(callback));
}

void CommonPassBeforeBuyRewardDialog::OnUIShow(const UI::UIArgs& args) {
  PassRewardListDialog::OnUIShow(args);
  buying_ = false;
  IAPModule* iap = Client::Need<IAPModule>();
  // The end of the pass offers only product 0, the first of the two tiers.
  commonPass_ = iap ? iap->PassProduct(0) : nullptr;
  CommonPassModule* pass = Pass();
  if (!pass) return;
  // The returned edge is not used and FitTo is not called, because everything below has a fixed
  // place in the full 1300: the second title at 620, its grid from 690 to 1110, and the buttons
  // from 1150 to 1260.
  Fill("UI_COMMON_PASS_END_TITLE", Sorted(pass->MergeReward(pass->GetAllUnGotCommonRewardData())), true);
  Label(list_, "TxtUnlock", T("UI_COMMON_PASS_END_MORE"), 36, 0, 620, 800, 60);
  Engine::GameObject* more = Box(list_, "TransMoreRewards", 0, 690, kDialogWidth - 60, 420);
  // What the purchase would add, in smaller cells than the list above, 0.8 against 0.95.
  RewardGrid(more, Sorted(pass->MergeReward(pass->GetAllUnActiveGoldRewardData())), 0, 5, 0.8f, true);
  Button(list_, "BtnGet", T("UI_COMMON_PASS_END_TAKE_FREE"), F::kButtonBlue, -220, kDialogHeight - 150, 400, 110,
         [this] { OnClickGetReward(); });
  Button(list_, "BtnMoreGet", commonPass_ ? T("UI_COMMON_PASS_END_BUY", commonPass_->LocalPrice())
                                             : T("UI_COMMON_PASS_NO_PRODUCT"),
         F::kButtonYellow, 220, kDialogHeight - 150, 400, 110, [this] { OnClickBuy(); });
}

void CommonPassBeforeBuyRewardDialog::OnClickGetReward() {
  CommonPassModule* pass = Pass();
  // While a purchase is under way the free claim has to wait. It would end the pass and forfeit
  // the very gold rewards being paid for.
  if (IsClosing() || buying_ || !pass) return;
  const RewardList paid = pass->ClaimAll(true);  // the unbought gold rewards are forfeited
  Close();
  if (!paid.empty()) RewardGetDialog::Show(paid);
}

void CommonPassBeforeBuyRewardDialog::OnClickBuy() {
  if (IsClosing() || buying_) return;
  // Locks both buttons until the store answers, and has to be set before BuyProduct for the case
  // where that answers at once.
  buying_ = true;
  Engine::Handle<CommonPassBeforeBuyRewardDialog> self(this);
  BuyProduct(
      commonPass_,
      [self] {
        // The claim works on the module and not on the dialog, so the rewards are paid even if the
        // dialog has gone in the meantime.
        CommonPassModule* pass = Pass();
        if (!pass) return;
        const RewardList paid = pass->ClaimAll(true);  // now with the gold rewards of reached levels
        if (CommonPassBeforeBuyRewardDialog* dialog = self.Get()) dialog->Close();
        if (!paid.empty()) RewardGetDialog::Show(paid);
      },
      [self] {
        // After a failed or cancelled purchase both buttons work again, so the player can still
        // take the free rewards or try once more.
        if (CommonPassBeforeBuyRewardDialog* dialog = self.Get()) dialog->buying_ = false;
      });
}

// ---- registration

void RegisterPassScreens() {
  // A local static is initialised once, so the first call registers everything and later ones only
  // pass the check. Every Show path can therefore call this without relying on a start-up order.
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    auto add = [](const char* templateName, const char* type, auto make) {
      // The template is a function that builds the screen from code when the stack asks for it.
      // Keeping `type` as a bare pointer works because the macro passes string literals, which
      // live as long as the program.
      UI::UIPrefabs::Register(templateName, [type, make](Engine::GameObject* parent) {
        Engine::GameObject* root = F::Stretched(type, parent);
        make(root);
        return root;
      });
    };
// Registers the component type and its template together, with the type's name also naming the
// root object. A new screen needs its own entry in the list below, or its template will be unknown
// when Show asks for it.
#define PASS_SCREEN(Type)                                                                     \
  UI::RegisterScreenComponent<Type>(#Type);                                                   \
  add(Type::kTemplate, #Type, [](Engine::GameObject* root) { root->AddComponent<Type>(); });
    PASS_SCREEN(CommonPassBoard)
    PASS_SCREEN(CommonPassUnLockLevelDialog)
    PASS_SCREEN(CommonPassBuyGoldPassDialog)
    PASS_SCREEN(GoldPassInfoDialog)
    PASS_SCREEN(GoldPassActivatedDialog)
    PASS_SCREEN(CommonPassGetAllRewardDialog)
    PASS_SCREEN(CommonPassRewardShowDialog)
    PASS_SCREEN(CommonPassBeforeBuyRewardDialog)
#undef PASS_SCREEN
    return true;
  }();
  (void)registered;
}

}  // namespace GameClient
