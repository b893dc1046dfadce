// MainBoard: the start-up popup queue of the home page (AutoShowDialog), lowest kind first:
// the level-up, the hero unlocks, the feature notices and the guide
// steps, the box level-up.
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "client/ui/rewards/LevelUpDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/template/Template.h"
#include "framework/ui/dialog/UIQueue.h"
#include "menu/hero/HeroPopups.h"
#include "menu/home/BottomMenu.h"
#include "menu/home/HomeGuide.h"
#include "menu/home/MainBoard.h"
#include "menu/home/MainView.h"
#include "menu/home/SystemUnlockDialog.h"
#include "menu/shop/ShopModule.h"
#include "menu/shop/ui/RewardBoxDialogs.h"
#include "progression/begintask/BeginTaskModule.h"
#include "progression/commonpass/CommonPassModule.h"
#include "progression/commonpass/ui/PassScreens.h"
#include "progression/fund/FundModule.h"
#include "progression/task/TaskModule.h"

namespace GameClient {

namespace {

using Type = UI::QueueEnumType;
using Done = UI::UIQueueItem::Done;

void InQueue(Type type, std::function<void(Done)> action) { UI::UIQueue::Ins().InQueue({type, std::move(action)}); }

void InQueueUnlock(Type type) {
  InQueue(type, [type](Done done) { SystemUnlockDialog::Show(type, done); });
}

}  // namespace

// Fills the queue first and starts it last. It runs at start-up and again after returns to the
// home page, so a source must not queue the same news twice: the level-up, hero and box flags are
// cleared here, while the notices and guide steps depend on flags checked in InQueueGuide.
void MainBoard::AutoShowDialog() {
  UI::UIQueue& queue = UI::UIQueue::Ins();
  // The season pass's end is queued by the pass itself when the home page shows.
  if (PlayerModule* player = Client::Need<PlayerModule>(); player && player->IsLevelUp) {
    player->IsLevelUp = false;
    InQueue(Type::LevelUp, [](Done done) { LevelUpDialog::Show(done); });
  }
  if (GameModule* game = Client::Need<GameModule>(); game && !game->UnlockHeroList.empty()) {
    // The lambda keeps its own copy of the list, since the original is emptied on the next line
    // and the dialog opens later.
    std::vector<const HeroData*> heroes = game->UnlockHeroList;
    game->UnlockHeroList.clear();
    InQueue(Type::HeroUnlock, [heroes](Done done) { HeroUnlockDialog::Show(heroes, done); });
  }
  InQueueGuide();
  if (ShopModule* shop = Client::Need<ShopModule>(); shop && shop->BoxIsUp) {
    shop->BoxIsUp = false;
    InQueue(Type::BoxLevelUp, [](Done done) { RewardBoxUpDialog::Show(done); });
  }
  // A queue still busy with an earlier popup is only filled, not started again.
  if (!queue.IsProcessing) queue.Trigger();
}

void MainBoard::InQueueGuide() {
  Client* client = Client::Ins();
  GameModule* game = Client::Need<GameModule>();
  if (!game) return;
  // The queue can outlive the page, so its entries hold a handle; with the page gone the step gets
  // a null target and continues at once.
  Engine::Handle<MainBoard> self(this);
  // The control is looked up when the step's turn comes: the tab it sits on may change first.
  auto guide = [self](int step) {
    return [self, step](Done done) {
      MainBoard* board = self.Get();
      HomeGuide::Run(step, board ? board->GuideTarget(step) : nullptr, done);
    };
  };
  if (TaskModule* tasks = client->Task; tasks && tasks->IsTaskUnlocked && !tasks->IsShowGuideUnlock) {
    InQueueUnlock(Type::UnlockTask);
  }
  if (BeginTaskModule* begin = client->BeginTask) {
    // Notice and guide exclude each other within one pass: while IsShowGuideUnlock is false only
    // the notice is queued, and step 10 follows on a later call, once the flag is true and the
    // step is still open.
    if (begin->IsBeginTaskUnlocked && !begin->IsShowGuideUnlock) InQueueUnlock(Type::UnlockBeginTask);
    if (begin->IsShowGuideUnlock && !game->CheckGuide(10)) InQueue(Type::GuideBeginTask, guide(10));
  }
  if (!game->CheckGuide(11)) InQueue(Type::GuideHero, guide(11));
  if (!game->CheckGuide(12)) {
    // Step 12 points inside the hero tab. On another tab step 11 is reopened, even if it was
    // finished before, and queued as well. When step 11 was still open it is now queued twice;
    // once the first run is finished, the second continues at once.
    if (SelectedTab() != BottomMenu::Hero) {
      // Lead the player to the hero tab first.
      game->ResetGuide(11);
      InQueue(Type::GuideHero, guide(11));
    }
    InQueue(Type::GuideBattleHero, guide(12));
  }
  if (FundModule* fund = client->Fund; fund && fund->IsFundUnlocked && !fund->IsShowGuideUnlock) {
    InQueueUnlock(Type::UnlockFund);
  }
  if (game->IsAfkUnlocked && !game->IsAfkShowGuideUnlock) InQueueUnlock(Type::UnlockAfk);
  if (game->IsAfkShowGuideUnlock && !game->CheckGuide(9)) InQueue(Type::GuideAfk, guide(9));
  if (CommonPassModule* pass = client->CommonPass; pass && pass->IsPassUnlocked) {
    if (!pass->IsShowGuideDetail) {
      // Each pass popup sets its flag when its turn comes, not when it is queued, so one dropped
      // by ClearQueue is offered again. The client is looked up anew because the lambda runs
      // later.
      InQueue(Type::GuideCommonPassDetail, [](Done done) {
        if (Client* c = Client::Ins(); c && c->CommonPass) c->CommonPass->IsShowGuideDetail = true;
        GoldPassInfoDialog::Show(done);
      });
    }
    if (!pass->IsShowGuideGoldPass) {
      InQueue(Type::GuideCommonGoldPass, [](Done done) {
        if (Client* c = Client::Ins(); c && c->CommonPass) c->CommonPass->IsShowGuideGoldPass = true;
        CommonPassBuyGoldPassDialog::Show(done);
      });
    }
    if (!pass->IsShowGuidePass) {
      InQueue(Type::GuideCommonPass, [](Done done) {
        if (Client* c = Client::Ins(); c && c->CommonPass) c->CommonPass->IsShowGuidePass = true;
        CommonPassBoard::Show(done);
      });
    }
  }
  if (game->IsGrowPackUnlocked && !game->IsGrowPackShowGuideUnlock) InQueueUnlock(Type::UnlockGrowPack);
}

Engine::GameObject* MainBoard::GuideTarget(int step) const {
  switch (step) {
    case 9:
      // The battle view is null until the page's first show has built the tabs.
      return views_[BottomMenu::Battle] ? UI::Binder(views_[BottomMenu::Battle], kViews[BottomMenu::Battle])
                                              .Get<Engine::GameObject>("BtnOutGame")
                                        : nullptr;
    case 10:
      return MainView::Ins() ? MainView::Ins()->Side().Button("BtnBeginTask") : nullptr;
    case 11:
      return bottom_ ? bottom_->Buttons[BottomMenu::Hero].root : nullptr;
    case 12: {
      Engine::GameObject* heroes = views_[BottomMenu::Hero];
      if (!heroes) return nullptr;
      UI::Binder parts(heroes, kViews[BottomMenu::Hero], UI::Binder::Lookup::Path);
      for (const char* name : {"RTHeroDetails", "BattleHeroes", "BattleHero"}) {
        if (Engine::GameObject* found = parts.FindChild(name)) return found;  // the first the page has
      }
      // None of the named parts exists: the whole tab is the target, so step 12 still has
      // something to frame.
      return heroes;
    }
    default:
      return nullptr;
  }
}

}  // namespace GameClient
