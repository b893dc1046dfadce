// Resource loading: built-in files, downloaded replacements (only with updating on and only
// when the verified patch index lists them), path refusal, coalesced asynchronous loads,
// and streaming assets.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "framework/update/Digest.h"
#include "framework/update/UResources.h"
#include "tests/engine/support/ErrorLines.h"

namespace Framework {
namespace {
namespace fs = std::filesystem;

// Replaces any existing content, which the tampering test relies on. The temporary stream closes
// at the end of the statement, so the bytes are in the file before the next line runs.
void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class ResManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep parallel runs and different tests in separate folders; the
    // removal below clears what an aborted run with the same id may have left.
    root_ = fs::temp_directory_path() / ("res_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    WriteFile(root_ / "res/UI/MainBoard.json", "built-in");
    // Shares its base name with the .json file, so a load without an extension has to choose
    // between the two.
    WriteFile(root_ / "res/UI/MainBoard.svg", "<svg/>");
    WriteFile(root_ / "res/language.txt", "en");
    // Download names are flat: the slash of UI/MainBoard becomes "_!_" and the extension is
    // dropped. Both downloads are planted for every test, yet none may be used until TrustPatches
    // has run.
    WriteFile(Download() / "UI_!_MainBoard", kPatched);
    WriteFile(Download() / "language", "zht");
    auto& rm = ResManager::Ins();
    // The manager is shared by the whole process, so state from an earlier test is cleared before
    // the new paths are set.
    rm.Reset();
    rm.SetResourceRoots({(root_ / "res").string()});
    rm.SetPersistentDataPath((root_ / "data").string());
  }
  void TearDown() override {
    ResManager::Ins().Reset();
    fs::remove_all(root_);
  }
  fs::path Download() const { return root_ / "data/Update"; }
  // Switches updating on and lists both planted files with their true size and MD5, for example 7
  // bytes for "patched" and 3 for "zht". A test that wants a mismatch alters the file or the index
  // afterwards or passes its own index.
  void TrustPatches() {
    auto& rm = ResManager::Ins();
    rm.SetUpdatingEnabled(true);
    rm.SetVerifiedPatches({
        {"UI_!_MainBoard", {static_cast<std::int64_t>(kPatched.size()), Digest::Md5Hex(kPatched)}},
        {"language", {3, Digest::Md5Hex("zht")}},
    });
  }

  const std::string kPatched = "patched";
  fs::path root_;
};

TEST_F(ResManagerTest, BuiltInFileByPathWithExtensionChoice) {
  ResourcePtr json = UResources::Load("UI/MainBoard");
  ASSERT_TRUE(json);
  EXPECT_EQ(json->Text(), "built-in");
  EXPECT_EQ(json->extension, ".json");
  EXPECT_FALSE(json->downloaded);
  // The same path with an explicit extension must give the other file, even though the .json asset
  // was loaded just before.
  ResourcePtr svg = UResources::Load("UI/MainBoard", ".svg");
  ASSERT_TRUE(svg);
  EXPECT_EQ(svg->Text(), "<svg/>");
  EXPECT_FALSE(UResources::Load("UI/Missing"));
}

TEST_F(ResManagerTest, DownloadFolderIsIgnoredWhileUpdatingIsOff) {
  // Files planted in the download folder must not replace anything.
  EXPECT_EQ(UResources::Load("UI/MainBoard")->Text(), "built-in");
  EXPECT_FALSE(UResources::ReqFile("UI_!_MainBoard"));
  EXPECT_EQ(UResources::LoadStreamingAsset("language.txt").bytes, "en");
  // Even with a patch index, nothing is used until updating is switched on.
  ResManager::Ins().SetVerifiedPatches({{"UI_!_MainBoard", {7, Digest::Md5Hex(kPatched)}}});
  EXPECT_EQ(UResources::Load("UI/MainBoard")->Text(), "built-in");
}

TEST_F(ResManagerTest, VerifiedReplacementWinsAndIsCachedUntilSceneChange) {
  TrustPatches();
  ResourcePtr first = UResources::Load("UI/MainBoard");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Text(), "patched");
  EXPECT_TRUE(first->downloaded);
  EXPECT_EQ(first->extension, ".json");  // taken from the built-in file
  EXPECT_EQ(UResources::Load("UI/MainBoard"), first);  // cached
  EXPECT_TRUE(UResources::ReqFile("UI_!_MainBoard"));
  EXPECT_EQ(UResources::LoadStreamingAsset("language.txt").bytes, "zht");

  ResManager::Ins().OnSceneChanged();
  ResourcePtr again = UResources::Load("UI/MainBoard");
  ASSERT_TRUE(again);
  // Compares the identity of the assets, since the bytes are equal in both: a different pointer
  // means the scene change emptied the cache.
  EXPECT_NE(again, first);  // read again from its file
  EXPECT_EQ(again->Text(), "patched");
}

