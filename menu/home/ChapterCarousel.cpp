/*
 * Keeps a shown chapter between 1 and the highest open one, and looks on either side of it for
 * rewards.
 */
#include "menu/home/ChapterCarousel.h"

#include <algorithm>

namespace GameClient {

void ChapterCarousel::Follow(int maxChapter) {
  // At least chapter 1 stays open: Follow(0) gives 1 of 1, with both arrows hidden.
  max_ = std::max(1, maxChapter);
  current_ = max_;
}

bool ChapterCarousel::Previous() {
  if (!ShowPrevious()) return false;
  --current_;
  return true;
}

bool ChapterCarousel::Next() {
  if (!ShowNext()) return false;
  ++current_;
  return true;
}

bool ChapterCarousel::PreviousDot(const Claimable& claimable) const {
  // Calling an empty std::function would throw, so no predicate means no dot.
  if (!claimable) return false;
  for (int chapter = current_ - 1; chapter >= 1; --chapter) {
    if (claimable(chapter)) return true;
  }
  return false;
}

bool ChapterCarousel::NextDot(const Claimable& claimable) const {
  if (!claimable) return false;
  for (int chapter = current_ + 1; chapter <= max_; ++chapter) {
    if (claimable(chapter)) return true;
  }
  return false;
}

float ChapterCarousel::GoalX(float width, int goalDay, int totalDay) {
  if (totalDay <= 0) return 0.0f;
  // A 600-wide bar with goal day 5 of 20 gives 150.
  return width * static_cast<float>(goalDay) / static_cast<float>(totalDay);
}

}  // namespace GameClient
