/*
 * Runs the reward box screens: buying a box, watching it open, and reading what each box level
 * adds. The purchase dialog pays and draws rewards through BoxRules::Open, then QueueBoxOpening
 * places the opening page in the UI queue, and that page hands its rewards to RewardGetDialog
 * before closing. The level notice and the level browser share one panel, built by BuildLevelPanel
 * and refilled by DrawLevelPanel. Pages that come from the queue carry a completion callback,
 * which is also called when a page cannot open, so that the caller is not left waiting.
 */
#include "menu/shop/ui/RewardBoxDialogs.h"

#include <algorithm>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/dialog/UIQueue.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "menu/shop/BoxRules.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "menu/shop/ui/ShopView.h"
#include "menu/shop/ui/ShopWidgets.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
namespace F = UI::Factory;

// Marks the level in the panel that is the player's own; other levels are written in white.
const Engine::Color kPlayerLevel{255, 235, 4, 255};

template <typename Dialog>
Dialog* Open() {
  // Registration must come before the dialog is opened; repeated calls cost nothing, as it runs
  // only once.
  RegisterRewardBoxDialogs();
  return ShopUi::OpenDialog<Dialog>();
}

Client* C() { return Client::Ins(); }
ShopModule* Shop() { return Client::Need<ShopModule>(); }

// A missing bag and an item the bag has no record of both count as owning 0.
int Owned(ItemType type) {
  BagModule* bag = Client::Need<BagModule>();
  BagItemInfo* item = bag ? bag->AcquireItemInfo(type) : nullptr;
  return item ? item->Amount : 0;
}

// The level page shared by the notice and the browser: "LV.n" and the six increases.
void BuildLevelPanel(Engine::GameObject* content) {
  ShopUi::Label(content, "CurrentLevel", "", 60, 0, 100, 900, 80)->bold = true;
  ShopUi::Label(content, "NoReward", T("UI_BOX_LEVEL_FIRST"), 36, 60, 260, 780, 200)->wrap = true;
  const char* boxes[3] = {"ShopSmall", "ShopMiddle", "ShopBig"};
  for (int row = 0; row < 3; ++row) {
    Engine::GameObject* line = ShopUi::Box(content, "Row" + std::to_string(row), 40, 200 + row * 170, 820, 150, "Atlas/Common/ListItem");
    ShopUi::Picture(line, "ImgBox", std::string("Atlas/Box/") + boxes[row], 10, 5, 140, 140);
    for (int column = 0; column < 2; ++column) {
      // Entries are numbered through the rows, 0 and 1 in the first up to 4 and 5 in the last.
      // DrawLevelPanel uses the same formula for its paths and for the index into the increases,
      // so both must change together.
      Engine::GameObject* entry = ShopUi::Box(line, "Num" + std::to_string(row * 2 + column), 180 + column * 320, 30, 300, 90);
      ShopUi::Picture(entry, "Icon", column == 0 && row == 0 ? "Atlas/RewardIcon/PuzzleRandomC"
                                     : column == 0           ? "Atlas/RewardIcon/PuzzleRandomU"
                                                             : "Atlas/RewardIcon/PuzzleRandomR",
                      0, 5, 80, 80);
      ShopUi::Label(entry, "Txt", "", 44, 90, 0, 210, 90, UI::Text::Anchor::MiddleLeft)->bold = true;
    }
  }
}

// Draws the page at a shown level 1..10; level 1 shows the first-level face instead of numbers.
void DrawLevelPanel(Engine::GameObject* root, int level, const std::string& levelText) {
  auto* current = ShopUi::Find(root, "CurrentLevel")->GetComponent<UI::Text>();
  current->text = levelText;
  ShopModule* shop = Shop();
  // CurrentBoxLevel counts from 0 and shown levels from 1: a stored 3 highlights the page of level
  // 4.
  current->color = shop && level == shop->CurrentBoxLevel + 1 ? kPlayerLevel : Engine::Color{255, 255, 255, 255};
  current->outlineWidth = 3;
  current->outlineColor = ShopUi::kInk;
  const bool first = level <= 1;
  ShopUi::Show(root, "NoReward", first);
  const auto increases = BoxRules::LevelIncreases(level);
  for (int row = 0; row < 3; ++row) {
    ShopUi::Show(root, "Row" + std::to_string(row), !first);
    for (int column = 0; column < 2; ++column) {
      const int i = row * 2 + column;
      const std::string path = "Row" + std::to_string(row) + "/Num" + std::to_string(i);
      // An increase without a value hides its entry, so a box that gains nothing of that kind
      // shows no "+0".
      ShopUi::Show(root, path, increases[i].has_value());
      if (increases[i]) ShopUi::SetText(root, path + "/Txt", "+" + std::to_string(*increases[i]));
    }
  }
}

}  // namespace

