#pragma once
// The level-up result ("UI/HeroLevelUpDialog"): the hero's card, the attack before and after,
// the attack interval, and at the levels that unlock a skill (3, 5, 7, 9, 12, 15) that skill.
//
//   HeroLevelUpDialog::Show(200003);    // after HeroRules::LevelUp raised the hero

#include "framework/ui/dialog/UIDialog.h"

namespace GameClient {

class HeroLevelUpDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/HeroLevelUpDialog";

  static HeroLevelUpDialog* Show(int id);
  static void RegisterType();
  // The position in the hero's skills that reaching `level` unlocked, or -1 at other levels.
  static int UnlockedSkillAt(int level);

  void Awake() override;
  void InitUI();
  void OnBtnClose() { Close(); }

  int HeroID() const { return _id; }
  int ShownSkill() const { return shownSkill_; }  // -1: none

 private:
  int _id = 0;
  int shownSkill_ = -1;
};

}  // namespace GameClient
