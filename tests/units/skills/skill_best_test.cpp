/*
 * Checks which card of an offer is marked as the best. Each case lists cards by rarity and type,
 * which are built into rows and passed on as raw pointers. Rarity decides first and the type's
 * rank breaks ties, while repairs (type 9) drop out at full hit points.
 */
#include "units/skills/SkillBest.h"

#include <gtest/gtest.h>

#include "tests/units/skills/SkillRows.h"

namespace Game {
namespace {

using Testing::MakeSkill;

struct Card {
  int rarity;
  int type;
};

struct Case {
  const char* name;
  std::vector<Card> cards;  // rarity 0: an empty card
  bool fullHp;
  int best;  // index, -1: none
};

// The test library finds this by argument lookup and prints a failing case by its name instead of
// its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BestCard : public ::testing::TestWithParam<Case> {};

TEST_P(BestCard, Marked) {
  std::vector<std::shared_ptr<const GameClient::SkillData>> rows;
  std::vector<const GameClient::SkillData*> offer;
  for (const Card& c : GetParam().cards) {
    // rows owns what offer points to, so it must live until the check; an empty card becomes a
    // null entry that keeps its index.
    rows.push_back(c.rarity ? MakeSkill({.id = static_cast<int>(rows.size()) + 1, .rarity = c.rarity, .type = c.type}) : nullptr);
    offer.push_back(rows.back().get());
  }
  EXPECT_EQ(GetBestSkillIndex(offer, GetParam().fullHp), GetParam().best);
}

// The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    SkillChoice, BestCard,
    ::testing::Values(Case{"EpicRareOrdinary", {{3, 1}, {2, 13}, {1, 6}}, false, 0},
                      Case{"AllRareByTypeRank", {{2, 3}, {2, 13}, {2, 2}}, false, 1},
                      Case{"FullHpDropsRepairs", {{1, 9}, {1, 3}, {1, 5}}, true, 1},
                      Case{"RepairsCountWhenHurt", {{1, 9}, {1, 3}, {1, 5}}, false, 0},
                      Case{"TwoRepairsAtFullHpLeaveNone", {{1, 9}, {1, 9}, {1, 5}}, true, -1},
                      Case{"FirstTwoEqualThirdLower", {{2, 1}, {2, 6}, {1, 13}}, false, 1},
                      Case{"RarestMovesUpFromLast", {{1, 13}, {1, 6}, {3, 2}}, false, 2},
                      Case{"EmptyCardsPassedOver", {{0, 0}, {1, 2}, {1, 6}}, false, 2},
                      Case{"AllEmpty", {{0, 0}, {0, 0}, {0, 0}}, false, -1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game