void RegisterRewardBoxDialogs() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    ShopUi::RegisterDialog<RewardBoxBuyDialog>("RewardBoxBuyDialog");
    ShopUi::RegisterDialog<RewardBoxDialog>("RewardBoxDialog");
    ShopUi::RegisterDialog<RewardBoxUpDialog>("RewardBoxUpDialog");
    ShopUi::RegisterDialog<RewardBoxIntroDialog>("RewardBoxIntroDialog");
    RewardGetDialog::RegisterType();
    return true;
  }();
  (void)registered;
}

// Puts the opening in the queue instead of showing it directly, so it waits for pages queued
// before it. The type and rewards are captured by value because the entry may run long after the
// caller has returned.
void QueueBoxOpening(RewardBoxType type, const RewardList& granted) {
  UI::UIQueue& queue = UI::UIQueue::Ins();
  queue.InQueue({UI::QueueEnumType::OpenRewardBox,
                 [type, granted](UI::UIQueueItem::Done done) { RewardBoxDialog::Show(type, granted, done); }});
  // A queue already at work is left alone; only an idle one needs starting.
  if (!queue.IsProcessing) queue.Trigger();
}

// ---- purchase ----------------------------------------------------------------------------------

RewardBoxBuyDialog* RewardBoxBuyDialog::Show(int box) {
  RewardBoxBuyDialog* dialog = Open<RewardBoxBuyDialog>();
  if (dialog) {
    // The index is clamped before InitShopBoxUI runs, which uses it to look up the box's terms
    // without testing the result.
    dialog->box_ = std::clamp(box, 0, BoxRules::kBoxes - 1);
    dialog->InitShopBoxUI();
  }
  return dialog;
}

void RewardBoxBuyDialog::Awake() {
  // Leaving through the panel's close action refreshes the shop page first, if there is one.
  Engine::GameObject* content = ShopUi::DialogPanel(gameObject(), 900, 1000, "", [this] {
    if (ShopView* view = ShopView::Ins()) view->Refresh();
    Close();
  });
  ShopUi::Picture(content, "ImgBox", "Atlas/Box/ShopSmall", 300, 100, 300, 300);
  for (int rarity = 0; rarity < 3; ++rarity) {
    Engine::GameObject* entry = ShopUi::Box(content, "Card" + std::to_string(rarity), 60 + rarity * 270, 420, 240, 200, "Atlas/Common/ListItem");
    const char* icon = rarity == 0 ? "Atlas/RewardIcon/PuzzleRandomC" : rarity == 1 ? "Atlas/RewardIcon/PuzzleRandomU" : "Atlas/RewardIcon/PuzzleRandomR";
    // The rarity is captured by value, so each button keeps its own: 0 opens the Common pool's
    // heroes, 1 the UnCommon and 2 the Rare.
    ShopUi::Btn(entry, "BtnDetail", "", F::kButtonBlue, 70, 10, 100, 100, [rarity] {
      HeroCommonCardDialog::Show(rarity == 0 ? RewardType::HeroPuzzleRandomC : rarity == 1 ? RewardType::HeroPuzzleRandomU
                                                                                           : RewardType::HeroPuzzleRandomR);
    }, icon);
    ShopUi::Label(entry, "TxtCardNum", "", 44, 0, 120, 240, 70)->bold = true;
  }
  Engine::GameObject* gold = ShopUi::Box(content, "ObjGold", 300, 640, 300, 90);
  ShopUi::Picture(gold, "Icon", "Atlas/RewardIcon/Gold", 0, 5, 80, 80);
  ShopUi::Label(gold, "TxtGold", "", 44, 90, 0, 210, 90, UI::Text::Anchor::MiddleLeft)->bold = true;
  ShopUi::Btn(content, "ObjBtn", "", F::kButtonBlue, 270, 800, 360, 120, [this] { OnBtnBuyClick(); }, "Atlas/RewardIcon/Diamond");
  // This button lies exactly over the diamond one and calls the same handler. InitShopBoxUI shows
  // one of the two, depending on whether a key is owned.
  ShopUi::Btn(content, "ObjBtnKey1", "", F::kButtonGreen, 270, 800, 360, 120, [this] { OnBtnBuyClick(); }, "Atlas/RewardIcon/KeyBronze");
}

