/*
 * Checks how Engine::CommandLine::Parse turns a list of argument strings into typed fields, and
 * which input it refuses. Failure comes back as a non-empty error string in the result, so both
 * tests read that field and expect no exception.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

TEST(CommandLine, ReadsEveryOption) {
  const auto line = Engine::CommandLine::Parse(
      std::vector<std::string>{"--headless", "--scene", "Gallery", "--frames", "120", "--data-dir",
                               "/tmp/d", "--screenshot", "out.png", "--seed", "7", "--verbose",
                               "--until-home", "--host-answer", "cancel", "--autoplay", "--chapter", "4",
                               "--hero-level", "15", "--heroes", "200006,200007,200009,200010"});
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_TRUE(line.headless);
  EXPECT_TRUE(line.verbose);
  EXPECT_TRUE(line.untilHome);
  EXPECT_EQ(line.scene, "Gallery");
  EXPECT_EQ(line.frames, 120);
  EXPECT_EQ(line.dataDir, "/tmp/d");
  EXPECT_EQ(line.screenshot, "out.png");
  EXPECT_EQ(line.seed, 7u);
  EXPECT_EQ(line.hostAnswer, "cancel");
  EXPECT_TRUE(line.autoplay);
  EXPECT_EQ(line.chapter, 4);
  EXPECT_EQ(line.heroLevel, 15);
  EXPECT_EQ(line.heroes, (std::vector<int>{200006, 200007, 200009, 200010}));
  EXPECT_TRUE(Engine::CommandLine::Parse(std::vector<std::string>{"--help"}).help);
}

TEST(CommandLine, ReportsBadOptions) {
  // Each row must fail by itself: a missing value, a zero or non-numeric count, a negative seed,
  // an unknown option. Hero level 15 parses above while 0 and 16 fail here; hero lists fail with
  // two entries, an empty entry or non-numbers.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "0"}, {"--frames", "ten"}, {"--seed", "-1"}, {"--bogus"}, {"--scene"},
      {"--host-answer", "yes"}, {"--hero-level", "0"}, {"--hero-level", "16"},
      {"--heroes", "200001,200002"}, {"--heroes", "200001,,200003,200004"}, {"--heroes", "a,b,c,d"}};
  for (const auto& args : bad) {
    EXPECT_FALSE(Engine::CommandLine::Parse(args).error.empty()) << args[0];
  }
}
