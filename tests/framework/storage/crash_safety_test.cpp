// The save store under the ways machines really fail: processes killed while saving, two
// copies on one data folder, a crash while the save folder is first marked, a failed start-up,
// and a missing key asset.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "framework/json/JToken.h"
#include "framework/storage/AESUtil.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/DataFolderLock.h"
#include "framework/storage/PlayerPrefsAES.h"
#include "tests/framework/storage/storage_fixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace Framework {
namespace {

namespace fs = std::filesystem;
using CrashSafetyTest = StorageTest;

// A save the size of a real one, numbered so a torn file cannot parse by chance.
std::string SaveText(int n) {
  std::string filler(6000, 'x');
  return "{\"n\":" + std::to_string(n) + ",\"pad\":\"" + filler + "\"}";
}

bool WholeObject(const std::string& file) {
  std::optional<std::string> text = CacheFile::Read(file);
  return text && JObject::OptParse(*text).Count() == 2;
}

// A child that saves in a loop until it is killed; never returns.
pid_t StartWriter(int first) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    for (int n = first;; ++n) CacheFile::Save("SaveData", SaveText(n));
  }
  return pid;
}

int Kills() {
  const char* value = std::getenv("SAVE_CRASH_KILLS");
  return value ? std::max(1, std::atoi(value)) : 150;
}

// Kills a writer at random points many times. While it writes, the save and its backup are
// looked at again and again: at no instant may either be missing or torn, and after every kill
// both are whole. (Run with SAVE_CRASH_KILLS=N for a longer campaign.)
TEST_F(CrashSafetyTest, KilledWritersNeverLeaveAMomentWithoutAWholeSaveAndBackup) {
  ASSERT_TRUE(CacheFile::Save("SaveData", SaveText(0)));
  ASSERT_TRUE(CacheFile::Save("SaveData", SaveText(1)));
  std::mt19937 random(20261227);
  const int kills = Kills();
  int looks = 0, missingOrTorn = 0, brokenAfterKill = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t writer = StartWriter(kill * 1000);
    ASSERT_GT(writer, 0);
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::microseconds(std::uniform_int_distribution(200, 4000)(random));
    while (std::chrono::steady_clock::now() < until) {
      ++looks;
      missingOrTorn += !WholeObject("SaveData") + !WholeObject("SaveData.bak");
    }
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    brokenAfterKill += !WholeObject("SaveData") + !WholeObject("SaveData.bak");
  }
  std::printf("save crash injection: %d kills, %d looks while writing, %d missing or torn, "
              "%d broken after a kill\n", kills, looks, missingOrTorn, brokenAfterKill);
  EXPECT_EQ(missingOrTorn, 0);
  EXPECT_EQ(brokenAfterKill, 0);

  // The killed writers' temporaries are removed by the next start that holds the folder.
  std::size_t temporaries = 0;
  for (const std::string& name : FilesIn(CacheFile::RootDir())) {
    temporaries += AtomicFile::IsTempName(name);
  }
  EXPECT_GT(temporaries, 0u);
  ASSERT_TRUE(DataFolderLock::Acquire(dataDir_));
  ASSERT_TRUE(CacheFile::Init(dataDir_, *KeySettings::SaveKey()));
  DataFolderLock::Release();
  EXPECT_EQ(FilesIn(CacheFile::RootDir()),
            (std::vector<std::string>{".save-folder", "SaveData", "SaveData.bak"}));
}

TEST_F(CrashSafetyTest, TwoProcessesSavingTheSameFileNeverShareATemporary) {
  const pid_t other = ::fork();
  if (other == 0) {
    int failed = 0;
    for (int n = 0; n < 150; ++n) failed += !CacheFile::Save("SaveData", SaveText(n));
    ::_exit(failed);
  }
  int failed = 0;
  for (int n = 0; n < 150; ++n) failed += !CacheFile::Save("SaveData", SaveText(n));
  int status = 0;
  ::waitpid(other, &status, 0);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process failed saves";
  EXPECT_TRUE(WholeObject("SaveData"));
  EXPECT_TRUE(WholeObject("SaveData.bak"));
  EXPECT_NE(AtomicFile::TempPath("SaveData").string().find(std::to_string(::getpid())),
            std::string::npos);
}