void RewardBoxBuyDialog::InitShopBoxUI() {
  const BoxRules::BoxTerms& terms = *BoxRules::Terms(box_);
  ShopModule* shop = Shop();
  Engine::GameObject* root = gameObject();
  // The level becomes a table index below, so it is held within 0 to kBoxLevels - 1; without a
  // shop the first level's counts are shown.
  const int level = shop ? std::clamp(shop->CurrentBoxLevel, 0, ShopModule::kBoxLevels - 1) : 0;
  ShopUi::SetText(root, "Content/Ribbon/TxtTitle", T(terms.titleKey));
  ShopUi::Find(root, "ImgBox")->GetComponent<UI::Image>()->SetSprite(std::string("Atlas/Box/") + RewardBoxTypeName(terms.type));
  ShopUi::Show(root, "ObjGold", terms.gold > 0);
  ShopUi::SetText(root, "ObjGold/TxtGold", std::to_string(terms.gold));
  const int keys = Owned(terms.key);
  // Owning a single key is enough to swap the diamond button for the key button. With 3 keys its
  // label reads "3/1", owned against needed.
  ShopUi::Show(root, "ObjBtn", keys <= 0);
  ShopUi::Show(root, "ObjBtnKey1", keys > 0);
  ShopUi::SetText(root, "ObjBtn/Label", std::to_string(terms.cost));
  ShopUi::SetText(root, "ObjBtnKey1/Label", std::to_string(keys) + "/1");
  const char* keyIcon = terms.key == ItemType::KeyBronze ? "KeyBronze" : terms.key == ItemType::KeyGold ? "KeyGold" : "KeyMaster";
  ShopUi::Find(root, "ObjBtnKey1/Icon")->GetComponent<UI::Image>()->SetSprite(std::string("Atlas/RewardIcon/") + keyIcon);
  for (int rarity = 0; rarity < 3; ++rarity) {
    const int count = (*terms.table)[level][rarity];
    // The small box lists only Common pieces, the middle box no Rare ones; the big box all.
    const bool hidden = (box_ == 0 && rarity > 0) || (box_ == 1 && rarity == 2);
    ShopUi::Show(root, "Card" + std::to_string(rarity), !hidden);
    ShopUi::SetText(root, "Card" + std::to_string(rarity) + "/TxtCardNum", std::to_string(count));
  }
}

void RewardBoxBuyDialog::OnBtnBuyClick() {
  Client* client = C();
  if (IsClosing() || !client || !client->Shop || !client->Game || !client->Bag) return;
  // Payment and the reward draw happen in this one call, so by the time anything is shown the
  // rewards are settled and the opening page only presents them.
  const BoxRules::Opening opened = BoxRules::Open(*client->Shop, *client->Game, *client->Bag, box_);
  if (opened.paid == BoxRules::Payment::Short) {
    // When the player cannot pay, the purchase dialog stays open beneath the notice and nothing is
    // queued.
    ResourceLackDialog::Show(true, false);
    return;
  }
  Close();
  // The home cards are redrawn because the box may have changed the pieces they show.
  if (HomeService* home = ShopUi::Home()) home->RefreshAllCards();
  QueueBoxOpening(BoxRules::Terms(box_)->type, opened.rewards);
}

// ---- opening -----------------------------------------------------------------------------------

RewardBoxDialog* RewardBoxDialog::Show(RewardBoxType boxType, const RewardList& granted, std::function<void()> ac) {
  GameModule* game = Client::Need<GameModule>();
  // The rewards go to the back of a shared list and the page below takes the front one, so
  // openings left waiting are shown oldest first.
  if (game) game->BoxRewardToShowList.push_back(granted);
  RewardBoxDialog* dialog = Open<RewardBoxDialog>();
  if (!dialog) {
    if (game) game->BoxRewardToShowList.pop_back();  // nobody will show it: it does not wait for the next opening
    // Without a page nothing would ever close and report back, so the callback is made here.
    if (ac) ac();
    return nullptr;
  }
  Engine::Time::SetTimeScale(1.0f);  // a battle may have left the clock paused or sped up
  dialog->UIQueueCallBack = std::move(ac);
  dialog->rewards_.clear();
  if (game && !game->BoxRewardToShowList.empty()) {
    dialog->rewards_ = std::move(game->BoxRewardToShowList.front());
    game->BoxRewardToShowList.erase(game->BoxRewardToShowList.begin());
  }
  // Init comes last: it resets the animation for this box type on the parts that Awake has
  // created.
  dialog->Init(boxType);
  return dialog;
}

