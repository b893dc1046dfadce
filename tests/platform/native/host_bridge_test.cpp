/*
 * Tests the bridge between the native module and its host, mostly with a RecordingHost that notes
 * calls and lets the test give answers or push events. A call with a handler gets a number; the
 * host answers with that number, the answer is queued, and a later frame runs the handler. That is
 * why tests step two frames after Answer or PushEvent before they look at results. A destroyed
 * client is gone after a further frame, and a new Boot uses the host that `hostRuntime` holds by
 * then. Some tests use DesktopHost instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/native/DesktopHost.h"
#include "tests/platform/support/HostTestFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

using Framework::JObject;
using Testing::HostTest;

class HostBridgeTest : public HostTest {
 protected:
  // Asks for the current client on each call, so it follows a restart; usable only while a client
  // exists.
  NativeModule& Native() { return *Client::Ins()->Native; }
  // The handler keeps a reference, so `count` has to outlive any answer still on its way. What the
  // answer holds is ignored.
  static HostHandler Counter(int& count) {
    return [&count](const std::optional<JObject>&) { ++count; };
  }
};

TEST_F(HostBridgeTest, HostIsFoundByTheApplicationIdAndEveryCallResolvesItsName) {
  Boot();
  ASSERT_FALSE(hostRuntime->findClassNames.empty());
  EXPECT_EQ(hostRuntime->findClassNames.front(), std::string(NativeModule::kApplicationId) + ".AppActivity");
  EXPECT_EQ(hostRuntime->loadAllCount, 1);
  EXPECT_EQ(hostRuntime->callbackInterfaceName, "RecordingBridge$Callback");
  // The callback is registered before init, so the host has somewhere to send the init answer. The
  // ASSERT keeps the indexing below in range.
  ASSERT_GE(hostRuntime->calls.size(), 2u);
  EXPECT_EQ(hostRuntime->calls[0].method, "rec_setCallback");
  EXPECT_EQ(hostRuntime->calls[0].kinds, std::vector<std::string>{"callback"});
  EXPECT_EQ(hostRuntime->calls[1].method, "rec_init");
  EXPECT_EQ(hostRuntime->calls[1].kinds, std::vector<std::string>{"int"});

  // Counted after Boot, so ids resolved during start-up are left out.
  const std::size_t asked = hostRuntime->resolvedIds.size();
  Native().GetPkgType();
  Native().GetPkgType();
  EXPECT_EQ(hostRuntime->resolvedIds.size(), asked + 2);  // asked again on every call, never kept
  EXPECT_EQ(hostRuntime->resolvedIds.back(), NativeModule::FuncId("getPkgType"));
}

TEST_F(HostBridgeTest, CallbackNumbersCountUpAndUnknownOrUsedNumbersDoNothing) {
  Boot();
  NativeDelegate& bridge = *Native().Delegate();
  int calls = 0;
  // An empty handler gets -1 instead of a number.
  EXPECT_EQ(bridge.WrapCallback({}), -1);
  // A baseline, since start-up may have left callbacks waiting.
  const std::size_t pending = bridge.PendingCallbacks();
  const int first = bridge.WrapCallback(Counter(calls));
  const int second = bridge.WrapCallback(Counter(calls));
  EXPECT_GE(first, 1);
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(bridge.PendingCallbacks(), pending + 2);

  hostRuntime->Answer(first, "{}");
  hostRuntime->Answer(first, "{}");      // used number
  hostRuntime->Answer(second + 50, "{}");  // never handed out
  hostRuntime->Answer(-1, "{}");
  runtime.StepFrames(2, kFrame);
  // Of the four answers only the first counts: its repeat finds the number used up, second + 50
  // was not handed out, and -1 stands for no handler. `second` itself was not answered.
  EXPECT_EQ(calls, 1);
}

TEST_F(HostBridgeTest, AnswersArriveOnTheNextFrameNeverInsideTheHostsCall) {
  Boot();
  int calls = 0;
  Native().CallHost("login", {HostValue(std::string("{}"))}, Counter(calls));
  const int id = hostRuntime->LastCallbackId("login");
  ASSERT_GT(id, 0);
  // Answers from another thread; join() ends it before any frame runs, so the checks below see
  // queueing, intake and delivery apart.
  std::thread hostThread([&] { hostRuntime->Answer(id, R"({"ok":true})"); });
  hostThread.join();
  EXPECT_EQ(calls, 0);  // the host's call only queued it
  runtime.Step(kFrame);
  EXPECT_EQ(calls, 0);  // taken in by this frame
  runtime.Step(kFrame);
  EXPECT_EQ(calls, 1);  // delivered the frame after
}

TEST_F(HostBridgeTest, OperationTheHostDoesNotOfferIsLoggedAndNothingIsSent) {
  ::Testing::ExpectErrorLines({"NativeFunc vibrator not found",
                               "NativeFunc noSuchOperation not found in dict"});
  Boot();
  // Withdrawn from the host after Boot, while the module still knows the name; noSuchOperation is
  // missing from the module's own table. The two cases give different log lines.
  hostRuntime->Withdraw("vibrator");
  const std::size_t sent = hostRuntime->calls.size();
  const std::size_t pending = Native().Delegate()->PendingCallbacks();
  Native().Vibrator(100, 5);
  int calls = 0;
  // Passes a handler, so the pending count below would rise if a number were given out for a call
  // that is not sent.
  Native().CallHost("vibrator", {}, Counter(calls));
  Native().CallHost("noSuchOperation");
  EXPECT_TRUE(log.Contains("NativeFunc vibrator not found"));
  EXPECT_TRUE(log.Contains("NativeFunc noSuchOperation not found in dict"));
  EXPECT_EQ(hostRuntime->calls.size(), sent);
  EXPECT_EQ(Native().Delegate()->PendingCallbacks(), pending);  // no number handed out
}

TEST_F(HostBridgeTest, MalformedInitAnswerStillEndsStartUpWithAnEmptyHostLayer) {
  // Valid JSON, but an array, so the kind is refused and not the syntax. Start-up has to finish
  // all the same, without host settings or a login.
  hostRuntime->Script("init", "[1,2]");
  Client* client = Boot();
  ASSERT_TRUE(client->Inited);
  EXPECT_EQ(client->Config.NativeConfig().Count(), 0);
  EXPECT_FALSE(client->Login->LoginData.has_value());
  EXPECT_TRUE(log.Contains("the host's \"init\" answer is no JSON object"));
}

TEST_F(HostBridgeTest, AMalformedDesktopHostFileIsNamedInTheLog) {
  ::Testing::ExpectErrorLines({" is not a JSON object (28 bytes)"});
  const std::filesystem::path file = Engine::Paths::DataDir() / "DesktopHost.json";
  // An object left unclosed after a comma, 28 bytes long. ReadHostFile returns the text as it
  // stands, and the log line gives the file and the size.
  std::ofstream(file) << R"({"Config": {"Life_max": 40},)";
  EXPECT_EQ(DesktopHost::ReadHostFile(), R"({"Config": {"Life_max": 40},)");
  EXPECT_TRUE(log.Contains("[DesktopHost]" + file.string() + " is not a JSON object (28 bytes)"))
      << log.Text();
  // Removed so that a later reader of this folder does not meet it.
  std::filesystem::remove(file);
}

TEST_F(HostBridgeTest, SilentHostTimesOutAndStartUpGoesOnWithoutLogin) {
  // The new RecordingHost has no script for init, so the client gets no answer to it.
  hostRuntime = std::make_shared<RecordingHost>();
  Client* client = Boot();
  EXPECT_FALSE(client->Inited);
  // 40 steps of a third of a second make about 13.3 seconds of frame time, enough to pass the
  // start-up timeout.
  runtime.StepFrames(40, 1.0 / 3.0);
  ASSERT_TRUE(client->Inited);
  EXPECT_FALSE(client->Login->LoginData.has_value());
  EXPECT_TRUE(log.Contains("NativeModule did not call back"));
}

TEST_F(HostBridgeTest, PushedEventsReachEveryHandlerInOrderOnTheNextFrames) {
  Client* client = Boot();
  std::vector<int> order;
  Native().RegisterEvent("IAP.Result", [&](const auto&) { order.push_back(1); });
  // The returned number stands for this handler alone, so RemoveEvent below leaves the first one
  // registered.
  const int second = Native().RegisterEvent("IAP.Result", [&](const auto&) { order.push_back(2); });
  hostRuntime->PushEvent("IAP.Result", "{}");
  hostRuntime->PushEvent("Config.Update", R"({"is_time":77})");
  hostRuntime->PushEvent("Nobody.Listens", "{}");
  // One frame takes the events in and the next delivers them. The event without a handler must not
  // disturb the others.
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(client->Config.is_time, 77);  // the remote layer

  Native().RemoveEvent("IAP.Result", second);
  hostRuntime->PushEvent("IAP.Result", "{}");
  runtime.StepFrames(2, kFrame);
  // The third push adds a single 1 to the earlier 1, 2, as the second handler is gone.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
}

TEST_F(HostBridgeTest, LateAnswerAfterARestartNeverReachesTheNewClient) {
  Client* first = Boot();
  int oldCalls = 0;
  first->Native->CallHost("login", {}, Counter(oldCalls));
  const int oldId = hostRuntime->LastCallbackId("login");
  hostRuntime->Answer(oldId, "{}");  // on its way while the client goes away
  first->Destroy();
  runtime.Step(kFrame);
  ASSERT_EQ(Client::Ins(), nullptr);

  Boot();
  int newCalls = 0;
  Native().CallHost("login", {}, Counter(newCalls));
  const int newId = hostRuntime->LastCallbackId("login");
  EXPECT_GT(newId, oldId);  // numbers are never reused in one process
  // Answers the old number again while the new client's own call is still waiting. Neither count
  // may rise: the old handler went with its client, and the old number does not match the new one.
  hostRuntime->Answer(oldId, "{}");
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(oldCalls, 0);
  EXPECT_EQ(newCalls, 0);
}

TEST_F(HostBridgeTest, DeviceIdPrefersTheStoredOneThenTheHostsWithoutBlanks) {
  Boot();
  std::map<std::string, std::string> settings;
  // Settings live in this map, so the test touches no stored device id. A key not there yet reads
  // as an empty string, because operator[] adds one.
  Native().ReadSetting = [&](const std::string& key) { return settings[key]; };
  Native().WriteSetting = [&](const std::string& key, const std::string& value) {
    settings[key] = value;
  };

  // Called before each part, so that GetDeviceID works the id out again instead of giving the one
  // from the part before.
  Native().ResetDeviceId();
  hostRuntime->Result("getDeviceID", HostValue(std::string(" ab cd ")));
  EXPECT_EQ(Native().GetDeviceID(), "abcd");
  EXPECT_EQ(settings["UDID"], "abcd");

  Native().ResetDeviceId();
  // The host still offers its own id, so this shows that the stored one wins.
  settings["UDID"] = "stored-id";
  EXPECT_EQ(Native().GetDeviceID(), "stored-id");

  Native().ResetDeviceId();
  // Without this the stored id would win again and the host's would not matter.
  settings.clear();
  hostRuntime->Result("getDeviceID", HostValue(std::string("00000000-0000-0000-0000-000000000000")));
  const std::string made = Native().GetDeviceID();
  EXPECT_EQ(made.size(), 36u);
  EXPECT_NE(made, "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(settings["UDID"], made);
}

// The host and its looked-up bridge are the booted bridge's own: a client after another talks
// to the host it was given, looked up afresh, and the first host hears nothing more.
TEST_F(HostBridgeTest, EachClientsBridgeTalksToTheHostItWasGiven) {
  Client* first = Boot();
  ASSERT_TRUE(first->Inited);
  first->Destroy();
  runtime.Step(kFrame);
  // Keeps the first host alive after `hostRuntime` is replaced, so its call count can be compared
  // at the end.
  const std::shared_ptr<RecordingHost> firstHost = hostRuntime;
  const std::size_t firstCalls = firstHost->calls.size();

  hostRuntime = std::make_shared<RecordingHost>();
  hostRuntime->Script("init", hostInit);
  ASSERT_TRUE(Boot()->Inited);
  EXPECT_EQ(hostRuntime->loadAllCount, 1);
  // Index 1, because the first call hands over the callback.
  EXPECT_EQ(hostRuntime->calls.at(1).method, "rec_init");
  Native().Vibrator(10, 20);
  EXPECT_EQ(hostRuntime->calls.back().method, "rec_vibrator");
  EXPECT_EQ(firstHost->calls.size(), firstCalls);
}

TEST_F(HostBridgeTest, ReportEventConvertsEachValueByItsKind) {
  Boot();
  JObject parameters;
  // Two fives of different kinds: the int arrives as a 32-bit integer, the std::int64_t as the
  // double 5.0. std::get throws on another kind, so the checks below test type as well as value.
  // Entries keep the order in which they were set.
  parameters.Set("text", "a").Set("small", 5).Set("big", std::int64_t{5}).Set("ratio", 2.5);
  parameters.Set("flag", true).Set("list", Framework::JArray{1, 2});
  Native().ReportEvent("", "Level_Start", parameters);
  const auto& call = hostRuntime->calls.back();
  ASSERT_EQ(call.kinds, (std::vector<std::string>{"string", "string", "map"}));
  const HostMap& map = std::get<HostMap>(call.args[2]);
  EXPECT_EQ(map.capacity, 6u);
  ASSERT_EQ(map.entries.size(), 6u);
  EXPECT_EQ(std::get<std::string>(map.entries[0].second), "a");
  EXPECT_EQ(std::get<std::int32_t>(map.entries[1].second), 5);
  EXPECT_EQ(std::get<double>(map.entries[2].second), 5.0);
  EXPECT_EQ(std::get<double>(map.entries[3].second), 2.5);
  EXPECT_TRUE(std::get<bool>(map.entries[4].second));
  EXPECT_EQ(std::get<HostJsonArray>(map.entries[5].second).json, "[1,2]");

  // No parameters still send a map, an empty one, rather than leaving the argument out.
  Native().ReportEvent("", "Empty", std::nullopt);
  EXPECT_TRUE(std::get<HostMap>(hostRuntime->calls.back().args[2]).entries.empty());
}

TEST_F(HostBridgeTest, DesktopStandInAnswersInitFromItsWorkerThread) {
  auto desktop = std::make_shared<DesktopHost>(0.01);
  desktop->SetInitAnswer(R"({"Config":{"is_level":9},"LoginData":{"name":"desk"}})");
  bootHost = desktop;
  Client* client = Boot(1);
  // The answer comes from a real thread, so the loop sleeps between frames to let real time pass.
  // The deadline makes a missing answer fail after five seconds instead of hanging.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!client->Inited && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    runtime.Step(kFrame);
  }
  ASSERT_TRUE(client->Inited);
  EXPECT_EQ(client->Config.is_level, 9);
  EXPECT_EQ((*client->Login->LoginData)["name"].OptString(), "desk");
  EXPECT_TRUE(log.Contains("[DesktopHost] desktop_init(int"));
  Native().Vibrator(10, 20);
  EXPECT_TRUE(log.Contains("[DesktopHost] desktop_vibrator(int 10, int 20)"));
  // Ends the client inside the test, while `desktop` still holds the host.
  client->Destroy();
  runtime.Step(kFrame);
}

TEST(DesktopHostDelay, TheSettingGivesSecondsAndAnythingUnreadableMeansNone) {
  // The whole text has to be a number: 0.3s gives 0, not 0.3. A negative value becomes 0, and a
  // large one stops at 60, as 1e9 shows.
  const std::vector<std::pair<std::string, double>> cases = {
      {"", 0}, {"0.3", 0.3}, {"2", 2}, {"-1", 0}, {"soon", 0}, {"0.3s", 0}, {"1e9", 60}};
  for (const auto& [stored, seconds] : cases) {
    EXPECT_DOUBLE_EQ(DesktopHost::DelayFromSetting(stored), seconds) << '"' << stored << '"';
  }
}

}  // namespace
}  // namespace GameClient
