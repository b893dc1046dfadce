#pragma once
// The battle tab's way into a battle, apart from its widgets.
//
//   switch (BattleStart::Start(chapter)) { case BattleStart::Result::Started: ... }
//
// Start checks, in this order: four battle heroes (else the toast "UI_MAIN_BATTLE_BTN_START_TIP"),
// the stamina cost (else the toast "UI_MAIN_BATTLE_NO_STAMINA"; nothing is spent either way),
// then spends the cost, selects the chapter (a try at the newest chapter counts towards its
// challenges), sends the per-hero battle-start statistics, opens the battle page, sends
// "Level_Start" and redraws the top bar. Resume and FirstBattle open the battle without spending.

namespace GameClient {

struct BattleStart {
  static constexpr const char* kBattleScreen = "UI/GameBoard";  // registered by the battle layer
  static constexpr int kBattleHeroes = 4;

  enum class Result { Started, TooFewHeroes, NoStamina, NotReady };

  static Result Start(int chapter);
  // The saved unfinished battle, as it was.
  static bool Resume();
  // The first launch: chapter `chapter`, free, with the battle's tutorial.
  static bool FirstBattle(int chapter);

 private:
  static bool Open();
};

}  // namespace GameClient
