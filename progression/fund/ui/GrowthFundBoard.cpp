/*
 * Builds the growth fund page in code and keeps it in step with the fund module, which holds the
 * claims and ownership. Show registers the template and opens the page, Awake builds the fixed
 * parts, and OnUIShow looks up the products, starts listening and builds the rows. Claims go to
 * the fund module and purchases to the product and the purchase module. The fund's refresh event
 * then updates the tags and the existing rows in place, while RefreshUI rebuilds the rows from
 * scratch.
 */
#include "progression/fund/ui/GrowthFundBoard.h"

#include <algorithm>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/PlayerModule.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "client/ui/rewards/RewardItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/focus/FocusKeyItems.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "framework/ui/tips/CommonTip.h"
#include "platform/analytics/StatEvent.h"
#include "platform/iap/IAPModule.h"
#include "progression/commonpass/ui/PassWidgets.h"
#include "progression/fund/FundModule.h"

namespace GameClient {
namespace {

using Framework::LocalizedUtil::T;
using namespace PassUI;
namespace F = UI::Factory;

constexpr float kWidth = 1080, kRowWidth = 1000;
// Index 0 is track 1. The same offsets place the captions above the list and the cells inside each
// row, so one change moves both.
constexpr float kTrackX[3] = {-170, 95, 360};

FundModule* Fund() {
  return Client::Need<FundModule>();
}

}  // namespace

// Registration comes first because Cover is given the template by name. The result is null when
// there is no menu or Cover yields no group.
GrowthFundBoard* GrowthFundBoard::Show() {
  Register();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  if (!menu) return nullptr;
  auto group = menu->Cover({kTemplate});
  return group ? group->GetScreen<GrowthFundBoard>() : nullptr;
}

// The initializer of the static local runs once per process, so calling this from every Show
// registers the template a single time.
void GrowthFundBoard::Register() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<GrowthFundBoard>("GrowthFundBoard");
    UI::UIPrefabs::Register(kTemplate, [](Engine::GameObject* parent) {
      Engine::GameObject* root = F::Stretched("GrowthFundBoard", parent);
      root->AddComponent<GrowthFundBoard>();
      return root;
    });
    return true;
  }();
  (void)registered;
}

// Builds what does not depend on the fund's state. The title and the two price labels start empty
// and are filled on show; the rows are created there too.
void GrowthFundBoard::Awake() {
  SingleUiBehaviour::Awake();
  Engine::GameObject* root = gameObject();
  F::AddImage(F::Stretched("Background", root), "Atlas/Fund/Background");
  Engine::GameObject* header = Box(root, "Header", 0, 0, kWidth, 520);
  F::AddImage(header, "Atlas/Fund/Header")->raycastTarget = false;
  Label(header, "TxtName", T("UI_FUND_TITLE"), 60, 0, 40, 800, 90, UI::Text::Anchor::MiddleCenter, kLight)->outlineWidth = 4;
  Button(header, "BtnClose", "X", F::kButtonRed, kWidth / 2 - 80, 36, 100, 100, [] {
    if (auto* menu = UI::UIMod<ModMenu>::Ins()) menu->Back(true);
  })->AddComponent<Framework::FocusCancelItem>();
  Picture(header, "ImgDiamond", "Atlas/RewardIcon/Diamond", -300, 140, 110, 110);
  txtTitle_ = Label(header, "TxtTitle", "", 44, 60, 140, 560, 110, UI::Text::Anchor::MiddleLeft, kLight);
  txtTitle_->outlineWidth = 3;
  const char* names[2] = {"UI_FUND_SMALL", "UI_FUND_FULL"};
  for (int i = 0; i < 2; ++i) {
    const float x = i ? 250 : -250;
    Label(header, i ? "TxtFull" : "TxtSmall", T(names[i]), 38, x, 270, 440, 60, UI::Text::Anchor::MiddleCenter, kLight)
        ->outlineWidth = 3;
    // The buy button and the owned label below take the same place and size; RefreshTags shows
    // exactly one of them for each fund.
    buy_[i] = Button(header, i ? "BtnBuyFund" : "BtnBuyFundSmall", "", F::kButtonYellow, x, 350, 400, 110,
                     [this, i] { OnClickBuyFund(i); });
    owned_[i] = Label(header, i ? "ObjOwnedFund" : "ObjOwnedFundSmall", T("UI_FUND_OWNED"), 40, x, 350, 400, 110,
                      UI::Text::Anchor::MiddleCenter, kGold)->gameObject();
  }
  const char* tracks[3] = {"UI_FUND_TRACK_FREE", "UI_FUND_TRACK_SMALL", "UI_FUND_TRACK_FULL"};
  for (int t = 0; t < 3; ++t) {
    Label(root, "TxtTrack" + std::to_string(t + 1), T(tracks[t]), 34, kTrackX[t], 530, 280, 60)->bold = true;
  }
  scroll_ = Scroll(root, "SRRewardsContent", 0, 600, kRowWidth + 40, 1120);
  btnGet_ = Button(root, "ObjBtnGet", T("UI_FUND_CLAIM_ALL"), F::kButtonGreen, 0, 1760, 460, 120,
                   [this] { OnClickGetAll(); });
  // A grey twin in the place of btnGet_ with an empty click handler. RefreshTags swaps the two
  // according to CanGet.
  btnGetGrey_ = Button(root, "ObjBtnGetGrey", T("UI_FUND_CLAIM_ALL"), F::kButtonGreen, 0, 1760, 460, 120, {});
  btnGetGrey_->GetComponent<UI::Image>()->SetGrey(true);
}

void GrowthFundBoard::OnUIShow(const UI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  // Reopening the page clears the flag, so a purchase whose callback never ran cannot keep both
  // buy buttons blocked.
  buying_ = false;
  for (int i = 0; i < 2; ++i) {
    IAPModule* iap = Client::Need<IAPModule>();
    // Index 0 is the small fund and 1 the full fund. A null product is kept as it is: the label
    // then shows the "no product" text and a click shows a tip.
    products_[i] = iap ? FundModule::FundProduct(*iap, i == 0) : nullptr;
    if (auto* label = UI::Binder(buy_[i], kTemplate, UI::Binder::Lookup::Path).Get<UI::Text>("Label")) {
      label->text = products_[i] ? products_[i]->LocalPrice() : T("UI_COMMON_PASS_NO_PRODUCT");
    }
  }
  // The flag pairs each Register with one Remove, even if the page is shown again without a close
  // in between.
  if (!listening_) {
    FundModule::EventOnRefreshFund.Register(EventListener::Bind(this, &GrowthFundBoard::OnFundChanged));
    listening_ = true;
  }
  RefreshUI();
  // The first row with something to claim in view.
  if (FundModule* fund = Fund(); fund && fund->GetFirstLevelIndex() > 0) {
    // The scrollable distance is the content height less the 1120 high view, held to at least 1 so
    // the division stays valid for short lists. With 30 rows it is 6600 - 1120 = 5480, and first
    // index 10 gives 2200 / 5480, about 0.40.
    const float range = std::max(1.0f, static_cast<float>(rows_.size()) * kRowHeight - 1120);
    scroll_->SetVerticalNormalizedPosition(std::clamp(fund->GetFirstLevelIndex() * kRowHeight / range, 0.0f, 1.0f));
  }
}

void GrowthFundBoard::OnUIClose() {
  if (listening_) {
    FundModule::EventOnRefreshFund.Remove(EventListener::Bind(this, &GrowthFundBoard::OnFundChanged));
    listening_ = false;
  }
  SingleUiBehaviour::OnUIClose();
}

// Covers a board destroyed while still listening. After a normal close the flag is already false
// and nothing is removed a second time.
void GrowthFundBoard::OnDestroy() {
  if (listening_ && Client::Ins()) {
    FundModule::EventOnRefreshFund.Remove(EventListener::Bind(this, &GrowthFundBoard::OnFundChanged));
  }
  listening_ = false;
  SingleUiBehaviour::OnDestroy();
}

