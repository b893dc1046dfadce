#pragma once
// The home page until the home board exists (template "UI/HomePlaceholder"): the title, the
// player's level, stamina, gold and diamonds, the battle button, and buttons to the
// development scenes "board" and "gallery". It is the menu stack's home group and starts the
// main music when shown.
//
// The battle button ("BtnBattle") resumes the saved unfinished battle when there is one;
// otherwise it starts the selected chapter (the next one to win, unless another was chosen)
// for kBattleStamina stamina. The battle page is named, not linked: the battle layer
// registers the template "UI/GameBoard".
//
//   UI::UIGroupPtr group = menu->Cover({ModMenu::kHomePlaceholder}, true);

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/ui/stack/UIBehaviour.h"

namespace GameClient {

class NotifyMark;

class HomePlaceholder final : public UI::SingleUiBehaviour<HomePlaceholder> {
 public:
  static constexpr const char* kTemplate = "UI/HomePlaceholder";
  static constexpr const char* kBoardScene = "board";
  static constexpr const char* kGalleryScene = "gallery";
  static constexpr float kRefreshSeconds = 1.0f;  // unscaled; stamina restores while it shows
  static constexpr const char* kBattleScreen = "UI/GameBoard";

  // The battle button's action; false (logged, or a toast for too little stamina) when no
  // battle opens.
  static bool StartBattle();
  // The chapter the battle button starts: the selected one when it has a row, else the next.
  static int ChapterToStart();

  // Makes the type readable from the template (once per process).
  static void RegisterType();

  void Awake() override;
  void Update() override;
  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIResume(bool fromCover) override;

  // Reads the level, stamina, gold and diamonds from the modules into the labels.
  void Refresh();
  // The buttons of the layers above (ClientServices::homeEntries) in a row "Entries" above the
  // castle, each with its red dot "RedPoint"; made once.
  void BuildEntries();
  const std::string& LevelText() const;
  const std::string& StaminaText() const;
  const std::string& GoldText() const;
  const std::string& DiamondText() const;

 private:
  UI::Text* txtLevel_ = nullptr;
  UI::Text* txtStamina_ = nullptr;
  UI::Text* txtGold_ = nullptr;
  UI::Text* txtDiamond_ = nullptr;
  UI::Text* txtBattle_ = nullptr;
  double nextRefreshAt_ = 0.0;
  bool entriesBuilt_ = false;
  std::vector<std::pair<NotifyMark*, int>> markListeners_;

 public:
  void OnDestroy() override;
};

}  // namespace GameClient
