/*
 * Runs four form checks for account input over tables of a text and its expected verdict, all
 * through one Case type. Many rows sit just on either side of a limit, so a changed pattern shows
 * up at its edge. A failed row prints its text.
 */
#include <gtest/gtest.h>

#include "platform/login/AccountChecks.h"

namespace GameClient {
namespace {

using AccountChecks::IsCardName;
using AccountChecks::IsCardNumber;
using AccountChecks::IsPassword;
using AccountChecks::IsUserName;

struct Case {
  const char* text;
  bool ok;
};

TEST(AccountChecksTest, IdentityCardNumbers) {
  // The first and third rows share their first 17 digits and differ in the last character, X or 1,
  // yet both pass: the check looks at the form and does not compute the check character.
  const std::vector<Case> cases = {
      {"11010519491231002X", true}, {"11010519491231002x", true}, {"110105194912310021", true},
      {"110105200001010011", true}, {"110105180001310011", true},
      {"01010519491231002X", false},  // area starts with 0
      {"110105174912310021", false},  // year 17xx
      {"110105194913310021", false},  // month 13
      {"110105194900310021", false},  // month 00
      {"110105194912320021", false},  // day 32
      {"110105194912000021", false},  // day 00
      {"11010519491231002Y", false},  // check character
      {"1101051949123100211", false}, {"11010519491231002", false},
      {"110105491231002", true},      // the older 15 digits
      {"11010549123100", false},      // 14 digits: the old pattern took these
      {"11010549133100X", false}, {"110105491300021", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsCardNumber(c.text), c.ok) << c.text;
}

TEST(AccountChecksTest, CardHolderNames) {
  // 20 characters pass and 21 fail, though 20 of these take 60 bytes in UTF-8: the limit counts
  // characters, not bytes.
  const std::vector<Case> cases = {
      {"张三", true}, {"买买提·艾力", true}, {"張", false}, {"张s", false},  // no literal s
      {"张 三", false}, {"Zhang", false}, {"", false},
      {"一二三四五六七八九十一二三四五六七八九十", true},
      {"一二三四五六七八九十一二三四五六七八九十一", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsCardName(c.text), c.ok) << c.text;
}

TEST(AccountChecksTest, RegistrationNamesAndPasswords) {
  // Lengths 6 and 16 pass, 5 and 17 fail.
  const std::vector<Case> names = {
      {"abcde", false}, {"abcdef", true}, {"Abc_123", true}, {"abcdefghijklmnop", true},
      {"abcdefghijklmnopq", false}, {"abc def", false}, {"abc-def", false}, {"名字名字名字", false},
  };
  for (const Case& c : names) EXPECT_EQ(IsUserName(c.text), c.ok) << c.text;
  const std::vector<Case> passwords = {
      {"abc12", false}, {"abc123", true}, {"a+=-_.,<>?", true},
      {"abc@12", false}, {"abc[12", false}, {"abc^12", false}, {"abc\\12", false},  // were in "=" to "_"
      {"abc 12", false}, {"abcdefghijklmnopq", false},
  };
  for (const Case& c : passwords) EXPECT_EQ(IsPassword(c.text), c.ok) << c.text;
}

}  // namespace
}  // namespace GameClient
