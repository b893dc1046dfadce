/*
 * Checks the desktop host's rules for web addresses, cloud archive names and answer modes. The
 * static checks run without a client; the fixture's tests boot one and reach the host through
 * NativeModule. The fixture replaces the launcher, so opening a page adds an argument list to
 * `launched` and starts no program.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/PlatformFixture.h"

namespace GameClient {
namespace {

using Framework::JObject;
using Testing::PlatformFixture;

TEST(DesktopHostPages, OnlyHttpAndHttpsAddressesCountAsWebAddresses) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.org/privacy?lang=en", true},
      {"http://example.org", true},
      {"https://example.org/?a=$(id)", true},  // one argument to the opener: nothing runs
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"https://", false},
      {"https:///path", false},
      {"https://-x.org", false},
      {"https://example.org; rm -rf ~", false},
      {"https://example.org/\nsecond", false},
      {"", false},
  };
  for (const auto& [url, web] : cases) EXPECT_EQ(DesktopHost::IsWebAddress(url), web) << url;
}

class DesktopHostTest : public PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    UseDesktopHost(HostAnswerMode::Confirm);
    // Set before a test calls BootDesktop, so the recording launcher is in place for the first
    // page. Returning true reports a successful start.
    desktop->SetLauncher([this](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return true;
    });
  }
  std::vector<std::vector<std::string>> launched;
};

TEST_F(DesktopHostTest, PagesOpenWithXdgOpenAsAnArgumentListAndOtherAddressesAreRefused) {
  BootDesktop();
  NativeModule& native = *Client::Ins()->Native;
  native.OpenNativeView("https://example.org/terms?x=$(id)&y=`id`");
  native.OpenNativeView("file:///etc/passwd");
  native.OpenNativeView("https://example.org/ --help");
  // Three requests, one launch: the second is a file address and the third has a blank in it. The
  // accepted address stays one unchanged argument, with $(id) and the backquotes as plain text.
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.org/terms?x=$(id)&y=`id`"}));
  EXPECT_TRUE(log.Contains("not opened (only http and https addresses): file:///etc/passwd"));
}

TEST_F(DesktopHostTest, CloudArchivesTakePlainFileNamesOnly) {
  BootDesktop();
  NativeModule& native = *Client::Ins()->Native;
  std::vector<bool> answers;
  // No answer, or one without Status, counts as false.
  auto record = [&](const std::optional<JObject>& answer) {
    answers.push_back(answer && (*answer)["Status"].OptBool(false));
  };
  native.UploadCloudArchive("../../outside", record);
  native.UploadCloudArchive("/etc/passwd", record);
  // Both answers have to be in before the vector is compared, as they may come later than the
  // calls.
  ASSERT_TRUE(WaitFor([&] { return answers.size() == 2; }));
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));

  // The temporary stream closes at the end of the statement, so the file is complete before the
  // upload starts.
  std::ofstream(Engine::Paths::DataDir() / "archive.sav") << "state";
  native.UploadCloudArchive("archive.sav", record);
  native.CheckCloudArchive("archive.sav", record);
  ASSERT_TRUE(WaitFor([&] { return answers.size() == 4; }));
  EXPECT_TRUE(answers[2]);
  EXPECT_TRUE(answers[3]);
}

TEST(DesktopHostAnswerMode, TheCommandLineWinsOverTheStoredSetting) {
  EXPECT_EQ(DesktopHost::ParseAnswerMode("cancel"), HostAnswerMode::Cancel);
  EXPECT_EQ(DesktopHost::ParseAnswerMode("yes"), std::nullopt);
  // A mode in the first argument wins over a readable second one; with neither, or with an
  // unreadable setting, the result is Ask.
  EXPECT_EQ(DesktopHost::ResolveAnswerMode(std::nullopt, "fail"), HostAnswerMode::Fail);
  EXPECT_EQ(DesktopHost::ResolveAnswerMode(HostAnswerMode::Confirm, "fail"), HostAnswerMode::Confirm);
  EXPECT_EQ(DesktopHost::ResolveAnswerMode(std::nullopt, ""), HostAnswerMode::Ask);
  EXPECT_EQ(DesktopHost::ResolveAnswerMode(std::nullopt, "sometimes"), HostAnswerMode::Ask);
}

}  // namespace
}  // namespace GameClient
