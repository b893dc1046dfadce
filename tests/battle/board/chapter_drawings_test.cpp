// Each chapter is a world of its own: its home-page picture, its battle backgrounds, its corner
// cell, its board's frame and its castle are drawings of their own, not one drawing in another chapter's colours.
// Two files are the same drawing when they are equal once every colour is taken out of them.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "engine/platform/Paths.h"

namespace {

constexpr int kChapters = 20;

std::string ReadResource(const std::string& resource) {
  std::ifstream in(Engine::Paths::SourceResourceDir().string() + "/" + resource + ".svg");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The drawing without its colours: hex colours, named colours and opacities are gone.
std::string Shapes(const std::string& svg) {
  static const std::regex colour(R"(#[0-9A-Fa-f]{3,8}\b)");
  static const std::regex opacity(R"((fill|stroke)-opacity="[^"]*")");
  return std::regex_replace(std::regex_replace(svg, colour, "#"), opacity, "");
}

TEST(ChapterDrawings, NoTwoChaptersShareADrawingOnceColoursAreRemoved) {
  struct Picture {
    std::string what;
    std::string (*path)(int chapter);
  };
  const Picture pictures[] = {
      {"home page picture", [](int n) { return "Atlas/Chapter/Main_" + std::to_string(n); }},
      {"battle background", [](int n) { return "Atlas/Map" + std::to_string(n) + "/bg_3"; }},
      {"sky picture", [](int n) { return "Atlas/Map" + std::to_string(n) + "/bg_1"; }},
      {"castle", [](int n) { return "Atlas/Map" + std::to_string(n) + "/castle"; }},
      {"ruined castle", [](int n) { return "Atlas/Map" + std::to_string(n) + "/castle_2"; }},
      {"corner cell", [](int n) { return "Atlas/Map" + std::to_string(n) + "/1_1"; }},
      {"board frame", [](int n) { return "Atlas/Map" + std::to_string(n) + "/bg_4"; }},
  };
  for (const Picture& picture : pictures) {
    std::map<std::string, int> firstChapterOf;
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
      const std::string path = picture.path(chapter);
      const std::string svg = ReadResource(path);
      ASSERT_FALSE(svg.empty()) << path << " is missing";
      const auto [seen, added] = firstChapterOf.emplace(Shapes(svg), chapter);
      EXPECT_TRUE(added) << "the " << picture.what << " of chapter " << chapter << " is chapter "
                         << seen->second << "'s drawing in other colours (" << path << ")";
    }
  }
}

// The home page's picture of a chapter is a window on that chapter's own battle land.
TEST(ChapterDrawings, TheHomePicturesShowTheirOwnChaptersLand) {
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    const std::string home = ReadResource("Atlas/Chapter/Main_" + std::to_string(chapter));
    std::string land = ReadResource("Atlas/Map" + std::to_string(chapter) + "/bg_3");
    land = land.substr(land.find('>') + 1);
    land = land.substr(0, land.rfind("</svg>"));
    while (!land.empty() && (land.back() == '\n' || land.front() == '\n')) {
      if (land.back() == '\n') land.pop_back();
      if (!land.empty() && land.front() == '\n') land.erase(land.begin());
    }
    EXPECT_NE(home.find(land), std::string::npos) << "Main_" << chapter << " does not show Map" << chapter;
  }
}

}  // namespace
