/*
 * Checks how ClientConfig combines values from the host, the backend and the remote service, and
 * how it reads its built-in resource. Each Update call feeds one layer, after which the public
 * fields show the merged result. Fields keep their defaults while no layer supplies a usable
 * value. The backend client used for the service addresses is shared by the process, so its test
 * resets it before and after.
 */
#include "client/core/ClientConfig.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/backend/PeltoCenter.h"

namespace GameClient {
namespace {

using Framework::JObject;

JObject Parse(const char* text) { return JObject::OptParse(text); }

// Life_max goes from 40 to 50 with the remote value; the later 45 from the host and 47 from the
// backend stay hidden beneath it. is_level has no remote value, so the backend's 6 replaces the
// host's 5.
TEST(ClientConfigTest, RemoteBeatsBackendBeatsHostWhateverTheArrivalOrder) {
  ClientConfig config;
  config.UpdateNativeConfig(Parse(R"({"Life_max":40,"is_level":5})"));
  EXPECT_EQ(config.get_diamonds_limit, 40);
  config.UpdateThirdConfig(Parse(R"({"Life_max":50})"));
  EXPECT_EQ(config.get_diamonds_limit, 50);
  config.UpdateNativeConfig(Parse(R"({"Life_max":45})"));
  EXPECT_EQ(config.get_diamonds_limit, 50);
  config.UpdateServerConfig(Parse(R"({"is_level":6,"Life_max":47})"));
  EXPECT_EQ(config.is_level, 6);
  EXPECT_EQ(config.get_diamonds_limit, 50);
}

TEST(ClientConfigTest, TheServiceAddressesComeFromTheBackendClientOnceItHasAnAddress) {
  Framework::PeltoCenter::Ins().Reset();
  ClientConfig config;
  config.UpdateNativeConfig(Parse("{}"));
  EXPECT_EQ(config.CheckUpdateURL, "");
  EXPECT_EQ(config.FeedbackURL, "");
  Framework::PeltoCenter::Ins().SetBaseUrl("https://backend.example");
  // The address is picked up by an update, so another one follows SetBaseUrl even though it
  // carries no members.
  config.UpdateNativeConfig(Parse("{}"));
  EXPECT_EQ(config.CheckUpdateURL, "https://backend.example/api/update/check");
  EXPECT_EQ(config.FeedbackURL, "https://backend.example/feedback?uid=");
  Framework::PeltoCenter::Ins().Reset();
}

// A null in a higher layer does not hide the value below: 90 from the host stays. With no layer
// below, the default of 180 stays.
TEST(ClientConfigTest, NullIsNotAValidValue) {
  ClientConfig config;
  config.UpdateNativeConfig(Parse(R"({"is_time":90})"));
  config.UpdateThirdConfig(Parse(R"({"is_time":null})"));
  EXPECT_EQ(config.is_time, 90);
  ClientConfig fresh;
  fresh.UpdateThirdConfig(Parse(R"({"is_time":null})"));
  EXPECT_EQ(fresh.is_time, 180);
}

TEST(ClientConfigTest, ArraysMergeElementByElementAndLayersNeverLoseMembers) {
  ClientConfig config;
  config.UpdateNativeConfig(Parse(R"({"AdHideTime":[[1,5],[9,18]]})"));
  // Merging goes by position at every depth: 0 replaces the 1, while the 5 and the whole second
  // pair, which the shorter array does not reach, remain.
  config.UpdateNativeConfig(Parse(R"({"AdHideTime":[[0]]})"));
  ASSERT_TRUE(config.AdHideTime.has_value());
  EXPECT_EQ(config.AdHideTime->ToString(), "[[0,5],[9,18]]");
  config.UpdateNativeConfig(Parse(R"({"share_url":"x"})"));
  EXPECT_TRUE(config.AdHideTime.has_value());
  EXPECT_EQ(config.ShareURL, "x");
}

// 0 and -3 are both below one, so the defaults 1200 and 30 stay and the log names the refused
// member. A later valid 600 is still accepted.
TEST(ClientConfigTest, RateAndMaximumBelowOneKeepTheirValue) {
  Engine::Log::Capture log;
  ClientConfig config;
  config.UpdateThirdConfig(Parse(R"({"get_diamonds_count":0,"Life_max":-3})"));
  EXPECT_EQ(config.get_diamonds_count, 1200);
  EXPECT_EQ(config.get_diamonds_limit, 30);
  EXPECT_TRUE(log.Contains("get_diamonds_count"));
  config.UpdateThirdConfig(Parse(R"({"get_diamonds_count":600})"));
  EXPECT_EQ(config.get_diamonds_count, 600);
}

// OnChange runs for each of the three updates, even those without data. Only the remote ones
// report an event: an empty object counts as success, no object as failure.
TEST(ClientConfigTest, UpdatesCallOnChangeAndReportTheRemoteResult) {
  ClientConfig config;
  int changes = 0;
  std::vector<std::string> events;
  config.OnChange.push_back([&] { ++changes; });
  config.ReportEvent = [&](const std::string& name) { events.push_back(name); };
  config.UpdateNativeConfig(std::nullopt);
  config.UpdateThirdConfig(Parse("{}"));
  config.UpdateThirdConfig(std::nullopt);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(events, (std::vector<std::string>{"Firebase_Remote_GetSuccess",
                                              "Firebase_Remote_Fail"}));
}

TEST(ClientConfigTest, ResourceValuesComeFromSetAndDefaultWhenMissing) {
  ClientConfig config;
  config.Set(Parse(R"({"Version":"1.2.0","VersionCode":120,"TVMode":true})"));
  EXPECT_EQ(config.Version, "1.2.0");
  EXPECT_EQ(config.VersionCode, 120);
  EXPECT_TRUE(config.TVMode);
  EXPECT_FALSE(config.ShowFPS);
  EXPECT_EQ(config.PeltoAppID, "");
}

}  // namespace
}  // namespace GameClient

namespace GameClient {
namespace {

TEST(ClientConfigResourceTest, TheBuiltResourceDeciphersIntoTheResourceValues) {
  // The capture has to exist before Load, or messages logged while reading the resource would be
  // missed.
  Engine::Log::Capture log;
  const ClientConfig config = ClientConfig::Load();
  EXPECT_FALSE(log.Contains("[ClientConfig]")) << log.Text();
  EXPECT_GT(config.VersionCode, 0);
  EXPECT_FALSE(config.Version.empty());
  EXPECT_FALSE(config.PeltoAppID.empty());
}

// Readable JSON must yield no value instead of being passed through as if it had been deciphered.
TEST(ClientConfigResourceTest, TextThatIsNotCipherIsRefused) {
  EXPECT_FALSE(ClientConfig::Decipher("{\"Version\":\"1\"}").has_value());
}

}  // namespace
}  // namespace GameClient
