/*
 * Moves the player from the home page into the battle page, either by paying for a chapter, by
 * picking up a saved battle or by a free first run. The three entries prepare GameModule's shared
 * state and then hand over to one private opener, which covers the menu with the battle page.
 * State is written before the page opens, so the battle finds the chapter and start time already
 * in place. A false or a result other than Started tells the caller that no battle was opened.
 */
#include "menu/home/BattleStart.h"

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/Log.h"
#include "client/core/SUtility.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/tips/CommonTip.h"
#include "menu/shop/ui/ShopDialogs.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;

constexpr const char* kTooFewHeroesKey = "UI_MAIN_BATTLE_BTN_START_TIP";
constexpr const char* kNoStaminaKey = "UI_MAIN_BATTLE_NO_STAMINA";

}  // namespace

bool BattleStart::Open() {
  auto* menu = UI::UIMod<ModMenu>::Ins();
  // Find is asked first, so an unregistered page is logged here and never reaches Cover.
  if (!menu || !UI::UIPrefabs::Find(kBattleScreen)) {
    Engine::Log::Error("[主页]no battle page '", kBattleScreen, "' is registered");
    return false;
  }
  return menu->Cover({kBattleScreen}) != nullptr;
}

BattleStart::Result BattleStart::Start(int chapter) {
  Client* client = Client::Ins();
  GameModule* game = Client::Need<GameModule>();
  PlayerModule* player = Client::Need<PlayerModule>();
  // The page's registration is checked here as well as in Open, so that a missing page is noticed
  // before any stamina is taken.
  if (!game || !player || !game->GetChapterData(chapter) || !UI::UIPrefabs::Find(kBattleScreen)) {
    Engine::Log::Error("[主页]chapter ", chapter, " cannot start now");
    return Result::NotReady;
  }
  game->NoInGame = false;
  Engine::Log::Info("开始游戏");
  if (static_cast<int>(game->BattleHeroData.size()) < kBattleHeroes) {
    UI::CommonTip::Show(T(kTooFewHeroesKey));
    return Result::TooFewHeroes;
  }
  // The balance is compared first and ChangeStamina runs only if it covers the cost: with a cost
  // of 5 and 4 points left, the call is skipped. A refusal by ChangeStamina itself ends the same
  // way.
  if (player->GetStamina() < game->StaminaCost || !player->ChangeStamina(-game->StaminaCost)) {
    UI::CommonTip::Show(T(kNoStaminaKey, game->StaminaCost));
    StaminaShopDialog::Show();
    return Result::NoStamina;
  }
  game->CurSelectChapterID = chapter;
  // Only the chapter right after the completed ones counts as a challenge: with 3 completed,
  // chapter 4 adds one and a replay of chapter 2 adds none.
  if (chapter == game->CompletedChapterCount + 1) ++game->CurrentLevelNumberOfChallenges;
  game->OnHitHeroBattle(1, "");
  game->StartPlayGameTime = SUtility::Stamp_NowDateTime();
  // The save is asked for after the charge, the chapter and the start time are set, so it covers
  // all three.
  client->Save();
  Engine::Log::Info("[主页]opening the battle of chapter ", chapter);
  if (!Open()) return Result::NotReady;
  if (AnalyticsService* analytics = client->Services.analytics) analytics->Event("Level_Start");
  PlayerModule::EventOnRefreshTopMenu.Trigger({});
  return Result::Started;
}

bool BattleStart::Resume() {
  GameModule* game = Client::Need<GameModule>();
  // With no saved battle this returns before touching any state, so the caller can fall back to
  // another path.
  if (!game || !game->SaveGameData) return false;
  game->NoInGame = false;
  Engine::Log::Info("[主页]resuming the saved battle of chapter ", game->CurSelectChapterID);
  return Open();
}

bool BattleStart::FirstBattle(int chapter) {
  Client* client = Client::Ins();
  GameModule* game = Client::Need<GameModule>();
  if (!game || !game->GetChapterData(chapter)) return false;
  game->CurSelectChapterID = chapter;
  game->NoInGame = false;
  game->StartPlayGameTime = SUtility::Stamp_NowDateTime();
  // The battle's tutorial finishes step 1 when its first tip is read: from then on a launch is
  // a returning player's (resume offer, popups, the start button).
  client->Save();
  Engine::Log::Info("[主页]first launch: straight into the battle of chapter ", chapter);
  return Open();
}

}  // namespace GameClient
