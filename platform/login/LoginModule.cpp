/*
 * Routes login, logout and the user center either to the publisher account service or to the host,
 * depending on Config.UseTavro; logout goes to the host in both cases. Init may first try the
 * saved session and holds back its callback until that answer arrives. The account dialog is
 * reached through openDialog_, which can be replaced.
 */
#include "platform/login/LoginModule.h"

#include "client/core/Client.h"
#include "client/core/Settings.h"
#include "platform/login/TavroPassUI.h"
#include "platform/native/NativeModule.h"
#include "platform/screens/QRCodeDialog.h"

namespace GameClient {

LoginModule::LoginModule()
    : openDialog_([this](DialogPage page, TavroPassLogin::LoginCallback onLogin) {
        // AppID is read when the dialog opens, not when the opener is built, so it must be set
        // before openDialog_ is called.
        TavroPassUI::Show(pass_.AppID, std::move(onLogin), static_cast<TavroPassUIType>(page), {});
      }) {}

void LoginModule::Init(Framework::JsonLiteDB&, const Framework::JObject&,
                       std::function<void()> cb) {
  Client* client = Client::Ins();
  if (NativeModule* native = Client::Need<NativeModule>()) {
    native->RegisterEvent(Defines::LogoutEvent, [](const auto&) {});
  }
  // A player who once signed in with the publisher account keeps using it.
  if (client && !TavroPassLogin::Username().empty()) client->Config.UseTavro = true;
  if (!client || !client->Config.UseTavro) {
    if (cb) cb();
    return;
  }
  pass_.AppID = client->Config.TavroAppID;
  // Destroy resets alive_, so an answer arriving later stops at the expired check before it
  // touches this module.
  std::weak_ptr<bool> alive = alive_;
  pass_.AutoLogin([this, alive, cb](std::optional<Framework::JObject> login) {
    if (alive.expired()) return;
    // Stored before cb runs, so that whatever cb starts can already read it; the binding page
    // opens after that, with no login callback.
    LoginData = std::move(login);
    if (cb) cb();
    if (LoginData && !pass_.isBindCard && openDialog_) openDialog_(DialogPage::BindCard, {});
  });
}

void LoginModule::Login(bool isAuto, TavroPassLogin::LoginCallback cb) {
  Client* client = Client::Ins();
  if (!client) return;
  if (client->Config.UseTavro) {
    // Refreshed on each call because the default opener passes pass_.AppID on to the dialog.
    pass_.AppID = client->Config.TavroAppID;
    if (openDialog_) openDialog_(DialogPage::Login, std::move(cb));
    return;
  }
  if (!client->Native) return;
  client->Native->Login(
      Framework::JObject{{"autoVisitor", isAuto}, {"deviceid", client->Native->GetDeviceID()}},
      [cb = std::move(cb)](const std::optional<Framework::JObject>& answer) {
        // The wrapper lets callers pass an empty callback.
        if (cb) cb(answer);
      });
}

void LoginModule::Logout() {
  if (NativeModule* native = Client::Need<NativeModule>()) native->Logout();
}

void LoginModule::OpenUserCenter() {
  Client* client = Client::Ins();
  if (!client) return;
  if (client->Config.UseTavro) {
    pass_.AppID = client->Config.TavroAppID;
    // The account service yields a URL, which is shown as a QR code; the host opens its own user
    // center instead.
    pass_.OpenUserCenter([](const std::string& url) { QRCodeDialog::Show(url); });
  } else if (client->Native) {
    client->Native->OpenUserCenter();
  }
}

}  // namespace GameClient
