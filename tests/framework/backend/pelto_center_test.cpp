// The backend client: sessions, account events, log-file rotation with its age limit and cap,
// the pending file while an upload is in flight, uploads and their answers against a stand-in
// backend on loopback, and the feedback address.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/app/Runtime.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/backend/PeltoCenter.h"
#include "framework/http/HttpManager.h"
#include "framework/storage/PlayerPrefs.h"
#include "tests/framework/http/LoopbackServer.h"

namespace Framework {
namespace {
namespace fs = std::filesystem;

constexpr std::int64_t kNow = 1'800'000'000;  // seconds

struct TestConfig : PeltoConfig {
  std::string appId = "merge-defence";
  std::string AppID() const override { return appId; }
  std::string UDID() const override { return "device 1/2"; }
  mutable int hostQuestions = 0;  // the device details come from the host
  std::string PkgType() const override {
    ++hostQuestions;
    return "desktop";
  }
  std::string PkgVersion() const override { return "1.0"; }
  JObject DeviceInfo() const override { return JObject{{"os", "linux"}}; }
};

// The stand-in backend: records uploads and answers with `answer`.
struct Backend {
  Testing::LoopbackServer server;
  std::string answer = R"({"P":{}})";
  std::vector<JObject> uploads;
  bool hold = false;
  Backend() {
    server.Http().Post("/api/Report.Upload", [this](const httplib::Request& request, httplib::Response& r) {
      uploads.push_back(JObject::OptParse(request.get_param_value("P")));
      if (hold) server.Hold();
      r.set_content(answer, "application/json");
    });
  }
};

class PeltoCenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pelto_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    ASSERT_TRUE(PlayerPrefs::Init(dir_ / PlayerPrefs::kFileName));
    Center().Reset();
    Center().SetDataDir(dir_);
    HttpPolicy policy;
    policy.allowLoopbackHttp = true;
    HttpManager::Ins().SetPolicy(policy);
  }
  void TearDown() override {
    Center().Reset();
    runtime_.reset();  // its scene's PeltoCenter object writes the last alive time as it goes
    PlayerPrefs::Shutdown();
    fs::remove_all(dir_);
  }
  PeltoCenter& Center() { return PeltoCenter::Ins(); }
  fs::path EventDir() const { return dir_ / "pelto/event"; }
  std::vector<std::string> EventTypes() {
    std::vector<std::string> types;
    for (const std::int64_t id : Center().Events().FileIds()) {
      const JArray events = ReadEvents(Center().Events().FilePath(id));
      for (int i = 0; i < events.Count(); ++i) types.push_back(events[i]["type"].OptString());
    }
    return types;
  }
  // `seconds` of quarter-second frames. After each, an upload under way is answered before the
  // next frame (a minute of real time at most: a loaded machine may hold the loopback server
  // back), unless the test holds the backend's answer.
  void Frames(int seconds, bool awaitAnswers = true) {
    for (int i = 0; i < seconds * 4; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      runtime_->Step(0.25);
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (awaitAnswers && HttpManager::Ins().RunningCount() > 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runtime_->Step(0);
      }
    }
  }

  fs::path dir_;
  std::shared_ptr<TestConfig> config_ = std::make_shared<TestConfig>();
  Engine::Clock::ScopedPin pin_{kNow * 1000, 0};
  std::unique_ptr<Backend> backend_;
  std::optional<Engine::Runtime> runtime_{std::in_place};
};

