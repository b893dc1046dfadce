/*
 * Carries out the console's operations on the client's modules and on the open battle. Each one
 * looks its target up again through the helpers below and does nothing, or returns false, when
 * there is none, so buttons may call them at any moment. Client operations need a started client,
 * and most battle operations need a battle that is not over. GMBag works differently: it holds
 * lists filled by Refresh, which its add operations index.
 */
#include "console/ConsoleWindows.h"

#include <algorithm>
#include <optional>

#include "battle/board/view/HeroBlock.h"
#include "battle/board/view/MapBlock.h"
#include "battle/page/GameManager.h"
#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/ItemModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/WholeNumber.h"
#include "engine/render/Utf8.h"
#include "engine/time/Time.h"
#include "framework/storage/CacheFile.h"
#include "framework/ui/tips/CommonTip.h"
#include "progression/begintask/BeginTaskModule.h"
#include "progression/commonpass/CommonPassModule.h"
#include "progression/task/TaskModule.h"

namespace Console {

namespace {

using Engine::WholeNumber;

// Null until the client exists and has finished initialising, so callers test one pointer for both
// conditions.
GameClient::Client* Started() {
  GameClient::Client* client = GameClient::Client::Ins();
  return client && GameClient::Client::IsInited() ? client : nullptr;
}

// A battle page whose flow is over counts as none here. Code that should still reach a finished
// battle asks GameManager::Ins() directly, as SetMinDamage, Describe and Lines do.
Game::GameManager* RunningManager() {
  Game::GameManager* battle = Game::GameManager::Ins();
  return battle && !battle->Flow().IsOver() ? battle : nullptr;
}

Game::BattleFlow* RunningBattle() {
  Game::GameManager* battle = RunningManager();
  return battle ? &battle->Flow() : nullptr;
}

// A decrease never takes more than is owned.
int Bounded(int amount, int owned) { return amount < 0 && -amount > owned ? -owned : amount; }

}  // namespace

bool GMConsole::AddItem(const GameClient::ItemData& data, int amount,
                        const std::function<void()>& onDone) {
  GameClient::Client* client = Started();
  GameClient::BagItemInfo* info = client ? client->Bag->AcquireItemInfo(data.ID) : nullptr;
  // onDone runs only after the change was accepted, so a refused amount triggers no refresh.
  if (!info || !info->ChangeAmount(amount)) return false;
  if (onDone) onDone();
  return true;
}

bool GMConsole::AddGold(int amount) {
  GameClient::Client* client = Started();
  GameClient::BagItemInfo* gold = client ? client->Bag->AcquireItemInfo(GameClient::ItemType::Gold) : nullptr;
  // With 3000 gold, -5000 is cut to -3000. With no gold it becomes 0, which ChangeAmount refuses,
  // so the result is false.
  return gold && gold->ChangeAmount(Bounded(amount, gold->Amount));
}

void GMConsole::ResetAll() {
  // The save is cleared even when no client has started; only the restart depends on one.
  Framework::CacheFile::Clear();
  if (Started()) GameClient::Client::RestartGame();
}

std::string GMConsole::BreakName(const std::string& name) {
  std::string out;
  int count = 0;
  for (size_t i = 0; i < name.size();) {
    const size_t begin = i;
    // Next moves i past one whole character, so i - begin is its length in bytes and a multi-byte
    // name is never cut inside a character.
    Engine::Utf8::Next(name, i);
    // The break goes in before the fifth, ninth and later characters, so "abcdefgh" becomes
    // "abcd", a break, "efgh", with none at the end.
    if (count > 0 && count % 4 == 0) out += '\n';
    out += name.substr(begin, i - begin);
    ++count;
  }
  return out;
}

// ---- GMPlayer

void GMPlayer::RestoreStamina() {
  if (GameClient::Client* client = Started()) {
    client->Player->SetStamina(client->Player->StrengthMax, false);
  }
}

void GMPlayer::UnlockAllHeroes() {
  if (GameClient::Client* client = Started()) {
    for (GameClient::HeroInfo* hero : client->Game->LockHeroInfo()) {
      hero->State = GameClient::HeroState::UnLock;
    }
  }
}

void GMPlayer::AddPlayerLevels(int levels) {
  GameClient::Client* client = Started();
  if (!client) return;
  client->Player->PlayerLevel += levels;  // no level-up events: the pass and fund rows redraw
  GameClient::CommonPassModule::EventOnRefreshCommonPass.Trigger();
}

void GMPlayer::MaxPassLevel() {
  GameClient::Client* client = Started();
  if (!client || !client->CommonPass) return;
  client->CommonPass->CurPassLevel = client->CommonPass->GetMaxLevel();
  // The level is written straight to the field, so the refresh event has to be raised by hand for
  // the pass to redraw.
  GameClient::CommonPassModule::EventOnRefreshCommonPass.Trigger();
}

void GMPlayer::ClaimAllPassRewards(bool freeTrackOnly) {
  GameClient::Client* client = Started();
  if (!client || !client->CommonPass) return;
  if (freeTrackOnly) {
    client->CommonPass->GetAllCommonReward();
  } else {
    client->CommonPass->GetAllReward();
  }
  GameClient::CommonPassModule::EventOnRefreshCommonPass.Trigger();
}

void GMPlayer::FinishNewcomerTasks() {
  GameClient::Client* client = Started();
  if (!client) return;
  GameClient::BeginTaskModule::FinishAllTask();
  if (client->Task) {
    client->Task->WatchVideoTimes += 10;
    client->Task->DailyTaskCompleteCount += 5;
  }
}

bool GMPlayer::AddHeroPieces(const std::string& heroId, int pieces) {
  GameClient::Client* client = Started();
  const std::optional<int> id = WholeNumber(heroId);
  GameClient::HeroInfo* hero = client && id ? client->Game->GetHeroInfo(*id) : nullptr;
  if (!hero) return false;
  // The setter takes a total, not a difference, so the owned count is added first.
  hero->SetPuzzleCount(hero->PuzzleCount() + pieces);
  return true;
}

void GMPlayer::AddChapter() {
  if (GameClient::Client* client = Started()) client->Game->CompletedChapterCount += 1;
}

void GMPlayer::AddDay(int delta) {
  if (Game::BattleFlow* battle = RunningBattle()) battle->SetCurDay(battle->CurDay() + delta);
}

bool GMPlayer::AddSkill() {
  Game::GameManager* battle = RunningManager();
  if (!battle || textSkillID.empty()) return false;
  // The result of GMSkill is not looked at: true means the id was handed to the battle, not that a
  // skill has it.
  battle->GMSkill(textSkillID);
  gui_.CloseWindow(menu_);  // the tip, or the skill's own, shows on the battle page
  return true;
}

void GMPlayer::SetMinDamage(const std::string& text) {
  if (Game::GameManager* battle = Game::GameManager::Ins()) battle->Flow().minDamage = WholeNumber(text).value_or(0);
}

// ---- GMBag

void GMBag::SelectClass(int tab) {
  // Choosing the current tab again is ignored, so it does not rebuild the lists.
  if (tab < 0 || tab >= static_cast<int>(std::size(kClassList)) || tab == _itemClass) return;
  _itemClass = tab;
  Refresh();
  // The new list may be shorter: selection 5 with three items becomes 2. An empty list leaves the
  // index as it is, and AddSelected checks the range itself.
  if (!_items.empty() && _selected >= static_cast<int>(_items.size())) {
    _selected = static_cast<int>(_items.size()) - 1;
  }
}

void GMBag::Refresh() {
  if (_classStr.empty()) _classStr = {"钻石", "青铜钥匙", "白银钥匙", "黄金钥匙"};
  // All four lists are emptied before the client is checked, so without a started client the
  // window shows nothing rather than old pointers. _items pairs with _itemStr and _addItem with
  // _addStr by index; each pair must be filled together.
  _items.clear();
  _itemStr.clear();
  _addItem.clear();
  _addStr.clear();
  GameClient::Client* client = Started();
  if (!client) return;
  const GameClient::ItemType type = kClassList[_itemClass];
  for (GameClient::BagItemInfo* item : client->Bag->GetItems(type)) {
    // Used-up records are left out here, while the second list offers every definition of the
    // type, owned or not.
    if (item->Amount <= 0 || !item->Data) continue;
    _items.push_back(item);
    _itemStr.push_back(GMConsole::BreakName(item->Data->Name));
  }
  for (GameClient::ItemData* data : client->Item->GetItems(type)) {
    _addItem.push_back(data);
    _addStr.push_back(GMConsole::BreakName(data->Name));
  }
}

void GMBag::OnWinClose() {
  // Drops the record and definition pointers while the window is closed; the Refresh in OnWinOpen
  // fetches them again, tab names included.
  _classStr.clear();
  _items.clear();
  _itemStr.clear();
  _addItem.clear();
  _addStr.clear();
}

bool GMBag::AddSelected(int amount) {
  if (_selected < 0 || _selected >= static_cast<int>(_items.size())) return false;
  GameClient::BagItemInfo* item = _items[static_cast<size_t>(_selected)];
  // Owning 30, a change of -100 becomes -30. The lists are not rebuilt here, so a record brought
  // to 0 keeps its row until the next Refresh.
  return item->Data && GMConsole::AddItem(*item->Data, Bounded(amount, item->Amount));
}

bool GMBag::AddDefinition(int index) {
  if (index < 0 || index >= static_cast<int>(_addItem.size())) return false;
  // Refresh rebuilds _addItem while AddItem is still running. The reference passed on is to the
  // definition itself, not to a slot of that list.
  return GMConsole::AddItem(*_addItem[static_cast<size_t>(index)], 1, [this] { Refresh(); });
}

// ---- GMReset

void GMReset::Reset() {
  // Asks for the client object alone, started or not, and leaves the restart to the user.
  if (GameClient::Client* client = GameClient::Client::Ins()) client->ClearData();
  UI::CommonTip::Show("重置成功，请重新启动游戏");
}

// ---- GMBlock

void GMBlock::Fetch() {
  x = WholeNumber(posX).value_or(0);
  y = WholeNumber(posY).value_or(0);
}

std::string GMBlock::Describe() const {
  Game::GameManager* battle = Game::GameManager::Ins();
  // A battle page that exists but is inactive is reported as not being in the game.
  if (!battle || !battle->gameObject()->ActiveInHierarchy()) return "当前不在游戏界面，请先进入游戏";
  Game::MapBlock* cell = battle->Map().GetMapBlack(x, y);
  if (!cell) {
    return "无法获取该格信息，x=" + std::to_string(x) + ", y=" + std::to_string(y) + "对应的格子不存在！";
  }
  std::string text = "格子信息： name:" + cell->gameObject()->Name();
  Game::BaseMoveBlock* block = cell->GetBlock();
  text += "\nHeroBlock:" + (block ? block->gameObject()->Name() : std::string());
  // A cast from null gives null, so an empty cell ends with a blank HeroBlock name and no hero
  // line.
  if (auto* hero = dynamic_cast<Game::HeroBlock*>(block)) {
    text += "\nHB信息：ID=" + std::to_string(hero->ID) + ", Level=" + std::to_string(hero->level);
  }
  return text;
}

// ---- GMGame

bool GMGame::ApplySteps() {
  Game::BattleFlow* battle = RunningBattle();
  if (!battle) return false;
  battle->AddStep(WholeNumber(strStep).value_or(10));
  return true;
}

// Spends the remaining steps one at a time through SubStep, then reports the phase as finished.
// The loop relies on SubStep lowering CurStep.
bool GMGame::SkipStepPhase() {
  Game::BattleFlow* battle = RunningBattle();
  if (!battle) return false;
  while (battle->CurStep() > 0) battle->SubStep();
  battle->OnCompleteFinish();
  return true;
}

bool GMGame::Win() {
  Game::BattleFlow* battle = RunningBattle();
  if (!battle) return false;
  battle->OnGameWin();
  return true;
}

bool GMGame::SyncSpeedOverride() {
  Game::BattleFlow* battle = RunningBattle();
  if (!battle) return false;
  // The switches are static and copied as a whole, so a battle begun later receives them at the
  // next call.
  battle->devSpeed = {applyModifySpeed, static_cast<float>(forceTimeScale), cancelPause};
  return true;
}

void GMGame::ApplyTimeScale() {
  forceTimeScale = WholeNumber(strTimescale).value_or(1);
  // Sets the engine's scale at once, whatever applyModifySpeed says; the battle gets the stored
  // number through SyncSpeedOverride.
  Engine::Time::SetTimeScale(static_cast<float>(forceTimeScale));
}

void GMHarm::OnWinOpen() {
  const ConsoleFit& fit = gui_.Fit();
  // Before the first fit the visible size is zero, which would give a negative window size.
  if (fit.visible.x <= 0 || fit.visible.y <= 0) return;
  // The menu bar takes 100 units along the bottom.
  window_.SetSize(std::min(kWidth, fit.visible.x - 20), std::min(kHeight, fit.visible.y - 120));
}

std::vector<HarmPanelLine> GMHarm::Lines() const {
  Game::GameManager* battle = Game::GameManager::Ins();
  if (!battle) return {};
  Game::BattleFlow& flow = battle->Flow();
  // Without a clock the current time is passed as 0.
  const std::int64_t now = flow.wallClock ? flow.wallClock() : 0;
  return HarmPanelLines(battle->Monsters().HarmTable(), flow.startTime, flow.endTime, now);
}

}  // namespace Console
