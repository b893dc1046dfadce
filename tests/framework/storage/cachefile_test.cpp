// The save store: scrambled format, atomic writes with a backup, damaged-save fall-back and the
// guarded Clear.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/storage/Base64.h"
#include "tests/framework/storage/storage_fixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace Framework {
namespace {

using CacheFileTest = StorageTest;

// Pins the format on disk: each byte is XORed with the save key, then the result is Base64
// encoded. A change here would make existing saves unreadable.
TEST_F(CacheFileTest, SavedTextsAreScrambledBase64AndReadBack) {
  ASSERT_TRUE(CacheFile::Save("SaveData", "{}"));
  std::string raw = ReadRaw(CacheFile::RootDir() / "SaveData");
  EXPECT_EQ(raw.size(), 4u);  // two scrambled bytes
  EXPECT_NE(raw, "{}");
  std::string key = *KeySettings::SaveKey();
  // The expected bytes are worked out by hand from the key, so the test does not depend on the
  // store's own scrambling to check it.
  std::string scrambled{static_cast<char>('{' ^ key[0]), static_cast<char>('}' ^ key[1])};
  EXPECT_EQ(raw, Base64::Encode(scrambled));
  std::string text;
  EXPECT_TRUE(CacheFile::Read("SaveData", text));
  EXPECT_EQ(text, "{}");

  // The key repeats every 32 bytes.
  std::string longText(100, 'x');
  ASSERT_TRUE(CacheFile::Save("Long", longText));
  std::string bytes = *Base64::Decode(ReadRaw(CacheFile::RootDir() / "Long"));
  // Positions 3 and 35 hold the same plain 'x' and, being 32 apart, meet the same key byte, so
  // their scrambled bytes are equal.
  EXPECT_EQ(bytes[3], bytes[35]);
  EXPECT_EQ(*CacheFile::Read("Long"), longText);
}

TEST_F(CacheFileTest, TextThatLooksLikeBase64StillReadsBackUnchanged) {
  // "abcd" and "QUJD" are valid Base64 themselves. Read must take off just the one layer that Save
  // put on and not decode the player's text a second time.
  for (const char* text : {"abcd", "", "QUJD", "AAAA===="}) {
    ASSERT_TRUE(CacheFile::Save("Odd", text));
    EXPECT_EQ(*CacheFile::Read("Odd"), text) << text;
  }
}

TEST_F(CacheFileTest, PlainFilesAndMissingFiles) {
  // WriteRaw goes round Save, so the file is neither scrambled nor encoded. Braces and quotes are
  // outside the Base64 alphabet, and such a file is returned as it stands, without the decrypt log
  // line.
  WriteRaw(CacheFile::RootDir() / "Plain", "{\"a\":1}");
  Engine::Log::Capture capture;
  // Starts non-empty to show that a failed read clears the output instead of leaving the old text
  // there.
  std::string text = "stale";
  EXPECT_TRUE(CacheFile::Read("Plain", text));
  EXPECT_EQ(text, "{\"a\":1}");
  EXPECT_FALSE(capture.Contains("Get Decrypt"));
  EXPECT_FALSE(CacheFile::Read("Missing", text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(CacheFile::Read("Missing").has_value());
}

TEST_F(CacheFileTest, ReadLogsTheNameAndLengthButNeverTheText) {
  ASSERT_TRUE(CacheFile::Save("SaveData", R"({"secret":"hunter2"})"));
  Engine::Log::Capture capture;
  ASSERT_TRUE(CacheFile::Read("SaveData").has_value());
  EXPECT_TRUE(capture.Contains("Get Decrypt SaveData"));
  // The plain text is 20 bytes long; its Base64 form on disk would be 28 characters, so the logged
  // length is that of the unscrambled text.
  EXPECT_TRUE(capture.Contains("20 bytes"));
  EXPECT_FALSE(capture.Contains("hunter2"));
}

TEST_F(CacheFileTest, WritesAreAtomicAndKeepThePreviousFile) {
  // Save makes the missing parent folders itself.
  ASSERT_TRUE(CacheFile::Save("Sub/Folder/SaveData", "{\"v\":1}"));
  ASSERT_TRUE(CacheFile::Save("Sub/Folder/SaveData", "{\"v\":2}"));
  auto folder = CacheFile::RootDir() / "Sub" / "Folder";
  // The exact listing also proves that no temporary file stays behind after a successful save.
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"SaveData", "SaveData.bak"}));
  EXPECT_EQ(*CacheFile::Read("Sub/Folder/SaveData"), "{\"v\":2}");
  EXPECT_EQ(*CacheFile::Read("Sub/Folder/SaveData.bak"), "{\"v\":1}");
  EXPECT_TRUE(CacheFile::IsDirExist("Sub/Folder"));
  EXPECT_TRUE(CacheFile::IsFileExist("Sub/Folder/SaveData"));
}

