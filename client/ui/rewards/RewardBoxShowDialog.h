#pragma once
// The preview of a reward box: its picture, its name by grade (normal, silver, gold) and every
// reward its row holds, one cell each (random hero pieces with the button to their pool's hero
// list). It grants nothing. Advanced boxes (bought with the gold track) show a caption where the
// others show their OK button; the corner button closes all.
//
//   RewardBoxShowDialog::Show(&boxReward, RewardBoxType::CommonNormal);   // that reward's row
//   RewardBoxShowDialog::Show(nullptr, RewardBoxType::CommonPassSpecific); // the type's first row

#include "client/rewards/Reward.h"
#include "client/rows/GameTypes.h"
#include "engine/ui/template/Parts.h"
#include "framework/ui/dialog/UIDialog.h"

namespace GameClient {

class RewardBoxData;

class RewardBoxShowDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/RewardBoxShowDialog";

  // Null when no menu stack is up or no row fits (nothing is shown then).
  static RewardBoxShowDialog* Show(const RewardBox* data, RewardBoxType boxType);
  static void RegisterType();

  // 0 normal, 1 silver, 2 gold: the background and the name a row of `type` takes.
  static int GradeOf(RewardBoxType type);
  // The box whose lid and base picture a row of `type`.
  static RewardBoxType PictureOf(RewardBoxType type);
  static bool IsAdvanced(RewardBoxType type);

  void Awake() override;
  void Close() override;  // the glow goes first
  int Grade() const { return index_; }
  const RewardBoxData* Data() const { return boxData_; }

 private:
  void Init();
  void InitBox();
  void InitReward();

  UI::Parts parts_;
  int index_ = 0;
  const RewardBoxData* boxData_ = nullptr;
};

}  // namespace GameClient
