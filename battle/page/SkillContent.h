#pragma once
// The choose-one-of-three skill panel of the battle page (template "UI/SkillContent"): three
// cards, the recommended-card marker (chapter 1 only), one refresh per opening by a rewarded
// video, and a peek button that shows the board through the panel while held. Empty cards
// (the pools could not fill them) are greyed and cannot be chosen.
//
// Parts by name: "Cards/Card0".."Card2" (each "Bg2/Icon", "Bg3", "TxtDsc"), "Cards/Good",
// "BtnVideo", "BtnEye".

#include <array>
#include <functional>
#include <vector>

#include "client/rows/GameTypes.h"
#include "client/rows/SkillData.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace UI {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace UI

namespace Game {

class SkillItem {
 public:
  void Bind(Engine::GameObject* card);
  void ShowBg(int rarity);
  void Show(const GameClient::SkillData* data);  // nullptr: an empty card
  UI::Button* button = nullptr;
  UI::Text* txtDsc = nullptr;
  UI::Image* imgIcon = nullptr;
  UI::Image* imgBg1 = nullptr;
  UI::Image* imgBg2 = nullptr;
  UI::Image* imgBg3 = nullptr;
};

class SkillContent final : public Engine::Component {
 public:
  using Offer = std::vector<const GameClient::SkillData*>;
  static constexpr const char* kTemplate = "UI/SkillContent";
  static constexpr std::array<float, 3> kGoodY{-210, 0, 210};  // the marker beside card i
  static constexpr float kPeekAlpha = 0.1f;

  // Instantiates the template under `parent`, hidden.
  static SkillContent* Create(Engine::GameObject* parent);
  // The panel on an instance of the template that a page's own template holds; hidden.
  static SkillContent* Attach(Engine::GameObject* root);

  std::function<void(int index)> onSelect;              // a card was chosen
  std::function<Offer(GameClient::PoolType, int)> redraw;  // a new offer of the same kind
  std::function<void(const Offer&)> onRefreshed;         // the refreshed offer replaces the open one

  void Show(Offer data, GameClient::PoolType type, int level, int chapterId, bool isFullHp);
  void Hide();
  bool IsOpen() const;
  void UpdateView();
  void OnSkillSelect(int index);
  void OnRefreshClick();
  void OnEyeEnter();
  void OnEyeUp();
  // The recommended entry in chapter 1, nullptr elsewhere or without one.
  const GameClient::SkillData* GetBest() const;
  int BestIndex() const;
  const Offer& Datas() const { return datas_; }
  bool CanRefresh() const;

 private:
  void Bind();

  std::array<SkillItem, 3> items_;
  Engine::GameObject* goBtnVideo_ = nullptr;
  Engine::GameObject* trGood_ = nullptr;
  UI::CanvasGroup* canvasGroup_ = nullptr;
  Offer datas_;
  GameClient::PoolType poolType_ = GameClient::PoolType::Hero;
  int boxLevel_ = 1;
  int chapterId_ = 0;
  bool isFullHp_ = false;
};

}  // namespace Game
