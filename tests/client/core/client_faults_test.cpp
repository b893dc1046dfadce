#include <gtest/gtest.h>

#include <stdexcept>

#include "client/boot/MenuScene.h"
#include "framework/ui/tips/CommonTip.h"
#include "tests/client/core/ClientTestFixture.h"
#include "tests/engine/support/ErrorLines.h"
#include "tests/framework/support/GameTexts.h"

namespace GameClient {
namespace {

using Testing::ClientTest;

// A module whose behaviour a test chooses.
class ProbeModule final : public BaseModule {
 public:
  enum class Mode { CallBack, Never, ThrowInInit, ThrowInReady, ThrowInSave };
  ProbeModule(std::string name, Mode mode, std::string key)
      : name_(std::move(name)), mode_(mode), key_(std::move(key)) {}

  std::string Name() const override { return name_; }
  void Init(Framework::JsonLiteDB&, const Framework::JObject&, std::function<void()> cb) override {
    ++inits;
    if (mode_ == Mode::ThrowInInit) throw std::runtime_error("broken table");
    if (mode_ == Mode::Never) {
      late_ = cb;
      return;
    }
    cb();
  }
  void Ready() override {
    ++readies;
    if (mode_ == Mode::ThrowInReady) throw std::runtime_error("not ready");
  }
  std::string ToJsonKey() const override { return key_; }
  std::optional<Framework::JObject> ToJsonValue() override {
    if (mode_ == Mode::ThrowInSave) throw std::runtime_error("cannot build save");
    if (key_.empty()) return std::nullopt;
    Framework::JObject value;
    value.Set("v", 1);
    return value;
  }
  void CallBackLate() {
    if (late_) late_();
  }

  int inits = 0;
  int readies = 0;

