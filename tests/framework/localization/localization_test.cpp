// Localisation: language settings, the folder fallbacks, table loading (with bad tables),
// lookup, "$$$" line breaks and composite formatting, and the system language.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/localization/LResources.h"
#include "framework/localization/LString.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/LocalizedUtil.h"
#include "tests/engine/support/ErrorLines.h"

namespace Framework {
namespace {
namespace fs = std::filesystem;
using LocalizedUtil::T;

// Runs the localisation code from language choice to finished text against small tables in the
// test data. The usual path is that Init sets the language, an LString loader merges a table for
// it into LocalizedDict, and T looks a key up there, expands line breaks and fills in arguments.
// Language, dictionary and resource manager are shared by the whole process, so the fixture resets
// all three before and after each test. Tests that provoke errors announce the expected log lines
// beforehand. A derived fixture adds a private folder and a controlled environment for finding the
// system language.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResManager::Ins().Reset();
    ResManager::Ins().SetResourceRoots({std::string(GAME_TEST_DATA) + "/localization"});
    Localization::ResetForTests();
    LocalizedDict::Instance().UnLoad();
  }
  void TearDown() override {
    ResManager::Ins().Reset();
    Localization::ResetForTests();
    LocalizedDict::Instance().UnLoad();
  }
};

TEST_F(LocalizationTest, SettingTheLanguageLogsStoresCultureAndNotifies) {
  std::vector<std::pair<LanguageEnum, LanguageEnum>> changes;
  // The callback holds a reference to the local vector, so it must not stay registered after the
  // test. The returned id is what removes it.
  const int id = Localization::AddLanguageChanged(
      [&](LanguageEnum o, LanguageEnum n) { changes.emplace_back(o, n); });
  Engine::Log::Capture capture;
  Localization::Init(LanguageEnum::zht);
  EXPECT_TRUE(capture.Contains("设置语言:zht"));
  EXPECT_EQ(Localization::CurrentCulture(), "zh-TW");
  EXPECT_EQ(Localization::CurrentPath(), "zht/");
  EXPECT_EQ(Localization::ConvertAssetPath("UI/Main"), "zht/UI/Main");
  // This value has no folder either, so asset paths stay unprefixed.
  Localization::SetLanguage(LanguageEnum::unkonwn);
  EXPECT_EQ(Localization::CurrentCulture(), "en-US");  // no culture of its own
  EXPECT_EQ(Localization::CurrentPath(), "");
  // Removed before the last switch, which is why two changes are counted below and not three.
  Localization::RemoveLanguageChanged(id);
  Localization::SetLanguage(LanguageEnum::en);
  ASSERT_EQ(changes.size(), 2u);
  // Init notifies as well, and the old value shows that a reset leaves the language at unkonwn.
  EXPECT_EQ(changes[0], std::make_pair(LanguageEnum::unkonwn, LanguageEnum::zht));
  EXPECT_EQ(changes[1], std::make_pair(LanguageEnum::zht, LanguageEnum::unkonwn));
}

TEST_F(LocalizationTest, LanguageNamesNumbersAndFolders) {
  // Accepts a name or the enum's number, with white space around it ignored. A well-formed number
  // that belongs to no language, such as 1234, is refused like an unknown name.
  EXPECT_EQ(ParseLanguage("zht"), LanguageEnum::zht);
  EXPECT_EQ(ParseLanguage(" 2000\n"), LanguageEnum::en);
  EXPECT_EQ(ParseLanguage("Klingon"), std::nullopt);
  EXPECT_EQ(ParseLanguage("1234"), std::nullopt);
  EXPECT_EQ(LanguagePath(LanguageEnum::jp), "jp/");
  EXPECT_EQ(CultureInfo(LanguageEnum::jp), "ja-JP");
  EXPECT_EQ(CultureInfo(LanguageEnum::ar), "ar-EG");
  // Has to be raised when a language is added.
  EXPECT_EQ(AllLanguages().size(), 18u);
}

TEST_F(LocalizationTest, LocalizedResourcesFallBackToEnglishThenTheBarePath) {
  Localization::Init(LanguageEnum::jp);
  // The test data holds this resource both in the English folder and at the bare path, with
  // different texts. Finding "english" proves the order, and the asynchronous load further down
  // finds the bare copy of the same name.
  ResourcePtr english = LResources::Load("OnlyEnglish");
  ASSERT_TRUE(english);
  EXPECT_NE(english->Text().find("english"), std::string::npos);
  ResourcePtr bare = LResources::Load("OnlyBare");
  ASSERT_TRUE(bare);
  EXPECT_NE(bare->Text().find("bare"), std::string::npos);
  EXPECT_FALSE(LResources::Load("Nowhere"));

  // The asynchronous form has no English step: language folder, then bare.
  ResourcePtr async;
  LResources::LoadAsync("OnlyEnglish", [&](ResourcePtr r) { async = r; });
  // The callback must have run by the end of the second update, as the result is checked right
  // after it.
  ResManager::Ins().Update();
  ResManager::Ins().Update();
  ASSERT_TRUE(async);
  EXPECT_NE(async->Text().find("bare"), std::string::npos);
}