void RewardBoxDialog::Awake() {
  Engine::GameObject* content = ShopUi::Box(gameObject(), "Content", 140, 500, 800, 900);
  ShopUi::Picture(content, "Light", "Atlas/RewardIcon/Glow", 100, 100, 600, 600);
  ShopUi::Picture(content, "ImgBox_B", "Atlas/Box/GameWin_B", 150, 150, 500, 500);
  ShopUi::Picture(content, "ImgBox_T", "Atlas/Box/GameWin_T", 150, 150, 500, 500);
  Engine::GameObject* title = ShopUi::Box(content, "ObjTxtTitle", 100, 680, 600, 100, F::kPanelWood);
  UI::Text* name = ShopUi::Label(title, "TxtBoxName", "", 48, 0, 0, 600, 96, UI::Text::Anchor::MiddleCenter, ShopUi::kLight);
  name->bold = true;
  name->outlineWidth = 3;
  name->outlineColor = ShopUi::kInk;
  UI::Button* button = ShopUi::Btn(content, "ObjBtn", T("UI_REWARD_GET_CONTINUE"), F::kButtonGreen, 220, 800, 360, 100,
                                   [this] { OnClickClose(); });
  // The continue button starts fully transparent; Update fades it in once the box has opened.
  button->gameObject()->AddComponent<UI::CanvasGroup>()->alpha = 0;
}

// Puts the page back to the closed box: clock at zero, both flags down, title and button hidden,
// glow showing. The type's name picks the title text and the sprites of the box's lower part (_B)
// and lid (_T).
void RewardBoxDialog::Init(RewardBoxType type) {
  rewardType_ = type;
  elapsed_ = 0;
  opened_ = finished_ = false;
  const std::string name = RewardBoxTypeName(type);
  Engine::GameObject* root = gameObject();
  ShopUi::SetText(root, "TxtBoxName", T("BOX_TITLE_" + name));
  ShopUi::Find(root, "ImgBox_B")->GetComponent<UI::Image>()->SetSprite("Atlas/Box/" + name + "_B");
  ShopUi::Find(root, "ImgBox_T")->GetComponent<UI::Image>()->SetSprite("Atlas/Box/" + name + "_T");
  ShopUi::Show(root, "Content", true);
  ShopUi::Show(root, "ObjTxtTitle", false);
  ShopUi::Show(root, "ObjBtn", false);
  ShopUi::Show(root, "Light", true);
}

void RewardBoxDialog::Update() {
  if (finished_) return;
  // Unscaled time keeps the animation at its own pace whatever the game's time scale is.
  elapsed_ += Engine::Time::UnscaledDeltaTime();
  Engine::GameObject* root = gameObject();
  if (Engine::GameObject* lid = ShopUi::Find(root, "ImgBox_T")) {
    // The lid shakes while closed, then flies up and off as the box bursts open.
    auto* rect = lid->GetComponent<UI::RectTransform>();
    // The lid rises 220 units in 0.3 seconds and then stays there. At 0.15 seconds after opening
    // the lift is 110, which puts its y at 40 instead of 150.
    const float lift = opened_ ? std::min(1.0f, (elapsed_ - kOpenSeconds) / 0.3f) * 220.0f : 0.0f;
    // The shake changes side every 0.05 seconds: at 0.07 the product is cut to 1, which is odd, so
    // the lid sits at x 156; at 0.11 it is 2 and the lid sits at 144.
    const float shake = opened_ ? 0.0f : ((static_cast<int>(elapsed_ * 20) % 2) ? 6.0f : -6.0f);
    rect->anchoredPosition = {150 + shake, 150 - lift};
  }
  // The flag makes this step happen once, so the sound plays a single time. The lid was already
  // placed above for this frame, so it starts to rise on the next one.
  if (!opened_ && elapsed_ >= kOpenSeconds) {
    opened_ = true;
    ShopUi::Show(root, "ObjTxtTitle", true);
    ShopUi::Show(root, "Light", false);
    ShopUi::Show(root, "ObjBtn", true);
    if (UI::AudioManager* audio = UI::AudioManager::Ins()) audio->SfxPlayer->Play(UI::AudioManager::AudioPath_OpenBox);
  }
  if (opened_) {
    if (auto* group = ShopUi::Find(root, "ObjBtn")->GetComponent<UI::CanvasGroup>()) {
      // The fade takes the same 0.3 seconds as the lid's flight, so the button is solid when the
      // lid comes to rest.
      group->alpha = std::min(1.0f, (elapsed_ - kOpenSeconds) / 0.3f);
    }
  }
  // Without a click the page moves on by itself through the same path; the finished flag set there
  // stops further updates.
  if (elapsed_ >= kOpenSeconds + kShowSeconds) OnClickClose();
}

