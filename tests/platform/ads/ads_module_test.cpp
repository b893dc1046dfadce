/*
 * Checks when interstitials may show, what rectangle ads send to the host and which video outcomes
 * give a reward. The pacing and rectangle tests set the module's state directly and read the calls
 * kept by the recording host; the video tests run the desktop host, which answers from its own
 * thread, so they step frames until a result arrives. The host and its init answer must be chosen
 * before booting, since the limits are read from that answer.
 */
#include <gtest/gtest.h>

#include "client/core/SUtility.h"
#include "client/utility/Utility.h"
#include "engine/ui/Factory.h"
#include "framework/localization/LocalizedUtil.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

using Framework::JObject;
using Testing::PlatformFixture;

class AdsTest : public PlatformFixture {
 protected:
  AdsModule& Ads() { return *Client::Ins()->Ads; }
  // A player past the new-player protection.
  void Veteran() { prefs->values["IsNewPlayer"] = false; }
  // The clock is pinned, so a time set to Now() - 179 stays exactly one second short of a limit of
  // 180.
  std::int64_t Now() { return SUtility::Stamp_NowDateTime(); }
};

TEST_F(AdsTest, InGameInterstitialNeedsBattlesOrTimeAndNeverReachesProtectedPlayers) {
  hostInit = R"({"Config":{"is_level":3,"is_time":180}})";
  // SetUp has already scripted the default init answer, so the changed text has to be scripted
  // again before the boot.
  host->Script("init", hostInit);
  BootWith();
  struct Case {
    const char* what;
    bool veteran;
    bool noAds;
    int battles;
    int secondsSince;
    bool allowed;
  };
  // Either limit is enough on its own: 180 seconds pass with no battles, and three battles pass
  // after 10 seconds. Protection and removed ads win over both, even at 9 battles and 9999
  // seconds.
  const std::vector<Case> cases = {
      {"nothing yet", true, false, 0, 0, false},
      {"179 seconds", true, false, 0, 179, false},
      {"180 seconds", true, false, 0, 180, true},
      {"two battles", true, false, 2, 10, false},
      {"three battles", true, false, 3, 10, true},
      {"new player", false, false, 9, 9999, false},
      {"ads removed", true, true, 9, 9999, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every input is set again for each case, because a check may itself clear the stored
    // new-player flag.
    prefs->values["IsNewPlayer"] = !c.veteran;
    Game().PlayNum = 0;
    Game().RunAppTime = Now();  // inside the protection time while the stored flag is set
    Game().IsNoADS = c.noAds;
    Game().LevelPlayNumInter = c.battles;
    Ads().LastShowInterAdsTime = Now() - c.secondsSince;
    // The callback must run exactly once on a refusal and not at all when the ad is allowed.
    int refused = 0;
    EXPECT_EQ(Ads().CanShowInterInGame([&] { ++refused; }), c.allowed);
    EXPECT_EQ(refused, c.allowed ? 0 : 1);
    EXPECT_EQ(Ads().CanShowInterInGame({}), c.allowed);  // no callback: the same answer
  }
}

TEST_F(AdsTest, PacingLimitsComeFromTheConfigurationAndTheProtectionEndsAtTheSafeLimits) {
  hostInit = R"({"Config":{"is_level":5,"is_time":600}})";
  host->Script("init", hostInit);
  BootWith();
  // Both values are one short of this configuration, 4 of 5 battles and 599 of 600 seconds, yet
  // would pass the 3 and 180 of the test above. The refusal therefore shows that the configured
  // limits are used.
  Game().LevelPlayNumInter = 4;
  Ads().LastShowInterAdsTime = Now() - 599;
  Veteran();
  EXPECT_FALSE(Ads().CanShowInterInGame({}));
  Game().LevelPlayNumInter = 5;
  EXPECT_TRUE(Ads().CanShowInterInGame({}));

  // Stored as new, but the player has played past the safe number of battles.
  prefs->values["IsNewPlayer"] = true;
  Game().PlayNum = 1000;
  EXPECT_TRUE(Ads().CanShowInterInGame({}));
  // The check also stores the end of the protection, not just its answer.
  EXPECT_FALSE(prefs->values["IsNewPlayer"]);
}

TEST_F(AdsTest, ComingBackShowsAnInterstitialOnlyAfterTheIntervalAndNeverAfterAVideo) {
  hostInit = R"({"Config":{"is_time":180}})";
  host->Script("init", hostInit);
  BootWith();
  Veteran();
  // Calls are compared with this count, so any made while booting do not matter.
  const std::size_t before = host->CountCalls("showInterAds");

  std::int64_t exitTime = 0;  // no pause recorded: restarts the interval
  Ads().LastShowInterAdsTime = Now() - 1000;
  Ads().OnGamePauseInterAds(exitTime);
  EXPECT_EQ(Ads().LastShowInterAdsTime, Now());
  EXPECT_EQ(exitTime, 0);

  // The interval is long past, but the video flag suppresses the ad. The call uses up the flag and
  // leaves the exit time alone, so the next call below still has a pause to judge.
  exitTime = Now() - 60;  // back from a rewarded video
  Ads().IsLastShowRewardAds = true;
  Ads().LastShowInterAdsTime = Now() - 1000;
  Ads().OnGamePauseInterAds(exitTime);
  EXPECT_FALSE(Ads().IsLastShowRewardAds);
  EXPECT_EQ(exitTime, Now() - 60);
  EXPECT_EQ(host->CountCalls("showInterAds"), before);

  // One second short of 180: no ad is shown, but the pause counts as handled and the exit time is
  // cleared.
  Ads().LastShowInterAdsTime = Now() - 179;
  Ads().OnGamePauseInterAds(exitTime);
  EXPECT_EQ(exitTime, 0);
  EXPECT_EQ(host->CountCalls("showInterAds"), before);

  exitTime = Now() - 60;
  Game().LevelPlayNumInter = 0;  // battles play no part here
  Ads().LastShowInterAdsTime = Now() - 180;
  Ads().OnGamePauseInterAds(exitTime);
  EXPECT_EQ(exitTime, 0);
  EXPECT_EQ(host->CountCalls("showInterAds"), before + 1);
  EXPECT_EQ(Ads().LastShowInterAdsTime, Now());
}

TEST_F(AdsTest, RectangleAdsSendTheirScreenAreaAndNothingWithoutARectangle) {
  ::Testing::ExpectErrorLines({"[AdModule]:ShowNative Rect is NULL", "[AdModule]:ShowFloat Rect is NULL"});
  BootWith();
  Engine::GameObject* canvas = UI::Factory::RootCanvas("AdArea", 1);
  Engine::GameObject* half = UI::Factory::Element("LeftHalf", canvas);
  auto* rect = half->GetComponent<UI::RectTransform>();
  // With no size or offset of its own the element fills its anchors, the left half at full height.
  // The layout must be updated before its corners are read, and they come out as fractions of the
  // screen, not pixels.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {0.5f, 1};
  rect->sizeDelta = {0, 0};
  rect->anchoredPosition = {0, 0};
  UI::UISystem::Get().UpdateLayout();
  const Engine::Vec2 screen = canvas->GetComponent<UI::RectTransform>()->Size();
  EXPECT_EQ(AdsModule::GetCornerInfo(*rect, screen), "0|0|0.5|1");

  Ads().ShowBox(rect, screen, "");
  EXPECT_EQ(std::get<std::string>(host->calls.back().args[1]), "0|0|0.5|1");
  // A missing rectangle must be logged and stop before the host is called.
  const std::size_t sent = host->calls.size();
  Ads().ShowNative(nullptr, screen, "");
  Ads().ShowFloat(nullptr, screen, "");
  EXPECT_EQ(host->calls.size(), sent);
  EXPECT_TRUE(log.Contains("[AdModule]:ShowNative Rect is NULL"));
  EXPECT_TRUE(log.Contains("[AdModule]:ShowFloat Rect is NULL"));
}

// ---- rewarded videos through the desktop stand-in ------------------------------------------

class StandInVideoTest : public AdsTest {
 protected:
  // Asks for a rewarded video the way every screen does.
  void Watch() {
    // Starts each request from zero, so a reward from an earlier video is not counted again.
    rewarded = 0;
    Utility::Ads_ShowVideo([this] { ++rewarded; });
  }
  int rewarded = 0;
};

TEST_F(StandInVideoTest, OnlyAVideoWatchedToTheEndRewardsAndEveryOtherOutcomeSaysWhy) {
  struct Case {
    HostAnswerMode mode;
    int rewarded;
    const char* tip;  // the toast's text key, or none
  };
  for (const Case& c : {Case{HostAnswerMode::Confirm, 1, nullptr},
                        Case{HostAnswerMode::Cancel, 0, "AD_NOT_FINISH"},
                        Case{HostAnswerMode::Fail, 0, "AD_NOT_READY"}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    log.Clear();
    // The mode has to be set before the boot, which hands the host to the bridge.
    UseDesktopHost(c.mode);
    BootDesktop();
    const bool wasTimeSet = Ads().IsLastShowRewardAds;
    Watch();
    // The result is ignored on purpose: Cancel and Fail give no reward, so they use all 30 frames,
    // which also gives a wrong reward time to show up.
    WaitFor([&] { return rewarded > 0; }, 30);
    EXPECT_EQ(rewarded, c.rewarded);
    if (c.tip) {
      EXPECT_EQ(Toast(), Framework::LocalizedUtil::T(c.tip));
    }
    // A video that failed to play must not mark the player as coming back from one, as that would
    // suppress the next interstitial.
    if (c.mode == HostAnswerMode::Fail) {
      EXPECT_EQ(Ads().IsLastShowRewardAds, wasTimeSet);
    }
    // Each case needs a client booted with its own host, so this one is taken down first.
    Client::Ins()->Destroy();
    runtime.Step(kFrame);
  }
}

TEST_F(StandInVideoTest, TheOverlayCountsDownAndClosingItEarlyGivesNothing) {
  UseDesktopHost(HostAnswerMode::Ask);
  BootDesktop();
  Watch();
  Engine::GameObject* video = Engine::GameObject::FindInScene("StandInVideo");
  ASSERT_NE(video, nullptr);
  runtime.StepFrames(60, kFrame);
  Click(video->Find("BtnClose"));
  WaitFor([&] { return Engine::GameObject::FindInScene("StandInVideo") == nullptr; });
  // A few more frames, so that a reward arriving after the overlay has gone would be caught.
  runtime.StepFrames(5, kFrame);
  EXPECT_EQ(rewarded, 0);

  Watch();
  video = Engine::GameObject::FindInScene("StandInVideo");
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->Find("TxtCountdown")->GetComponent<UI::Text>()->text, "5");
  // Sixty frames make a second, so 180 frames take the countdown from 5 to 2. The remaining two
  // seconds need about 120 frames, within the 200 allowed below.
  runtime.StepFrames(3 * 60, kFrame);
  EXPECT_EQ(video->Find("TxtCountdown")->GetComponent<UI::Text>()->text, "2");
  EXPECT_EQ(rewarded, 0);
  ASSERT_TRUE(WaitFor([&] { return rewarded == 1; }, 200));
  EXPECT_EQ(Engine::GameObject::FindInScene("StandInVideo"), nullptr);
}

TEST_F(StandInVideoTest, AnInterstitialPlaysWithoutRewardAndRecordsItsTime) {
  UseDesktopHost(HostAnswerMode::Confirm);
  BootDesktop();
  Veteran();
  // Both values differ from those expected at the end, so the count of 0 and the new time can only
  // come from the interstitial having played.
  Game().LevelPlayNumInter = 3;
  Ads().LastShowInterAdsTime = Now() - 10;
  int finished = 0;
  Utility::ShowInter("", {}, [&] { ++finished; });
  ASSERT_TRUE(WaitFor([&] { return finished == 1; }));
  EXPECT_EQ(Game().LevelPlayNumInter, 0);
  EXPECT_EQ(Ads().LastShowInterAdsTime, Now());
}

}  // namespace
}  // namespace GameClient