TEST_F(LocalizationTest, TablesMergeLaterValuesWinAndLookupsExpandLineBreaks) {
  Localization::Init(LanguageEnum::zh);
  LString::Load_ScriptText();
  // The key is in both tables; it is read here once before the second load, to show the first
  // value being replaced.
  EXPECT_EQ(T("SHARED"), "zh-script");
  LString::Load_UIPrefabText();
  EXPECT_EQ(T("HELLO"), "你好");          // kept from the first table
  EXPECT_EQ(T("PREFAB_ONLY"), "界面");
  EXPECT_EQ(T("SHARED"), "zh-prefab");    // the later table wins
  // The table stores the break as "$$$", and the lookup turns it into a carriage return and line
  // feed.
  EXPECT_EQ(T("LINES"), "A\r\nB");

  // Switching reloads over the old keys: equal keys replaced, others stay.
  Localization::Init(LanguageEnum::en);
  LString::Load_ScriptText();
  EXPECT_EQ(T("HELLO"), "Hello");
  // Still Chinese, because the prefab table was not loaded again for English. A complete switch
  // therefore needs each table reloaded, or the dictionary unloaded first.
  EXPECT_EQ(T("PREFAB_ONLY"), "界面");
}

TEST_F(LocalizationTest, MissingOrEmptyTextsShowTheKeyAndLog) {
  ::Testing::ExpectErrorLines({"没有找到相应的本地化字符串:", "没有找到当前语言对应的资源TavroText"});
  Localization::Init(LanguageEnum::zh);
  LString::Load_ScriptText();
  // One key is absent and the other has an empty text; both are shown as the key itself, so a gap
  // is visible on screen.
  for (const std::string key : {"NO_SUCH_KEY", "EMPTY"}) {
    Engine::Log::Capture capture;
    EXPECT_EQ(T(key), key);
    EXPECT_TRUE(capture.Contains("没有找到相应的本地化字符串:" + key));
  }
  Engine::Log::Capture capture;
  LString::Load_TavroText();  // no such table anywhere in the test data
  EXPECT_TRUE(capture.Contains("没有找到当前语言对应的资源TavroText"));
}

