#pragma once
// The home page's top bar: level and experience, stamina with the countdown to the next point,
// gold and diamonds. It redraws on PlayerModule::EventOnRefreshTopMenu and redraws the stamina
// every second of game time while it is enabled. The "+" by the stamina opens nothing yet
// but tells how stamina comes back.

#include <string>

#include "client/core/ClientEvent.h"
#include "engine/scene/Component.h"

namespace UI {
class Image;
class Slider;
class Text;
}  // namespace UI

namespace GameClient {

class TopMenu final : public Engine::Component {
 public:
  static constexpr float kStaminaSeconds = 1.0f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void RefreshTopMenu(ClientEvent&, const EventArgs&);
  void RefreshAll();
  void RefreshExp();
  void RefreshStamina();
  void RefreshDiamond();
  void RefreshGold();

  UI::Text* TxtLevel = nullptr;
  UI::Text* TxtExp = nullptr;
  UI::Slider* ImgExp = nullptr;
  UI::Text* TxtStamina = nullptr;
  UI::Text* TxtRestoreLeftTime = nullptr;
  UI::Text* TxtDiamond = nullptr;
  UI::Text* TxtGold = nullptr;

 private:
  float untilStamina_ = 0;
  bool registered_ = false;
};

}  // namespace GameClient
