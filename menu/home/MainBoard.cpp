/*
 * Runs the home page from its place in the menu stack. Show resets the popup queue and covers the
 * stack; OnUIShow then takes the client's home slot, builds the three tabs once, opens the battle
 * tab and ends in one of three ways: nothing more on a first launch, the resume offer when a
 * battle is saved, or the start-up popups after a delay. OnUIResume redraws the page on a return
 * and queues popups again unless a save waits. Tab changes go through SelectTab, which redraws the
 * tabs' contents.
 */
#include "menu/home/MainBoard.h"

#include <algorithm>

#include "battle/dialogs/recover/GameRecoverDialog.h"
#include "battle/page/GameManager.h"
#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "client/ui/rewards/LevelUpDialog.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "client/utility/Utility.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/dialog/UIQueue.h"
#include "framework/ui/tips/CommonTip.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "menu/hero/HeroPopups.h"
#include "menu/hero/HeroView.h"
#include "menu/home/BottomMenu.h"
#include "menu/home/MainView.h"
#include "menu/home/ConfirmDialog.h"
#include "menu/settings/GameOptionDialog.h"
#include "menu/home/BattleStart.h"
#include "menu/home/TopMenu.h"
#include "menu/idle/OutGameDialog.h"
#include "menu/shop/ShopModule.h"
#include "menu/shop/ui/RewardBoxDialogs.h"
#include "menu/shop/ui/ShopView.h"

namespace GameClient {

UI::UIGroupPtr MainBoard::Group;

namespace {

GameModule* Game() {
  return Client::Need<GameModule>();
}

// The first start seeds the tasks' counts; every show plays the banners waiting since a battle.
void TellEntryProviders() {
  if (Client* client = Client::Ins()) client->Services.homeEntries.OnHomeShown();
}

void PlayMenuMusic() {
  UI::AudioManager* audio = UI::AudioManager::Ins();
  GameModule* game = Game();
  // With no game module to ask, the music plays.
  if (!audio || (game && !game->IsOpenMusic)) return;
  audio->PlayMainBGM();
}

}  // namespace

void MainBoard::RegisterTypes() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<MainBoard>("MainBoard");
    UI::RegisterScreenComponent<TopMenu>("TopMenu");
    UI::RegisterScreenComponent<BottomMenu>("BottomMenu");
    UI::RegisterScreenComponent<MainView>("MainView");
    ShopView::RegisterTypes();
    UI::RegisterScreenComponent<HeroView>("HeroView");
    ConfirmDialog::RegisterType();
    GameOptionDialog::RegisterType();
    RewardGetDialog::RegisterType();
    LevelUpDialog::RegisterType();
    OutGameDialog::RegisterType();
    return true;
  }();
  (void)registered;
}

void MainBoard::Show() {
  RegisterTypes();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  if (!menu) return;
  // A new client (a restart, a patch) starts with an idle queue: popups of the old one, and
  // one that was open when it went, must not keep the new home page's queue busy.
  UI::UIQueue& queue = UI::UIQueue::Ins();
  queue.ClearQueue();
  queue.IsProcessing = false;
  // No popup over another page: one covering the home page (the battle) holds the queue until
  // the home page resumes and triggers it again.
  queue.SetHold([] {
    // Captures nothing, as the queue keeps it beyond this call. It holds only when both a home
    // group and a top page exist and that page lacks the group; with either missing the queue may
    // go on.
    auto* stack = UI::UIMod<ModMenu>::Ins();
    const UI::UIGroupPtr home = stack ? stack->HomeGroup() : nullptr;
    const UI::UIPage* top = stack ? stack->TopPage() : nullptr;
    return home && top && std::find(top->Groups.begin(), top->Groups.end(), home) == top->Groups.end();
  });
  Group = menu->Cover({kTemplate}, true);
  if (Group) menu->SetHomeGroup(Group);
}

void MainBoard::Awake() {
  UI::Binder bind(gameObject(), kTemplate, UI::Binder::Lookup::Path);
  bind.Bind(block_, "Block");
  bind.Bind(main_, "Main");
  // The callback holds a bare this, so OnDestroy must remove it by this handle.
  languageHandler_ = Framework::Localization::AddRefreshAllText([this] { RefreshTexts(); });
}

