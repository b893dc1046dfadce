#pragma once
// What the victory and defeat dialogs share: the rewards worked out and granted once when the
// dialog opens, the task counters told about the battle, the days survived, the new-record
// badge, one reward cell per reward and the damage rows of the battle heroes (behind the
// details button). The battle page and its manager stay below the dialog; the days survived
// are the manager's current day - 1 at the moment the dialog opens.
//
// Objects by path: "Content/TxtLevelName", "Content/TxtSurviveDays", "Content/ObjNewRecord",
// "Content/TxtDamage", "Content/BtnDetails", "Content/TransDetails", "Content/TransReward",
// "Content/BtnContinue" (and the victory's "Content/BtnReward").

#include <cstdint>
#include <map>

#include "client/rewards/Reward.h"
#include "engine/ui/template/Parts.h"
#include "framework/ui/dialog/UIDialog.h"

namespace Engine {
class GameObject;
}

namespace UI {
class Text;
}

namespace Game {

class BattleResultDialog : public UI::UIDialog {
 public:
  static constexpr float kCountUpTime = 1.0f;  // unscaled seconds of the days count-up
  static constexpr float kHeight = 1300.0f;    // the panel, reference units
  static constexpr float kButtonsY = 500.0f;   // the buttons' row below the panel's middle

  void Update() override;

  int SurviveDays() const { return surviveDays_; }
  bool IsNewRecord() const { return isNewRecord_; }
  bool IsExtraReward() const { return isExtraReward_; }
  // The rewards as granted (resolved), in list order.
  const GameClient::RewardList& Rewards() const { return rewardList_; }
  bool DetailsShown() const;

  // Builds the shared part of a result dialog's template under `root`; returns the content.
  static Engine::GameObject* BuildContent(Engine::GameObject* root, bool victory);

 protected:
  // The opening: days and damage read from the open battle, rewards made, granted, shown.
  void Open(int chapter, bool isNewRecord, GameClient::RewardList rewards, bool extra);
  // The task counters: days survived and heroes merged (then cleared), victory first if won.
  void ReportTasks(bool victory);
  void OnClickBtnDetail();
  // Days survived by the open battle (0 when none is open).
  static int DaysOfOpenBattle();
  // The days count up from 0 on the unscaled clock (otherwise they show at once).
  void StartCountUp();
  // Continue: the reserved-skill roll over the battle page (home when it cannot open).
  void ContinueToReserve();

  bool continued_ = false;  // the continue button acts once

 private:
  void InitRewardUI();
  void InitDamageDetails();

  int surviveDays_ = 0;
  bool isNewRecord_ = false;
  bool isExtraReward_ = false;
  GameClient::RewardList rewardList_;
  float countUp_ = -1;  // unscaled seconds since the count-up began; < 0 when none runs
  UI::Parts parts_;     // bound at each opening
};

}  // namespace Game
