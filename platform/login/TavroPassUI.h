#pragma once
// The account dialog ("UI/TavroPass"): login, registration, find password (a QR code of the
// reset page in television mode), identity-card binding and about, one page at a time. It
// checks what the player typed (AccountChecks), sends the requests through the login module's
// TavroPassLogin and tells `onLogin` the login object, or none, once when it closes.
//
//   TavroPassUI::Show(appId, [](std::optional<Framework::JObject> login) { ... },
//                     TavroPassUIType::Login, {});
//
// The agreement is recorded only when the page's box is ticked and the login succeeded. The
// password fields mask what they hold; typed passwords live in the fields and the request only.

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "platform/login/TavroPassLogin.h"

namespace GameClient {

enum class TavroPassUIType : int32_t {
  UserAgreement = 0,
  Login = 1,
  Register = 2,
  FindPassword = 3,
  BindCard = 4,
  About = 5,
};

class TavroPassUI : public UI::UIBehaviour {
 public:
  static constexpr const char* ITEM_NAME = "UI/TavroPass";
  using OnCallBack = std::function<void(TavroPassUI&)>;

  // Lays the dialog over the menu stack's current page; nullptr when there is no menu stack or
  // no login module.
  static TavroPassUI* Show(const std::string& appId, TavroPassLogin::LoginCallback onLogin,
                           TavroPassUIType type, const OnCallBack& onCallBack);
  static void Register();  // the template component "TavroPassUI" (once)

  void Awake() override;
  void OnUIClose() override;

  void ShowUI(TavroPassUIType type);
  void ShowLogin() { ShowUI(TavroPassUIType::Login); }
  void ShowRegister();
  void ShowFindPassword();

  void DoQuickLogin();
  void DoLogin();
  void DoRegister();
  void DoFindPassword();
  void DoBindCard();
  void DoFeedBack();
  void DoTerms();
  void DoPrivacy();
  void DoClose();
  void HideFeedBackBtn();

  TavroPassUIType Page() const { return shown_; }
  const std::optional<Framework::JObject>& LoginData() const { return loginData; }

 private:
  void Open(TavroPassLogin::LoginCallback onLogin, TavroPassUIType type,
            const OnCallBack& onCallBack);
  void SetData();
  // The answer of the three logins; `ticked`: the agreement box of the page that sent it.
  void ReqCallback(std::optional<Framework::JObject> data, bool ticked);
  TavroPassLogin::LoginCallback Answer(bool ticked);
  static void OpenView(const std::string& url);
  static TavroPassLogin* Pass();

  TavroPassLogin::LoginCallback OnLogin;
  Engine::GameObject* goLogin = nullptr;
  Engine::GameObject* goRegister = nullptr;
  Engine::GameObject* goFindPassword = nullptr;
  Engine::GameObject* goBindCard = nullptr;
  Engine::GameObject* goAbout = nullptr;
  Engine::GameObject* goFindPasswordButton = nullptr;
  UI::RectTransform* rectGoRegister = nullptr;  // beside the find-password link, or centred alone
  Engine::GameObject* goArgeementTip = nullptr;
  Engine::GameObject* goFeedBackBtn = nullptr;
  UI::InputField* inpLoginUserName = nullptr;
  UI::InputField* inpLoginPassword = nullptr;
  UI::InputField* inpRegisterUserName = nullptr;
  UI::InputField* inpRegisterPassword = nullptr;
  UI::InputField* inpRegisterCheck = nullptr;
  UI::InputField* inpCardName = nullptr;
  UI::InputField* inpCardID = nullptr;
  UI::Toggle* tglLoginAgree = nullptr;
  UI::Toggle* tglRegisterAgree = nullptr;
  UI::RawImage* imgQRCode = nullptr;
  UI::Text* txtLoginTip = nullptr;
  UI::Text* txtVersion = nullptr;
  UI::Text* txtQRHint = nullptr;
  std::string username;
  std::optional<Framework::JObject> loginData;
  TavroPassUIType uiType = TavroPassUIType::Login;
  TavroPassUIType shown_ = TavroPassUIType::UserAgreement;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameClient
