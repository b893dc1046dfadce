/*
 * Checks what a booted client's native module sends to its host by reading the calls back from a
 * recording host. A table-driven test runs the wrappers one after another and compares the
 * looked-up id, the method name and the kinds of the arguments. The tests after it look at
 * argument values, handler numbers, a withdrawn operation and answers that come without a later
 * frame. Those tests call Boot() before Native(), because the module is reached through the booted
 * client. The device id test needs no client, since it calls a static function.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/support/HostTestFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

using Framework::JObject;
using Testing::HostTest;

class HostOperationsTest : public HostTest {
 protected:
  // Looked up on each call and dereferenced without a check, so it may only be used once Boot()
  // has put a client and its module in place.
  NativeModule& Native() { return *Client::Ins()->Native; }
};

// One row of the table: the operation name serves both for the id lookup and, with "rec_" in
// front, for the recorded method name.
struct OperationCase {
  const char* operation;
  // Kinds in the order the arguments are sent; an empty list means the operation must be sent
  // without arguments.
  std::vector<std::string> kinds;
  // Every row gets a handler, and the rows whose wrapper takes none leave the parameter unnamed.
  std::function<void(NativeModule&, HostHandler)> call;
};

TEST_F(HostOperationsTest, EveryWrapperResolvesItsOperationAndSendsItsArgumentsInOrder) {
  // Does nothing when called, because this test reads only what was sent. A handler crosses to the
  // host as an "int", so showVideoAds with its two handlers expects "string", "int", "int".
  const HostHandler cb = [](const std::optional<JObject>&) {};
  // The lambdas that use this capture it by reference, so it has to outlive the loop below. It
  // crosses as one "string" argument: order expects that string followed by the handler's int.
  const JObject info{{"IsRemoveAds", true}};
  // An "int" is not by itself a sign of a handler: vibrator sends two plain numbers. The handler's
  // place also varies, since savePhoto sends it first and login sends it last.
  const std::vector<OperationCase> cases = {
      {"login", {"string", "int"}, [](NativeModule& n, HostHandler h) { n.Login(std::nullopt, h); }},
      {"logout", {}, [](NativeModule& n, HostHandler) { n.Logout(); }},
      {"openUserCenter", {}, [](NativeModule& n, HostHandler) { n.OpenUserCenter(); }},
      {"openWebView", {"string"}, [](NativeModule& n, HostHandler) { n.OpenNativeView("https://a.b"); }},
      {"review", {}, [](NativeModule& n, HostHandler) { n.Review(); }},
      {"moreGame", {}, [](NativeModule& n, HostHandler) { n.MoreGame(); }},
      {"home", {}, [](NativeModule& n, HostHandler) { n.Home(); }},
      {"openStore", {}, [](NativeModule& n, HostHandler) { n.OpenStore(); }},
      {"openOtherApp", {"string", "string"}, [](NativeModule& n, HostHandler) { n.OpenOtherApp("a", "p"); }},
      {"queryAuthInfo", {"string", "string"}, [](NativeModule& n, HostHandler) { n.QueryAuthInfo("b", "u"); }},
      {"fetchAppLinkData", {"int"}, [](NativeModule& n, HostHandler h) { n.FetchAppLinkData(h); }},
      {"order", {"string", "int"}, [&](NativeModule& n, HostHandler h) { n.Order(info, h); }},
      {"restore", {"string", "int"}, [&](NativeModule& n, HostHandler h) { n.Restore(info, h); }},
      {"updatePrice", {"string"}, [&](NativeModule& n, HostHandler) { n.UpdatePrice(info); }},
      {"initAds", {}, [](NativeModule& n, HostHandler) { n.InitAds(); }},
      {"updateAdsConfig", {"string"}, [&](NativeModule& n, HostHandler) { n.UpdateAdsConfig(info); }},
      {"isVideoAdsReady", {"string"}, [](NativeModule& n, HostHandler) { n.IsVideoAdsReady(""); }},
      {"showVideoAds", {"string", "int", "int"}, [](NativeModule& n, HostHandler h) { n.ShowVideoAds("", h, h); }},
      {"showInterAds", {"string", "int", "int"}, [](NativeModule& n, HostHandler h) { n.ShowInterAds("", h, h); }},
      {"showBannerAds", {"string", "int", "int", "bool"}, [](NativeModule& n, HostHandler h) { n.ShowBannerAds("", h, h, true); }},
      {"hideBannerAds", {}, [](NativeModule& n, HostHandler) { n.HideBannerAds(); }},
      {"showNativeAds", {"string", "string"}, [](NativeModule& n, HostHandler) { n.ShowNativeAds("", "0|0|1|1"); }},
      {"hideNativeAds", {}, [](NativeModule& n, HostHandler) { n.HideNativeAds(); }},
      {"showFloatAds", {"string", "string"}, [](NativeModule& n, HostHandler) { n.ShowFloatAds("", "0|0|1|1"); }},
      {"hideFloatAds", {}, [](NativeModule& n, HostHandler) { n.HideFloatAds(); }},
      {"showBoxAds", {"string", "string"}, [](NativeModule& n, HostHandler) { n.ShowBoxAds("", "0|0|1|1"); }},
      {"hideBoxAds", {}, [](NativeModule& n, HostHandler) { n.HideBoxAds(); }},
      {"localNotification", {"string", "string", "long", "bool"}, [](NativeModule& n, HostHandler) { n.LocalNotification("t", "m", 1, true); }},
      {"cleanNotification", {}, [](NativeModule& n, HostHandler) { n.CleanNotification(); }},
      {"connectSNS", {"string", "int"}, [](NativeModule& n, HostHandler h) { n.ConnectSNS("x", h); }},
      {"share", {"string", "string", "string"}, [](NativeModule& n, HostHandler) { n.Share("t", "i", "u"); }},
      {"initLeaderboard", {}, [](NativeModule& n, HostHandler) { n.InitLeaderboard(); }},
      {"showLeaderboard", {"string"}, [](NativeModule& n, HostHandler) { n.ShowLeaderboard("l"); }},
      {"reportLeaderboard", {"string", "string"}, [](NativeModule& n, HostHandler) { n.ReportLeaderboard("l", "9"); }},
      {"vibrator", {"int", "int"}, [](NativeModule& n, HostHandler) { n.Vibrator(30, 60); }},
      {"cameraScan", {"int"}, [](NativeModule& n, HostHandler h) { n.CameraScan(h); }},
      {"savePhoto", {"int", "string", "bytes"}, [](NativeModule& n, HostHandler h) { n.SavePhoto(h, "p.png", {1, 2}); }},
      {"checkCloudArchive", {"string", "int"}, [](NativeModule& n, HostHandler h) { n.CheckCloudArchive("s", h); }},
      {"uploadCloudArchive", {"string", "int"}, [](NativeModule& n, HostHandler h) { n.UploadCloudArchive("s", h); }},
      {"downloadCloudArchive", {"string", "int"}, [](NativeModule& n, HostHandler h) { n.DownloadCloudArchive("s", h); }},
  };
  // Guards against a row getting lost. A new row needs this number raised with it.
  ASSERT_EQ(cases.size(), 40u);
  Boot();
  for (const OperationCase& c : cases) {
    SCOPED_TRACE(c.operation);
    // Both sizes are taken just before the call, since booting and the earlier rows have left
    // entries of their own. The row is judged by growth: if 5 calls were recorded before it, there
    // must be 6 after it.
    const std::size_t resolved = hostRuntime->resolvedIds.size();
    const std::size_t sent = hostRuntime->calls.size();
    c.call(Native(), cb);
    // This has to stop the test, not just report. Had nothing been added, back() would give the
    // previous row's entry and the comparisons below would judge the wrong operation.
    ASSERT_EQ(hostRuntime->resolvedIds.size(), resolved + 1);
    EXPECT_EQ(hostRuntime->resolvedIds.back(), NativeModule::FuncId(c.operation));
    ASSERT_EQ(hostRuntime->calls.size(), sent + 1);
    // For the row "login" the recorded method must be "rec_login".
    EXPECT_EQ(hostRuntime->calls.back().method, std::string("rec_") + c.operation);
    EXPECT_EQ(hostRuntime->calls.back().kinds, c.kinds);
  }
}

TEST_F(HostOperationsTest, ArgumentValuesKeepTheirPlaceAndHandlersAreNumberedInOrder) {
  Boot();
  int started = 0;
  Native().ShowBannerAds("p", [&](const auto&) { ++started; }, {}, true);
  // Refers into the recorded list, so its values are read before the next wrapper adds an entry.
  // The start number is copied out because it is needed again at the end.
  const auto& banner = hostRuntime->calls.back().args;
  const int start = std::get<std::int32_t>(banner[1]);
  // Numbers given to real handlers are positive, which keeps them apart from the -1 sent for an
  // absent one.
  EXPECT_GT(start, 0);
  EXPECT_EQ(std::get<std::int32_t>(banner[2]), -1);  // no finish handler
  EXPECT_TRUE(std::get<bool>(banner[3]));

  Native().ShowVideoAds("", [](const auto&) {}, [](const auto&) {});
  const auto& video = hostRuntime->calls.back().args;
  // The two handlers take neighbouring numbers in argument order: if the first gets 5, the second
  // must get 6. Registering them the other way round would give 4 and fail.
  EXPECT_EQ(std::get<std::int32_t>(video[2]), std::get<std::int32_t>(video[1]) + 1);

  Native().Login(std::nullopt, {});
  // Absent login data still fills its place as an empty JSON object, so the handler number stays
  // the second argument.
  EXPECT_EQ(std::get<std::string>(hostRuntime->calls.back().args[0]), "{}");
  Native().LocalNotification("t", "m", 1'767'225'600'123, false);
  // The value is far above 2,147,483,647, the largest 32-bit signed integer, so a narrowing
  // anywhere on the way to the host would show here.
  EXPECT_EQ(std::get<std::int64_t>(hostRuntime->calls.back().args[2]), 1'767'225'600'123);

  // The banner call is answered after three other operations were sent, so the answer must find
  // its handler by number and not by the latest call. The frames stepped next give the handler its
  // chance to run, and it must run exactly once.
  hostRuntime->Answer(start, "{}");
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(started, 1);
}

TEST_F(HostOperationsTest, AWithdrawnOperationSendsNothingAndNumbersNoHandler) {
  ::Testing::ExpectErrorLines({"NativeFunc showVideoAds not found"});
  Boot();
  hostRuntime->Withdraw("showVideoAds");
  const std::size_t sent = hostRuntime->calls.size();
  // Compared with its own earlier value rather than with zero, because booting may leave callbacks
  // waiting.
  const std::size_t pending = Native().Delegate()->PendingCallbacks();
  Native().ShowVideoAds("", [](const auto&) {}, [](const auto&) {});
  EXPECT_EQ(hostRuntime->calls.size(), sent);
  // The lookup has to fail before the handlers are stored. Otherwise two handlers would stay
  // pending for a call the host never received.
  EXPECT_EQ(Native().Delegate()->PendingCallbacks(), pending);
  EXPECT_TRUE(log.Contains("NativeFunc showVideoAds not found"));
}

TEST_F(HostOperationsTest, VideoReadinessIsTheHostsDirectAnswerAndTrackingAnswersAtOnce) {
  Boot();
  EXPECT_FALSE(Native().IsVideoAdsReady(""));  // no answer reads as not ready
  // Sets what the call itself returns, unlike an answer delivered later to a numbered handler. No
  // frame is therefore stepped before the next check.
  hostRuntime->Result("isVideoAdsReady", HostValue(true));
  EXPECT_TRUE(Native().IsVideoAdsReady(""));

  std::optional<JObject> tracking;
  NativeModule::RequestTracking([&](const std::optional<JObject>& answer) { tracking = answer; });
  // Checked straight after the call with no frame in between, so the handler must have run before
  // RequestTracking returned. It stops the test here because the next line dereferences the
  // answer.
  ASSERT_TRUE(tracking);
  // The fallback is false, so an answer without a Status field fails as well.
  EXPECT_TRUE((*tracking)["Status"].OptBool(false));
  NativeModule::RequestTracking({});  // no handler: nothing happens
}

TEST(DeviceIdTest, FallbackIsAnApplicationKeyedDigestNeverTheMachineIdItself) {
  const std::string machine = "0123456789abcdef0123456789abcdef";
  const std::string id = NativeModule::DeviceIdFromMachineId(machine);
  EXPECT_EQ(id, NativeModule::DeviceIdFromMachineId(machine));  // stable across runs
  // The length and the dash at index 8 match the usual UUID text: 32 digits and 4 dashes, grouped
  // 8-4-4-4-12.
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id[8], '-');
  // Merely adding dashes to the machine id would leave "01234567" as the first group, and this
  // check would find it.
  EXPECT_EQ(id.find(machine.substr(0, 8)), std::string::npos);
  // The application name takes part in the digest, so two applications on one machine get
  // different ids.
  EXPECT_NE(NativeModule::DeviceIdFromMachineId(machine, "com.other.app"), id);
  // Both calls take the same argument and must still differ: an empty machine id yields a new
  // value on each call, so the result cannot be repeated later.
  EXPECT_NE(NativeModule::DeviceIdFromMachineId(""), NativeModule::DeviceIdFromMachineId(""));
}

}  // namespace
}  // namespace GameClient
