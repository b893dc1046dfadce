#pragma once
// A button that asks the host to connect the player's account of a social network
// (template component "SNSButton", property "snsName", default "Facebook"). Once a connection
// succeeded ("SNS_STATE" in the enciphered settings) every such button stays disabled and
// grey, in this session and the later ones; a failed attempt shows "Connect Failed" and leaves
// the button enabled.

#include <string>

#include "engine/scene/Component.h"

namespace UI {
class Button;
}

namespace GameClient {

class SNSButton final : public Engine::Component {
 public:
  static constexpr const char* SnsState = "SNS_STATE";
  static void Register();  // the template component (once)

  std::string snsName = "Facebook";

  void Start() override;
  void OnDestroy() override;
  void OnBtnClick();
  // The host's answer: "Status" true connects.
  void OnConnected(bool connected);

 private:
  UI::Button* snsButton_ = nullptr;
};

}  // namespace GameClient
