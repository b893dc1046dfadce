#pragma once
// The home page until the home board exists (template "UI/HomePlaceholder"): the title, the
// player's level, stamina, gold and diamonds, and buttons to the development scenes "board"
// and "gallery". It is the menu stack's home group and starts the main music when shown.
//
//   UI::UIGroupPtr group = menu->Cover({ModMenu::kHomePlaceholder}, true);

#include <string>

#include "engine/ui/Text.h"
#include "framework/ui/stack/UIBehaviour.h"

namespace GameClient {

class HomePlaceholder final : public UI::SingleUiBehaviour<HomePlaceholder> {
 public:
  static constexpr const char* kTemplate = "UI/HomePlaceholder";
  static constexpr const char* kBoardScene = "board";
  static constexpr const char* kGalleryScene = "gallery";
  static constexpr float kRefreshSeconds = 1.0f;  // unscaled; stamina restores while it shows

  // Makes the type readable from the template (once per process).
  static void RegisterType();

  void Awake() override;
  void Update() override;
  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIResume(bool fromCover) override;

  // Reads the level, stamina, gold and diamonds from the modules into the labels.
  void Refresh();
  const std::string& LevelText() const;
  const std::string& StaminaText() const;
  const std::string& GoldText() const;
  const std::string& DiamondText() const;

 private:
  UI::Text* txtLevel_ = nullptr;
  UI::Text* txtStamina_ = nullptr;
  UI::Text* txtGold_ = nullptr;
  UI::Text* txtDiamond_ = nullptr;
  double nextRefreshAt_ = 0.0;
};

}  // namespace GameClient