 private:
  std::string name_;
  Mode mode_;
  std::string key_;
  std::function<void()> late_;
};

struct ProbePlan {
  const char* name;
  ProbeModule::Mode mode;
  const char* key;
};

class ClientFaultTest : public ClientTest {
 protected:
  // The modules: the event module, then one probe per plan.
  void Use(std::vector<ProbePlan> plans) {
    setup.compose = [this, plans](Client& client) {
      probes.clear();
      client.AddModule(client.Event);
      for (const ProbePlan& plan : plans) {
        auto probe = std::make_unique<ProbeModule>(plan.name, plan.mode, plan.key);
        probes.push_back(probe.get());
        client.AddModule(std::move(probe));
      }
    };
  }
  std::vector<ProbeModule*> probes;
};

using Mode = ProbeModule::Mode;

TEST_F(ClientFaultTest, ModuleThatNeverCallsBackTimesOutAndStartUpGoesOn) {
  Use({{"Silent", Mode::Never, ""}, {"After", Mode::CallBack, ""}});
  Client* client = Boot(3);
  EXPECT_FALSE(client->Inited);
  EXPECT_EQ(probes[1]->inits, 0);  // not started before its predecessor is done

  // 12 s of unscaled time (frames are clamped to 1/3 s each).
  runtime.StepFrames(40, 1.0 / 3.0);
  EXPECT_TRUE(client->Inited);
  EXPECT_EQ(probes[1]->inits, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(log.Contains("Silent did not call back"));

  probes[0]->CallBackLate();  // a late answer changes nothing
  runtime.Step(kFrame);
  EXPECT_EQ(probes[1]->inits, 1);
  EXPECT_EQ(probes[1]->readies, 1);
  EXPECT_EQ(completions, 1);
}

// The time-out runs on its own clock (the wall clock in the game): frames passing fast, as on a
// busy machine, do not end a module's wait, and its answer is kept.
TEST_F(ClientFaultTest, FramesPassingFastDoNotEndAModulesWait) {
  double now = 0;
  setup.moduleClock = [&now] { return now; };
  Use({{"Slow", Mode::Never, ""}, {"After", Mode::CallBack, ""}});
  Client* client = Boot(3);
  runtime.StepFrames(2000, kFrame);  // 33 s of frames, no time on the clock
  EXPECT_FALSE(client->Inited);
  EXPECT_FALSE(log.Contains("did not call back"));
  probes[0]->CallBackLate();
  runtime.StepFrames(3, kFrame);
  EXPECT_TRUE(client->Inited);
  EXPECT_EQ(probes[1]->inits, 1);
  EXPECT_FALSE(log.Contains("ignored")) << log.Text();
}

TEST_F(ClientFaultTest, ExceptionsInInitAndReadyAreLoggedWithTheModuleName) {
  ::Testing::ExpectErrorLines({"Broken.Init threw: broken table", "Grumpy.Ready threw: not ready"});
  Use({{"Broken", Mode::ThrowInInit, ""},
       {"Grumpy", Mode::ThrowInReady, ""},
       {"Fine", Mode::CallBack, ""}});
  Client* client = Boot();
  EXPECT_TRUE(client->Inited);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(log.Contains("Broken.Init threw: broken table"));
  EXPECT_TRUE(log.Contains("Grumpy.Ready threw: not ready"));
  EXPECT_EQ(probes[2]->inits, 1);
  EXPECT_EQ(probes[2]->readies, 1);
}

TEST_F(ClientFaultTest, MalformedDataStopsStartUpWithAnErrorNamingTableAndRow) {
  ::Testing::ExpectErrorLines({"start-up stopped"});
  Use({{"Fine", Mode::CallBack, ""}});
  setup.data = std::string(R"({"Hero":{"Columes":["ID"],"Values":[[1],{"ID":2}]}})");
  Client* client = Boot();
  EXPECT_FALSE(client->Inited);
  EXPECT_EQ(completions, 1);
  ASSERT_TRUE(lastError);
  EXPECT_NE(client->FatalError().find("\"Hero\" row 1"), std::string::npos) << client->FatalError();
  EXPECT_EQ(probes[0]->inits, 0);

  setup.data = std::string("{\"Hero\": [1, 2");
  Client* second = Boot();
  EXPECT_NE(second->FatalError().find("not valid JSON"), std::string::npos);
}

TEST_F(ClientFaultTest, SaveObjectThatThrowsKeepsTheFileAndTheError) {
  ::Testing::ExpectErrorLines({"Bad: cannot build save"});
  Use({{"Good", Mode::CallBack, "ModGood"}, {"Bad", Mode::ThrowInSave, "ModBad"}});
  Client* client = Boot();
  client->NewSave();  // must not throw into the caller
  EXPECT_EQ(SaveWrites(), 0u);
  EXPECT_TRUE(client->exception);
  EXPECT_NE(client->LastError().find("Bad: cannot build save"), std::string::npos);
}

TEST_F(ClientFaultTest, SaveRequestsWriteOnceAtTheEndOfTheFrameAtMostEverySecond) {
  Use({{"Good", Mode::CallBack, "ModGood"}});
  Client* client = Boot();
  ASSERT_EQ(SaveWrites(), 0u);
  int called = 0;
  client->Save([&] { ++called; });
  client->Save([&] { ++called; });
  runtime.Step(kFrame);
  EXPECT_EQ(SaveWrites(), 1u);
  EXPECT_EQ(called, 2);

  client->Save();
  runtime.Step(kFrame);  // too soon after the last write
  EXPECT_EQ(SaveWrites(), 1u);
  runtime.StepFrames(70, kFrame);
  EXPECT_EQ(SaveWrites(), 2u);
  EXPECT_EQ(LastSaveKeys(), std::vector<std::string>{"ModGood"});
}

TEST_F(ClientFaultTest, ClearDataWritesAnEmptySaveAndRestarts) {
  Use({{"Good", Mode::CallBack, "ModGood"}});
  Client* client = Boot();
  client->ClearData();
  EXPECT_EQ(store->files["SaveData"], "{}");
  EXPECT_FALSE(client->Inited);
  EXPECT_EQ(restarts, 1);
  client->NewSave();
  client->Save();
  runtime.StepFrames(90, kFrame);
  EXPECT_EQ(store->files["SaveData"], "{}");
}

TEST_F(ClientFaultTest, ASaveFailureThatLastsIsToldOnceAndRetriedUntilItWorks) {
  ::Testing::ExpectErrorLines({"\"SaveData\" cannot be written", "saving keeps failing"});
  BuildTipsAndOverlays();
  ::Testing::LoadGameTexts();
  Use({{"Good", Mode::CallBack, "ModGood"}});
  Client* client = Boot();
  store->failWrites = true;
  store->failReason = "cannot write /home/p/.local/share/MergeDefence/Save/SaveData.tmp-4242: No space left on device";
  int called = 0;
  client->Save([&] { ++called; });
  runtime.Step(kFrame);
  EXPECT_EQ(client->FailedSaveWrites(), 1);
  EXPECT_EQ(called, 1);  // waiting callers are not held up by the failure
  EXPECT_NE(client->LastError().find("No space left on device"), std::string::npos);
  EXPECT_FALSE(log.Contains("saving keeps failing"));  // one failure may pass by itself

  runtime.StepFrames(6 * 60, kFrame);  // the retry, unasked, fails too
  EXPECT_EQ(client->FailedSaveWrites(), 2);
  EXPECT_EQ(log.Count("saving keeps failing; the player is told: \"SaveData\" cannot be written: "
                      "cannot write /home/p/.local/share/MergeDefence/Save/SaveData.tmp-4242: No space left on device"), 1);
  ASSERT_NE(UI::CommonTip::Ins(), nullptr) << "the player is told by a toast";
  EXPECT_FALSE(UI::CommonTip::Ins()->Content->text.empty());

  runtime.StepFrames(11 * 60, kFrame);
  EXPECT_EQ(client->FailedSaveWrites(), 4);
  EXPECT_EQ(log.Count("saving keeps failing"), 1);  // once per session

  store->failWrites = false;
  runtime.StepFrames(6 * 60, kFrame);
  EXPECT_EQ(client->FailedSaveWrites(), 0);
  EXPECT_EQ(SaveWrites(), 1u);
  EXPECT_TRUE(log.Contains("saving works again"));
  runtime.StepFrames(6 * 60, kFrame);
  EXPECT_EQ(SaveWrites(), 1u);  // no retries once it works
}

// A module the running game always holds is reached through Client::Need: one its composition
// lacks is named in the log, once however often it is asked for, unless a stand-in of its name
// holds the slot (a composition leaving it out on purpose). Without a client nothing is logged.
TEST_F(ClientFaultTest, AModuleLeftOutOfTheCompositionIsNamedOnceUnlessAStandInHoldsItsSlot) {
  ::Testing::ExpectErrorLines({"no TaskModule in this client's composition"});
  Use({{"ShopModule", Mode::CallBack, ""}});
  Engine::Log::Capture log;
  EXPECT_EQ(Client::Need<EventModule>(), nullptr) << "no client yet";
  Boot();
  EXPECT_NE(Client::Need<EventModule>(), nullptr);
  EXPECT_EQ(Client::Need<ShopModule>(), nullptr);
  EXPECT_EQ(Client::Need<TaskModule>(), nullptr);
  EXPECT_EQ(Client::Need<TaskModule>(), nullptr);
  EXPECT_EQ(log.Count("no TaskModule in this client's composition"), 1) << log.Text();
  EXPECT_FALSE(log.Contains("ShopModule in this client")) << "a stand-in declares the absence";
  EXPECT_FALSE(log.Contains("EventModule in this client"));
}

}  // namespace
}  // namespace GameClient
