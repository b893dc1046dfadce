// The chapter-pack carousel: where it starts, how its arrows step over bought packs, and where
// it goes after a purchase.
#include <gtest/gtest.h>

#include "menu/shop/ChapterPackCarousel.h"

namespace GameClient {
namespace {

// Drives the carousel directly with an array of bought flags and a count of completed chapters.
// Place and Restore choose the current pack, Move steps to the next unbought one, and
// AfterPurchase chooses again once the caller has set the bought pack's flag itself. Packs count
// from zero, so three completed chapters offer packs 0 to 2.
TEST(ChapterPackCarouselTest, ThreeChaptersCompletedStartAtTheThirdAndBuyingStepsDown) {
  ChapterPackCarousel carousel;
  ChapterPackCarousel::Bought bought{};
  carousel.Place(bought, 3);
  EXPECT_EQ(carousel.Current(), 2);
  EXPECT_FALSE(carousel.HasRight());
  EXPECT_TRUE(carousel.HasLeft());
  ASSERT_TRUE(carousel.Move(-1));
  EXPECT_EQ(carousel.Current(), 1);
  bought[1] = true;
  // Packs 0 and 2 both remain on offer here, and the lower one is taken.
  carousel.AfterPurchase(bought, 3);
  EXPECT_EQ(carousel.Current(), 0);
  EXPECT_FALSE(carousel.HasLeft());
  EXPECT_TRUE(carousel.HasRight());
  ASSERT_TRUE(carousel.Move(+1));
  EXPECT_EQ(carousel.Current(), 2);  // over the bought pack 1
}

TEST(ChapterPackCarouselTest, NothingOnOfferHidesTheSectionAndASinglePackHasNoArrows) {
  struct Case {
    const char* name;
    int completed;
    std::vector<int> boughtPacks;
    int current;
    bool left, right;
  };
  // A current pack of -1 means there is nothing to show. With 25 chapters done the start is 19
  // with no right arrow, so the chapter count is capped at the last pack.
  const Case cases[] = {
      {"no chapter completed", 0, {}, -1, false, false},
      {"every pack bought", 2, {0, 1}, -1, false, false},
      {"one pack left", 4, {0, 1, 3}, 2, false, false},
      {"more chapters than packs", 25, {}, 19, true, false},
  };
  for (const Case& c : cases) {
    ChapterPackCarousel::Bought bought{};
    for (int i : c.boughtPacks) bought[i] = true;
    ChapterPackCarousel carousel;
    carousel.Place(bought, c.completed);
    EXPECT_EQ(carousel.Current(), c.current) << c.name;
    EXPECT_EQ(carousel.HasLeft(), c.left) << c.name;
    EXPECT_EQ(carousel.HasRight(), c.right) << c.name;
  }
}

TEST(ChapterPackCarouselTest, BuyingTheLowestPackMovesUpAndTheRememberedPackIsKept) {
  ChapterPackCarousel carousel;
  ChapterPackCarousel::Bought bought{};
  carousel.Restore(0, bought, 3);
  EXPECT_EQ(carousel.Current(), 0);
  bought[0] = true;
  carousel.AfterPurchase(bought, 3);
  EXPECT_EQ(carousel.Current(), 1);
  carousel.Restore(0, bought, 3);  // bought meanwhile: placed anew
  // Placing starts from the highest unbought pack, so this is 2 and not the 1 it stood on before.
  EXPECT_EQ(carousel.Current(), 2);
}

}  // namespace
}  // namespace GameClient