TEST_F(CrashSafetyTest, OnlyOneProcessHoldsADataFolder) {
  ASSERT_TRUE(DataFolderLock::Acquire(dataDir_));
  EXPECT_TRUE(DataFolderLock::IsHeld(dataDir_));
  // 0: refused naming this process; 1: taken; 2: refused for another reason.
  auto tryInChild = [this](const std::string& expectedHolder) {
    const pid_t child = ::fork();
    if (child == 0) {
      std::string holder;
      if (DataFolderLock::Acquire(dataDir_, &holder)) ::_exit(1);
      ::_exit(holder == expectedHolder ? 0 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(tryInChild("process " + std::to_string(::getpid())), 0);
  DataFolderLock::Release();
  EXPECT_EQ(tryInChild(""), 1);
  EXPECT_FALSE(DataFolderLock::IsHeld(dataDir_));
}

TEST_F(CrashSafetyTest, AMarkerWriteCutShortIsFinishedAtTheNextStart) {
  ::Testing::ExpectErrorLines({"Clear refused"});
  for (const char* leftover : {".save-folder.tmp", ".save-folder.tmp-4242"}) {
    const fs::path fresh = dataDir_ / ("fresh-" + std::string(leftover));
    WriteRaw(fresh / CacheFile::kFolderName / leftover, "save fo");
    ASSERT_TRUE(CacheFile::Init(fresh, *KeySettings::SaveKey())) << leftover;
    EXPECT_TRUE(fs::is_regular_file(fresh / CacheFile::kFolderName / CacheFile::kMarkerName))
        << leftover;
    EXPECT_TRUE(CacheFile::Clear()) << leftover;
  }
  // A folder with a file of its own is not the store's: still refused.
  const fs::path foreign = dataDir_ / "foreign";
  WriteRaw(foreign / CacheFile::kFolderName / "precious.txt", "keep me");
  ASSERT_TRUE(CacheFile::Init(foreign, *KeySettings::SaveKey()));
  EXPECT_FALSE(CacheFile::Clear());
}

TEST_F(CrashSafetyTest, WritesThatCannotHappenSayWhy) {
  ::Testing::ExpectErrorLines({"is a folder", "be 32 bytes", "the save store is unavailable",
                               "CacheFile::Read before CacheFile::Init"});
  fs::create_directories(CacheFile::RootDir() / "SaveData");
  std::string error;
  EXPECT_FALSE(CacheFile::Save("SaveData", "{}", &error));
  EXPECT_NE(error.find("is a folder"), std::string::npos) << error;

  struct Case {
    const char* key;
    const char* line;
  };
  for (const Case& c : {Case{"short", "refused: the save store is unavailable (the save key must "
                                      "be 32 bytes"}}) {
    Engine::Log::Capture capture;
    EXPECT_FALSE(CacheFile::Init(dataDir_, c.key));
    EXPECT_FALSE(CacheFile::Read("SaveData").has_value());
    EXPECT_TRUE(capture.Contains(c.line)) << capture.Text();
    EXPECT_FALSE(capture.Contains("before CacheFile::Init"));
  }
  CacheFile::Shutdown();
  Engine::Log::Capture capture;
  EXPECT_FALSE(CacheFile::Read("SaveData").has_value());
  EXPECT_TRUE(capture.Contains("CacheFile::Read before CacheFile::Init"));
}

TEST_F(CrashSafetyTest, AMissingKeyLeavesTheEncipheredPreferencesAsStored) {
  ::Testing::ExpectErrorLines({"AES key asset is unavailable"});
  ASSERT_TRUE(PlayerPrefsAES::SetString("UDID", "device-1"));
  ASSERT_TRUE(PlayerPrefsAES::SetInt("Score", 7));
  const std::string before = ReadRaw(dataDir_ / PlayerPrefs::kFileName);
  const std::optional<CipherKey> key = KeySettings::AESKey();
  KeySettings::SetAESKey(std::nullopt);
  {
    Engine::Log::Capture capture;
    EXPECT_FALSE(PlayerPrefsAES::GetString("UDID").has_value());
    EXPECT_EQ(PlayerPrefsAES::GetInt("Score", -1), -1);
    EXPECT_EQ(capture.Count("AES key asset is unavailable"), 1);
    EXPECT_FALSE(capture.Contains("damaged"));
  }
  EXPECT_EQ(ReadRaw(dataDir_ / PlayerPrefs::kFileName), before);
  KeySettings::SetAESKey(key);
  EXPECT_EQ(PlayerPrefsAES::GetString("UDID"), "device-1");
  EXPECT_EQ(PlayerPrefsAES::GetInt("Score", -1), 7);
}

}  // namespace
}  // namespace Framework