void RewardBoxDialog::OnClickClose() {
  // A click and the automatic continue can both arrive here. The flag lets only the first through,
  // so the reward popup is not shown twice.
  if (finished_ || IsClosing()) return;
  finished_ = true;
  if (rewards_.empty()) {
    Close();  // nothing to show: the page goes and calls back once
    return;
  }
  // The popup takes the opened box's place over the backdrop (two continue buttons would show).
  ShopUi::Show(gameObject(), "Content", false);
  // The page stays open behind the popup and closes from the popup's callback. The handle covers
  // the case that the page has gone by then.
  Engine::Handle<RewardBoxDialog> self(this);
  RewardGetDialog::Show(rewards_, [self] {
    if (RewardBoxDialog* page = self.Get()) page->Close();
  });
}

// ---- level notice and browser ------------------------------------------------------------------

RewardBoxUpDialog* RewardBoxUpDialog::Show(std::function<void()> callBack) {
  RewardBoxUpDialog* dialog = Open<RewardBoxUpDialog>();
  if (!dialog) {
    // The caller is told at once when no dialog opens, as nothing will close later to do it.
    if (callBack) callBack();
    return nullptr;
  }
  dialog->UIQueueCallBack = std::move(callBack);
  ShopModule* shop = Shop();
  const int level = shop ? shop->CurrentBoxLevel + 1 : 1;
  // The panel is drawn for level 2 or higher because level 1 has no increases to list and would
  // show the first-level face. The heading still gives the actual level.
  DrawLevelPanel(dialog->gameObject(), std::max(2, level), "LV." + std::to_string(level));
  return dialog;
}

void RewardBoxUpDialog::Awake() {
  Engine::GameObject* content = ShopUi::DialogPanel(gameObject(), 900, 820, T("UI_BOX_LEVEL_UP"), [this] { Close(); });
  BuildLevelPanel(content);
}

RewardBoxIntroDialog* RewardBoxIntroDialog::Show() {
  RewardBoxIntroDialog* dialog = Open<RewardBoxIntroDialog>();
  if (!dialog) return nullptr;
  ShopModule* shop = Shop();
  // Starting from 0 and pressing right once more than the stored level lands on the player's page:
  // a stored 3 takes four presses and ends at level 4. The presses also draw the panel and set the
  // arrows.
  dialog->level_ = 0;
  const int presses = (shop ? shop->CurrentBoxLevel : 0) + 1;
  for (int i = 0; i < presses; ++i) dialog->OnBtnRightClick();
  // At a stored level of 0, or without a shop, one press has reached level 1; the left press
  // cannot go lower and just draws that page again.
  if (!shop || shop->CurrentBoxLevel == 0) dialog->OnBtnLeftClick();
  return dialog;
}

void RewardBoxIntroDialog::Awake() {
  Engine::GameObject* content = ShopUi::DialogPanel(gameObject(), 900, 820, T("UI_SHOP_BOX_LEVELS"), [this] { Close(); });
  BuildLevelPanel(content);
  ShopUi::Btn(content, "BtnLeft", "", F::kButtonYellow, 120, 100, 90, 80, [this] { OnBtnLeftClick(); }, "Atlas/Home/ArrowLeft");
  ShopUi::Btn(content, "BtnRight", "", F::kButtonYellow, 690, 100, 90, 80, [this] { OnBtnRightClick(); }, "Atlas/Home/ArrowRight");
}

void RewardBoxIntroDialog::OnBtnRightClick() {
  // Levels here count from 1, so the last page is kBoxLevels itself, and pressing on at the end
  // redraws the same page.
  level_ = std::min(level_ + 1, ShopModule::kBoxLevels);
  DrawLevelPanel(gameObject(), level_, "Lv." + std::to_string(level_));
  Draw();
}

void RewardBoxIntroDialog::OnBtnLeftClick() {
  // The lower stop is 1, since 0 is only the starting value that Show uses before its first press.
  level_ = std::max(level_ - 1, 1);
  DrawLevelPanel(gameObject(), level_, "LV." + std::to_string(level_));
  Draw();
}

// Updates the arrows after each page change, so that left is disabled on level 1 and right on the
// last level.
void RewardBoxIntroDialog::Draw() {
  if (auto* left = ShopUi::Find(gameObject(), "BtnLeft")) left->GetComponent<UI::Button>()->SetInteractable(level_ > 1);
  if (auto* right = ShopUi::Find(gameObject(), "BtnRight")) right->GetComponent<UI::Button>()->SetInteractable(level_ < ShopModule::kBoxLevels);
}

}  // namespace GameClient
