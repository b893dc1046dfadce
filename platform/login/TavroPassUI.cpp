/*
 * Runs the account dialog from opening to its single answer. Show puts it on the menu stack and
 * Open stores the caller's callback and fills the pages; the buttons wired in Awake then check the
 * input and call TavroPassLogin. Login answers come back through Answer and ReqCallback, which
 * hold the login object in loginData and either close the dialog or turn to the card page. DoClose
 * hands loginData to the caller, while a close by another route reports none from OnUIClose. Both
 * empty OnLogin before calling it, which is what keeps the answer to one.
 */
#include "platform/login/TavroPassUI.h"

#include <ctime>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/localization/Localization.h"
#include "framework/qr/QRGenerator.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "framework/ui/tips/CommonTip.h"
#include "framework/ui/tips/WaitTip.h"
#include "platform/login/AccountChecks.h"
#include "platform/login/LoginModule.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

namespace {

void Toast(const std::string& text) { UI::CommonTip::Show(text); }
void ToastKey(const char* key) { Toast(Framework::LocalizedUtil::T(key)); }

// Looks for "base" or "google" anywhere in the configured type name: "my_google_tv" gives false,
// while "store" gives true, as does the empty name used when there is no client. SetData also uses
// it for the find-password link.
bool PackageShowsAgreement() {
  const std::string type = Client::Ins() ? Client::Ins()->Config.TypeName : std::string();
  return type.find("base") == std::string::npos && type.find("google") == std::string::npos;
}

bool TelevisionMode() { return Client::Ins() && Client::Ins()->Config.TVMode; }

}  // namespace

void TavroPassUI::Register() {
  // The initializer of a function-local static runs once, so Show can call Register each time
  // without registering the component twice.
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<TavroPassUI>("TavroPassUI");
    return true;
  }();
  (void)registered;
}

TavroPassLogin* TavroPassUI::Pass() {
  LoginModule* login = Client::Need<LoginModule>();
  return login ? &login->Pass() : nullptr;
}

// When this returns nullptr, `onLogin` is never called, so the caller has to handle that case
// itself. The app id is written to the shared login object and remains there after the dialog
// closes.
TavroPassUI* TavroPassUI::Show(const std::string& appId, TavroPassLogin::LoginCallback onLogin,
                               TavroPassUIType type, const OnCallBack& onCallBack) {
  Register();
  ModMenu* menu = ModMenu::Ins();
  TavroPassLogin* pass = Pass();
  if (!menu || !pass) return nullptr;
  pass->AppID = appId;
  UI::UIGroupPtr group = menu->Overlay({"UI/BlackBg", ITEM_NAME});
  TavroPassUI* ui = group ? group->GetScreen<TavroPassUI>() : nullptr;
  if (ui) ui->Open(std::move(onLogin), type, onCallBack);
  return ui;
}

