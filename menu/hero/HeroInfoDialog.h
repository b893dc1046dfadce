#pragma once
// The hero detail ("UI/HeroInfoDialog" over the backdrop): name, attribute, description,
// attack and its gain at the next level, attack interval and range, the seven skills with the
// levels that unlock them (a tap shows a skill's tip), and the level-up button with its gold
// cost. The level-up spends gold and pieces only when both suffice (HeroRules::LevelUp), then
// closes the detail and opens the level-up result (HeroLevelUpDialog).
//
//   HeroInfoDialog::Show(card, card->IsCanLevelUp());

#include <map>
#include <vector>

#include "client/modules/HeroInfo.h"
#include "engine/core/Handle.h"
#include "framework/ui/dialog/UIDialog.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Text;
}

namespace GameClient {

class HeroCard;
class HeroData;

class HeroInfoDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/HeroInfoDialog";
  static constexpr const char* kSkillTemplate = "UI/Parts/SkillDetail";
  static constexpr const char* kAncillaryTemplate = "UI/Parts/HeroInfoAncillary";

  // Null when no menu stack is up or the card has no hero.
  static HeroInfoDialog* Show(HeroCard* heroCard, bool isCanLevelUp);
  static void RegisterType();
  // The cost of the next level for the detail (HeroRules::NextLevelCost of the rarity's table).
  static HeroLevelUpRes HeroUpGold(HeroRarity r, int currentLevel);

  void Awake() override;
  void InitUI();
  void ShowTips(int position);
  void HideTips();
  void OnBtnClickLevelUp();
  void OnClickBtnCannotBuy();

  // ---- read by tests
  int GoldCost() const { return _goldCost; }
  int PuzzleCost() const { return _puzzleCost; }
  int HeroID() const;
  Engine::GameObject* SkillEntry(int position) const;
  bool IsSkillUnlocked(int position) const;
  bool IsTipShown() const;
  std::string TipLevelLine() const;  // "" when the unlock-level line is hidden

 private:
  static HeroInfoDialog* Open(const HeroData* data, HeroInfo* info, HeroCard* card, bool isCanLevelUp);
  void DrawSkills();
  void DrawCost();

  Engine::Handle<HeroCard> _heroCard;
  const HeroData* _heroData = nullptr;
  HeroInfo* _heroInfo = nullptr;
  bool _isCanLevelUp = false;
  int _goldCost = 0;
  int _puzzleCost = 0;
  std::map<int, std::vector<int>> skillAncillary;
  std::vector<Engine::GameObject*> skillEntries_;
  std::vector<Engine::GameObject*> skillObjList;
  Engine::GameObject* card_ = nullptr;
};

}  // namespace GameClient
