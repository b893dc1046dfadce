#pragma once
// The pause dialog over the battle page: the battle stays paused while it is open. It shows
// the skills taken in this battle as a grid of groups, the group extended last first, with a
// tooltip that sums a group's effect, and offers two ways out: continue (the dialog pops out,
// then the caller's callback runs) or give up, which loses the battle without a revive offer
// (the defeat dialog follows with its rewards and counts the days survived, once).
//
//   GamePauseDialog::Show([] { /* resume */ });
//
// Objects by path: "Content/SkillScroll/Viewport/Content" (the grid: "Slot" objects, the first
// ones holding a "PauseSkillItem"), "Content/BtnGoOn", "Content/BtnHome", "ObjTips/TxtTips".

#include <functional>
#include <vector>

#include "battle/dialogs/pause/PauseSkillTips.h"
#include "engine/core/Handle.h"
#include "engine/ui/template/Parts.h"
#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/stack/UIShowArgs.h"

namespace Game {

class PauseSkillItem;

class GamePauseDialog final : public UI::UIDialog, public UI::UIShowArgs<std::function<void()>> {
 public:
  static constexpr const char* kTemplate = "UI/GamePauseDialog";
  static constexpr float kTipsRaise = 70;  // the tooltip stands this far above its cell

  static void Register();
  static GamePauseDialog* Show(std::function<void()> cb);
  // The one open on the menu stack, or null.
  static GamePauseDialog* Shown();

  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIShowArgs(std::function<void()> cb) override;
  void OnUIClose() override;

  void ShowTips(PauseSkillItem& item);
  void HideTips();
  bool TipsShown() const;
  void OnBtnGoOnClick();
  void OnBtnHome();

  int SlotCount() const { return slots_; }
  const std::vector<PauseSkillItem*>& Items() const { return items_; }

 private:
  void BuildGrid();

  std::function<void()> cb_;
  UI::Parts parts_;  // the skill grid and the tip, bound at each showing
  PauseSkillTips::Owned owned_;
  std::vector<PauseSkillItem*> items_;
  int slots_ = 0;
  bool continued_ = false;  // the callback runs once the dialog has left
  bool answered_ = false;
};

}  // namespace Game