TEST_F(CacheFileTest, DamagedSaveIsKeptAsideAndTheBackupUsed) {
  ::Testing::ExpectErrorLines({"SaveData is damaged", "save restored from SaveData.bak"});
  ASSERT_TRUE(CacheFile::Save("SaveData", "{\"Level\":1}"));
  ASSERT_TRUE(CacheFile::Save("SaveData", "{\"Level\":2}"));
  // The second save moved Level 1 into the backup, so damaging the main file leaves Level 1 as the
  // newest readable state.
  WriteRaw(CacheFile::RootDir() / "SaveData", "garbage that is not a save");
  Engine::Log::Capture capture;
  JObject root = CacheFile::ReadJson("SaveData");
  EXPECT_EQ(root["Level"].OptInt(0), 1);
  EXPECT_TRUE(capture.Contains("SaveData is damaged"));
  EXPECT_FALSE(capture.Contains("garbage"));
  auto files = FilesIn(CacheFile::RootDir());
  // The damaged file is renamed, not deleted, so its content can still be looked at.
  ASSERT_EQ(std::count_if(files.begin(), files.end(),
                          [](const std::string& f) { return f.starts_with("SaveData.corrupt-"); }),
            1);
  // ReadJson returns the backup's content without writing a new main file; that happens at the
  // next Save.
  EXPECT_FALSE(CacheFile::IsFileExist("SaveData"));
}

TEST_F(CacheFileTest, DamagedSaveAndBackupStartFromAnEmptyObject) {
  ::Testing::ExpectErrorLines({"SaveData is damaged", "is damaged too", "save starts empty"});
  const char* damaged[] = {"{\"Level\":", "[1,2]", "", "QUJD"};  // the last unscrambles to junk
  for (const char* content : damaged) {
    // Both files are written afresh in each round, because ReadJson moves damaged ones away. The
    // contents cover JSON cut short, an array where an object is required, and valid Base64 that
    // does not unscramble to JSON.
    WriteRaw(CacheFile::RootDir() / "SaveData", content);
    WriteRaw(CacheFile::RootDir() / "SaveData.bak", "{broken");
    Engine::Log::Capture capture;
    JObject root = CacheFile::ReadJson("SaveData");
    EXPECT_EQ(root.Count(), 0) << content;
    EXPECT_TRUE(capture.Contains("starts empty")) << content;
    EXPECT_FALSE(CacheFile::IsFileExist("SaveData.bak")) << content;
  }
  // Nothing saved yet is a first start, not an error.
  CacheFile::DeleteFile("SaveData");
  // A new capture, so that the messages from the damaged rounds do not count here.
  Engine::Log::Capture capture;
  EXPECT_EQ(CacheFile::ReadJson("SaveData").Count(), 0);
  EXPECT_FALSE(capture.Contains("damaged"));
}

TEST_F(CacheFileTest, ClearEmptiesOnlyTheSaveFolderAndKeepsPreferences) {
  ASSERT_TRUE(CacheFile::Save("SaveData", "{}"));
  ASSERT_TRUE(CacheFile::Save("Battle/GameData", "{}"));
  PlayerPrefs::SetFloat("Vol", 0.5f);
  ASSERT_TRUE(CacheFile::Clear());
  EXPECT_FALSE(CacheFile::IsFileExist("SaveData"));
  EXPECT_FALSE(CacheFile::IsFileExist("Battle/GameData"));
  EXPECT_TRUE(std::filesystem::is_directory(CacheFile::RootDir()));
  // The preferences file lies in the data folder beside the save folder, so emptying the save
  // folder must not reach it.
  EXPECT_TRUE(std::filesystem::exists(dataDir_ / PlayerPrefs::kFileName));
  ASSERT_TRUE(PlayerPrefs::Init(dataDir_ / PlayerPrefs::kFileName));
  // The fallback 1.0 differs from the stored 0.5, so a lost value would show.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Vol", 1.0f), 0.5f);
  // Clearing twice works: the folder stays the store's own.
  EXPECT_TRUE(CacheFile::Clear());
}

TEST_F(CacheFileTest, ClearRefusesAFolderTheStoreDidNotMake) {
  ::Testing::ExpectErrorLines({"Clear refused"});
  auto foreign = dataDir_ / "elsewhere";
  // The file is there before Init, so the store finds a folder that already has content of its
  // own. Init still succeeds and only Clear refuses.
  WriteRaw(foreign / "Save" / "precious.txt", "keep me");
  ASSERT_TRUE(CacheFile::Init(foreign, *KeySettings::SaveKey()));
  Engine::Log::Capture capture;
  EXPECT_FALSE(CacheFile::Clear());
  EXPECT_TRUE(capture.Contains("Clear refused"));
  EXPECT_EQ(ReadRaw(foreign / "Save" / "precious.txt"), "keep me");
}

TEST_F(CacheFileTest, DeleteReportsSuccessAlsoForMissingFiles) {
  ASSERT_TRUE(CacheFile::Save("A/B", "{}"));
  EXPECT_TRUE(CacheFile::DeleteFile("A/B"));
  // The second call finds nothing to delete and still reports success: the result means that the
  // file is gone, not that this call removed it.
  EXPECT_TRUE(CacheFile::DeleteFile("A/B"));
  EXPECT_TRUE(CacheFile::DeleteDir("A"));
  EXPECT_FALSE(CacheFile::IsDirExist("A"));
}

TEST(CacheFileKeys, WrongKeyLengthIsRefused) {
  ::Testing::ExpectErrorLines({"the save key must be 32 bytes"});
  Engine::Log::Capture capture;
  EXPECT_FALSE(CacheFile::Init(std::filesystem::temp_directory_path(), "short"));
  EXPECT_TRUE(capture.Contains("SaveKey"));
  // After a refused Init the store stays unusable, so Save fails rather than writing with a bad
  // key.
  EXPECT_FALSE(CacheFile::Save("X", "{}"));
}

}  // namespace
}  // namespace Framework