void MainBoard::BindBottomMenu() {
  // The bar's component is added with the rest of the tree's: bound at the first show.
  if (bottom_) return;
  bottom_ = gameObject()->GetComponentInChildren<BottomMenu>(true);
  if (bottom_) {
    // Actions are indexed by tab number in the order of kViews, and TabCount must not exceed their
    // three entries. The check at the top keeps a later show from adding the listeners twice.
    const std::array<std::function<void()>, 3> actions = {[this] { OnClickBtnShop(); }, [this] { OnClickBtnBattle(); },
                                                          [this] { OnClickBtnHero(); }};
    for (int tab = 0; tab < BottomMenu::TabCount; ++tab) {
      if (UI::Button* button = bottom_->Buttons[tab].button) button->onClick.AddListener(actions[tab]);
    }
  }
}

void MainBoard::OnDestroy() {
  if (languageHandler_) Framework::Localization::RemoveRefreshAllText(languageHandler_);
  languageHandler_ = 0;
  LeaveHomeSlot();
  SingleUiBehaviour::OnDestroy();
}

void MainBoard::OnUIClose() {
  LeaveHomeSlot();
  SingleUiBehaviour::OnUIClose();
}

void MainBoard::LeaveHomeSlot() {
  Client* client = Client::Ins();
  // Close and destroy both come here. The slot is emptied only while it still holds this page, so
  // a newer page that has taken it keeps it.
  if (client && client->Services.home == static_cast<HomeService*>(this)) client->Services.home = nullptr;
}

void MainBoard::OnUIShow(const UI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  if (Client* client = Client::Ins()) client->Services.home = this;
  Engine::Handle<MainBoard> self(this);
  if (Engine::GameObject* block = block_) {
    block->SetActive(true);
    Engine::Handle<Engine::GameObject> blockHandle(block);
    if (Utility* utility = Utility::Ins()) {
      utility->Delay([blockHandle] { if (auto* b = blockHandle.Get()) b->SetActive(false); }, kBlockSeconds);
    } else {
      // With no Utility to time it, the block goes at once; otherwise it would keep taking every
      // touch.
      block->SetActive(false);
    }
  }
  TellEntryProviders();
  PlayMenuMusic();
  BindBottomMenu();
  // The tabs are built once and start hidden; SelectTab shows one, and later shows reuse them. The
  // bar is bound before this because RefreshBottomUI and SelectTab below write to it.
  if (!built_) {
    built_ = true;
    for (int tab = 0; tab < 3; ++tab) views_[tab] = UI::Template::Instantiate(kViews[tab], main_);
    for (Engine::GameObject* view : views_) {
      if (view) view->SetActive(false);
    }
  }
  // Each show lights the shop's dot again; the flag is set before RefreshBottomUI reads it.
  if (ShopModule* shop = Client::Need<ShopModule>()) shop->RedPoint = true;
  RefreshBottomUI();
  OnClickBtnBattle();
  GameModule* game = Game();
  if (!game || !game->CheckGuide(1)) return;  // the first launch: the battle tab plays at once
  if (Game::GameManager::SetAsideUnresumable(*game)) UI::CommonTip::Show(Framework::LocalizedUtil::T("UI_BATTLE_NOT_RESUMABLE"));
  // The popups wait for the answer: a decline starts them from OfferResume, and after a resumed
  // battle they come with OnUIResume once SaveGameData is gone.
  if (game->SaveGameData) {
    OfferResume();
    return;
  }
  if (Utility* utility = Utility::Ins()) {
    utility->Delay([self] { if (MainBoard* board = self.Get()) board->RunStartUpPopups(); }, kFirstPopupDelay);
  }
}

