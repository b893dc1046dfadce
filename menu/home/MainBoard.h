#pragma once
// The home page ("UI/MainBoard"): the three tab views (shop, battle, heroes) over the bottom
// tab bar, the top bar, and the popups it runs when it shows and whenever the player returns
// to it. On the first launch it only builds its views (the battle tab opens the first battle);
// with a saved unfinished battle it offers to resume it before anything else. While shown it is
// the client's HomeService: its tabs and their dialogs refresh it through that slot.
//
//   MainBoard::Show();                          // once, by start-up (the menu's home opener)
//   menu->BackTo(MainBoard::Group, true);       // dialogs return home

#include <array>

#include "client/core/ClientServices.h"
#include "engine/core/Handle.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"

namespace Engine {
class GameObject;
}

namespace GameClient {

class BottomMenu;
class HomeGuide;

class MainBoard final : public UI::SingleUiBehaviour<MainBoard>, public HomeService {
 public:
  static constexpr const char* kTemplate = "UI/MainBoard";
  static constexpr const char* kViews[3] = {"UI/ShopView", "UI/MainView", "UI/HeroView"};
  static constexpr float kBlockSeconds = 1.0f;
  static constexpr float kFirstPopupDelay = 0.5f;
  static constexpr float kReturnPopupDelay = 0.1f;

  static UI::UIGroupPtr Group;

  // Covers the menu stack with the home page and makes it the home group.
  static void Show();
  // Makes the home page's types readable from their templates (once per process).
  static void RegisterTypes();

  void Awake() override;
  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
  void OnUIClose() override;
  void OnDestroy() override;

  // Fills the popup queue with what waits and starts it when it is idle (HomePopups.cpp).
  void AutoShowDialog();
  // The control a guide step points at (9 idle rewards, 10 newcomer tasks, 11 the hero tab,
  // 12 the hero tab's details), or null when it is not on the page.
  Engine::GameObject* GuideTarget(int step) const;
  // The tab bar's red dots: the shop's follows ShopModule::RedPoint (the shop sets the flag
  // and calls this), the heroes' any hero whose state changed.
  void RefreshBottomUI() override;
  void RefreshAllCards() override;
  void RefreshBattleHero() override;
  void RefreshTexts();
  void OpenShopTab() override;

  void OnClickBtnShop();
  void OnClickBtnBattle();
  void OnClickBtnHero();
  int SelectedTab() const;
  Engine::GameObject* View(int tab) const { return views_[tab]; }
  Engine::Handle<HomeGuide> shownGuide;  // the guide step over the page now (HomeGuide::Run)

 private:
  void BindBottomMenu();
  void SelectTab(int tab);
  void RunStartUpPopups();
  void InQueueGuide();
  void OfferResume();
  void LeaveHomeSlot();

  BottomMenu* bottom_ = nullptr;
  std::array<Engine::GameObject*, 3> views_{};
  Engine::GameObject* block_ = nullptr;  // takes every touch for kBlockSeconds after a showing
  Engine::GameObject* main_ = nullptr;   // the tabs' parent
  bool built_ = false;
  int languageHandler_ = 0;
};

}  // namespace GameClient
