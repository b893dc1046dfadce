#pragma once
// A booted client whose account service is the stand-in server on loopback, with the
// diagnostic log on, real preferences in a fresh data folder and the accounts file beside them.
//
//   Start();                                   // the client alone
//   StartMenu();                               // the menu scene (for the account dialog)
//   auto login = RegisterAs("player_1", "secret+1");

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/boot/MenuScene.h"
#include "engine/platform/Paths.h"
#include "framework/http/HttpManager.h"
#include "framework/storage/KeySettings.h"
#include "framework/storage/PlayerPrefs.h"
#include "platform/login/LoginModule.h"
#include "tests/platform/PlatformFixture.h"
#include "tools/accountserver/AccountServer.h"

namespace GameClient::Testing {

class AccountServiceFixture : public PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    dataDir = Engine::Paths::DataDir() /
              ("account-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    Framework::KeySettings::LoadDefault();
    Framework::PlayerPrefs::Init(dataDir / Framework::PlayerPrefs::kFileName);
    server = std::make_unique<AccountService::AccountServer>(
        dataDir / AccountService::AccountServer::kFileName);
    ASSERT_TRUE(server->Start());
    Framework::HttpPolicy policy;
    policy.allowLoopbackHttp = true;
    Framework::HttpManager::Ins().SetPolicy(policy);
    UseService(true);
  }
  void TearDown() override {
    PlatformFixture::TearDown();
    server.reset();
    // Back to the scratch folder's preferences: the scene's backend object still writes its
    // last alive time as the runtime ends.
    Framework::PlayerPrefs::InitDefault();
    std::filesystem::remove_all(dataDir);
  }

  void UseService(bool on, const std::string& extra = "") {
    hostInit = std::string(R"({"Config":{"UseTavro":)") + (on ? "true" : "false") +
               R"(,"TavroAppID":"app-1","TavroApiURL":")" + server->Url() + "\"" + extra + "}}";
    host->Script("init", hostInit);
  }

  // Boots and waits for the start-up, which waits for the automatic login. The account
  // dialog is recorded instead of opened.
  void Start() {
    Client* client = Boot(1);
    client->Config.Log = true;
    Login().SetDialogOpener([this](LoginModule::DialogPage page, auto) { opened.push_back(page); });
    ASSERT_TRUE(WaitFor([] { return Client::IsInited(); })) << client->FatalError();
  }
  void Restart() {
    Client::Ins()->Destroy();
    runtime.Step(kFrame);
    Start();
  }
  // The menu scene with its stacks, booted.
  void StartMenu() {
    BuildMenuScene(setup);
    ASSERT_TRUE(WaitFor([] { return Client::IsInited(); }));
    Client::Ins()->Config.Log = true;
  }

  LoginModule& Login() { return *Client::Ins()->Login; }
  TavroPassLogin& Pass() { return Login().Pass(); }

  // Runs one request of the service and waits for its answer. The answer lands in state the
  // callback shares, so one that comes after the wait gave up writes nowhere it should not.
  std::optional<Framework::JObject> Await(
      const std::function<void(TavroPassLogin::LoginCallback)>& request, float waitSeconds = 0) {
    struct Answer {
      bool done = false;
      std::optional<Framework::JObject> login;
    };
    auto answer = std::make_shared<Answer>();
    request([answer](std::optional<Framework::JObject> login) {
      answer->done = true;
      answer->login = std::move(login);
    });
    if (waitSeconds > 0) runtime.Step(waitSeconds);
    EXPECT_TRUE(WaitFor([&] { return answer->done; })) << "the account service never answered";
    return answer->login;
  }
  std::optional<bool> AwaitBind(const std::string& name, const std::string& number) {
    auto bound = std::make_shared<std::optional<bool>>();
    Pass().BindCard(name, number, [bound](bool ok) { *bound = ok; });
    EXPECT_TRUE(WaitFor([&] { return bound->has_value(); })) << "the account service never answered";
    return *bound;
  }
  // Waits for every web request under way (the ones a press sent) to be answered.
  bool WaitForRequests() {
    return WaitFor([] { return Framework::HttpManager::Ins().RunningCount() == 0; });
  }
  auto RegisterAs(const std::string& name, const std::string& password) {
    return Await([&](auto cb) { Pass().Register(name, password, cb); });
  }
  auto LoginAs(const std::string& name, const std::string& password) {
    return Await([&](auto cb) { Pass().Login(name, password, cb); });
  }

  std::filesystem::path dataDir;
  std::unique_ptr<AccountService::AccountServer> server;
  std::vector<LoginModule::DialogPage> opened;
};

}  // namespace GameClient::Testing