// Updates the widgets in place instead of rebuilding the rows, so a claim button is not destroyed
// when its own click leads here.
void GrowthFundBoard::OnFundChanged(ClientEvent&, const EventArgs&) {
  RefreshTags();
  for (FundRowView& row : rows_) RefreshRow(row);
}

void GrowthFundBoard::RefreshUI() {
  FundModule* fund = Fund();
  if (!fund) return;
  txtTitle_->text = T("UI_FUND_DIAMONDS", fund->GetDiamondRewardNum());
  CreateRewardItemUI();
  RefreshTags();
}

void GrowthFundBoard::RefreshTags() {
  FundModule* fund = Fund();
  if (!fund) return;
  const bool owned[2] = {fund->UnLockFundSmall, fund->UnLockFund};
  for (int i = 0; i < 2; ++i) {
    buy_[i]->SetActive(!owned[i]);
    owned_[i]->SetActive(owned[i]);
  }
  const bool can = fund->CanGet();
  btnGet_->SetActive(can);
  btnGetGrey_->SetActive(!can);
}

// The views hold plain pointers to scene objects, so the old roots are destroyed before the list
// that names them is cleared.
void GrowthFundBoard::CreateRewardItemUI() {
  FundModule* fund = Fund();
  for (FundRowView& row : rows_) Engine::GameObject::Destroy(row.root);
  rows_.clear();
  if (!fund) return;
  Engine::GameObject* content = scroll_->content->gameObject();
  // Running top of the next row, which ends as the content height: three rows sit at 0, 220 and
  // 440 and give a height of 660.
  float y = 0;
  for (const auto& [id, info] : fund->AllRewardDataInfo) {
    FundRowView row;
    row.id = id;
    // The click handler keeps the row's id rather than a pointer to its info, so Claim looks the
    // row up again at the time of the click.
    const int rowId = id;
    row.root = Box(content, "Fund_" + std::to_string(id), 0, y, kRowWidth, kRowHeight);
    F::AddImage(row.root, "Atlas/Fund/Row")->raycastTarget = false;
    row.progress = Bar(row.root, "ImgProgress", -430, 20, 24, kRowHeight - 40, kGold);
    row.progress->fillMethod = UI::Image::FillMethod::Vertical;
    Picture(row.root, "ImgLevel", "Atlas/Fund/LevelBadge", -370, 50, 120, 120);
    Label(row.root, "TxtLevel", std::to_string(info->Data->Level), 44, -370, 80, 120, 60,
          UI::Text::Anchor::MiddleCenter, kLight)->outlineWidth = 3;
    for (int t = 0; t < 3; ++t) {
      const int track = t + 1;
      Engine::GameObject* step = Box(row.root, "FundStepItem" + std::to_string(track), kTrackX[t], 10, 260, 200);
      // The cell's scale and the factor on its placed size are both 0.75 and must change together.
      Place(RewardCell(step, *info->RewardOf(track), 0.75f, false), -75, 20, RewardItem::kWidth * 0.75f,
            RewardItem::kHeight * 0.75f);
      row.btn[t] = Button(step, "ObjBtn", T("UI_COMMON_PASS_CLAIM"), F::kButtonGreen, 55, 60, 150, 80,
                          [this, rowId, track] { OnClickGet(rowId, track); }, 32);
      row.got[t] = Picture(step, "ObjGet", "Atlas/Pass/Got", 55, 45, 110, 110)->gameObject();
      row.lock[t] = Picture(step, "ObjLock", "Atlas/Pass/Lock", 55, 50, 90, 90)->gameObject();
    }
    row.mask = F::Stretched("ObjMask", row.root, 0);
    UI::Image* shade = F::AddImage(row.mask, "Atlas/Common/White");
    shade->color = Engine::Color::Hex(0x000000, 90);
    shade->raycastTarget = false;
    rows_.push_back(row);
    y += kRowHeight;
  }
  scroll_->content->sizeDelta.y = y;
  for (FundRowView& row : rows_) RefreshRow(row);
}