void MainBoard::OnUIResume(bool fromCover) {
  SingleUiBehaviour::OnUIResume(fromCover);
  GameModule* game = Game();
  // The menu music starts again only if NoInGame was off; a return with it on leaves the music
  // alone.
  if (game && !game->NoInGame) {
    game->NoInGame = true;
    PlayMenuMusic();
  }
  if (game) game->SetGameDuration();
  TellEntryProviders();
  if (MainView* view = MainView::Ins()) view->RefreshUI();
  RefreshAllCards();
  RefreshBottomUI();
  if (game && !game->SaveGameData) {
    Engine::Handle<MainBoard> self(this);
    if (Utility* utility = Utility::Ins()) {
      utility->Delay([self] { if (MainBoard* board = self.Get()) board->AutoShowDialog(); }, kReturnPopupDelay);
    }
  }
}

void MainBoard::OfferResume() {
  // Resume (the dialog opens the battle page) or decline (it drops the save): the popups follow.
  Engine::Handle<MainBoard> self(this);
  Game::GameRecoverDialog::Show([self](bool resumed) {
    if (MainBoard* board = self.Get(); board && !resumed) board->RunStartUpPopups();
  });
}

void MainBoard::RunStartUpPopups() {
  // Only the start-up path runs CheckHeroUnlock, and it does so before AutoShowDialog reads
  // UnlockHeroList; OnUIResume calls AutoShowDialog alone.
  if (GameModule* game = Game()) game->CheckHeroUnlock();
  AutoShowDialog();
}

void MainBoard::RefreshBottomUI() {
  if (!bottom_) return;
  GameModule* game = Game();
  // A missing module switches its dot off instead of leaving the last state.
  if (Engine::GameObject* dot = bottom_->Buttons[BottomMenu::Hero].ObjRedPoint) {
    dot->SetActive(game && game->IsAnyHeroStateChange());
  }
  if (Engine::GameObject* dot = bottom_->Buttons[BottomMenu::Shop].ObjRedPoint) {
    ShopModule* shop = Client::Need<ShopModule>();
    dot->SetActive(shop && shop->RedPoint);
  }
}

// Views that do not exist yet are skipped, so a language change before the first build can come
// here through RefreshTexts.
void MainBoard::RefreshAllCards() {
  RefreshBattleHero();
  if (HeroView* view = HeroView::Ins()) {
    view->RefreshUnlockHero();
    view->RefreshBattleHero();
  }
  if (Engine::GameObject* shop = views_[BottomMenu::Shop]) {
    if (auto* view = shop->GetComponent<ShopView>()) view->Refresh();
  }
}

void MainBoard::RefreshBattleHero() {
  if (MainView* view = MainView::Ins()) view->RefreshBattleHero();
}

void MainBoard::RefreshTexts() {
  if (bottom_) bottom_->RefreshTexts();
  RefreshAllCards();  // the shop and hero tabs write their texts as they refresh
}

// The tab must be 0 to 2, as it indexes views_ directly. All views are hidden before one is shown,
// so two never overlap, and the battle and hero tabs get OnClickView when they are not the chosen
// one, which on the battle tab closes an open goal tip.
void MainBoard::SelectTab(int tab) {
  for (Engine::GameObject* view : views_) {
    if (view) view->SetActive(false);
  }
  if (bottom_) bottom_->Select(tab);
  if (views_[tab]) views_[tab]->SetActive(true);
  if (tab != BottomMenu::Battle) {
    if (MainView* view = MainView::Ins()) view->OnClickView();
  }
  if (tab != BottomMenu::Hero) {
    if (HeroView* view = HeroView::Ins()) view->OnClickView();
  }
  RefreshAllCards();
}

void MainBoard::OpenShopTab() {
  auto* menu = UI::UIMod<ModMenu>::Ins();
  // The stack returns to the home page first, or the shop tab would change unseen beneath another
  // page.
  if (menu && Group) menu->BackTo(Group, true);
  OnClickBtnShop();
}

void MainBoard::OnClickBtnShop() { SelectTab(BottomMenu::Shop); }
void MainBoard::OnClickBtnBattle() { SelectTab(BottomMenu::Battle); }
void MainBoard::OnClickBtnHero() { SelectTab(BottomMenu::Hero); }

// Before the bar is bound the battle tab counts as selected, so InQueueGuide would lead to the
// hero tab before step 12.
int MainBoard::SelectedTab() const { return bottom_ ? bottom_->Selected() : BottomMenu::Battle; }

}  // namespace GameClient
