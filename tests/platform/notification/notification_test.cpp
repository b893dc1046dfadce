/*
 * Checks when reminders are sent to the host and which time each one carries. Pausing the client
 * sends the stored list, while starting and resuming cancel what was scheduled; a direct Send goes
 * out at once. Two tests read the calls recorded by the fixture's host, and the last reads the log
 * written by the desktop host. The clock is pinned, so the expected times are exact milliseconds.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "client/core/SUtility.h"
#include "tests/platform/PlatformFixture.h"

namespace GameClient {
namespace {

using Testing::PlatformFixture;

class NotificationTest : public PlatformFixture {
 protected:
  NotificationModule& Notifications() { return *Client::Ins()->Notification; }
  // Searches from the newest call backwards, so calls to other operations made since do not
  // matter. Returns 0 when no reminder was sent.
  std::int64_t LastTime() {
    for (auto it = host->calls.rbegin(); it != host->calls.rend(); ++it) {
      if (it->method == "rec_localNotification") return std::get<std::int64_t>(it->args[2]);
    }
    return 0;
  }
};

TEST_F(NotificationTest, PauseSchedulesTheDailyListAndStartOrResumeCancelsEverything) {
  BootWith();
  EXPECT_EQ(host->CountCalls("cleanNotification"), 1u);  // at start-up
  Client* client = Client::Ins();
  client->OnApplicationPause(true);
  EXPECT_EQ(host->CountCalls("localNotification"), 0u);  // nothing in the list
  client->OnApplicationPause(false);
  EXPECT_EQ(host->CountCalls("cleanNotification"), 2u);

  auto evening = std::make_shared<NotificationInfo>();
  evening->Title = "t";
  evening->Message = "m";
  evening->Time.Hour = 20;
  Notifications().AddRepeat(evening);
  Notifications().AddRepeat(evening);                                 // the same object: once
  Notifications().AddRepeat(std::make_shared<NotificationInfo>(*evening));  // equal texts: kept
  client->OnApplicationPause(true);
  // Three additions give two reminders: the list tells entries apart by object, not by content.
  ASSERT_EQ(host->CountCalls("localNotification"), 2u);
  EXPECT_EQ(host->calls.back().kinds,
            (std::vector<std::string>{"string", "string", "long", "bool"}));
  // Entries of the stored list go out with the daily repeat flag set; a direct Send passes false.
  EXPECT_TRUE(std::get<bool>(host->calls.back().args[3]));
}

TEST_F(NotificationTest, TimesAreLocalTimesOfTodayOrAnOffsetFromNow) {
  BootWith();
  // The fixture's clock stands at 12:00:00 local time (UTC+8).
  const std::int64_t noonUtcMs = Testing::kNoonUtcMs;
  NotificationInfo later;
  later.Time.Hour = 3;
  // An offset takes precedence over the hour: the result is 13:00, one hour from now, and the 3 is
  // ignored.
  later.Time.AddSecond = 3600;
  Notifications().Send(later);
  EXPECT_EQ(LastTime(), noonUtcMs + 3600 * 1000);
  EXPECT_FALSE(std::get<bool>(host->calls.back().args[3]));

  NotificationInfo evening;
  evening.Time.Hour = 20;
  Notifications().Send(evening);
  EXPECT_EQ(LastTime(), noonUtcMs + 8 * 3600 * 1000);

  NotificationInfo unset;
  Engine::Clock::Advance(25 * 60 * 1000);  // 12:25
  Notifications().Send(unset);
  EXPECT_EQ(LastTime(), noonUtcMs);  // the current hour, minute 0, second 0
  EXPECT_EQ(unset.Time.Hour, 12);    // kept for every later pause
  // The clock now reads 14:25, yet the result stays 12:00, because the first Send wrote hour 12
  // into the object.
  Engine::Clock::Advance(2 * 3600 * 1000);
  Notifications().Send(unset);
  EXPECT_EQ(LastTime(), noonUtcMs);
}

TEST_F(NotificationTest, TheDesktopHostLogsSchedulesAndCancels) {
  // A log left by an earlier run could satisfy the searches below, so it goes before the desktop
  // host starts writing.
  std::filesystem::remove(DesktopHost::NotificationsLogPath());
  UseDesktopHost(HostAnswerMode::Confirm);
  BootDesktop();
  NotificationInfo info;
  info.Title = "Come back";
  info.Message = "Your castle waits";
  info.Time.AddSecond = 60;
  Notifications().Send(info);
  std::ifstream in(DesktopHost::NotificationsLogPath());
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("clean"), std::string::npos);
  // Each argument is logged with its kind before it, and the 60 second offset appears as 60000 ms
  // after noon.
  EXPECT_NE(text.str().find(R"(schedule title string "Come back" message string "Your castle waits" time long )" +
                            std::to_string(Testing::kNoonUtcMs + 60000) + " repeatDay bool false"),
            std::string::npos)
      << text.str();
}

}  // namespace
}  // namespace GameClient
