#pragma once
// The six windows of the console menu and their shared operations. Each window's buttons
// call the public operations below (tests call them too); WinFunc only lays them out.
//
//   GMPlayer  gold, stamina, heroes, hero pieces, chapters, player level; in battle: a skill by
//             id, the day, a fixed hero damage, immunity
//   GMBag     the bag by item type: amounts of owned items, one more of any item
//   GMReset   empties the save
//   GMBlock   one cell of the running battle's board
//   GMGame    steps, skipping the step phase, winning, and a forced game speed
//   GMHarm    the open battle page's damage per day and hero (HarmPanel.h)

#include <functional>
#include <string>
#include <vector>

#include "client/rows/GameTypes.h"
#include "console/ClientGUI.h"
#include "console/HarmPanel.h"

namespace GameClient {
class BagItemInfo;
class ItemData;
}  // namespace GameClient

namespace Console {

namespace GMConsole {
// The bag amount of `data` changed by `amount` (refused for 0 and below 0); onDone when done.
bool AddItem(const GameClient::ItemData& data, int amount, const std::function<void()>& onDone = {});
// The same for gold; a decrease larger than the gold owned takes all of it.
bool AddGold(int amount);
// Clears the save folder and restarts a started game.
void ResetAll();
// "item name" -> a line break after every 4 characters (code points).
std::string BreakName(const std::string& name);
}  // namespace GMConsole

class GMWindow : public GUIModule {
 public:
  GMWindow(ClientGUI& gui, std::string title, float width, float height)
      : gui_(gui), window_(std::move(title), width, height, true) {}
  GUIWindow& Window() override { return window_; }

 protected:
  void CloseButton();
  ClientGUI& gui_;
  GUIWindow window_;
};

class GMPlayer final : public GMWindow {
 public:
  // `menu`: the console menu, closed (hiding the console) after a skill is added.
  GMPlayer(ClientGUI& gui, GUIModule& menu) : GMWindow(gui, "玩家", 350, 580), menu_(menu) {}
  void WinFunc() override;

  void RestoreStamina();
  void UnlockAllHeroes();
  void AddPlayerLevels(int levels);
  // The season pass at its theme's last level; every reward of both tracks, or of the free one.
  void MaxPassLevel();
  void ClaimAllPassRewards(bool freeTrackOnly);
  // The newcomer tasks' fill, then the daily video box and task box counts.
  void FinishNewcomerTasks();
  // False for a text that is no whole number or no hero's id.
  bool AddHeroPieces(const std::string& heroId, int pieces);
  void AddChapter();
  // In battle: the day one lower or higher.
  void AddDay(int delta);
  // In battle and for a text that is not empty: the skill of id textSkillID as if picked from
  // an offer (an unknown id: the battle's tip "<text>技能不存在"), then the console hides.
  // False when nothing was tried.
  bool AddSkill();
  // In battle: the damage of every hero hit, from its field (0, off, for a text that is no
  // whole number; below 1 is off too).
  void SetMinDamage(const std::string& text);

  std::string textHeroID;
  std::string textSkillID;

 private:
  GUIModule& menu_;
};

class GMBag final : public GMWindow {
 public:
  explicit GMBag(ClientGUI& gui) : GMWindow(gui, "背包", 350, 580) {}
  void WinFunc() override;
  void OnWinOpen() override { Refresh(); }
  void OnWinClose() override;

  void SelectClass(int tab);
  void Refresh();
  // The selected record's amount changed (a decrease past 0 takes all).
  bool AddSelected(int amount);
  // One more of the item definition `index`; refreshes when the bag took it.
  bool AddDefinition(int index);

  static constexpr GameClient::ItemType kClassList[] = {
      GameClient::ItemType::Diamond, GameClient::ItemType::KeyBronze,
      GameClient::ItemType::KeyGold, GameClient::ItemType::KeyMaster};
  int ItemClass() const { return _itemClass; }
  int _selected = 0;
  std::vector<GameClient::BagItemInfo*> _items;
  std::vector<std::string> _itemStr;
  std::vector<const GameClient::ItemData*> _addItem;
  std::vector<std::string> _addStr;

 private:
  int _itemClass = 0;
  std::vector<std::string> _classStr;
};

class GMReset final : public GMWindow {
 public:
  explicit GMReset(ClientGUI& gui) : GMWindow(gui, "重置", 350, 580) {}
  void WinFunc() override;
  void Reset();
};

class GMBlock final : public GMWindow {
 public:
  explicit GMBlock(ClientGUI& gui) : GMWindow(gui, "格子", 400, 370) {}
  void WinFunc() override;
  void Fetch();  // posX, posY -> x, y (0 for a text that is no whole number)
  std::string Describe() const;  // what the window shows for cell (x, y)

  std::string posX;
  std::string posY;
  int x = 0;
  int y = 0;
};

class GMGame final : public GMWindow {
 public:
  explicit GMGame(ClientGUI& gui) : GMWindow(gui, "游戏内", 400, 370) {}
  void WinFunc() override;

  // Each acts only while a battle runs; false otherwise.
  bool ApplySteps();        // strStep steps (10 for a text that is no whole number)
  bool SkipStepPhase();
  bool Win();
  void ApplyTimeScale();    // forceTimeScale = strTimescale (1 when not a whole number)
  // The running battle's clock follows the override switches below.
  bool SyncSpeedOverride();

  std::string strStep = "5";
  std::string strTimescale = "3";
  static inline bool applyModifySpeed = false;
  static inline bool cancelPause = false;
  static inline int forceTimeScale = 1;
};

class GMHarm final : public GMWindow {
 public:
  // Room for the scroll view, the title bar and the close button.
  static constexpr float kWidth = HarmPanelStyle::kViewWidth + 20;
  static constexpr float kHeight = HarmPanelStyle::kViewHeight + 65;
  explicit GMHarm(ClientGUI& gui) : GMWindow(gui, "英雄伤害面板", kWidth, kHeight) {}
  void WinFunc() override;
  void OnWinOpen() override;  // shrunk to the visible area above the menu bar

  // What the panel shows of the open battle page; nothing without one.
  std::vector<HarmPanelLine> Lines() const;
};

}  // namespace Console
