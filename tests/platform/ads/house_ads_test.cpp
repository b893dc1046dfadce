/*
 * Drives the client's house ads against a loopback server that hands out scripted answers, and
 * checks what reaches the screen, the reward callback and the disk. An answer has to be set before
 * the request that will read it, so the fixture scripts the defaults ahead of the boot and a test
 * swaps them between steps. In television mode the ad is fetched ahead and held by the ads module;
 * the dialog then shows that held ad, and a claimed reward makes the module fetch the next one.
 * Network results arrive while frames are stepped, hence the WaitFor calls.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/http/HttpManager.h"
#include "platform/ads/tavro/AdShowTime.h"
#include "platform/ads/tavro/TavroAdDialog.h"
#include "platform/ads/tavro/TavroAds.h"
#include "tests/platform/ads/HouseAdServer.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

using Framework::JObject;
using Testing::PlatformFixture;

// Days count from 0 for Sunday to 6 for Saturday, but the result is listed from Monday on. The
// range 5 to 1 therefore covers Friday to Monday and comes out as 1, 5, 6, 0. A start of 7 is out
// of range and gives no days.
TEST(AdShowTimeTest, WeekDaysWrapPastSundayMondayFirst) {
  const std::vector<std::tuple<int, int, std::vector<int>>> cases = {
      {1, 5, {1, 2, 3, 4, 5}}, {5, 1, {1, 5, 6, 0}}, {0, 0, {0}}, {6, 0, {6, 0}}, {7, 1, {}}};
  // One window serves all cases, so GetWeekDays has to replace the days of the previous call
  // instead of adding to them.
  AdShowTime window;
  for (const auto& [start, end, days] : cases) {
    window.GetWeekDays(start, end);
    EXPECT_EQ(window.weekDays, days) << start << "-" << end;
  }
  // The setting needs both pairs, days and hours, and numbers in them; otherwise From yields an
  // empty result.
  EXPECT_FALSE(AdShowTime::From(Framework::JArray::OptParse("[[1,5]]")));
  EXPECT_FALSE(AdShowTime::From(Framework::JArray::OptParse("[[1,5],[9,\"x\"]]")));
}

class HouseAdsTest : public PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    Framework::HttpPolicy policy;
    policy.allowLoopbackHttp = true;
    Framework::HttpManager::Ins().SetPolicy(policy);
    server.SetAdAnswer(AdAnswer(7, server.Url("/pic.png")));
    server.SetRewardAnswer(R"({"code":1,"data":{"reward":true}})");
    // The address goes into the host's init answer before any boot, so the client starts with this
    // server as its ad service.
    hostInit = R"({"Config":{"TavroAdsUrl":")" + server.Url("") + R"(","TavroAppID":"app-1"}})";
    host->Script("init", hostInit);
  }
  // The picture address is pasted into the JSON unescaped, so it must not contain quotes or
  // backslashes. Type 2 is what makes the dialog show GoView instead of GoInstall.
  static std::string AdAnswer(int id, const std::string& picture) {
    return R"({"code":1,"msg":"","data":{"id":)" + std::to_string(id) +
           R"(,"type":2,"url":"https://example.org/app","img":")" + picture + R"(","rewarded":false}})";
  }
  // Boots in television mode; the module prefetches its first ad.
  void BootTv() {
    BootWith();
    Client::Ins()->Config.TVMode = true;
    // Ready is called by hand after the mode is switched on, because the boot itself ran without
    // television mode and fetched nothing.
    Ads().Ready();
    ASSERT_TRUE(WaitFor([&] { return Ads().GetTavroAdInfo() != nullptr; }));
  }
  AdsModule& Ads() { return *Client::Ins()->Ads; }
  // Searches the scene on each call, so a null result means that the dialog is not open at that
  // moment.
  Engine::GameObject* Dialog() { return Engine::GameObject::FindInScene(TavroAdDialog::kObjectName); }

  Testing::HouseAdServer server;
};

TEST_F(HouseAdsTest, HiddenHoursFollowTheConfigurationAcrossTheWeek) {
  BootWith();
  TavroAds ads;
  EXPECT_TRUE(ads.IsShow());  // no "AdHideTime": always
  // The first pair holds the days, Monday to Friday, and the second the hours. The ad is hidden
  // when both match, from 9:00 up to but not including 18:00.
  Client::Ins()->Config.AdHideTime = Framework::JArray::OptParse("[[1,5],[9,18]]");
  // The fixture's clock: Tuesday 2026-03-10, 12:00 local time.
  EXPECT_FALSE(ads.IsShow());
  Engine::Clock::Advance(6 * 3600 * 1000LL);  // 18:00
  EXPECT_TRUE(ads.IsShow());
  Engine::Clock::Advance(-9 * 3600 * 1000LL - 1000);  // 08:59:59
  EXPECT_TRUE(ads.IsShow());
  // The hour now lies inside 9 to 18, so only the day can be what lets the ad show.
  Engine::Clock::Advance(4 * 24 * 3600 * 1000LL + 3600 * 1000LL);  // Saturday 09:59:59
  EXPECT_TRUE(ads.IsShow());
  Engine::Clock::Advance(2 * 24 * 3600 * 1000LL);  // Monday 09:59:59
  EXPECT_FALSE(ads.IsShow());
  Client::Ins()->Config.AdHideTime = Framework::JArray::OptParse("[[0,6],[9,9]]");
  EXPECT_TRUE(ads.IsShow());  // an end hour equal to the start hides nothing
}

TEST_F(HouseAdsTest, OutsideTelevisionModeThereAreNoHouseAds) {
  BootWith();
  bool called = false;
  // Outside television mode the callback gets no answer at all, not even false, so a caller must
  // not wait for one.
  Ads().ShowTavroAd([&](bool) { called = true; });
  runtime.StepFrames(5, kFrame);
  EXPECT_FALSE(called);
  EXPECT_EQ(Ads().GetTavroAdInfo(), nullptr);
  EXPECT_EQ(server.AdRequests(), 0);
}

TEST_F(HouseAdsTest, TheDialogShowsPictureAndCodeAndClaimsTheRewardOnce) {
  BootTv();
  ASSERT_EQ(server.AdRequests(), 1);
  EXPECT_EQ(server.LastAdForm(),
            (std::vector<std::pair<std::string, std::string>>{
                {"app_id", "app-1"}, {"udid", Client::Ins()->Native->GetDeviceID()}}));
  std::vector<bool> rewards;
  Ads().ShowTavroAd([&](bool rewarded) { rewards.push_back(rewarded); });
  ASSERT_NE(Dialog(), nullptr);
  // Holding a share keeps this record readable after the dialog has closed and the module has
  // moved on to the next ad.
  std::shared_ptr<TavroAdInfo> ad = Ads().GetTavroAdInfo();
  int stepped = -1;  // WaitFor asks once more than it steps
  ASSERT_TRUE(WaitFor([&] {
    ++stepped;
    return ad->ADTexture != nullptr;
  }));
  EXPECT_NE(ad->QRCodeTexture, nullptr);
  EXPECT_TRUE(std::filesystem::exists(ad->CacheFile()));
  EXPECT_FALSE(Dialog()->Find("GoInstall")->ActiveSelf());
  EXPECT_TRUE(Dialog()->Find("GoView")->ActiveSelf());
  EXPECT_EQ(Dialog()->Find("TxtAddress")->GetComponent<UI::Text>()->text, "https://example.org/app");

  // The close button waits three seconds of game time from the opening; the picture's download
  // took `stepped` frames of them (on a loaded machine it may take them all).
  if (stepped < 170) {
    EXPECT_FALSE(Dialog()->Find("BtnBack")->ActiveSelf());
    runtime.StepFrames(170 - stepped, kFrame);
    EXPECT_FALSE(Dialog()->Find("BtnBack")->ActiveSelf());
  }
  // Whichever way the branch above went, at least 190 frames have passed since the opening after
  // this step. The button is thus checked on both sides of its delay: hidden at 170, visible by
  // 190.
  runtime.StepFrames(20, kFrame);
  EXPECT_TRUE(Dialog()->Find("BtnBack")->ActiveSelf());

  server.SetRewardAnswer(R"({"code":1,"data":{"reward":false}})");  // the service says no
  // A refused claim reports false but leaves the dialog open and the ad unclaimed, so the same
  // button can be pressed again below.
  Click(Dialog()->Find("BtnReward"));
  ASSERT_TRUE(WaitFor([&] { return rewards.size() == 1; }));
  EXPECT_FALSE(rewards[0]);
  EXPECT_FALSE(ad->IsRewarded);
  ASSERT_NE(Dialog(), nullptr);

  server.SetRewardAnswer(R"({"code":1,"data":{"reward":true}})");
  Click(Dialog()->Find("BtnReward"));
  ASSERT_TRUE(WaitFor([&] { return rewards.size() == 2; }));
  EXPECT_TRUE(rewards[1]);
  EXPECT_TRUE(ad->IsRewarded);
  runtime.Step(kFrame);
  EXPECT_EQ(Dialog(), nullptr);
  // Closing fetched the next ad.
  ASSERT_TRUE(WaitFor([&] { return server.AdRequests() == 2; }));

  TavroAdDialog::Show({});
  ad = Ads().GetTavroAdInfo();
  // Marking the ad by hand lets the press be answered locally: the request count must stay where
  // it was, and the player sees a toast.
  ad->IsRewarded = true;
  const int claims = server.RewardRequests();
  Click(Dialog()->Find("BtnReward"));
  runtime.StepFrames(5, kFrame);
  EXPECT_EQ(server.RewardRequests(), claims);
  EXPECT_EQ(Toast(), TavroAdDialog::kAlreadyClaimed);
}

TEST_F(HouseAdsTest, RefusedOrMalformedAnswersFailOnceAndKeepTheHeldAd) {
  ::Testing::ExpectErrorLines({"the answer's handler threw: screen gone"});
  BootTv();
  const std::shared_ptr<TavroAdInfo> held = Ads().GetTavroAdInfo();
  struct Case {
    std::string answer;
    std::string error;
  };
  // The server's own message is passed on when it refuses. Text that is not JSON, a code given as
  // a string and a missing picture address each get a message made by the client.
  const std::vector<Case> cases = {
      {R"({"code":0,"msg":"no ad today"})", "no ad today"},
      {"<html>", TavroAds::kEmptyAnswer},
      {R"({"code":"1","data":{}})", "answer without a numeric code"},
      {R"({"code":1,"data":{"id":8,"type":1,"url":"https://e.org"}})", "house ad without a valid \"img\""},
  };
  for (const Case& c : cases) {
    server.SetAdAnswer(c.answer);
    int calls = 0;
    std::string error;
    Ads().tavroAds->GetAd([&](bool ok, const std::shared_ptr<TavroAdInfo>&, const std::string& e) {
      ++calls;
      EXPECT_FALSE(ok);
      error = e;
    });
    ASSERT_TRUE(WaitFor([&] { return calls > 0; }));
    // The extra frames give a second, unwanted callback time to show up.
    runtime.StepFrames(3, kFrame);
    EXPECT_EQ(calls, 1) << c.answer;
    EXPECT_EQ(error, c.error);
    // Compares pointers: the held ad must be the same object, not an equal copy.
    EXPECT_EQ(Ads().GetTavroAdInfo(), held);
  }

  // A success handler that throws is logged and never called again with a failure.
  server.SetAdAnswer(AdAnswer(9, server.Url("/pic.png")));
  int calls = 0;
  Ads().tavroAds->GetAd([&](bool, const std::shared_ptr<TavroAdInfo>&, const std::string&) {
    ++calls;
    throw std::runtime_error("screen gone");
  });
  ASSERT_TRUE(WaitFor([&] { return calls > 0; }));
  runtime.StepFrames(3, kFrame);
  EXPECT_EQ(calls, 1);
  // The new ad was stored although its handler threw, so a failing screen does not cost the module
  // its ad.
  EXPECT_EQ(Ads().GetTavroAdInfo()->ID, 9);

  // Showing when the fetch fails: a toast and onReward(false).
  Ads().GetTavroAdInfo()->IsRewarded = true;
  // An ad already rewarded is not shown again. ShowTavroAd has to fetch another one, and this
  // answer makes that fetch fail.
  server.SetAdAnswer(R"({"code":0,"msg":"busy"})");
  std::vector<bool> rewards;
  Ads().ShowTavroAd([&](bool rewarded) { rewards.push_back(rewarded); });
  ASSERT_TRUE(WaitFor([&] { return !rewards.empty(); }));
  EXPECT_FALSE(rewards[0]);
  EXPECT_EQ(Toast(), "busy");
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(HouseAdsTest, PicturesComeOnlyFromWebAddressesAndTheCacheStaysSmall) {
  ::Testing::ExpectErrorLines({"Download Texture Fail! Error:not an http(s) address", "not a picture",
                               "Download Texture Fail! Error:the picture declares 20000x20000 pixels"});
  BootTv();
  auto local = std::make_shared<TavroAdInfo>(JObject::OptParse(
      R"({"id":20,"type":1,"url":"https://e.org","img":"file:///etc/passwd"})"));
  bool done = false;
  local->LoadADTextureAysnc([&] { done = true; });
  // The callback runs inside the call when the address is refused. It signals that loading has
  // ended, not that there is a texture.
  EXPECT_TRUE(done);
  EXPECT_EQ(local->ADTexture, nullptr);
  EXPECT_TRUE(log.Contains("Download Texture Fail! Error:not an http(s) address"));
  EXPECT_FALSE(local->SetPic("not a picture", ""));
  // 1.5 MB whose header declares 20000 x 20000 (1.6 GB decoded): refused before decoding.
  const std::string huge = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29) +
                           std::string(1500000, '\0');
  // At four bytes a pixel, 20000 x 20000 takes 1.6 GB, while the data itself is 1.5 MB. A limit on
  // the received bytes would not catch this, so the declared size has to be checked.
  EXPECT_FALSE(local->SetPic(huge, ""));
  EXPECT_TRUE(log.Contains("Download Texture Fail! Error:the picture declares 20000x20000 pixels")) << log.Text();
  EXPECT_EQ(local->ADTexture, nullptr);

  const std::filesystem::path folder = Engine::Paths::DataDir() / "ADImages";
  std::filesystem::create_directories(folder);
  // Fills the folder with old files, so that storing the next picture has something to clear away.
  for (int i = 0; i < 12; ++i) std::ofstream(folder / ("old" + std::to_string(i))) << "x";
  auto ad = std::make_shared<TavroAdInfo>(JObject::OptParse(
      R"({"id":21,"type":1,"url":"https://e.org","img":")" + server.Url("/pic.png") + "\"}"));
  done = false;
  ad->LoadADTextureAysnc([&] { done = true; });
  ASSERT_TRUE(WaitFor([&] { return done; }));
  ASSERT_NE(ad->ADTexture, nullptr);
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files += entry.is_regular_file();
  EXPECT_LE(files, TavroAdInfo::kMaxCachedPictures);
  // Clearing the folder must spare the picture that was just stored.
  EXPECT_TRUE(std::filesystem::exists(ad->CacheFile()));

  // A second record of the same picture reads the cache, not the address.
  const int fetched = server.PictureRequests();
  auto again = std::make_shared<TavroAdInfo>(ad->ToJson());
  done = false;
  again->LoadADTextureAysnc([&] { done = true; });
  // No frame was stepped, so a cached picture is loaded within the call itself.
  EXPECT_TRUE(done);
  EXPECT_NE(again->ADTexture, nullptr);
  EXPECT_EQ(server.PictureRequests(), fetched);
}

}  // namespace
}  // namespace GameClient