// Binds the children by path, then wires the buttons. Renaming a child in the template means
// changing its path here too.
void TavroPassUI::Awake() {
  UI::Binder bind(gameObject(), ITEM_NAME);
  bind.Bind(goLogin, "Content/Login");
  bind.Bind(goRegister, "Content/Register");
  bind.Bind(goFindPassword, "Content/FindPassword");
  bind.Bind(goBindCard, "Content/BindCard");
  bind.Bind(goAbout, "Content/About");
  bind.Bind(goFindPasswordButton, "Content/Login/BtnFindPassword");
  bind.Bind(rectGoRegister, "Content/Login/BtnGoRegister");
  bind.Bind(goArgeementTip, "Content/Register/AgreementTip");
  bind.Bind(goFeedBackBtn, "Content/About/BtnFeedBack");
  bind.Bind(inpLoginUserName, "Content/Login/InpUserName");
  bind.Bind(inpLoginPassword, "Content/Login/InpPassword");
  bind.Bind(inpRegisterUserName, "Content/Register/InpUserName");
  bind.Bind(inpRegisterPassword, "Content/Register/InpPassword");
  bind.Bind(inpRegisterCheck, "Content/Register/InpCheck");
  bind.Bind(inpCardName, "Content/BindCard/InpCardName");
  bind.Bind(inpCardID, "Content/BindCard/InpCardID");
  bind.Bind(tglLoginAgree, "Content/Login/TglAgree");
  bind.Bind(tglRegisterAgree, "Content/Register/TglAgree");
  bind.Bind(imgQRCode, "Content/FindPassword/ImgQRCode");
  bind.Bind(txtLoginTip, "Content/TxtLoginTip");
  bind.Bind(txtVersion, "Content/About/TxtVersion");
  bind.Bind(txtQRHint, "Content/FindPassword/TxtHint");
  // If the binder reports a failure, no button is wired; the null checks on goLogin in SetData and
  // ShowUI cover a dialog whose pages weren't bound.
  if (!bind.Ok()) return;

  // `bind` is captured by reference in this helper alone. The listener outlives Awake, so it
  // copies the member pointer and keeps `this`, never the binder.
  auto on = [&bind, this](const char* path, void (TavroPassUI::*action)()) {
    if (UI::Button* button = bind.Get<UI::Button>(path)) {
      button->onClick.AddListener([this, action] { (this->*action)(); });
    }
  };
  on("Content/Login/BtnLogin", &TavroPassUI::DoLogin);
  on("Content/Login/BtnQuickLogin", &TavroPassUI::DoQuickLogin);
  on("Content/Login/BtnGoRegister", &TavroPassUI::ShowRegister);
  on("Content/Login/BtnFindPassword", &TavroPassUI::DoFindPassword);
  on("Content/Register/BtnRegister", &TavroPassUI::DoRegister);
  on("Content/Register/AgreementTip/BtnTerms", &TavroPassUI::DoTerms);
  on("Content/Register/AgreementTip/BtnPrivacy", &TavroPassUI::DoPrivacy);
  on("Content/BindCard/BtnBindCard", &TavroPassUI::DoBindCard);
  on("Content/About/BtnFeedBack", &TavroPassUI::DoFeedBack);
  on("Content/BtnClose", &TavroPassUI::DoClose);
  // The card page isn't in this list. For "About" the path is "Content/About/BtnGoLogin"; the
  // temporary string lives until the call to `on` has returned.
  for (const char* page : {"Register", "FindPassword", "About"}) {
    on((std::string("Content/") + page + "/BtnGoLogin").c_str(), &TavroPassUI::ShowLogin);
  }
  // ShowUI takes an argument and so doesn't fit the signature `on` expects.
  if (UI::Button* about = bind.Get<UI::Button>("Content/Login/BtnGoAbout")) {
    about->onClick.AddListener([this] { ShowUI(TavroPassUIType::About); });
  }
}

// Clears the login held from an earlier opening, so that it can't be handed to the new caller.
// `onCallBack` runs before SetData: hiding the feedback button there lasts, since neither SetData
// nor ShowUI touches it, but a page chosen there is replaced by `type`.
void TavroPassUI::Open(TavroPassLogin::LoginCallback onLogin, TavroPassUIType type,
                       const OnCallBack& onCallBack) {
  OnLogin = std::move(onLogin);
  loginData.reset();
  uiType = type;
  if (onCallBack) onCallBack(*this);
  SetData();
}

void TavroPassUI::SetData() {
  if (!goLogin) return;
  for (Engine::GameObject* page : {goLogin, goRegister, goFindPassword, goAbout}) {
    page->SetActive(false);
  }
  const ClientConfig* config = Client::Ins() ? &Client::Ins()->Config : nullptr;
  const bool findPassword = config && config->SupportQRCode && PackageShowsAgreement();
  goFindPasswordButton->SetActive(findPassword);
  // With the find-password link visible the register link moves 200 units left to make room; alone
  // it sits at 0.
  rectGoRegister->anchoredPosition.x = findPassword ? -200.0f : 0.0f;
  txtLoginTip->gameObject()->SetActive(TelevisionMode());
  txtLoginTip->text = TavroPassLogin::LoginTip;
  // Only the user name comes back: no password is kept between sessions.
  username = TavroPassLogin::Username();
  // The fields are filled without notifying, so listeners don't take this for typing.
  inpLoginUserName->SetTextWithoutNotify(username);
  inpLoginPassword->SetTextWithoutNotify("");
  // The clock's value is already local time, so gmtime_r, which applies no time zone, splits it
  // into fields; localtime_r would shift it a second time. tm_year counts from 1900, so 125 prints
  // as 2025.
  const std::time_t now = static_cast<std::time_t>(Engine::Clock::NowLocalMilliseconds() / 1000);
  std::tm local{};
  gmtime_r(&now, &local);
  txtVersion->text = "v" + (config ? config->Version : std::string()) + "\n© 2014-" +
                     std::to_string(1900 + local.tm_year) + " 本游戏发行方 版权所有";
  // Comes last because it settles which page is visible and sets both agreement boxes.
  ShowUI(uiType);
}

