/*
 * Exercises the log through an in-memory capture and through a size-limited file on disk. The file
 * test needs its order: write an oversized file, open it with a limit, log past that limit, close,
 * then read back.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

TEST(Log, CaptureSeesLinesAtOrAboveTheMinimumLevel) {
  Engine::Log::Capture capture;
  Engine::Log::Info("value ", 42, " ok");
  Engine::Log::Debug("hidden");
  EXPECT_TRUE(capture.Contains("value 42 ok"));
  EXPECT_FALSE(capture.Contains("hidden"));
}

TEST(Log, TheFileKeepsItsLastLinesWithinItsLimit) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("log-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "game.log").string();
  {
    std::ofstream old(path);
    old << std::string(3000, 'x') << "\nold last line\n";  // past the limit before opening
  }
  ASSERT_TRUE(Engine::Log::OpenFile(path, 1000));
  // Opening trims the old content to at most half the limit of 1000, which leaves room for new
  // lines.
  EXPECT_LE(std::filesystem::file_size(path), 500u);
  for (int i = 0; i < 200; ++i) Engine::Log::Info("line ", i);
  Engine::Log::CloseFile();

  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_LT(text.str().size(), 1000u);
  EXPECT_NE(text.str().find(" I line 199\n"), std::string::npos) << text.str();
  // The 200 new lines overflow the limit again, so even the old tail kept at opening is gone.
  EXPECT_EQ(text.str().find("old last line"), std::string::npos);
  std::istringstream lines(text.str());
  std::string first;
  std::getline(lines, first);
  EXPECT_NE(first.find(" I line "), std::string::npos) << "the cut starts at a line: " << first;
  std::filesystem::remove_all(dir);
}
