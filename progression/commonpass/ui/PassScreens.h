#pragma once
// The season pass screens, built in code (RegisterPassScreens makes them known once):
//
//   CommonPassBoard        "UI/CommonPassBoard": level and points, countdown, one row per level
//                          (free left, gold right), buy one level, the special box
//   CommonPassUnLockLevelDialog   confirms one level for 30 diamonds
//   CommonPassBuyGoldPassDialog   the two gold tiers with the countdown
//   GoldPassInfoDialog / GoldPassActivatedDialog   every gold reward of the month
//   CommonPassGetAllRewardDialog  after a purchase: what already waits, in one claim
//   CommonPassRewardShowDialog / CommonPassBeforeBuyRewardDialog   the end of a pass
//
// While the pass has ended every way in (the board, the purchase dialog, the shop's pass
// button) opens the end-of-pass dialog instead: OpenCommonPass and OpenGoldPassPurchase.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/dialog/UIQueueDialog.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "progression/commonpass/CommonPassModule.h"

namespace UI {
class Image;
class Text;
class ScrollRect;
}

namespace GameClient {

class IAPProduct;

void RegisterPassScreens();
// The pass board, or the end-of-pass dialog while the pass has ended.
void OpenCommonPass(std::function<void()> callback = {});
// The gold pass purchase, or the end-of-pass dialog while the pass has ended.
void OpenGoldPassPurchase(std::function<void()> callback = {});
// The end-of-pass dialog that fits: with the gold track the show dialog, else the before-buy one.
void OpenCommonPassEnd(std::function<void()> callback = {});

// One reward cell of a level row.
struct PassCell {
  Engine::GameObject* root = nullptr;
  Engine::GameObject* btnGet = nullptr;
  Engine::GameObject* got = nullptr;
  Engine::GameObject* lock = nullptr;
  Engine::GameObject* reward = nullptr;
  Engine::GameObject* tip = nullptr;  // the tap area over the reward, kept above it
};

struct PassRow {
  Engine::GameObject* root = nullptr;
  UI::Text* level = nullptr;
  UI::Image* badge = nullptr;
  Engine::GameObject* black = nullptr;
  PassCell common, gold;
  int levelId = 0;
};

class CommonPassBoard final : public UI::SingleUiBehaviour<CommonPassBoard> {
 public:
  static constexpr const char* kTemplate = "UI/CommonPassBoard";
  static constexpr float kRowHeight = 210;

  static CommonPassBoard* Show(std::function<void()> callback = {});

  void Awake() override;
  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIClose() override;
  void OnDestroy() override;
  void Update() override;

  void InitUI();
  void RefreshPass(ClientEvent& evt, const EventArgs& args);
  void RefreshCountDownTime();
  void OnClickGet(int levelId, bool gold);
  void OnClickRewardTip(int levelId, bool gold);
  void OnClickUnlockLevel();
  void OnClickSpecialRewardBox();
  // The special box's glow, each frame: shown while a box can be opened and the box is
  // scrolled into view (above the marker at the bottom of the list).
  void RefreshBoxEff();
  const std::vector<PassRow>& Rows() const { return rows_; }

  std::function<void()> UIQueueCallBack;

 private:
  void BuildRows();
  void RefreshRow(PassRow& row);
  void RefreshHeader();

  UI::Text* txtTitle_ = nullptr;
  UI::Text* txtLevel_ = nullptr;
  UI::Text* txtLevelProgress_ = nullptr;
  UI::Image* levelFill_ = nullptr;
  UI::Text* txtCountDown_ = nullptr;
  Engine::GameObject* btnActive_ = nullptr;
  Engine::GameObject* goldBadge_ = nullptr;
  Engine::GameObject* btnUnlockLevel_ = nullptr;
  UI::ScrollRect* scroll_ = nullptr;
  Engine::GameObject* special_ = nullptr;
  UI::Image* specialFill_ = nullptr;
  UI::Text* txtSpecial_ = nullptr;
  Engine::GameObject* specialGlow_ = nullptr;
  Engine::GameObject* specialBox_ = nullptr;  // "BtnSpecialRewardBox": where the glow shows
  Engine::GameObject* transPos_ = nullptr;
  float rowsHeight_ = 0;
  std::vector<PassRow> rows_;
  double nextCountDownAt_ = 0;
  bool listening_ = false;
};

class CommonPassUnLockLevelDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/CommonPassUnLockLevelDialog";
  static CommonPassUnLockLevelDialog* Show();
  void Awake() override;
  void OnClickBuy();
};