// Activates the page matching `type` and turns the others off; UserAgreement matches none of the
// five, so no page shows. Both boxes go back to the stored agreement, so a tick that no login has
// recorded yet is gone after a page change.
void TavroPassUI::ShowUI(TavroPassUIType type) {
  if (!goLogin) return;
  const bool agreed = TavroPassLogin::UserAgree();
  tglLoginAgree->SetIsOnWithoutNotify(agreed);
  tglRegisterAgree->SetIsOnWithoutNotify(agreed);
  goLogin->SetActive(type == TavroPassUIType::Login);
  goRegister->SetActive(type == TavroPassUIType::Register);
  goFindPassword->SetActive(type == TavroPassUIType::FindPassword);
  goBindCard->SetActive(type == TavroPassUIType::BindCard);
  goAbout->SetActive(type == TavroPassUIType::About);
  shown_ = type;
}

void TavroPassUI::ShowRegister() {
  ShowUI(TavroPassUIType::Register);
  // Set after the page change, as ShowUI switches pages and leaves the tip inside the page alone.
  if (goArgeementTip) goArgeementTip->SetActive(PackageShowsAgreement());
}

void TavroPassUI::ShowFindPassword() {
  ShowUI(TavroPassUIType::FindPassword);
  if (txtQRHint) txtQRHint->text = "用手机扫描二维码，在网页上重设密码";
  // The code is made anew on each visit, so it follows the address configured at that moment.
  if (TavroPassLogin* pass = Pass(); pass && imgQRCode) {
    imgQRCode->texture = Framework::QRGenerator::EncodeString(
        pass->FindPassword(), Engine::Color::Hex(0x000000), Engine::Color::Hex(0xFFFFFF));
  }
}

// Wraps ReqCallback for the login service, which belongs to the login module and can outlive this
// dialog; its own guard covers the service, not the dialog. `ticked` is fixed when the button is
// pressed, so changing the box while waiting has no effect.
TavroPassLogin::LoginCallback TavroPassUI::Answer(bool ticked) {
  std::weak_ptr<bool> alive = alive_;
  return [this, alive, ticked](std::optional<Framework::JObject> data) {
    if (!alive.expired()) ReqCallback(std::move(data), ticked);
  };
}

void TavroPassUI::DoQuickLogin() {
  TavroPassLogin* pass = Pass();
  if (!pass) return;
  UI::WaitTip::Show();
  // The box isn't required here. Its state is passed on, and an unticked visitor login succeeds
  // without recording the agreement.
  pass->QuickLogin(Answer(tglLoginAgree && tglLoginAgree->IsOn()));
}

void TavroPassUI::DoLogin() {
  TavroPassLogin* pass = Pass();
  if (!pass) return;
  if (!tglLoginAgree->IsOn()) return ToastKey("UI_TAVROPASSUI_DOCHECK");
  username = inpLoginUserName->GetText();
  const std::string password = inpLoginPassword->GetText();
  if (username.empty()) {
    ToastKey("UI_TAVROPASSUI_DOLOGIN");
    return ShowLogin();
  }
  if (password.empty()) {
    ToastKey("UI_TAVROPASSUI_DOLOGIN_1");
    return ShowLogin();
  }
  // TavroPassLogin::Login leaves the overlay to its caller; ReqCallback takes it down on success
  // and failure alike.
  UI::WaitTip::Show();
  pass->Login(username, password, Answer(true));
}

// The first failing check shows its message and ends the attempt, so nothing is sent until all of
// them pass. The empty checks come before the format checks to give the plainer message.
void TavroPassUI::DoRegister() {
  TavroPassLogin* pass = Pass();
  if (!pass) return;
  const std::string name = inpRegisterUserName->GetText();
  const std::string password = inpRegisterPassword->GetText();
  const std::string check = inpRegisterCheck->GetText();
  if (!tglRegisterAgree->IsOn()) return ToastKey("UI_TAVROPASSUI_DOCHECK");
  if (name.empty()) return ToastKey("UI_TAVROPASSUI_DOLOGIN");
  if (password.empty()) return ToastKey("UI_TAVROPASSUI_DOLOGIN_1");
  if (check.empty()) return ToastKey("UI_TAVROPASSUI_DOREGISTER");
  if (!AccountChecks::IsUserName(name)) return ToastKey("UI_TAVROPASSUI_DOREGISTER_1");
  if (!AccountChecks::IsPassword(password)) return ToastKey("UI_TAVROPASSUI_DOREGISTER_2");
  // Compared last: a password that breaks the format rule and also differs from its repeat gets
  // the format message.
  if (password != check) return ToastKey("UI_TAVROPASSUI_DOREGISTER_3");
  UI::WaitTip::Show();
  pass->Register(name, password, Answer(true));
}

// BindCard handles the overlay and the failure toasts itself. After a failure the page stays open
// for another try; after a success DoClose delivers the login held since ReqCallback.
void TavroPassUI::DoBindCard() {
  TavroPassLogin* pass = Pass();
  if (!pass) return;
  const std::string name = inpCardName->GetText();
  const std::string number = inpCardID->GetText();
  if (name.empty()) return Toast("请输入姓名");
  if (!AccountChecks::IsCardName(name)) return Toast("您输入的姓名不正确");
  if (number.empty()) return Toast("请输入身份证号");
  if (!AccountChecks::IsCardNumber(number)) return Toast("您输入的身份证号不正确");
  std::weak_ptr<bool> alive = alive_;
  pass->BindCard(name, number, [this, alive](bool bound) {
    if (alive.expired() || !bound) return;
    Toast("实名注册成功");
    DoClose();
  });
}

// The overlay is hidden before the early return, or a failed login would leave it covering the
// dialog. On success the object waits in loginData, so the close button on the card page still
// hands it to the caller.
void TavroPassUI::ReqCallback(std::optional<Framework::JObject> data, bool ticked) {
  UI::WaitTip::Hide();
  if (!data) return;  // the toast came from the service
  if (ticked) TavroPassLogin::SetUserAgree(true);
  loginData = std::move(data);
  TavroPassLogin* pass = Pass();
  // The flag is fresh: RequestCallback set it from the same answer just before this callback ran.
  if (pass && pass->isBindCard) {
    DoClose();
  } else {
    ShowUI(TavroPassUIType::BindCard);
  }
}

void TavroPassUI::DoFindPassword() {
  TavroPassLogin* pass = Pass();
  if (!pass) return;
  // In television mode the page is opened on the player's phone through the QR code, not on this
  // device.
  if (TelevisionMode()) return ShowFindPassword();
  OpenView(pass->FindPassword());
}

void TavroPassUI::OpenView(const std::string& url) {
  if (NativeModule* native = Client::Need<NativeModule>()) native->OpenNativeView(url);
}

void TavroPassUI::DoFeedBack() {
  if (Client* client = Client::Ins()) OpenView(client->Config["FeedbackURL"].OptString());
}

void TavroPassUI::DoTerms() {
  if (TavroPassLogin* pass = Pass()) OpenView(pass->TermsUrl());
}

void TavroPassUI::DoPrivacy() {
  if (TavroPassLogin* pass = Pass()) OpenView(pass->PrivacyUrl());
}

void TavroPassUI::HideFeedBackBtn() {
  if (goFeedBackBtn) goFeedBackBtn->SetActive(false);
}

void TavroPassUI::DoClose() {
  // A moved-from std::function has no specified content, so OnLogin is set to nullptr before the
  // call. If removing the group then leads to OnUIClose, it finds nothing left to report.
  if (auto onLogin = std::move(OnLogin)) {
    OnLogin = nullptr;
    onLogin(loginData);
  }
  if (auto group = Group(); group && ModMenu::Ins()) ModMenu::Ins()->Remove(group, true);
}

void TavroPassUI::OnUIClose() {
  UI::UIBehaviour::OnUIClose();
  // Still set only when the dialog was closed without DoClose; the caller then learns that no
  // login came.
  if (auto onLogin = std::move(OnLogin)) {
    OnLogin = nullptr;
    onLogin(std::nullopt);
  }
}

}  // namespace GameClient
