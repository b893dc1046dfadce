#pragma once
// The detail of a hero offered in the shop ("UI/ShopHeroCardInfoDialog" over the backdrop),
// opened from the purchase dialog's copy of the card: the hero's card, name, attribute, attack
// now and its gain at the next level, attack interval and range, its description, and what the
// next level costs in gold (the tag "ObjBtnCanUp" when the bag holds that much, "ObjBtn" when
// not). It only informs: levelling up stays on the hero tab.
//
//   ShopHeroCardInfoDialog::Show(*heroData, HeroRules::CheckLevelUp(*info, gold) == Ready);

#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/stack/UIShowArgs.h"

namespace Engine {
class GameObject;
}

namespace GameClient {

class HeroData;
class HeroInfo;

class ShopHeroCardInfoDialog final : public UI::UIDialog, public UI::UIShowArgs<const HeroData*, bool> {
 public:
  static constexpr const char* kTemplate = "UI/ShopHeroCardInfoDialog";

  // Null without a menu stack.
  static ShopHeroCardInfoDialog* Show(const HeroData& heroData, bool isCanLevelUp);
  static void RegisterType();

  void Awake() override;
  void OnUIShowArgs(const HeroData* heroData, bool isCanLevelUp) override;
  void OnBtnCloseClick();

  // ---- read by tests
  int HeroID() const;
  bool IsCanLevelUp() const { return isCanLevelUp_; }
  int GoldCost() const { return goldCost_; }

 private:
  void Draw();

  const HeroData* heroData_ = nullptr;
  HeroInfo* heroInfo_ = nullptr;
  bool isCanLevelUp_ = false;
  int goldCost_ = 0;
  Engine::GameObject* card_ = nullptr;
};

}  // namespace GameClient
