#pragma once
// The publisher account service's client: visitor login, login and registration by user name
// and password, identity-card binding, the automatic login with the saved session, and the
// addresses of its pages. One per login module (LoginModule::Pass()).
//
//   pass.Login("player_1", "secret1", [](std::optional<Framework::JObject> login) { ... });
//
// The visitor login, registration and binding show the busy overlay while they wait and hide it
// when answered; the login leaves it to its caller (the dialog shows it).
//
// Every request is a form POST through HttpManager::SimplePost to the open-API endpoint (the
// configuration's "TavroApiURL": https with certificate checks; plain http only to loopback,
// and only where the HTTP policy allows it). Answers are {"code", "msg", "data"}; a login gives
// the login object {"type": "tavro", "appid", "openid", "token"}.
//
// What is kept: the user name, the session token of the last successful login and whether the
// user agreement was accepted, in the enciphered settings (the preferences file is readable by
// the player alone). A password is sent once and never kept, logged or shown; a password an
// answer carries is ignored. Log lines (with the configuration's "Log" on) name the app id,
// device, version and user name only: never a password, token, card holder's name or number.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/http/HttpTypes.h"
#include "framework/json/JToken.h"

namespace GameClient {

class TavroPassLogin {
 public:
  static constexpr const char* TAVROPASS_NAME = "tavro";
  static constexpr const char* TAVROPASS_APPID = "TavroPass_AppID";
  static constexpr const char* TAVROPASS_VERSION = "1000000";
  static constexpr const char* TAVROPASS_USERNAME = "TavroPass_Username";
  // The session token of the last successful login; no password is ever stored.
  static constexpr const char* TAVROPASS_TOKEN = "TavroPass_Token";
  static constexpr const char* TAVROPASS_USERAGREE = "TavroPass_UserAgree";
  static constexpr const char* LoginTip = "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";

  // Configuration keys of the addresses, and their built-in values.
  static constexpr const char* kApiUrlKey = "TavroApiURL";
  static constexpr const char* kWebUrlKey = "TavroWebURL";
  static constexpr const char* kTermsUrlKey = "TavroTermsURL";
  static constexpr const char* kPrivacyUrlKey = "TavroPrivacyURL";
  static constexpr const char* kDefaultApiUrl = "https://open.tavropass.example";
  static constexpr const char* kDefaultWebUrl = "https://www.tavropass.example";

  using LoginCallback = std::function<void(std::optional<Framework::JObject> login)>;

  std::string AppID;
  std::string OpenID;  // of the last successful login
  std::string Token;   // ditto
  bool isBindCard = false;

  void QuickLogin(LoginCallback cb);
  void Login(const std::string& username, const std::string& password, LoginCallback cb);
  void Register(const std::string& username, const std::string& password, LoginCallback cb);
  // Answers whether the account now has a bound card.
  void BindCard(const std::string& cardName, const std::string& cardID,
                std::function<void(bool)> cb);
  // With a saved user name and session: a login with them; otherwise cb(none) at once.
  void AutoLogin(LoginCallback cb);
  void SetAppID(const std::string& id) { AppID = id; }

  std::string FindPassword() const;   // the password-reset page
  std::string UserAgreement() const;  // the licence page
  std::string TermsUrl() const;
  std::string PrivacyUrl() const;
  // The user-centre page, with its data (the session among it) percent-encoded in the query.
  std::string UserCenterUrl() const;
  // Television mode: `showQRCode` gets the address for the player's phone; otherwise the
  // device's browser opens it.
  void OpenUserCenter(const std::function<void(const std::string& url)>& showQRCode = {});

  // Reads a login answer: the login object, or none after a toast.
  std::optional<Framework::JObject> RequestCallback(const std::string& error,
                                                    const std::string& answer);

  static std::string Username();
  static void SetUsername(const std::string& name);
  static std::string SavedToken();
  static bool UserAgree();
  static void SetUserAgree(bool agree);

 private:
  void Post(const std::string& path, const Framework::HttpForm& form,
            std::function<void(const std::string& error, const std::string& body)> done);
  void PostLogin(const std::string& path, const std::string& logPrefix,
                 const Framework::HttpForm& form, LoginCallback cb, bool busy);
  Framework::HttpForm Identity() const;  // "appid", "device", "version"
  std::string Setting(const char* key, const char* fallback) const;
  std::string Device() const;

  // Expires with this object; requests under way check it before answering.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameClient
