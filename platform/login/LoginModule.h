#pragma once
// Login (module 6). Registers the host event "User.Logout" (which does nothing) and switches
// Config.UseTavro on when an account user name is stored. With the publisher account service
// in use it logs in with the saved session before the next module starts (at most the request
// time-out) and keeps the answer in LoginData; an account without a bound identity card then
// gets the account dialog on its binding page. Otherwise it calls back at once and LoginData
// keeps what the host bridge set from the "init" answer.

#include <functional>
#include <memory>
#include <optional>

#include "client/core/ModuleShell.h"
#include "platform/login/TavroPassLogin.h"

namespace GameClient {

class LoginModule final : public ModuleShell {
 public:
  // What the dialog is opened on (the dialog's own page numbers).
  enum class DialogPage { Login = 1, BindCard = 4 };
  // Opens the account dialog on `page`; `onLogin` (may be empty) gets the login object or
  // none when it closes. By default the account dialog (TavroPassUI); tests record it.
  using DialogOpener =
      std::function<void(DialogPage page, TavroPassLogin::LoginCallback onLogin)>;

  LoginModule();
  std::string Name() const override { return "LoginModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  void Destroy() override { alive_.reset(); }

  // With the account service: the account dialog's login page; otherwise the host's login.
  void Login(bool isAuto, TavroPassLogin::LoginCallback cb);
  void Logout();
  void OpenUserCenter();
  void DoLogout() {}

  TavroPassLogin& Pass() { return pass_; }
  void SetDialogOpener(DialogOpener opener) { openDialog_ = std::move(opener); }

  static constexpr const char* kStoredUserName = TavroPassLogin::TAVROPASS_USERNAME;

  std::optional<Framework::JObject> LoginData;  // none: no login

 private:
  TavroPassLogin pass_;
  DialogOpener openDialog_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameClient
