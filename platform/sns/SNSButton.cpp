/*
 * Ties a click on a template button to the native module's account connection. Start reads the
 * saved state, a click sends the request, and the answer either shows a tip or disables the button
 * and saves the state for later Starts.
 */
#include "platform/sns/SNSButton.h"

#include "client/core/Client.h"
#include "client/core/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/template/Template.h"
#include "framework/ui/components/EffectOrder.h"
#include "framework/ui/tips/CommonTip.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void SNSButton::Register() {
  static const bool registered = [] {
    UI::Template::RegisterComponent("SNSButton", [](UI::TemplateContext& c) {
      auto* button = c.object->AddComponent<SNSButton>();
      // The current value is the fallback, so a template without the property keeps the default.
      button->snsName = c["snsName"].String(button->snsName);
    });
    return true;
  }();
  (void)registered;
}

void SNSButton::Start() {
  snsButton_ = gameObject()->GetComponent<UI::Button>();
  if (!snsButton_) return;
  snsButton_->onClick.AddListener([this] { OnBtnClick(); });
  // The flag works as enabled: false, once connected, disables and greys.
  UI::UGUIGrey::SetBtnDisableGrey(snsButton_, !Settings::GetBool(SnsState, false));
}

void SNSButton::OnDestroy() {
  if (snsButton_) snsButton_->onClick.RemoveAllListeners();
}

void SNSButton::OnBtnClick() {
  Client* client = Client::Ins();
  if (!client || !client->Native) return;
  // The answer may arrive after the button is destroyed; the handle then yields null and the
  // answer is dropped.
  Engine::Handle<SNSButton> self(this);
  client->Native->ConnectSNS(snsName, [self](const std::optional<Framework::JObject>& answer) {
    if (SNSButton* button = self.Get()) {
      button->OnConnected(answer && (*answer)["Status"].OptBool(false));
    }
  });
}

void SNSButton::OnConnected(bool connected) {
  if (!connected) {
    UI::CommonTip::Show("Connect Failed");
    return;
  }
  if (snsButton_) UI::UGUIGrey::SetBtnDisableGrey(snsButton_, false);
  Settings::SetBool(SnsState, true);
}

}  // namespace GameClient
