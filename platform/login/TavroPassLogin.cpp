/*
 * Signs the player in with the account service and turns its answers into login objects. A login
 * method builds a form, PostLogin logs it and sends it through Post, and RequestCallback stores
 * the open id, token and card flag before the caller's callback gets the object. Card binding uses
 * Post directly and needs the token that an earlier login left in this object. AppID has to be set
 * before any login, since both the form and the login object carry it. The user name, session
 * token and agreement live in Settings, so they outlast the object.
 */
#include "platform/login/TavroPassLogin.h"

#include <SDL.h>

#include "client/core/Client.h"
#include "client/core/Settings.h"
#include "engine/core/Log.h"
#include "framework/http/HttpManager.h"
#include "framework/http/UrlText.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/tips/CommonTip.h"
#include "framework/ui/tips/WaitTip.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

namespace {

bool Logging() { return Client::Ins() && Client::Ins()->Config.Log; }

// Paths appended later begin with a slash, so trailing ones are removed here: "base//" becomes
// "base", and "base//" + "/user" would otherwise hold three slashes.
std::string Trimmed(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace

std::string TavroPassLogin::Setting(const char* key, const char* fallback) const {
  // Without a client there is no configuration to read, and the fallback is returned as it stands;
  // with one, the fallback passes through Trimmed as well.
  if (!Client::Ins()) return fallback;
  return Trimmed(Client::Ins()->Config[key].OptString(fallback));
}

std::string TavroPassLogin::Device() const {
  NativeModule* native = Client::Need<NativeModule>();
  return native ? native->GetDeviceID() : std::string();
}

// Built anew for each login request, so a changed AppID takes effect with the next form.
Framework::HttpForm TavroPassLogin::Identity() const {
  return {{"appid", AppID}, {"device", Device()}, {"version", TAVROPASS_VERSION}};
}

// `done` receives the transport error and the body together, and has to look at the error first.
// The address is read from the configuration on each call.
void TavroPassLogin::Post(const std::string& path, const Framework::HttpForm& form,
                          std::function<void(const std::string&, const std::string&)> done) {
  // An answer that arrives after this login is gone (the client was destroyed meanwhile) is
  // dropped: the callbacks below use this object and their callers' state.
  std::weak_ptr<bool> alive = alive_;
  Framework::HttpManager::Ins().SimplePost(
      Setting(kApiUrlKey, kDefaultApiUrl) + path, form,
      [alive, done = std::move(done)](const std::string& error, const Framework::HttpResponse& www) {
        // Has to come before `done`, whose captured `this` would dangle once the object is
        // destroyed.
        if (alive.expired()) return;
        done(error, www.body);
      });
}

// Common path of the visitor, password, registration and token logins. `busy` says whether the
// overlay is shown and hidden here or left to the caller.
void TavroPassLogin::PostLogin(const std::string& path, const std::string& logPrefix,
                               const Framework::HttpForm& form, LoginCallback cb, bool busy) {
  if (Logging()) {
    std::string line = "[TavroPass] " + logPrefix + ": AppID=" + AppID + " Device=" + Device() +
                       " Version=" + TAVROPASS_VERSION;
    // Picks just the user name out of the form; "pwd" and "token" go through the same loop and
    // must stay out of the log line.
    for (const auto& [name, value] : form) {
      if (name == "username") line += " Username=" + value;
    }
    Engine::Log::Info(line);
  }
  if (busy) UI::WaitTip::Show();
  Post(path, form, [this, busy, cb = std::move(cb)](const std::string& error, const std::string& body) {
    // The overlay goes down before RequestCallback may show a toast and before `cb` runs, since
    // `cb` may open a page or start another request with its own overlay.
    if (busy) UI::WaitTip::Hide();
    cb(RequestCallback(error, body));
  });
}

// The form is the identity alone, so the device id is what tells one visitor from another.
void TavroPassLogin::QuickLogin(LoginCallback cb) {
  PostLogin("/ucenter/user/login_with_visitor", "QuickLogin", Identity(), std::move(cb), true);
}

void TavroPassLogin::Login(const std::string& username, const std::string& password,
                           LoginCallback cb) {
  Framework::HttpForm form = {{"username", username}, {"pwd", password}};
  for (auto& field : Identity()) form.push_back(std::move(field));
  PostLogin("/ucenter/user/login_with_username", "Login", form, std::move(cb), false);
}

void TavroPassLogin::Register(const std::string& username, const std::string& password,
                              LoginCallback cb) {
  Framework::HttpForm form = {{"username", username}, {"pwd", password}};
  for (auto& field : Identity()) form.push_back(std::move(field));
  PostLogin("/ucenter/user/register_with_username", "Register", form, std::move(cb), true);
}

// Without a saved name or token, `cb` runs inside this call, before it returns; otherwise it runs
// when the answer arrives. Callers must be ready for both orders.
void TavroPassLogin::AutoLogin(LoginCallback cb) {
  const std::string username = Username();
  const std::string token = SavedToken();
  if (username.empty() || token.empty()) {
    cb(std::nullopt);
    return;
  }
  Framework::HttpForm form = {{"username", username}, {"token", token}};
  for (auto& field : Identity()) form.push_back(std::move(field));
  PostLogin("/ucenter/user/login_with_token", "AutoLogin", form, std::move(cb), false);
}

// Two kinds of failure end in none: a transport error, shown as a general message, and a non-zero
// code, shown with the service's own "msg" or a localized text when there is none. On either path
// OpenID, Token and isBindCard keep their earlier values.
std::optional<Framework::JObject> TavroPassLogin::RequestCallback(const std::string& error,
                                                                  const std::string& answer) {
  if (!error.empty()) {
    if (Logging()) Engine::Log::Info("[TavroPass] RequestCallback: ", error);
    UI::CommonTip::Show(Framework::LocalizedUtil::T("GAMECLIENT_TAVROPASSLOGIN_REQUESTCALLBACK_1"));
    return std::nullopt;
  }
  const Framework::JObject json = Framework::JObject::OptParse(answer);
  // "data" carries the session token: never logged.
  if (Logging()) {
    Engine::Log::Info("[TavroPass] OnLogin: ", json["code"].OptInt(-1), " ",
                      json["msg"].OptString());
  }
  // A missing code reads as -1 and counts as a refusal, so {"msg": "busy"} shows "busy" and gives
  // no login, while {"code": 0} goes on.
  if (json["code"].OptInt(-1) != 0) {
    UI::CommonTip::Show(json["msg"].OptString(
        Framework::LocalizedUtil::T("GAMECLIENT_TAVROPASSLOGIN_REQUESTCALLBACK")));
    return std::nullopt;
  }
  const Framework::JObject data = json["data"].OptObject();
  // An empty name leaves the stored one in place. AutoLogin later sends this name together with
  // the saved token.
  if (const std::string name = data["username"].OptString(); !name.empty()) SetUsername(name);
  OpenID = data["open_id"].OptString();
  Token = data["token"].OptString();
  // The session replaces any earlier one; a password in the answer is ignored.
  if (!Token.empty()) Settings::SetString(TAVROPASS_TOKEN, Token);
  // A missing "id_card" reads as not bound, which makes the dialog go on to its card page after
  // the login.
  isBindCard = data["id_card"].OptBool(false);
  return Framework::JObject{{"type", TAVROPASS_NAME}, {"appid", AppID}, {"openid", OpenID},
                            {"token", Token}};
}

// The form identifies the account by Token instead of Identity(), so a login must come first. The
// log lines hold the code and message, not the card's name or number.
void TavroPassLogin::BindCard(const std::string& cardName, const std::string& cardID,
                              std::function<void(bool)> cb) {
  if (Logging()) Engine::Log::Info("[TavroPass] BindCard: ");
  UI::WaitTip::Show();
  Post("/ucenter/user/bind_card", {{"cardname", cardName}, {"cardid", cardID}, {"token", Token}},
       [this, cb = std::move(cb)](const std::string& error, const std::string& body) {
         UI::WaitTip::Hide();
         // Cleared before the answer is looked at, so a transport error reports false; code 0
         // alone sets it again.
         isBindCard = false;
         if (!error.empty()) {
           if (Logging()) Engine::Log::Info("[TavroPass] BindCard Error: ", error);
           UI::CommonTip::Show(error);
         } else {
           const Framework::JObject json = Framework::JObject::OptParse(body);
           const int code = json["code"].OptInt(-1);
           if (Logging()) {
             Engine::Log::Info("[TavroPass] BindCard: ", code, " ", json["msg"].OptString());
           }
           isBindCard = code == 0;
           if (!isBindCard) UI::CommonTip::Show(json["msg"].OptString("实名认证失败"));
         }
         cb(isBindCard);
       });
}

std::string TavroPassLogin::FindPassword() const {
  return Setting(kApiUrlKey, kDefaultApiUrl) + "/ucenter/user/reset_password.html";
}

std::string TavroPassLogin::UserAgreement() const {
  return Setting(kApiUrlKey, kDefaultApiUrl) + "/ucenter/user/license.html";
}

std::string TavroPassLogin::TermsUrl() const {
  return Setting(kTermsUrlKey, "https://www.tavropass.example/terms.html");
}

std::string TavroPassLogin::PrivacyUrl() const {
  return Setting(kPrivacyUrlKey, "https://www.tavropass.example/privacy.html");
}

// The data is a JSON object whose quotes, braces and ampersands would break the query, hence the
// percent-encoding. Before a login, "openid" and "token" are empty.
std::string TavroPassLogin::UserCenterUrl() const {
  const Framework::JObject data{{"appid", AppID},       {"device", Device()},
                                {"openid", OpenID},     {"token", Token},
                                {"username", Username()}, {"redirect", false}};
  return Setting(kWebUrlKey, kDefaultWebUrl) + "/user/my.html?data=" +
         Framework::UrlText::PercentEncode(data.ToString());
}

void TavroPassLogin::OpenUserCenter(const std::function<void(const std::string&)>& showQRCode) {
  const std::string url = UserCenterUrl();
  if (Logging()) {
    // Cuts the address just after "data=" (find gives the position of the "d", and 5 is the length
    // of the word), so the session token in the query isn't logged.
    Engine::Log::Info("[TavroPass] OpenUserCenter: Url=", url.substr(0, url.find("data=") + 5));
  }
  // Both conditions are needed: in television mode without a `showQRCode`, the address goes to
  // SDL_OpenURL, which returns 0 on success.
  if (Client::Ins() && Client::Ins()->Config.TVMode && showQRCode) {
    showQRCode(url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Engine::Log::Warning("[TavroPass] cannot open the user centre: ", SDL_GetError());
  }
}

std::string TavroPassLogin::Username() { return Settings::GetString(TAVROPASS_USERNAME); }
void TavroPassLogin::SetUsername(const std::string& name) {
  Settings::SetString(TAVROPASS_USERNAME, name);
}
std::string TavroPassLogin::SavedToken() { return Settings::GetString(TAVROPASS_TOKEN); }
bool TavroPassLogin::UserAgree() { return Settings::GetBool(TAVROPASS_USERAGREE, false); }
void TavroPassLogin::SetUserAgree(bool agree) { Settings::SetBool(TAVROPASS_USERAGREE, agree); }

}  // namespace GameClient