TEST_F(LocalizationTest, FormattingFillsPlaceholdersAndSurvivesTooFewArguments) {
  ::Testing::ExpectErrorLines({"本地化字符串格式化失败"});
  Localization::Init(LanguageEnum::zh);
  LString::Load_ScriptText();
  EXPECT_EQ(T("FMT", 1, 2, 3), "1+2=3");
  // Surplus arguments are ignored, while too few make the whole format fail.
  EXPECT_EQ(T("HELLO", "unused"), "你好");
  {
    Engine::Log::Capture capture;
    EXPECT_EQ(T("FMT", 1), "{0}+{1}={2}");  // no throw: logged and shown unformatted
    EXPECT_TRUE(capture.Contains("FMT"));
  }
  struct Case { const char* format; std::vector<std::string> args; std::optional<std::string> out; };
  // A positive width pads on the left and a negative one on the right, so "ab" in {0,4} gives two
  // spaces and then "ab". Doubled braces stand for one literal brace. N0 leaves the text "1200"
  // without a separator. In a plural, 1 picks the first form and the other numbers tested pick the
  // second: 21 gives "battles", so the last digit does not decide. No value comes back for an
  // index out of range, an unpaired brace, a non-numeric index or a plural with a single form.
  const Case cases[] = {
      {"{1}-{0}", {"a", "b"}, "b-a"},
      {"{{0}} is {0}", {"x"}, "{0} is x"},
      {"[{0,4}][{0,-4}]", {"ab"}, "[  ab][ab  ]"},
      {"{0:N0} gold", {"1200"}, "1200 gold"},
      {"{2}", {"a"}, std::nullopt},
      {"open { brace", {"a"}, std::nullopt},
      {"close } brace", {"a"}, std::nullopt},
      {"{x}", {"a"}, std::nullopt},
      {"Win {0} {0:plural:battle|battles}", {"1"}, "Win 1 battle"},
      {"Win {0} {0:plural:battle|battles}", {"0"}, "Win 0 battles"},
      {"Win {0} {0:plural:battle|battles}", {"21"}, "Win 21 battles"},
      {"range +{0} {0:plural:row|rows}", {"1"}, "range +1 row"},
      {"{1} {1:plural:day|days} and {0} {0:plural:hour|hours}", {"1", "2"}, "2 days and 1 hour"},
      {"{0:plural:row}", {"1"}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalizedDict::Format(c.format, c.args), c.out) << c.format;
}

TEST_F(LocalizationTest, BadTablesAreLoggedAndNeverStopLoading) {
  ::Testing::ExpectErrorLines({"bad/NonString", "bad/Malformed", "bad/Array"});
  Engine::Log::Capture capture;
  // Bad entries are skipped one by one: the strings in the same table load, and the number and the
  // object are named in the log.
  LocalizedDict::Instance().Load("bad/NonString");
  EXPECT_EQ(T("GOOD_A"), "ok");
  EXPECT_EQ(T("GOOD_B"), "fine");
  EXPECT_TRUE(capture.Contains("NUMBER"));
  EXPECT_TRUE(capture.Contains("OBJECT"));
  EXPECT_FALSE(LocalizedDict::Instance().Find("NUMBER"));

  // A table that does not parse, or whose top level is an array, must add nothing and leave the
  // loaded texts as they were.
  const size_t before = LocalizedDict::Instance().Count();
  LocalizedDict::Instance().Load("bad/Malformed");
  LocalizedDict::Instance().Load("bad/Array");
  EXPECT_EQ(LocalizedDict::Instance().Count(), before);
  EXPECT_TRUE(capture.Contains("bad/Malformed"));
  EXPECT_TRUE(capture.Contains("bad/Array"));
}

TEST_F(LocalizationTest, TextHelpers) {
  EXPECT_EQ(LocalizedUtil::RecoverNewLine("a$$$b$$$"), "a\r\nb\r\n");
  // The pair "\r\n" counts as one break, and a lone "\r" or "\n" as one each. The way back always
  // gives "\r\n", so a round trip does not restore the original line ends.
  EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb\rc\nd"), "a$$$b$$$c$$$d");
  EXPECT_TRUE(LocalizedUtil::ContainChinese("abc中"));
  EXPECT_FALSE(LocalizedUtil::ContainChinese("abc、123"));   // punctuation is outside the range
  EXPECT_TRUE(LocalizedUtil::ContainChineseOrEnglish("12a"));
  EXPECT_FALSE(LocalizedUtil::ContainChineseOrEnglish("123 !"));
}

// Gives each test an empty folder as the sole resource root and clears the three locale variables,
// so that neither the machine's settings nor the shared test data affect the result. The base
// set-up runs first because it installs its own root, which is replaced here.
class SystemLangTest : public LocalizationTest {
 protected:
  void SetUp() override {
    LocalizationTest::SetUp();
    // The process id keeps test programs running side by side out of each other's folder. Tests
    // within one process reuse the name, so the removal at the end matters.
    dir_ = fs::temp_directory_path() / ("lang_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    ResManager::Ins().SetResourceRoots({dir_.string()});
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* v = std::getenv(name);
      // Copied into a string before the variable is cleared, since the pointer from getenv need
      // not stay valid. The optional keeps "not set" apart from "set but empty" for the restore.
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
    fs::remove_all(dir_);
    LocalizationTest::TearDown();
  }
  void WriteLanguageFile(const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it. A second call overwrites the first text.
    std::ofstream(dir_ / "language.txt") << text;
  }
  fs::path dir_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(SystemLangTest, DeviceLanguageFromTheEnvironment) {
  struct Case { const char* lcAll; const char* lang; LanguageEnum expected; };
  // No language file exists in this test, so the environment decides. The part after the dot is
  // ignored, and for Chinese the region matters: CN gives zh, while TW and HK give zht.
  const Case cases[] = {
      {nullptr, "zh_CN.UTF-8", LanguageEnum::zh},
      {nullptr, "zh_TW.UTF-8", LanguageEnum::zht},
      {nullptr, "zh_HK", LanguageEnum::zht},
      {nullptr, "ja_JP.UTF-8", LanguageEnum::jp},
      {nullptr, "sv_SE.UTF-8", LanguageEnum::unkonwn},  // Swedish is not one of ours
      {nullptr, "C", LanguageEnum::unkonwn},
      {"fr_FR.UTF-8", "en_US.UTF-8", LanguageEnum::fr},  // LC_ALL wins
  };
  for (const Case& c : cases) {
    // Set or cleared for each row, so a value from one row cannot leak into the next.
    if (c.lcAll) ::setenv("LC_ALL", c.lcAll, 1);
    else ::unsetenv("LC_ALL");
    ::setenv("LANG", c.lang, 1);
    EXPECT_EQ(Localization::SystemLang(), c.expected) << c.lang;
  }
  EXPECT_EQ(LanguagePath(LanguageEnum::unkonwn), "");
}

TEST_F(SystemLangTest, PackageLanguageFileWinsAndABadOneIsIgnored) {
  ::Testing::ExpectErrorLines({"Klingon"});
  ::setenv("LANG", "en_US.UTF-8", 1);
  // LANG says English at this point, so zht can only come from the file.
  WriteLanguageFile("zht");
  {
    Engine::Log::Capture capture;
    EXPECT_EQ(Localization::SystemLang(), LanguageEnum::zht);
    EXPECT_TRUE(capture.Contains("使用StreamingAsset中的语言:zht => zht"));
  }
  WriteLanguageFile("Klingon\n");
  // A new capture for the second half, where an unknown name is logged and the environment's
  // language is used in its place.
  Engine::Log::Capture capture;
  EXPECT_EQ(Localization::SystemLang(), LanguageEnum::en);  // start-up goes on
  EXPECT_TRUE(capture.Contains("Klingon"));
  EXPECT_TRUE(capture.Contains("没有找到StreamingAsset中的语言,使用系统语言:en_US.UTF-8 => en"));
}

}  // namespace
}  // namespace Framework