TEST_F(PeltoCenterTest, ASessionContinuesWithin30SecondsAndIsClosedAfter) {
  Center().Init(config_);
  const std::string first = Center().SessionID();
  EXPECT_EQ(first.size(), 32u);
  Engine::Clock::Advance(10'000);
  Center().Init(config_);
  EXPECT_EQ(Center().SessionID(), first);
  Center().OnPause();  // the session file's "last" stays at the first start
  Engine::Clock::Advance(30'000);
  Center().Init(config_);
  EXPECT_NE(Center().SessionID(), first);
  EXPECT_EQ(EventTypes(), (std::vector<std::string>{"open", "close", "open"}));
}

TEST_F(PeltoCenterTest, TheSameAccountTwiceLogsOneLogin) {
  Center().Init(config_);
  Center().SetAccount("u1", "Ann");
  Center().SetAccount("u1", "Ann");
  EXPECT_EQ(EventTypes(), (std::vector<std::string>{"open", "login"}));
  Center().SetAccount("u2", "Bo");  // another account: the session closes and a new one opens
  EXPECT_EQ(EventTypes(), (std::vector<std::string>{"open", "login", "close", "open", "login"}));
}

TEST_F(PeltoCenterTest, RotationStartsANewFileAndDropsFilesOlderThan14DaysAndBeyondTheCap) {
  fs::create_directories(EventDir());
  const std::int64_t fifteenDays = kNow - 15 * 86400;
  const std::int64_t thirteenDays = kNow - 13 * 86400;
  for (const std::int64_t id : {fifteenDays, thirteenDays}) std::ofstream(EventDir() / std::to_string(id)) << "[]";
  for (int i = 0; i < 205; ++i) std::ofstream(EventDir() / std::to_string(thirteenDays + 1 + i)) << "[]";
  PeltoEventLog& log = Center().Events();
  Center().Init(config_);  // one "open" in a new current file
  const std::int64_t current = log.CurrentFileId();
  for (int i = 1; i < PeltoEventLog::LOG_BATCH_LIMIT; ++i) log.Add(JObject{{"type", "t"}}, false, kNow);
  EXPECT_EQ(log.CurrentFileId(), current);
  log.Add(JObject{{"type", "51st"}}, false, kNow);
  EXPECT_NE(log.CurrentFileId(), current);
  EXPECT_EQ(log.CurrentEvents().Count(), 1);
  EXPECT_FALSE(fs::exists(EventDir() / std::to_string(fifteenDays)));
  EXPECT_LE(log.FileIds().size(), PeltoEventLog::kMaxLogFiles + 1);
  EXPECT_TRUE(fs::exists(EventDir() / std::to_string(current)));  // the full file waits for upload
}

TEST_F(PeltoCenterTest, EventsDuringAnUploadGoToThePendingFileAndAreMergedWhenItAnswers) {
  backend_ = std::make_unique<Backend>();
  backend_->hold = true;
  Center().SetBaseUrl(backend_->server.Url(""));
  Center().Init(config_);
  Frames(2, false);
  ASSERT_TRUE(Center().IsSendingLog());
  Center().SetAccount("u1", "Ann");
  Center().SetAccount("u2", "Bo");
  EXPECT_EQ(ReadEvents(Center().Events().PendingPath()).Count(), 4);  // login, close, open, login
  std::ifstream pending(Center().Events().PendingPath());
  std::string firstLine;
  std::getline(pending, firstLine);
  EXPECT_EQ(JObject::OptParse(firstLine)["type"].OptString(), "login");  // one event a line

  // A new start finds the pending file of a run that ended mid-upload and merges it.
  Center().Reset();
  Center().SetDataDir(dir_);
  Center().Init(config_);
  EXPECT_FALSE(fs::exists(Center().Events().PendingPath()));
  EXPECT_EQ(EventTypes(), (std::vector<std::string>{"open", "login", "close", "open", "login"}));
}

TEST_F(PeltoCenterTest, AnAcceptedUploadRemovesItsEventsAndTakesTheHeartbeatAndConfig) {
  backend_ = std::make_unique<Backend>();
  backend_->answer = R"({"P":{"hbTime":30,"config":{"shop":true}}})";
  Center().SetBaseUrl(backend_->server.Url(""));
  int configs = 0;
  Center().OnConfigInited.push_back([&](const JObject& config) { configs += config["shop"].OptBool(false); });
  Center().Init(config_);
  Frames(3);
  ASSERT_EQ(backend_->uploads.size(), 1u);
  const JObject& upload = backend_->uploads[0];
  EXPECT_EQ(upload["logs"].OptArray().Count(), 1);
  EXPECT_EQ(upload["appId"].OptString(), "merge-defence");  // an "open" carries the install
  EXPECT_EQ(upload["info"]["os"].OptString(), "linux");
  EXPECT_FALSE(Center().IsSendingLog());
  EXPECT_TRUE(EventTypes().empty());
  EXPECT_EQ(Center().HbInterval(), 30);
  EXPECT_EQ(configs, 1);
  EXPECT_EQ(JObject::OptParse(std::string(std::istreambuf_iterator<char>(std::ifstream(dir_ / "pelto/config").rdbuf()), {}))["shop"].OptBool(false), true);
}

TEST_F(PeltoCenterTest, ARefusedUploadKeepsItsEventsAndFreesTheNextAttempt) {
  backend_ = std::make_unique<Backend>();
  backend_->answer = R"({"E":"bad batch"})";
  Center().SetBaseUrl(backend_->server.Url(""));
  Engine::Log::Capture log;
  Center().Init(config_);
  Frames(3);
  EXPECT_TRUE(log.Contains("[PeltoCenter] Report failed: bad batch"));
  EXPECT_FALSE(Center().IsSendingLog());
  EXPECT_EQ(EventTypes(), std::vector<std::string>{"open"});
  Frames(6);
  EXPECT_EQ(backend_->uploads.size(), 2u);  // tried again after the gap
}

TEST_F(PeltoCenterTest, NoUploadStartsWithoutAnApplicationIdOrWithoutNetwork) {
  backend_ = std::make_unique<Backend>();
  Center().SetBaseUrl(backend_->server.Url(""));
  config_->appId = "";
  Center().Init(config_);
  Frames(3);
  EXPECT_TRUE(backend_->uploads.empty());
  EXPECT_FALSE(Center().IsSendingLog());

  config_->appId = "merge-defence";
  Center().SetReachable(false);
  fs::remove(dir_ / "pelto/session");
  Frames(8);
  EXPECT_TRUE(backend_->uploads.empty());
  EXPECT_TRUE(fs::exists(dir_ / "pelto/session"));  // still rewritten every 5 seconds

  // No backend address: the events stay, and the host is not asked for the device's details
  // on every frame for an upload that cannot start.
  Center().SetReachable(true);
  Center().SetBaseUrl("");
  config_->hostQuestions = 0;
  Frames(3);
  EXPECT_EQ(config_->hostQuestions, 0);
  EXPECT_TRUE(backend_->uploads.empty());
  EXPECT_FALSE(Center().IsSendingLog());
}

TEST_F(PeltoCenterTest, TheFeedbackAddressPercentEncodesEveryId) {
  Center().SetBaseUrl("https://backend.example");
  EXPECT_EQ(Center().FeedBackURL(), "https://backend.example/feedback?uid=");
  Center().Init(config_);
  Center().SetAccount("a&b=c d", "Ann");
  EXPECT_EQ(Center().FeedBackURL(),
            "https://backend.example/feedback?appId=merge-defence&uid=a%26b%3Dc%20d&udid=device%201%2F2");
  EXPECT_EQ(Center().CheckUpdateURL(), "https://backend.example/api/update/check");
}

TEST(PeltoAnswerTest, ReadsTheEnvelopeWithoutTrustingIt) {
  struct Case {
    const char* body;
    const char* error;
    int hbTime;  // -1: none
    bool config;
  };
  const Case cases[] = {
      {R"({"P":{"hbTime":15,"config":{}}})", "", 15, true},
      {R"({"E":"quota"})", "quota", -1, false},
      {R"({"E":"","P":{"hbTime":-3,"config":7}})", "", -1, false},
      {R"({"P":[1,2]})", "", -1, false},
      {"[1]", "Response format error!", -1, false},
      {"not json", "Response format error!", -1, false},
      {"", "Response format error!", -1, false},
  };
  for (const Case& c : cases) {
    const PeltoAnswer answer = PeltoAnswer::Parse(c.body);
    EXPECT_EQ(answer.error, c.error) << c.body;
    EXPECT_EQ(answer.hbTime.value_or(-1), c.hbTime) << c.body;
    EXPECT_EQ(answer.config.has_value(), c.config) << c.body;
  }
}

}  // namespace
}  // namespace Framework