TEST_F(ResManagerTest, UnlistedOrAlteredReplacementsAreIgnored) {
  ::Testing::ExpectErrorLines({"下载文件校验失败,忽略: UI_!_MainBoard"});
  Engine::Log::Capture capture;
  auto& rm = ResManager::Ins();
  rm.SetUpdatingEnabled(true);
  // A missing entry is enough to keep the built-in file, even though updating is on and the
  // download exists.
  rm.SetVerifiedPatches({{"language", {3, Digest::Md5Hex("zht")}}});  // MainBoard not listed
  EXPECT_EQ(UResources::Load("UI/MainBoard")->Text(), "built-in");

  // Listed, but the file on disk does not match the index.
  rm.SetVerifiedPatches({{"UI_!_MainBoard", {7, Digest::Md5Hex("patcheX")}}});
  EXPECT_EQ(UResources::Load("UI/MainBoard")->Text(), "built-in");
  EXPECT_TRUE(capture.Contains("UI_!_MainBoard"));

  // Matches when the folder is read, altered afterwards: the bytes used are checked again.
  TrustPatches();
  WriteFile(Download() / "UI_!_MainBoard", "tampered");
  EXPECT_EQ(UResources::Load("UI/MainBoard")->Text(), "built-in");
}

TEST_F(ResManagerTest, UnsafePathsAreRefusedBeforeAnyFileIsTouched) {
  ::Testing::ExpectErrorLines({"拒绝加载非法路径"});
  WriteFile(root_ / "secret.json", "secret");
  Engine::Log::Capture capture;
  // Covers absolute paths, parent steps at the start and in the middle, backslashes, a drive
  // letter, doubled and trailing slashes and a leading dot segment. The secret file lies one level
  // above the resource root, exactly where "../secret" and "UI/../../secret" would lead, so a path
  // that slipped through would really load something.
  for (const std::string path : {"", "/etc/passwd", "../secret", "UI/../../secret", "UI\\MainBoard",
                                 "C:/x", "UI//MainBoard", "UI/", "./UI/MainBoard"}) {
    EXPECT_FALSE(UResources::Load(path)) << path;
    EXPECT_FALSE(ResManager::IsSafeResourcePath(path)) << path;
  }
  EXPECT_TRUE(capture.Contains("UI/../../secret"));
  // Streaming assets take the path with its extension, so the secret file is named in full here.
  EXPECT_FALSE(UResources::LoadStreamingAsset("../secret.json").Ok());
  EXPECT_TRUE(ResManager::IsSafeResourcePath("Atlas/Hero"));
  EXPECT_EQ(ResManager::StoredName("UI/Dialog/Main"), "UI_!_Dialog_!_Main");
}

TEST_F(ResManagerTest, ConcurrentAsyncLoadsShareOneLoadAndAnswerInOrder) {
  std::vector<std::pair<int, ResourcePtr>> answers;
  UResources::LoadAsync("UI/MainBoard", [&](ResourcePtr r) { answers.emplace_back(1, r); });
  UResources::LoadAsync("UI/MainBoard", [&](ResourcePtr r) { answers.emplace_back(2, r); });
  UResources::LoadAsync("UI/Missing", [&](ResourcePtr r) { answers.emplace_back(3, r); });
  EXPECT_TRUE(answers.empty());  // answered from the frame update
  // One update answers all three requests in the order they were made. A missing file still gets
  // its callback, with an empty pointer, so callers need not wait for an answer that never comes.
  ResManager::Ins().Update();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].first, 1);
  EXPECT_EQ(answers[1].first, 2);
  ASSERT_TRUE(answers[0].second);
  EXPECT_EQ(answers[0].second, answers[1].second);  // one load, one asset
  EXPECT_EQ(answers[2].first, 3);
  EXPECT_FALSE(answers[2].second);
}

TEST_F(ResManagerTest, FrameLoopAnswersAsyncLoadsAndSceneLoadsDropTheCache) {
  Engine::Runtime runtime;
  // Static, so the registration is made once and stays valid to the end of the program instead of
  // ending with this test.
  static Engine::SceneRegistrar scene("ResManagerTestScene", [] {});
  TrustPatches();
  ResourcePtr answered;
  UResources::LoadAsync("UI/MainBoard", [&](ResourcePtr r) { answered = r; });
  // No direct call to Update here: the step itself must reach the resource manager and deliver the
  // answer.
  runtime.Step(0.016);
  ASSERT_TRUE(answered);
  EXPECT_EQ(UResources::Load("UI/MainBoard"), answered);  // cached
  EXPECT_TRUE(UResources::ReqScene("ResManagerTestScene"));
  EXPECT_FALSE(UResources::ReqScene("NoSuchScene"));
  Engine::SceneManager::LoadScene("ResManagerTestScene");
  // Frames are run before the check so that the requested scene load can go through and drop the
  // cached asset.
  runtime.StepFrames(2, 0.016);
  EXPECT_NE(UResources::Load("UI/MainBoard"), answered);  // read again after the scene change
}

}  // namespace
}  // namespace Framework
