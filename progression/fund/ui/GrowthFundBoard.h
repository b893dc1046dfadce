#pragma once
// The growth fund page ("UI/GrowthFundBoard", built in code): one row per fund level with the
// free, small-fund and full-fund rewards, each with its claim button, claimed mark or lock;
// the two fund products for sale; a claim-all button; the rows scrolled to the first one with
// something to claim.
//
//   GrowthFundBoard::Show();   // the home page's fund entry

#include <array>
#include <vector>

#include "client/core/ClientEvent.h"
#include "framework/ui/stack/UIBehaviour.h"

namespace UI {
class Image;
class ScrollRect;
class Text;
}

namespace GameClient {

class IAPProduct;

struct FundRowView {
  Engine::GameObject* root = nullptr;
  Engine::GameObject* mask = nullptr;
  UI::Image* progress = nullptr;
  std::array<Engine::GameObject*, 3> btn{}, got{}, lock{};
  int id = 0;
};

class GrowthFundBoard final : public UI::SingleUiBehaviour<GrowthFundBoard> {
 public:
  static constexpr const char* kTemplate = "UI/GrowthFundBoard";
  static constexpr float kRowHeight = 220;

  static GrowthFundBoard* Show();
  static void Register();

  void Awake() override;
  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIClose() override;
  void OnDestroy() override;

  void RefreshUI();
  // Buys the small fund (0) or the full fund (1).
  void OnClickBuyFund(int i);
  void OnClickGetAll();
  // One reward of a row: track 1, 2 or 3.
  void OnClickGet(int id, int track);
  const std::vector<FundRowView>& Rows() const { return rows_; }

 private:
  void OnFundChanged(ClientEvent& evt, const EventArgs& args);
  void RefreshTags();
  void RefreshRow(FundRowView& row);
  void CreateRewardItemUI();

  UI::Text* txtTitle_ = nullptr;
  std::array<Engine::GameObject*, 2> buy_{}, owned_{};
  Engine::GameObject* btnGet_ = nullptr;
  Engine::GameObject* btnGetGrey_ = nullptr;
  UI::ScrollRect* scroll_ = nullptr;
  std::array<IAPProduct*, 2> products_{};
  std::vector<FundRowView> rows_;
  bool buying_ = false;
  bool listening_ = false;
};

}  // namespace GameClient
