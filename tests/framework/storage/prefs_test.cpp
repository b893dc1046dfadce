// Plain and enciphered preferences: entry names, typed values, damaged entries, invariant
// numbers and the file's own fall-back.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/json/JToken.h"
#include "framework/storage/AESUtil.h"
#include "framework/storage/MD5Util.h"
#include "framework/storage/PlayerPrefsAES.h"
#include "tests/framework/json/comma_locale.h"
#include "tests/framework/storage/storage_fixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace Framework {
namespace {

using PrefsTest = StorageTest;

// Checks two layers over one file: PlayerPrefs writes named values into a JSON file, and
// PlayerPrefsAES puts enciphered text into the same file under hashed names. The tests store
// through these static calls and then either read back through them or parse the file itself,
// which shows what really reached the disk. StorageTest gives each test its own folder and freshly
// loaded keys, so a test may damage the file or drop a key without putting it back.
JObject StoredFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return JObject::OptParse(text.str());
}

TEST_F(PrefsTest, EntriesAreNamedByTheKeysMd5AndHoldAesText) {
  EXPECT_FALSE(PlayerPrefsAES::HasKey("Score"));
  ASSERT_TRUE(PlayerPrefsAES::SetInt("Score", 5));
  EXPECT_TRUE(PlayerPrefsAES::HasKey("Score"));
  EXPECT_EQ(PlayerPrefsAES::GetInt("Score", 0), 5);

  JObject stored = StoredFile(dataDir_ / PlayerPrefs::kFileName);
  const std::string entry = MD5Util::GetMD5("Score");
  // One entry in all: asking HasKey for the missing key earlier added nothing to the file.
  EXPECT_EQ(stored.Count(), 1);
  EXPECT_TRUE(stored["Score"].IsNone());
  // The number is enciphered as its decimal text, so the 5 comes back as "5".
  EXPECT_EQ(AESUtil::DefaultDecrypt(stored[entry].AsString()), "5");
}

TEST_F(PrefsTest, TypedValuesReadBackAndMissingOnesGiveTheDefault) {
  PlayerPrefsAES::SetString("lang", "zh");
  // Bit 40 lies outside 32 bits; a value cut to an int would come back as 0.
  PlayerPrefsAES::SetLong("UDIDTime", int64_t{1} << 40);
  PlayerPrefsAES::SetFloat("F", 0.1f);
  // A third has no finite decimal form, so the exact comparison below holds only if enough digits
  // are stored.
  PlayerPrefsAES::SetDouble("D", 1.0 / 3.0);
  PlayerPrefsAES::SetBool("IsNewPlayer", false);
  EXPECT_EQ(PlayerPrefsAES::GetString("lang", "en"), "zh");
  EXPECT_EQ(PlayerPrefsAES::GetLong("UDIDTime", 0), int64_t{1} << 40);
  EXPECT_EQ(PlayerPrefsAES::GetFloat("F", 0), 0.1f);
  EXPECT_EQ(PlayerPrefsAES::GetDouble("D", 0), 1.0 / 3.0);
  EXPECT_FALSE(PlayerPrefsAES::GetBool("IsNewPlayer", true));
  // A bool is kept as the text "False", which is why GetString can read the same entry.
  EXPECT_EQ(PlayerPrefsAES::GetString("IsNewPlayer", ""), "False");
  EXPECT_TRUE(PlayerPrefsAES::GetBool("FirstInEachTime", true));
  EXPECT_FALSE(PlayerPrefsAES::GetString("UDID").has_value());
  EXPECT_EQ(PlayerPrefsAES::GetInt("lang", 3), 3);  // stored text that is not a number
  PlayerPrefsAES::SetString("Unicode", "\xE4\xB8\xAD\xE6\x96\x87");
  EXPECT_EQ(PlayerPrefsAES::GetString("Unicode", ""), "\xE4\xB8\xAD\xE6\x96\x87");
  PlayerPrefsAES::DeleteKey("lang");
  EXPECT_FALSE(PlayerPrefsAES::HasKey("lang"));
}

TEST_F(PrefsTest, StoredBoolTextIsReadInAnyCase) {
  PlayerPrefsAES::SetString("SettingVibration", "True");
  EXPECT_TRUE(PlayerPrefsAES::GetBool("SettingVibration", false));
  PlayerPrefsAES::SetString("SettingVibration", "fAlSe");
  EXPECT_FALSE(PlayerPrefsAES::GetBool("SettingVibration", true));
}

