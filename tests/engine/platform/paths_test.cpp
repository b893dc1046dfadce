/*
 * Checks how names turn into file paths, using real files in temporary folders. Resource names are
 * first refused or accepted by their form, then looked up through the roots and extensions in
 * order, and a match must still lie inside its root. The roots are shared by the whole process, so
 * the fixture puts back the earlier ones after each test. Refusals are checked twice, by the empty
 * result and by the logged line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "tests/engine/support/ErrorLines.h"

namespace fs = std::filesystem;

namespace {

struct ResourcePaths : ::testing::Test {
  // The process id keeps test processes running side by side out of each other's folders.
  fs::path base = fs::temp_directory_path() / ("paths_test_" + std::to_string(::getpid()));
  fs::path first = base / "first";
  fs::path second = base / "second";
  // Read while the fixture is constructed, before SetUp replaces the roots.
  std::vector<fs::path> savedRoots = Engine::Paths::ResourceRoots();

  void SetUp() override {
    fs::create_directories(first / "UI");
    fs::create_directories(second / "UI");
    // Panel exists in both roots with different extensions, so a lookup shows whether root order
    // or extension order decides.
    Write(first / "UI" / "Panel.svg");
    Write(second / "UI" / "Panel.png");
    Write(second / "UI" / "Only.json");
    // This sits just above both roots. "../secret" with ".txt" would therefore name a real file,
    // and its refusal can't be put down to a missing one.
    Write(base / "secret.txt");
    Engine::Paths::SetResourceRoots({first, second});
  }
  void TearDown() override {
    Engine::Paths::SetResourceRoots(savedRoots);
    fs::remove_all(base);
  }
  static void Write(const fs::path& file) { std::ofstream(file) << "x"; }
};

}  // namespace

TEST_F(ResourcePaths, RefusesPathsThatAreNotPlainNames) {
  ::Testing::ExpectErrorLines({"resource path refused"});
  const char* refused[] = {"../secret", "UI/../../secret", "/etc/passwd", "", "UI//Panel",
                           "UI/./Panel", "UI\\Panel", "C:/x", "UI/", "a\nb"};
  for (const char* path : refused) {
    // A fresh capture for each path keeps an earlier refusal's line from satisfying this one.
    Engine::Log::Capture capture;
    EXPECT_FALSE(Engine::Paths::NormalizeResourcePath(path)) << path;
    EXPECT_FALSE(Engine::Paths::ResolveResource(path, {".txt", ""}, true)) << path;
    EXPECT_TRUE(capture.Contains("resource path refused")) << path;
  }
  EXPECT_EQ(Engine::Paths::NormalizeResourcePath("Atlas/Hero/200003_4"), "Atlas/Hero/200003_4");
}

TEST(ResourceNames, TableTextNamesOnePlainNameUnderItsFolder) {
  ::Testing::ExpectErrorLines({"monster 301001: resource name refused"});
  struct Case {
    std::string name;
    bool plain;
  };
  // The two long names mark the limit: 64 characters pass and 65 do not.
  const Case cases[] = {
      {"Slime", true},         {"Boss_Dragon-2", true}, {std::string(64, 'a'), true},
      {"", false},             {std::string(65, 'a'), false},
      {"..", false},           {"../Hero/200001", false}, {"Slime/extra", false},
      {"Slime\\x", false},     {"C:Slime", false},      {"Slime.json", false},
      {"Sli me", false},       {"Slime\n", false},      {"史莱姆", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Engine::Paths::IsPlainName(c.name), c.plain) << c.name;
    Engine::Log::Capture capture;
    const auto path = Engine::Paths::PlainChild("Monster", c.name, "monster 301001");
    EXPECT_EQ(path.has_value(), c.plain) << c.name;
    if (c.plain) {
      EXPECT_EQ(*path, "Monster/" + c.name);
      EXPECT_TRUE(capture.Text().empty()) << c.name;
    } else {
      // IsPlainName ran before the capture began, so the single line comes from PlainChild.
      EXPECT_EQ(capture.Count("monster 301001: resource name refused"), 1) << c.name;
    }
  }
}

TEST_F(ResourcePaths, FindsTheFirstRootThenTheFirstExtension) {
  ::Testing::ExpectErrorLines({"resource \"UI/Missing\" not found"});
  // The extension list puts .png first, yet the .svg wins because the first root is searched with
  // every extension before the second.
  EXPECT_EQ(Engine::Paths::ResolveResource("UI/Panel", {".png", ".svg"}), first / "UI" / "Panel.svg");
  EXPECT_EQ(Engine::Paths::ResolveResource("UI/Only", {".json"}), second / "UI" / "Only.json");
  Engine::Log::Capture capture;
  EXPECT_FALSE(Engine::Paths::ResolveResource("UI/Missing", {".json"}));
  EXPECT_TRUE(capture.Contains("resource \"UI/Missing\" not found"));
}

TEST_F(ResourcePaths, RefusesALinkLeadingOutOfItsRoot) {
  ::Testing::ExpectErrorLines({"leads out of"});
  // The link's own name is plain and inside the root, so only following it to its target reveals
  // that it leaves.
  fs::create_symlink(base / "secret.txt", first / "UI" / "Link.txt");
  Engine::Log::Capture capture;
  EXPECT_FALSE(Engine::Paths::ResolveResource("UI/Link", {".txt"}, true));
  EXPECT_TRUE(capture.Contains("leads out of"));
}

TEST(DataFolder, ConfiguredFolderIsCreatedAndHoldsTheLog) {
  ::Testing::ExpectErrorLines({"../escape"});
  // Neither of the two folder levels exists yet, so Configure has to create both.
  const fs::path dir = fs::temp_directory_path() / ("data_dir_test_" + std::to_string(::getpid())) / "nested";
  ASSERT_TRUE(Engine::Paths::Configure(dir.string()));
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_EQ(Engine::Paths::LogFile(), dir / "game.log");
  EXPECT_EQ(Engine::Paths::DataFile("SaveData"), dir / "SaveData");
  EXPECT_TRUE(Engine::Paths::DataFile("../escape").empty());
  fs::remove_all(dir.parent_path());
}
