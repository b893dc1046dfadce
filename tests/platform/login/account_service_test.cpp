/*
 * Exercises the account login against a local service: registration, login, card binding, restarts
 * with a saved session, timeouts, and what reaches the log and the disk. Answers come
 * asynchronously, so RegisterAs, LoginAs, AwaitBind and Await send a request and wait for its
 * callback; Pass() and Login() are then read as the state of the running client. Restart brings up
 * a client again on the saved data, which is how the saved session is tested. One test swaps the
 * service for a gated server to control when answers arrive.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/platform/login/GatedAccountServer.h"
#include "tests/platform/login/AccountServiceFixture.h"

namespace GameClient {
namespace {

namespace fs = std::filesystem;
using AccountService::AccountServer;
using Framework::JObject;

class AccountServiceTest : public Testing::AccountServiceFixture {};

TEST_F(AccountServiceTest, RegisterLogInAndRefusals) {
  Start();
  EXPECT_FALSE(Login().LoginData);  // nothing saved: no request, no login

  const auto registered = RegisterAs("player_1", "secret+1");
  ASSERT_TRUE(registered);
  EXPECT_EQ((*registered)["type"].OptString(), "tavro");
  EXPECT_EQ((*registered)["appid"].OptString(), "app-1");
  EXPECT_FALSE((*registered)["openid"].OptString().empty());
  EXPECT_EQ((*registered)["token"].OptString(), Pass().Token);
  EXPECT_EQ(TavroPassLogin::Username(), "player_1");
  EXPECT_EQ(TavroPassLogin::SavedToken(), Pass().Token);
  EXPECT_FALSE(Pass().isBindCard);

  // Copies for later comparison: refusals must leave the token as it is, while a good login must
  // change the token but not the OpenID.
  const std::string openId = Pass().OpenID;
  const std::string token = Pass().Token;
  EXPECT_FALSE(RegisterAs("player_1", "another1"));
  EXPECT_TRUE(log.Contains("用户名已存在"));
  EXPECT_FALSE(LoginAs("player_1", "wrong-pw"));
  EXPECT_FALSE(LoginAs("nobody_here", "secret+1"));
  EXPECT_EQ(Pass().Token, token);  // failures keep the last session
  EXPECT_TRUE(log.Contains("用户名或密码错误"));

  const auto again = LoginAs("player_1", "secret+1");
  ASSERT_TRUE(again);
  EXPECT_EQ(Pass().OpenID, openId);
  EXPECT_NE(Pass().Token, token);  // each login opens a new session

  const auto visitor = Await([&](auto cb) { Pass().QuickLogin(cb); });
  ASSERT_TRUE(visitor);
  EXPECT_NE(Pass().OpenID, openId);
}

// Destroying the client with requests under way must drop their callbacks, even though the answers
// still arrive and report success.
TEST_F(AccountServiceTest, AnAnswerArrivingAfterTheClientIsGoneIsDropped) {
  Testing::GatedAccountServer gated;
  // Set before Start, so the client boots with the gated address. The raw string ends with an
  // opening quote; the last piece closes that quote and both objects.
  host->Script("init", R"({"Config":{"UseTavro":true,"TavroAppID":"app-1","TavroApiURL":")" +
                           gated.Url() + "\"}}");
  Start();
  int answered = 0;
  Pass().Login("player_9", "secret_9", [&](std::optional<JObject>) { ++answered; });
  Pass().BindCard("张三", "11010519491231002X", [&](bool) { ++answered; });
  Client::Ins()->Destroy();  // the login and its callers go while both requests are held
  runtime.Step(kFrame);
  ASSERT_FALSE(Client::IsInited());
  gated.Open();
  // Waits until the answers are in; without this, zero callbacks could just mean that they were
  // still on the way.
  ASSERT_TRUE(WaitForRequests());
  runtime.Step(kFrame);
  EXPECT_EQ(answered, 0);
}

TEST_F(AccountServiceTest, TheSavedSessionLogsInAtStartUpAndAnUnboundAccountGetsTheCardPage) {
  Start();
  ASSERT_TRUE(RegisterAs("player_2", "secret_2"));
  // The new client has to log in from what was saved; no call here gives it the password.
  Restart();
  ASSERT_TRUE(Login().LoginData);
  EXPECT_EQ((*Login().LoginData)["token"].OptString(), Pass().Token);
  EXPECT_EQ(opened, std::vector{LoginModule::DialogPage::BindCard});

  EXPECT_EQ(AwaitBind("张三", "11010519491231002X"), true);
  EXPECT_TRUE(Pass().isBindCard);
  // Cleared because `opened` still holds the card page from the first restart.
  opened.clear();
  Restart();
  EXPECT_TRUE(Login().LoginData);
  EXPECT_TRUE(opened.empty());  // bound now: no dialog

  // A saved user name turns the service on even when the configuration has it off.
  UseService(false);
  Restart();
  EXPECT_TRUE(Client::Ins()->Config.UseTavro);
  EXPECT_TRUE(Login().LoginData);
}

TEST_F(AccountServiceTest, BindingNeedsASessionAndAWellFormedCard) {
  Start();
  EXPECT_EQ(AwaitBind("张三", "11010519491231002X"), false);  // no session yet
  ASSERT_TRUE(RegisterAs("player_3", "secret_3"));
  // A session exists now and the number is well formed, so the refusal is due to the empty name.
  EXPECT_EQ(AwaitBind("", "11010519491231002X"), false);
  EXPECT_TRUE(log.Contains("实名认证失败"));
  EXPECT_FALSE(Pass().isBindCard);
  EXPECT_EQ(AwaitBind("李四", "110105491231002"), true);
}

TEST_F(AccountServiceTest, AServerThatDoesNotAnswerTimesOutAndUnreadableAnswersFail) {
  Start();
  server->SetSilent(true);
  // Waits a little longer than the HTTP timeout, so the timeout callback comes before Await gives
  // up.
  const auto result = Await([&](auto cb) { Pass().Login("player_4", "secret_4", cb); },
                            Framework::HttpManager::DEFAUT_TIMEOUT + 1);
  EXPECT_FALSE(result);
  // Tells the timeout from other ways for the login to fail.
  EXPECT_TRUE(log.Contains("[TavroPass] RequestCallback: TimeOut"));

  // Not JSON: "code" counts as -1. "code" 0 without "data": a login with empty ids.
  EXPECT_FALSE(Pass().RequestCallback("", "<html>"));
  const auto empty = Pass().RequestCallback("", R"({"code":0})");
  ASSERT_TRUE(empty);
  EXPECT_EQ((*empty)["openid"].OptString(), "");
  EXPECT_EQ((*empty)["token"].OptString(), "");
}

TEST_F(AccountServiceTest, TheUserCentreAddressCarriesItsDataPercentEncoded) {
  Start();
  ASSERT_TRUE(RegisterAs("player_5", "secret_5"));
  const std::string url = Pass().UserCenterUrl();
  const std::string prefix = "https://www.tavropass.example/user/my.html?data=";
  // rfind with position 0 can match at the start only, so this is a starts-with test; the ASSERT
  // also guards the substr below.
  ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
  const std::string data = url.substr(prefix.size());
  // The letters, digits and -._~ need no encoding, and the percent sign starts an escape; a raw
  // quote, brace or plus would be found here.
  EXPECT_EQ(data.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
            std::string::npos);
  EXPECT_NE(data.find(Pass().Token), std::string::npos);  // hex tokens encode as themselves
  // The encoded form of "redirect":false, where %22 is the quote and %3A the colon.
  EXPECT_NE(data.find("%22redirect%22%3Afalse"), std::string::npos);
}

// Reads every regular file below `folder`.
std::string AllFiles(const fs::path& folder) {
  // Joins all contents into one string to search. Binary mode keeps the bytes as stored; a missing
  // folder makes the iterator throw.
  std::string all;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    all += text.str();
  }
  return all;
}

// Takes distinctive values through registration, good and failed logins, binding, a restart and
// the user centre, then searches the log and the files for each of them.
TEST_F(AccountServiceTest, NoLogLineOrDataFileHoldsAPasswordTokenOrCard) {
  const std::string password = "Pw+Secret9";
  const std::string cardName = "王小明";
  const std::string cardNumber = "44030519880808123X";
  Start();
  ASSERT_TRUE(RegisterAs("player_6", password));
  const std::string firstToken = Pass().Token;
  ASSERT_TRUE(LoginAs("player_6", password));
  // The refused password contains the real one, so a failure path that logged its input would be
  // found by the same search.
  EXPECT_FALSE(LoginAs("player_6", password + "x"));
  EXPECT_EQ(AwaitBind(cardName, cardNumber), true);
  Restart();
  ASSERT_TRUE(Login().LoginData);
  // A second token besides the one from registration, since a login opens a new session.
  const std::string lastToken = Pass().Token;
  Client::Ins()->Config.TVMode = true;  // the user centre as a QR code: no browser in a test
  std::string shown;
  Pass().OpenUserCenter([&](const std::string& url) { shown = url; });
  EXPECT_EQ(shown, Pass().UserCenterUrl());
  // The server's answers never carry the password back.
  auto answer = std::make_shared<std::optional<std::string>>();
  // Sent directly, to read the raw body. The callback keeps its own share of `answer`, which stays
  // valid if the test ends early.
  Framework::HttpManager::Ins().SimplePost(
      server->Url() + "/ucenter/user/login_with_username", {{"username", "player_6"}, {"pwd", password}},
      [answer](const std::string&, const Framework::HttpResponse& www) { *answer = www.body; });
  ASSERT_TRUE(WaitFor([&] { return answer->has_value(); }));
  EXPECT_NE((*answer)->find("\"code\":0"), std::string::npos) << **answer;
  EXPECT_EQ((*answer)->find(password), std::string::npos);

  // Shows that logins are logged at all; otherwise the search below would pass on an empty log.
  EXPECT_TRUE(log.Contains("[TavroPass] Login: AppID=app-1"));
  EXPECT_TRUE(log.Contains("Username=player_6"));
  const std::string files = AllFiles(dataDir) + AllFiles(Engine::Paths::DataDir());
  for (const std::string& secret : {password, cardName, cardNumber, firstToken, lastToken}) {
    SCOPED_TRACE(secret);
    EXPECT_FALSE(log.Contains(secret)) << log.Text();
    EXPECT_EQ(files.find(secret), std::string::npos);
  }
  // The preferences (with the session, enciphered) and the accounts are the player's alone.
  for (const char* name : {Framework::PlayerPrefs::kFileName, AccountServer::kFileName}) {
    struct stat info {};
    ASSERT_EQ(::stat((dataDir / name).c_str(), &info), 0) << name;
    // The mask 0777 cuts off the file-type bits; 0600 is reading and writing for the owner and
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
  }
}

}  // namespace
}  // namespace GameClient