TEST_F(PrefsTest, DamagedValuesAreLoggedDroppedAndDefaulted) {
  ::Testing::ExpectErrorLines({"stored value of \"UDID\" is damaged"});
  // Not Base64, and Base64 that is not whole cipher blocks.
  for (const char* value : {"not base64!", "QUJD", "QUJDRA=="}) {
    // Goes through the plain store under the hashed name, so the bad text lands where
    // PlayerPrefsAES looks without being enciphered first.
    PlayerPrefs::SetString(PlayerPrefsAES::EntryName("UDID"), value);
    Engine::Log::Capture capture;
    EXPECT_EQ(PlayerPrefsAES::GetString("UDID", "fallback"), "fallback") << value;
    EXPECT_EQ(PlayerPrefsAES::GetInt("UDID", 4), 4) << value;
    EXPECT_TRUE(capture.Contains("\"UDID\" is damaged")) << value;
    // The log names the key but must not give away what was stored under it.
    EXPECT_FALSE(capture.Contains(value)) << value;
    EXPECT_FALSE(PlayerPrefsAES::HasKey("UDID")) << value;
  }
}

TEST_F(PrefsTest, NumbersAreStoredInInvariantForm) {
  // Declared outside the block because the outcome at the end still depends on it after the locale
  // object is gone.
  bool native = false;
  {
    CommaLocale comma;
    native = comma.Native();
    // 2.5 and 0.75 are exact in binary, so their shortest text is known; a writer that followed
    // the locale would give "2,5".
    PlayerPrefsAES::SetFloat("Vol", 2.5f);
    PlayerPrefs::SetFloat("PlainVol", 0.75f);
    // Reads while the comma locale is still in force: a parser that obeyed it would stop at the
    // point and return 2.
    EXPECT_FLOAT_EQ(PlayerPrefsAES::GetFloat("Vol", 0), 2.5f);
  }
  JObject stored = StoredFile(dataDir_ / PlayerPrefs::kFileName);
  EXPECT_EQ(AESUtil::DefaultDecrypt(stored[PlayerPrefsAES::EntryName("Vol")].AsString()), "2.5");
  EXPECT_EQ(stored["PlainVol"].ToString(), "0.75");
  // Both exits come after the expectations, so the values are checked even when the native locale
  // is missing; FAIL returns, and so the skip is reached only where the locale is not required.
  if (!native && CommaLocale::Required()) FAIL() << "the comma-decimal C locale the test script built is missing";
  if (!native) GTEST_SKIP() << "no comma-decimal C locale installed; checked with the C++ one";
}

TEST_F(PrefsTest, PlainPreferencesPersistAndSurviveADamagedFile) {
  ::Testing::ExpectErrorLines({"Prefs.json is damaged", "preferences restored from Prefs.json.bak"});
  PlayerPrefs::SetFloat("Vol", 0.5f);
  PlayerPrefs::SetInt("Count", 3);
  PlayerPrefs::SetString("Name", "x");
  // A second Init on the same path loads the file again, so the checks below cover what was
  // written to disk.
  ASSERT_TRUE(PlayerPrefs::Init(dataDir_ / PlayerPrefs::kFileName));
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Vol", 1), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("Count", 0), 3);
  EXPECT_EQ(PlayerPrefs::GetString("Name", ""), "x");
  EXPECT_EQ(PlayerPrefs::GetInt("Name", 9), 9);

  // JSON cut off after a name, written past PlayerPrefs so that the backup stays as the last
  // SetString left it.
  WriteRaw(dataDir_ / PlayerPrefs::kFileName, "{\"Vol\":");
  Engine::Log::Capture capture;
  ASSERT_TRUE(PlayerPrefs::Init(dataDir_ / PlayerPrefs::kFileName));
  EXPECT_TRUE(capture.Contains("damaged"));
  // The backup is the file before the last change: Vol and Count, not yet Name.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Vol", 1), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("Count", 0), 3);
  EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("Vol"));
}

TEST_F(PrefsTest, MissingAesKeyIsOneClearErrorAndNothingIsStored) {
  ::Testing::ExpectErrorLines({"key asset \"AESKey\" is not loaded", "cannot store \"lang\""});
  // The key is shared by the whole process; the next test gets it back from the Load in SetUp.
  KeySettings::SetAESKey(std::nullopt);
  Engine::Log::Capture capture;
  EXPECT_FALSE(PlayerPrefsAES::SetString("lang", "en"));
  EXPECT_TRUE(capture.Contains("\"AESKey\""));
  EXPECT_FALSE(PlayerPrefsAES::HasKey("lang"));
}

}  // namespace
}  // namespace Framework
