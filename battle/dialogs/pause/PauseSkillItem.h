#pragma once
// One cell of the pause dialog's skill grid: a group of the battle's pause list (its first
// skill's icon on the rarity background, and the number of skills in the group from two on).
// A press raises OnClick with the cell; the dialog shows the group's tooltip.
//
// Parts by name: "ImgIcon", "TxtCount".

#include <functional>
#include <string>

#include "battle/dialogs/pause/PauseSkillTips.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class GameObject;
}

namespace Game {

class PauseSkillItem final : public UI::PointerHandler {
 public:
  static constexpr float kSize = 130;

  // The cell's display objects under `parent`, with this component on the cell.
  static PauseSkillItem* Create(Engine::GameObject* parent);

  // Fills the cell with `datas` (a group) on the background `background`; the tooltip sums
  // over `owned`, which must outlive the cell.
  void Show(const PauseSkillTips::Group& datas, const std::string& background, const PauseSkillTips::Owned& owned);
  std::string GetTips() const;
  const PauseSkillTips::Group& SkillDatas() const { return skillDatas_; }

  void OnPointerClick(UI::PointerEvent& event) override;

  std::function<void(PauseSkillItem&)> OnClick;

 private:
  PauseSkillTips::Group skillDatas_;
  const PauseSkillTips::Owned* owned_ = nullptr;
};

}  // namespace Game
