#pragma once
// The home page's tab bar: one button per tab (shop, battle, heroes), the selected one raised
// on its background with its big icon and caption. The home board drives it.

#include <array>

#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Button;
class Text;
}

namespace GameClient {

struct BottomMenuBtn {
  Engine::GameObject* root = nullptr;
  UI::Button* button = nullptr;
  Engine::GameObject* ObjSelectBG = nullptr;
  Engine::GameObject* ObjIconSelect = nullptr;
  Engine::GameObject* ObjIconUnSelect = nullptr;
  Engine::GameObject* ObjCaption = nullptr;  // only the selected tab's caption shows
  UI::Text* TxtCaption = nullptr;
  Engine::GameObject* ObjRedPoint = nullptr;

  void SetState(bool isSelect);
};

class BottomMenu final : public Engine::Component {
 public:
  enum Tab { Shop = 0, Battle = 1, Hero = 2, TabCount = 3 };
  static constexpr const char* kButtons[TabCount] = {"BtnShop", "BtnBattle", "BtnHero"};

  void Awake() override;

  void SelectShop() { Select(Shop); }
  void SelectBattle() { Select(Battle); }
  void SelectHero() { Select(Hero); }
  void Select(int tab);
  int Selected() const { return selected_; }
  // Rewrites the captions in the current language.
  void RefreshTexts();

  std::array<BottomMenuBtn, TabCount> Buttons;

 private:
  int selected_ = Battle;
};

}  // namespace GameClient