// The countdown of the purchase dialogs: back home in the last two seconds of the pass.
class PassCountdownDialog : public UI::UIDialog, public UI::UIQueueDialog {
 public:
  void Update() override;

 protected:
  UI::Text* txtTime_ = nullptr;

 private:
  double nextAt_ = 0;
};

class CommonPassBuyGoldPassDialog final : public PassCountdownDialog {
 public:
  static constexpr const char* kTemplate = "UI/CommonPassBuyGoldPassDialog";
  static CommonPassBuyGoldPassDialog* Show(std::function<void()> callback = {});
  void Awake() override;
  void OnUIShow(const UI::UIArgs& args) override;
  // Tier 0 (goods 4000) or 1 (goods 4001 with 3000 points).
  void OnBtnBuyClick(int tier);
  bool Buying() const { return buying_; }

 private:
  void OnGoldPassBuySuccess();
  IAPProduct* product_[2] = {nullptr, nullptr};
  Engine::GameObject* buttons_[2] = {nullptr, nullptr};
  bool buying_ = false;
};

// A dialog listing merged rewards with one button.
class PassRewardListDialog : public UI::UIDialog, public UI::UIQueueDialog {
 public:
  void Awake() override;

 protected:
  // The title and the list of `rewards`; where the list ends, from the panel's top.
  // `poolCells`: random pieces get the pool cell with its hero list (the claim and end dialogs).
  float Fill(const std::string& titleKey, const RewardList& rewards, bool poolCells = false, float top = 160);
  // The panel ends under the list (and the button of `buttonKey` under it, when given).
  void FitTo(float listBottom, const char* buttonKey = nullptr, std::function<void()> onClick = {});
  void SetHeight(float height);
  Engine::GameObject* content_ = nullptr;
  Engine::GameObject* list_ = nullptr;
};

class GoldPassInfoDialog final : public PassRewardListDialog {
 public:
  static constexpr const char* kTemplate = "UI/GoldPassInfoDialog";
  static GoldPassInfoDialog* Show(std::function<void()> callback = {});
  void OnUIShow(const UI::UIArgs& args) override;
};

class GoldPassActivatedDialog final : public PassRewardListDialog {
 public:
  static constexpr const char* kTemplate = "UI/GoldPassActivatedDialog";
  static GoldPassActivatedDialog* Show();
  void OnUIShow(const UI::UIArgs& args) override;
};

class CommonPassGetAllRewardDialog final : public PassRewardListDialog {
 public:
  static constexpr const char* kTemplate = "UI/CommonPassGetAllRewardDialog";
  static CommonPassGetAllRewardDialog* Show();
  void OnUIShow(const UI::UIArgs& args) override;
  void OnClickGetReward();
};

class CommonPassRewardShowDialog final : public PassRewardListDialog {
 public:
  static constexpr const char* kTemplate = "UI/CommonPassRewardShowDialog";
  static CommonPassRewardShowDialog* Show(std::function<void()> callback = {});
  void OnUIShow(const UI::UIArgs& args) override;
  void OnClickGetReward();
};

class CommonPassBeforeBuyRewardDialog final : public PassRewardListDialog {
 public:
  static constexpr const char* kTemplate = "UI/CommonPassBeforeBuyRewardDialog";
  static CommonPassBeforeBuyRewardDialog* Show(std::function<void()> callback = {});
  void OnUIShow(const UI::UIArgs& args) override;
  void OnClickGetReward();
  void OnClickBuy();

 private:
  IAPProduct* commonPass_ = nullptr;
  bool buying_ = false;
};

}  // namespace GameClient
