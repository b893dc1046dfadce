// The season pass board and the confirmation of a bought level.
#include <algorithm>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/rows/RewardBoxData.h"
#include "client/ui/rewards/RewardBoxShowDialog.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "client/ui/rewards/RewardItem.h"
#include "engine/platform/Viewport.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/components/TextFit.h"
#include "framework/ui/focus/FocusKeyItems.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/tips/CommonTip.h"
#include "progression/commonpass/ui/PassScreens.h"
#include "progression/commonpass/ui/PassWidgets.h"

namespace GameClient {
namespace {

using Framework::LocalizedUtil::T;
using namespace PassUI;
namespace F = UI::Factory;

// Builds and drives the season pass board, a header over a scrolling list of level rows with a
// free and a gold reward cell each, and the small dialog that confirms buying one level. Awake
// makes the fixed parts, and each showing rebuilds the rows from the current pass and subscribes
// to the module's refresh event until the board closes. Claims, box openings and level purchases
// go through CommonPassModule, and RefreshPass repaints header and rows when that event fires.
// Update covers what changes without an event: the countdown and the glow of the special box,
// which depends on the scroll position.
constexpr float kWidth = 1080, kRowWidth = 1000, kBarWidth = 560;
// The list runs from kScrollTop down to kScrollFoot above the page's bottom edge, however tall
// the window makes the page.
constexpr float kScrollTop = 560, kScrollFoot = 20, kSpecialHeight = 220;

// Fetched anew on each use instead of being kept in the board. The result can be null, so the
// callers here test it first.
CommonPassModule* Pass() {
  return Client::Need<CommonPassModule>();
}

// Null while there is no client. Callers then fall back to a simpler display or show nothing.
RewardBoxService* Boxes() {
  Client* client = Client::Ins();
  return client ? client->Services.rewardBoxes : nullptr;
}

// Too few diamonds for a level: the shop's shortage dialog (a tip where no shop answers).
bool EnoughDiamondsForALevel() {
  BagModule* bag = Client::Need<BagModule>();
  BagItemInfo* diamonds = bag ? bag->AcquireItemInfo(ItemType::Diamond) : nullptr;
  // A missing bag or diamond entry counts as too few. An amount equal to the cost is enough, so
  // with exactly kLevelCost diamonds the purchase may go on.
  if (diamonds && diamonds->Amount >= CommonPassModule::kLevelCost) return true;
  if (RewardBoxService* boxes = Boxes()) boxes->ShowResourceLack(true, false);
  else UI::CommonTip::Show(T("UI_COMMON_PASS_TIP_NO_DIAMOND"));
  return false;
}

// Back to the home page (the stack's home group), or one step when there is none.
void BackHome() {
  auto* menu = UI::UIMod<ModMenu>::Ins();
  if (!menu) return;
  UI::UIGroupPtr home = menu->HomeGroup();
  // BackTo is used only when the home group is on the stack with something above it. If home is
  // missing, already on top or not on the stack, a single step back is taken instead.
  if (home && home != menu->TopGroup() && menu->Contains(home)) {
    menu->BackTo(home, true);
  } else {
    menu->Back(true);
  }
}

// The cell's claim button shows: reached, on an owned track, unclaimed, its predecessor claimed.
bool Claimable(const CommonPassModule& pass, const CommonPassLevelInfo& info, const CommonPassLevelInfo* previous,
               bool gold) {
  const bool got = gold ? info.IsGoldRewardGet : info.IsCommonRewardGet;
  // Each track is claimed in order and by itself. With level 5 reached and free rewards claimed up
  // to 3, the free reward of 4 is claimable and that of 5 is not, whatever the gold track holds.
  // No predecessor, as on level 1, counts as claimed.
  const bool preGot = !previous || (gold ? previous->IsGoldRewardGet : previous->IsCommonRewardGet);
  return !got && preGot && pass.CurPassLevel >= info.Data->Level && (!gold || pass.IsGoldPassUnlocked);
}

// Builds the parts both tracks have in common, with x as the offset from the row's middle. The
// reward itself is left unset for BuildRows to add, and RefreshRow later decides which of the
// button, the claimed mark and the lock is visible.
PassCell MakeCell(Engine::GameObject* row, const char* name, float x, std::function<void()> onGet,
                  std::function<void()> onTip) {
  PassCell cell;
  cell.root = Box(row, name, x, 10, 420, 190);
  cell.btnGet = Button(cell.root, "BtnGet", T("UI_COMMON_PASS_CLAIM"), F::kButtonGreen, 95, 60, 190, 84,
                       std::move(onGet));
  cell.got = Picture(cell.root, "ObjImgGot", "Atlas/Pass/Got", 95, 40, 120, 120)->gameObject();
  cell.lock = Picture(cell.root, "ObjImgLock", "Atlas/Pass/Lock", 95, 50, 100, 100)->gameObject();
  // The tap area over the reward tells why it cannot be claimed.
  Engine::GameObject* tip = Box(cell.root, "BtnTip", -110, 5, 170, 180);
  cell.tip = tip;
  tip->AddComponent<UI::EmptyGraphic>();
  tip->AddComponent<UI::Button>()->onClick.AddListener(std::move(onTip));
  return cell;
}

}  // namespace

CommonPassBoard* CommonPassBoard::Show(std::function<void()> callback) {
  // The templates must be known before the stack is asked for one. Repeated calls do nothing more,
  // so each way in may call it.
  RegisterPassScreens();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  // Without a menu no board will ever close, so the callback runs at once and whoever waits for it
  // can go on. Otherwise it travels as the screen's argument and OnUIShow takes it out again.
  if (!menu) {
    if (callback) callback();
    return nullptr;
  }
  auto group = menu->Cover({kTemplate}, false, UI::MakeArgs(std::move(callback)));
  return group ? group->GetScreen<CommonPassBoard>() : nullptr;
}

// Makes only what stays the same for every pass. Texts left empty here are filled by RefreshHeader
// and RefreshCountDownTime, and the rows come from BuildRows at each showing.
void CommonPassBoard::Awake() {
  SingleUiBehaviour::Awake();
  Engine::GameObject* root = gameObject();
  F::AddImage(F::Stretched("Background", root), "Atlas/Pass/Background", UI::Image::Type::Simple);
  Engine::GameObject* header = Box(root, "Header", 0, 0, kWidth, 470);
  F::AddImage(header, "Atlas/Pass/Header", UI::Image::Type::Simple)->raycastTarget = false;
  txtTitle_ = Label(header, "TxtTitle", "", 60, 0, 40, 800, 90, UI::Text::Anchor::MiddleCenter, kLight);
  txtTitle_->bold = true;
  txtTitle_->outlineWidth = 4;
  Button(header, "BtnClose", "X", F::kButtonRed, kWidth / 2 - 80, 36, 100, 100, [] { BackHome(); })
      ->AddComponent<Framework::FocusCancelItem>();
  Picture(header, "ImgLevelBadge", "Atlas/Pass/LevelBadge", -400, 150, 170, 170);
  // Placed exactly over the plain badge and made after it, so switching this one object on or off
  // is enough to change the badge.
  goldBadge_ = Picture(header, "ObjBgLevelGold", "Atlas/Pass/LevelBadgeGold", -400, 150, 170, 170)->gameObject();
  txtLevel_ = Label(header, "TxtLevel", "", 64, -400, 185, 170, 100, UI::Text::Anchor::MiddleCenter, kLight);
  txtLevel_->outlineWidth = 4;
  levelFill_ = Bar(header, "TransLevelProgress", 90, 170, kBarWidth, 56, kGold);
  txtLevelProgress_ = Label(header, "TxtLevelProgress", "", 36, 90, 170, kBarWidth, 56,
                            UI::Text::Anchor::MiddleCenter, kInk);
  txtCountDown_ = Label(header, "TxtCountDown", "", 34, 90, 240, 700, 50, UI::Text::Anchor::MiddleCenter, kLight);
  txtCountDown_->outlineWidth = 3;
  btnActive_ = Button(header, "BtnActive", T("UI_COMMON_PASS_BTN_ACTIVE"), F::kButtonYellow, -230, 320, 440, 110,
                      [] { OpenGoldPassPurchase(); });
  btnUnlockLevel_ = Button(header, "BtnUnlockLevel", T("UI_COMMON_PASS_BTN_BUY_LEVEL", CommonPassModule::kLevelCost),
                           F::kButtonBlue, 250, 320, 440, 110, [this] { OnClickUnlockLevel(); });
  // Both captions on one line inside the pills' round ends.
  for (Engine::GameObject* button : {btnActive_, btnUnlockLevel_}) {
    // The caption is looked up as a child of the button, and a button without one is skipped.
    if (auto* caption = UI::Binder(button, kTemplate, UI::Binder::Lookup::Path).Get<UI::Text>("Label")) {
      UI::FitCaptionOnOneLine(*caption, 24, 44);
    }
  }
  Label(root, "TxtPassCommon", T("UI_COMMON_PASS_FREE"), 44, -260, 480, 400, 70, UI::Text::Anchor::MiddleCenter, kInk)
      ->bold = true;
  Label(root, "TxtPassGold", T("UI_COMMON_PASS_GOLD"), 44, 260, 480, 400, 70, UI::Text::Anchor::MiddleCenter,
        Engine::Color::Hex(0xB8860B))->bold = true;
  scroll_ = Scroll(root, "ScrollReward", 0, kScrollTop, kRowWidth + 40, 0);
  auto* list = scroll_->gameObject()->GetComponent<UI::RectTransform>();
  // Anchored to the page's top and bottom but to its middle sideways, so the width stays fixed
  // while the height follows the page. That is why the height passed above is 0. On a page 1920
  // high the view gets 1920 - 560 - 20 = 1340.
  list->SetAnchors({0.5f, 0}, {0.5f, 1});
  list->SetOffsets({-(kRowWidth + 40) / 2, kScrollTop}, {(kRowWidth + 40) / 2, -kScrollFoot});
  // The bottom of the list's view: the special box's glow shows only once the box is scrolled
  // above it.
  transPos_ = Box(root, "TransPos", 0, 0, 10, 0);
  auto* foot = transPos_->GetComponent<UI::RectTransform>();
  // Anchored to the page's bottom edge and raised by the same kScrollFoot as the list, so the
  // marker stays on the list's lower edge at any page height. Change both together.
  foot->SetAnchors({0.5f, 1}, {0.5f, 1});
  foot->anchoredPosition = {0, -kScrollFoot};
  // The special box is the list's last entry, after the rows, once every level is reached.
  special_ = Box(scroll_->content->gameObject(), "ObjSpecialRewardBoxProgress", 0, 0, kRowWidth, kSpecialHeight);
  F::AddImage(special_, "Atlas/Common/ListItem", UI::Image::Type::Sliced)->raycastTarget = false;
  // Made before the box so that it lies behind it.
  specialGlow_ = Picture(special_, "ObjEff", "Atlas/RewardIcon/Glow", -380, 0, 220, 220)->gameObject();
  specialBox_ = Box(special_, "BtnSpecialRewardBox", -380, 20, 180, 180);
  Engine::GameObject* box = specialBox_;
  F::AddImage(box, "Atlas/Box/CommonPassSpecific")->preserveAspect = true;
  box->AddComponent<UI::Button>()->onClick.AddListener([this] { OnClickSpecialRewardBox(); });
  Label(special_, "TxtTitle", T("UI_COMMON_PASS_SPECIAL_TITLE"), 40, 90, 20, 640, 60, UI::Text::Anchor::MiddleLeft)
      ->bold = true;
  specialFill_ = Bar(special_, "TransRewardBoxProgress", 90, 95, 640, 48, kGold);
  txtSpecial_ = Label(special_, "TxtRewardBoxProgress", "", 32, 90, 95, 640, 48);
  Label(special_, "TxtTip", T("UI_COMMON_PASS_SPECIAL_TIP"), 26, 90, 155, 640, 44, UI::Text::Anchor::MiddleLeft);
}

void CommonPassBoard::OnUIShow(const UI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  // Cleared first, so that a showing without a callback cannot run the one left from an earlier
  // showing.
  UIQueueCallBack = nullptr;
  if (!args.empty()) {
    // The pointer form of any_cast gives null for an argument of another type instead of throwing,
    // so such an argument is ignored.
    if (auto* callback = std::any_cast<std::function<void()>>(&args[0])) UIQueueCallBack = *callback;
  }
  InitUI();
  // The flag keeps one subscription per board even if it is shown twice without a close between.
  // It is also what OnUIClose and OnDestroy check before removing the listener.
  if (!listening_) {
    CommonPassModule::EventOnRefreshCommonPass.Register(EventListener::Bind(this, &CommonPassBoard::RefreshPass));
    listening_ = true;
  }
  // Makes the next Update write the countdown at once instead of waiting out the second left from
  // an earlier showing.
  nextCountDownAt_ = 0;
}

void CommonPassBoard::OnUIClose() {
  if (listening_) {
    CommonPassModule::EventOnRefreshCommonPass.Remove(EventListener::Bind(this, &CommonPassBoard::RefreshPass));
    listening_ = false;
  }
  // Taken out of the member before the base class closes the screen and run as the very last step.
  // A callback that opens the board again therefore finds it unsubscribed and its old callback
  // gone, and a second close cannot run it twice.
  std::function<void()> callback = std::exchange(UIQueueCallBack, nullptr);
  SingleUiBehaviour::OnUIClose();
  if (callback) callback();
}

void CommonPassBoard::OnDestroy() {
  // Covers a board destroyed while still subscribed, which would otherwise leave a listener bound
  // to a dead object. With the client already gone the removal is skipped and only the flag is
  // cleared.
  if (listening_ && Client::Ins()) {
    CommonPassModule::EventOnRefreshCommonPass.Remove(EventListener::Bind(this, &CommonPassBoard::RefreshPass));
  }
  listening_ = false;
  SingleUiBehaviour::OnDestroy();
}

void CommonPassBoard::InitUI() {
  // The rows come first because RefreshHeader sizes the list from rowsHeight_, and the scroll
  // position below needs that final size.
  BuildRows();
  RefreshHeader();
  // The first row with something to claim, else the level being earned, in view.
  CommonPassModule* pass = Pass();
  // Below level 3 the list is left where it is, as the rows of interest are near the top.
  if (pass && pass->CurPassLevel >= 3) {
    const int target = pass->IsCanGetReward() ? pass->GetFirstCanGetRewardLevelID() : pass->CurPassLevel;
    const int count = static_cast<int>(rows_.size());
    // The target serves as a row number counted from 1. A value outside the list leaves the
    // position alone.
    if (target >= 1 && target <= count) {
      // The view's height from the last layout pass; before the first, as on a reference screen.
      float view = scroll_->gameObject()->GetComponent<UI::RectTransform>()->WorldRect().h;
      if (view <= 0) view = static_cast<float>(Engine::kReferenceHeight) - kScrollTop - kScrollFoot;
      // How far the content can move inside the view. The floor of 1 avoids dividing by zero, or
      // by a negative number, when all rows fit.
      const float range = std::max(1.0f, scroll_->content->sizeDelta.y - view);
      // Turns the row's top into a fraction of the scroll range. With 20 rows and a view 5 rows
      // high the range is 15 rows, so target 7 gives 6 / 15 = 0.4, and target 18 gives 17 / 15,
      // which is cut to 1, the end of the list.
      scroll_->SetVerticalNormalizedPosition(std::clamp((target - 1) * kRowHeight / range, 0.0f, 1.0f));
    }
  }
}

// Throws away the old rows and makes new ones for the current theme, one per level entry, stacked
// kRowHeight apart. Without a pass the list is left with no rows.
void CommonPassBoard::BuildRows() {
  CommonPassModule* pass = Pass();
  Engine::GameObject* content = scroll_->content->gameObject();
  for (PassRow& row : rows_) Engine::GameObject::Destroy(row.root);
  rows_.clear();
  if (!pass) return;
  float y = 0;
  for (const CommonPassLevelData* data : pass->GetCurThemeLevelData()) {
    PassRow row;
    row.levelId = data->ID;
    // The handlers keep the id and not the row, which is a local copied into rows_ below. The
    // click methods look the level up again, so they act on its state at the time of the tap.
    const int id = data->ID;
    row.root = Box(content, "Level_" + std::to_string(data->Level), 0, y, kRowWidth, kRowHeight);
    F::AddImage(row.root, data->Level % 2 ? "Atlas/Pass/RowOdd" : "Atlas/Pass/RowEven", UI::Image::Type::Simple)
        ->raycastTarget = false;
    row.common = MakeCell(row.root, "RewardCommon", -270, [this, id] { OnClickGet(id, false); },
                          [this, id] { OnClickRewardTip(id, false); });
    row.gold = MakeCell(row.root, "RewardGold", 270, [this, id] { OnClickGet(id, true); },
                        [this, id] { OnClickRewardTip(id, true); });
    row.badge = Picture(row.root, "ImgBGLevel", "Atlas/Pass/LevelBadge", 0, 45, 120, 120);
    row.level = Label(row.root, "TxtLevel", std::to_string(data->Level), 48, 0, 70, 120, 70,
                      UI::Text::Anchor::MiddleCenter, kLight);
    row.level->outlineWidth = 3;
    row.common.reward = RewardCell(row.common.root, *data->CommonReward, 0.95f, false);
    Place(row.common.reward, -110, 8, RewardItem::kWidth * 0.95f, RewardItem::kHeight * 0.95f);
    row.gold.reward = RewardCell(row.gold.root, *data->GoldReward, 0.95f, false);
    Place(row.gold.reward, -110, 8, RewardItem::kWidth * 0.95f, RewardItem::kHeight * 0.95f);
    // The tap areas lie over the reward cells they explain.
    for (PassCell* cell : {&row.common, &row.gold}) cell->tip->SetAsLastSibling();
    row.black = F::Stretched("ObjImgBlack", row.root, 0);
    UI::Image* shade = F::AddImage(row.black, "Atlas/Common/White");
    shade->color = Engine::Color::Hex(0x000000, 90);
    // The shade is made after the cells and covers the whole row. Taps must pass through it, or
    // the tip areas of an unreached row could not explain why its reward is locked.
    shade->raycastTarget = false;
    rows_.push_back(row);
    y += kRowHeight;
  }
  Place(special_, 0, y, kRowWidth, kSpecialHeight);
  // The rows were created after the box, so it has to be moved behind them again at each rebuild.
  special_->SetAsLastSibling();
  // Kept without the special box, so that RefreshHeader can add or drop the box's height when the
  // pass is completed without building the rows again.
  rowsHeight_ = y;
  scroll_->content->sizeDelta.y = y + (pass->IsPassCompleted() ? kSpecialHeight : 0);
  for (PassRow& row : rows_) RefreshRow(row);
}

// Reads the level's state anew and changes only visibility and the badge picture, so it may run as
// often as needed. An id the pass doesn't know leaves the row as it was.
void CommonPassBoard::RefreshRow(PassRow& row) {
  CommonPassModule* pass = Pass();
  CommonPassLevelInfo* info = pass ? pass->GetCommonPassLevelInfo(row.levelId) : nullptr;
  if (!info) return;
  const int level = info->Data->Level;
  const bool reached = pass->CurPassLevel >= level;
  // Found by theme and level number, not by taking one from the id. Level 1 passes null, which
  // Claimable reads as no predecessor to wait for.
  const CommonPassLevelInfo* previous = level > 1 ? pass->GetCommonPassLevelInfo(pass->CurPassTheme, level - 1) : nullptr;
  row.black->SetActive(!reached);
  row.badge->SetSprite(reached ? (pass->IsGoldPassUnlocked ? "Atlas/Pass/LevelBadgeGold" : "Atlas/Pass/LevelBadge")
                               : "Atlas/Pass/LevelBadgeGrey");
  for (bool gold : {false, true}) {
    PassCell& cell = gold ? row.gold : row.common;
    const bool got = gold ? info->IsGoldRewardGet : info->IsCommonRewardGet;
    const bool locked = !reached || (gold && !pass->IsGoldPassUnlocked);
    cell.got->SetActive(got);
    // At most one of the three marks shows. A claimed cell has only the claimed mark, an unclaimed
    // cell on an unreached level or a locked gold track has the lock, and a claimable one has the
    // button. A reached cell still waiting for its predecessor shows none of them.
    cell.lock->SetActive(!got && locked);
    cell.btnGet->SetActive(Claimable(*pass, *info, previous, gold));
  }
}

void CommonPassBoard::RefreshHeader() {
  CommonPassModule* pass = Pass();
  if (!pass) return;
  txtTitle_->text = T("UI_COMMON_PASS_TITLE", T("UI_COMMON_PASS_THEME_" + std::to_string(static_cast<int>(pass->CurPassTheme))));
  const bool completed = pass->IsPassCompleted();
  levelFill_->fillAmount = completed ? 1.0f : std::clamp(pass->GetLevelProgress(), 0.0f, 1.0f);
  txtLevelProgress_->text = completed ? T("UI_MAX") : pass->GetLevelProgressStr();
  // Shows the level being earned, not the last one reached: with CurPassLevel at 4 the badge reads
  // 5. A completed pass has no next level, so the highest is shown instead.
  txtLevel_->text = std::to_string(completed ? pass->GetMaxLevel() : pass->CurPassLevel + 1);
  goldBadge_->SetActive(pass->IsGoldPassUnlocked);
  btnActive_->SetActive(!pass->IsGoldPassUnlocked);
  btnUnlockLevel_->SetActive(pass->CanBuyLevel());
  special_->SetActive(completed);
  // The hidden box must not leave an empty stretch at the end of the list, so its height counts
  // only when it shows.
  scroll_->content->sizeDelta.y = rowsHeight_ + (completed ? kSpecialHeight : 0);
  // The bar stops at full, while the text next to it shows the module's own figures.
  specialFill_->fillAmount = std::min(pass->GetSpecialRewardBoxProgress(), 1.0f);
  txtSpecial_->text = pass->GetSpecialRewardBoxProgressStr();
  RefreshBoxEff();
}

void CommonPassBoard::RefreshBoxEff() {
  CommonPassModule* pass = Pass();
  // World y grows downwards, so a smaller or equal value means the box's centre has come up to or
  // above the lower edge of the list's view.
  const bool inView = specialBox_->GetComponent<UI::RectTransform>()->WorldRect().Center().y <=
                      transPos_->GetComponent<UI::RectTransform>()->WorldRect().y;
  const bool shown = pass && special_->ActiveSelf() && pass->IsSpecialRewardBoxCanOpen() && inView;
  // This runs on every Update, so the object is touched only when the state really changes.
  if (specialGlow_->ActiveSelf() != shown) specialGlow_->SetActive(shown);
}

void CommonPassBoard::RefreshPass(ClientEvent&, const EventArgs&) {
  // The rows are repainted in place, not rebuilt, which keeps the scroll position and the reward
  // cells.
  RefreshHeader();
  for (PassRow& row : rows_) RefreshRow(row);
}

void CommonPassBoard::Update() {
  // Outside the one-second limit below, because scrolling can bring the box into view at any
  // moment.
  RefreshBoxEff();
  const double now = Engine::Time::UnscaledTime();
  if (now < nextCountDownAt_) return;
  nextCountDownAt_ = now + 1.0;
  RefreshCountDownTime();
}

void CommonPassBoard::RefreshCountDownTime() {
  CommonPassModule* pass = Pass();
  if (!pass) return;
  const std::int64_t left = pass->EndLeftTime();
  txtCountDown_->text = T("UI_COMMON_PASS_ENDS_IN", SUtility::Kit_FormatCountdown(left));
  // The pass ends within the second: back home before the day roll-over ends it.
  if (left <= 1) BackHome();
}

void CommonPassBoard::OnClickGet(int levelId, bool gold) {
  CommonPassModule* pass = Pass();
  if (!pass) return;
  CommonPassLevelInfo* info = pass->GetCommonPassLevelInfo(levelId);
  if (!info) return;
  // Null when the reward is not a box. It is looked up before the claim, since the list that comes
  // back no longer tells which reward it was paid for.
  const auto* box = dynamic_cast<const RewardBox*>((gold ? info->Data->GoldReward : info->Data->CommonReward).get());
  const RewardList shown = pass->ClaimLevelReward(levelId, gold);  // refreshes the rows
  // An empty list means nothing was paid, so no dialog opens.
  if (shown.empty()) return;
  Client* client = Client::Ins();
  const RewardBoxData* row = box && client->Game ? client->Game->GetRewardBoxData(box->RewardBoxID) : nullptr;
  // A plain reward, or a box without a data row, goes to the ordinary reward dialog, so the player
  // still sees what was paid.
  if (!row) {
    RewardGetDialog::Show(shown);
  } else if (RewardBoxService* boxes = Boxes()) {
    boxes->OpenRewardBox(row->Type, shown);
  }
}

void CommonPassBoard::OnClickRewardTip(int levelId, bool gold) {
  CommonPassModule* pass = Pass();
  CommonPassLevelInfo* info = pass ? pass->GetCommonPassLevelInfo(levelId) : nullptr;
  if (!info) return;
  const int level = info->Data->Level;
  const CommonPassLevelInfo* previous = level > 1 ? pass->GetCommonPassLevelInfo(pass->CurPassTheme, level - 1) : nullptr;
  const bool got = gold ? info->IsGoldRewardGet : info->IsCommonRewardGet;
  // A box not yet claimable shows what it holds; a claimable one waits for its claim button.
  if (const auto* box = dynamic_cast<const RewardBox*>((gold ? info->Data->GoldReward : info->Data->CommonReward).get());
      box && !got) {
    if (!Claimable(*pass, *info, previous, gold)) RewardBoxShowDialog::Show(box, RewardBoxType::CommonNormal);
    return;
  }
  // The first reason that fits is the one told, so the order matters. An unclaimed gold reward on
  // an unreached level reports the level, even when the gold pass is also missing. If no reason
  // fits, the reward is claimable and the tap does nothing.
  if (got) {
    UI::CommonTip::Show(T("UI_COMMON_PASS_TIP_GET_REWARD_ALREADY"));
  } else if (pass->CurPassLevel < level) {
    UI::CommonTip::Show(T("UI_COMMON_PASS_TIP_UNREACHED_LEVEL"));
  } else if (gold && !pass->IsGoldPassUnlocked) {
    UI::CommonTip::Show(T("UI_COMMON_PASS_TIP_UNLOCK_GOLD_PASS"));
  } else if (previous && !(gold ? previous->IsGoldRewardGet : previous->IsCommonRewardGet)) {
    UI::CommonTip::Show(T("UI_COMMON_PASS_TIP_GET_PRE_LEVEL_REWARD"));
  }
}

void CommonPassBoard::OnClickUnlockLevel() {
  // On a shortage the check itself has already told the player, so nothing else is needed here.
  if (EnoughDiamondsForALevel()) CommonPassUnLockLevelDialog::Show();
}

void CommonPassBoard::OnClickSpecialRewardBox() {
  CommonPassModule* pass = Pass();
  if (!pass) return;
  if (!pass->IsSpecialRewardBoxCanOpen()) {
    specialGlow_->SetActive(false);
    // There is no particular box to describe, so only the type is passed. An open box would have
    // gone on to the payout below.
    RewardBoxShowDialog::Show(nullptr, RewardBoxType::CommonPassSpecific);
    return;
  }
  const RewardList shown = pass->OpenSpecialBox();
  // The pass's chest opens as the golden advanced box.
  if (RewardBoxService* boxes = Boxes(); boxes && !shown.empty()) boxes->OpenRewardBox(RewardBoxType::CommonGoldAdvanced, shown);
}

// ---- one level for diamonds

CommonPassUnLockLevelDialog* CommonPassUnLockLevelDialog::Show() {
  RegisterPassScreens();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  if (!menu) return nullptr;
  auto group = menu->Overlay({"UI/BlackBg", kTemplate});
  return group ? group->GetScreen<CommonPassUnLockLevelDialog>() : nullptr;
}

// The price is a constant, so the whole dialog is built here and needs no refresh when it is
// shown.
void CommonPassUnLockLevelDialog::Awake() {
  Engine::GameObject* content = F::Element("Content", gameObject(), {820, 620});
  F::AddImage(content, F::kPanel, UI::Image::Type::Sliced);
  Label(content, "TxtTitle", T("UI_COMMON_PASS_BUY_LEVEL_TITLE"), 52, 0, 40, 700, 80)->bold = true;
  Label(content, "TxtUnlock", T("UI_COMMON_PASS_BUY_LEVEL_BODY"), 36, 0, 170, 700, 120);
  Picture(content, "ImgDiamond", "Atlas/RewardIcon/Diamond", -60, 310, 90, 90);
  Label(content, "TxtStaminaCount", std::to_string(CommonPassModule::kLevelCost), 48, 40, 310, 120, 90,
        UI::Text::Anchor::MiddleLeft);
  Button(content, "BtnFree", T("UI_COMMON_PASS_BUY"), F::kButtonGreen, 0, 460, 360, 110, [this] { OnClickBuy(); });
  Button(content, "BtnClose", "X", F::kButtonRed, 340, 20, 100, 100, [this] { Close(); })
      ->AddComponent<Framework::FocusCancelItem>();
}

void CommonPassUnLockLevelDialog::OnClickBuy() {
  // A second tap while the dialog is closing must not buy a second level.
  if (IsClosing()) return;
  Close();  // before anything is spent
  CommonPassModule* pass = Pass();
  // Checked again because the amount may have changed since the board opened this dialog. On a
  // shortage the shop's dialog then appears with this one already closing.
  if (!pass || !EnoughDiamondsForALevel()) return;
  pass->BuyOneLevel();
}

}  // namespace GameClient