// The info is looked up by id on each refresh; when the id is no longer found the widgets stay as
// they were.
void GrowthFundBoard::RefreshRow(FundRowView& row) {
  FundModule* fund = Fund();
  FundInfo* info = fund ? fund->GetLevelInfo(row.id) : nullptr;
  if (!info) return;
  const bool reached = fund->IsReached(*info);
  for (int t = 0; t < 3; ++t) {
    const int track = t + 1;
    const bool owned = fund->IsOwned(track);
    // At most one of the three shows. A track not owned shows the lock, an owned and claimed one
    // the mark, and an owned, reached and unclaimed one the button. An owned track of a row not
    // yet reached shows none of them.
    row.btn[t]->SetActive(fund->CanClaim(*info, track));
    row.got[t]->SetActive(owned && info->IsGet(track));
    row.lock[t]->SetActive(!owned);
  }
  const int last = fund->GetMaxLevel(false);
  // Rows below `last` are full, the row at `last` is filled to 0.6 once reached, and the others
  // are empty. With `last` at 10, levels 5, 10 and 15 give 1.0, 0.6 and 0.0.
  row.progress->fillAmount = info->Data->Level < last ? 1.0f : info->Data->Level == last && reached ? 0.6f : 0.0f;
  row.mask->SetActive(!reached);
}

// Nothing is redrawn directly here; the rows follow through the fund's refresh event. A refused
// claim ends without a popup or a top menu refresh.
void GrowthFundBoard::OnClickGet(int id, int track) {
  FundModule* fund = Fund();
  if (!fund) return;
  RewardPtr paid = fund->Claim(id, track);  // checked again: a stale button grants nothing
  if (!paid) return;
  RewardGetDialog::Show({paid});
  PlayerModule::EventOnRefreshTopMenu.Trigger();
}

void GrowthFundBoard::OnClickGetAll() {
  FundModule* fund = Fund();
  // Tested again at the click, since the button's visibility dates from the last refresh.
  if (!fund || !fund->CanGet()) return;
  const RewardList summary = fund->GetAllReward();
  if (!summary.empty()) RewardGetDialog::Show(summary);
  PlayerModule::EventOnRefreshTopMenu.Trigger();
}

void GrowthFundBoard::OnClickBuyFund(int i) {
  // One flag serves both funds, so neither can be bought while a purchase of the other is pending.
  // The range test guards the index into products_.
  if (buying_ || i < 0 || i > 1) return;
  (i == 0 ? StatEvent::Growth_Small_Fund_Click : StatEvent::Growth_Fund_Click).Trigger();
  IAPProduct* product = products_[static_cast<std::size_t>(i)];
  if (!product) {
    UI::CommonTip::Show(T("UI_COMMON_PASS_NO_PRODUCT"));
    return;
  }
  // Set before the purchase starts: if the callback ran at once, setting it afterwards would leave
  // the buttons blocked.
  buying_ = true;
  // The purchase can finish after the page is gone. The handle then yields null and only the
  // page's own updates are skipped; the goods are still granted.
  Engine::Handle<GrowthFundBoard> self(this);
  product->Consumable([self, i](const std::optional<Framework::JArray>& goods) {
    // Cleared before the result is examined, so a failed or empty purchase also lets the player
    // try again.
    if (GrowthFundBoard* board = self.Get()) board->buying_ = false;
    Client* client = Client::Ins();
    if (!goods || goods->Count() == 0 || !client || !client->IAP) return;
    (i == 0 ? StatEvent::Growth_Small_Fund_Finish : StatEvent::Growth_Fund_Finish).Trigger();
    client->IAP->UpdateResults(goods, false);  // goods 7000 / 7001 open the track; saved
    // The handle is resolved again because handling the goods may have closed the page.
    if (GrowthFundBoard* board = self.Get()) board->RefreshUI();
    PlayerModule::EventOnRefreshTopMenu.Trigger();
  });
}

}  // namespace GameClient
