/*
 * Builds the analytics event for a count of completed chapters and leaves sending to the caller.
 * Its parameters describe the chapter before the completed one.
 */
#include "battle/page/ChapterUnlockStat.h"

#include <array>

namespace Game {

namespace {
// The price in the purchase value of the bundle of chapter N - 1, for N = 2..10.
constexpr std::array<const char*, 9> kPackPrices = {"1.99", "2.99", "2.99", "4.99", "4.99",
                                                    "6.99", "6.99", "9.99", "9.99"};
}  // namespace

std::optional<ChapterUnlockEvent> ChapterUnlockStat(int completedChapters, int challenges) {
  // The upper bound also keeps the price index within the table: 10 gives index 8, the last.
  if (completedChapters < 1 || completedChapters > 10) return std::nullopt;
  ChapterUnlockEvent event{"Chapter_" + std::to_string(completedChapters) + "_Unclock", std::nullopt};
  if (completedChapters == 1) return event;
  const std::string before = std::to_string(completedChapters - 1);
  Framework::JObject parameters;
  parameters.Add("times_chapter" + before, challenges);
  // With 4 completed chapters, before is 3 and index 2 gives "varnel_chapter3_pack_2.99".
  parameters.Add("bool_purchase_chapter" + before,
                 "varnel_chapter" + before + "_pack_" + kPackPrices[static_cast<size_t>(completedChapters - 2)]);
  event.parameters = std::move(parameters);
  return event;
}

}  // namespace Game
