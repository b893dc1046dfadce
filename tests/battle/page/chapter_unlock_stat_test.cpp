/*
 * Checks the event ChapterUnlockStat gives for a count of completed chapters: the new chapter's
 * name, with the tries and bundle of the chapter before it as parameters.
 */
#include "battle/page/ChapterUnlockStat.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(ChapterUnlockStat, NamesTheChapterAndCarriesTheTriesAndBundleOfTheOneBefore) {
  struct Case {
    int completed;
    const char* expected;  // "name{parameters}", "" for no event
  };
  const Case cases[] = {
      {0, ""},
      {1, "Chapter_1_Unclock"},
      {2, R"(Chapter_2_Unclock{"times_chapter1":4,"bool_purchase_chapter1":"varnel_chapter1_pack_1.99"})"},
      {5, R"(Chapter_5_Unclock{"times_chapter4":4,"bool_purchase_chapter4":"varnel_chapter4_pack_4.99"})"},
      {10, R"(Chapter_10_Unclock{"times_chapter9":4,"bool_purchase_chapter9":"varnel_chapter9_pack_9.99"})"},
      {11, ""},
  };
  for (const Case& c : cases) {
    const auto stat = ChapterUnlockStat(c.completed, 4);
    // An empty result becomes "", so 0 and 11 expect no event; absent parameters add nothing,
    // which leaves case 1 as the bare name.
    const std::string text = stat ? stat->name + (stat->parameters ? stat->parameters->ToString() : "") : "";
    EXPECT_EQ(text, c.expected) << c.completed;
  }
}

}  // namespace
}  // namespace Game
