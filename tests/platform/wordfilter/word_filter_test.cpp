#include <gtest/gtest.h>

#include "platform/wordfilter/WordFilter.h"
#include "platform/wordfilter/WordFilterModule.h"
#include "tests/platform/PlatformFixture.h"

namespace GameClient {
namespace {

TEST(WordFilterTest, FindsAndMasksWordsAtEveryStartPositionPerCodePointIgnoringCase) {
  const WordFilter filter(WordFilter::SplitList("bad\r\n\r\n坏蛋\r\nabc"));
  struct Case {
    const char* text;
    int deep;
    bool found;
    const char* masked;
  };
  const std::vector<Case> cases = {
      {"b.a.d", 1, true, "*****"},             // one character slipped between letters
      {"b..ad", 1, false, "b..ad"},            // two between the b and the a
      {"BaD", 0, true, "***"},                 // case ignored
      {"b xbad", 0, true, "b x***"},           // the first b fails, the second one is tried
      {"bad and bad", 0, true, "*** and ***"}, // both occurrences
      {"你是坏-蛋吗", 1, true, "你是***吗"},   // CJK, per code point: three characters masked
      {"坏坏蛋", 0, true, "坏**"},
      {"abbxc", 1, true, "*****"},             // a later b reaches the c the nearest one misses
      {"  bad  ", 0, true, "***"},             // trimmed first
      {"good", 3, false, "good"},
      {"", 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string result;
    EXPECT_EQ(filter.Filter(c.text, result, c.deep, false, true, "*"), c.found);
    EXPECT_EQ(result, c.masked);
  }
}

TEST(WordFilterTest, CheckOnlyLeavesTheTextAndRefusedMasksNeverLoop) {
  const WordFilter filter(WordFilter::SplitList("bad\r\nok"));
  std::string result;
  EXPECT_TRUE(filter.Filter(" a bad day ", result, 0, true, true, "*"));
  EXPECT_EQ(result, "a bad day");

  // A mask that is empty or holds a banned letter (in any case) would mask a word into itself.
  for (const char* mask : {"", "B", "x-d", "K"}) {
    SCOPED_TRACE(mask);
    EXPECT_FALSE(filter.MaskAllowed(mask));
    EXPECT_TRUE(filter.Filter("bad ok", result, 0, false, false, mask));
    EXPECT_EQ(result, "bad ok");  // found, but not masked
  }
  // A mask of several characters is written once per masked character.
  EXPECT_TRUE(filter.MaskAllowed("#~"));
  EXPECT_TRUE(filter.Filter("ok!", result, 0, false, false, "#~"));
  EXPECT_EQ(result, "#~#~!");
}

TEST(WordFilterTest, NoListFindsNothingAndKeepsMalformedBytes) {
  std::string result;
  EXPECT_FALSE(WordFilter().Filter(" x ", result, 0, false, true, "*"));
  EXPECT_EQ(result, "x");
  const WordFilter filter(WordFilter::SplitList("ab"));
  const std::string text = "\xff" "ab\xe4";
  EXPECT_TRUE(filter.Filter(text, result, 0, false, false, "*"));
  EXPECT_EQ(result, "\xff**\xe4");
}

class WordFilterModuleTest : public Testing::PlatformFixture {};

TEST_F(WordFilterModuleTest, LoadsTheShippedListWhenTheClientIsReady) {
  BootWith();
  WordFilterModule& module = *Client::Ins()->WordFilter;
  ASSERT_TRUE(WaitFor([&] { return module.FilterWords().has_value(); }));
  std::string result;
  EXPECT_TRUE(module.Filter("Admin", result));
  EXPECT_EQ(result, "*****");
  EXPECT_TRUE(module.Filter("我是管理员", result));
  EXPECT_EQ(result, "我是***");
  EXPECT_FALSE(module.Filter("Hero", result));
}

}  // namespace
}  // namespace GameClient
