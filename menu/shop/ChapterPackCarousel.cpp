/*
 * Keeps current_ on an available pack, or at -1, from a copy of the bought flags and a count of
 * completed chapters. Place, AfterPurchase and Restore store fresh copies of both before they
 * search. Each search goes through Nearest, so Move changes the position only when it finds an
 * available pack.
 */
#include "menu/shop/ChapterPackCarousel.h"

#include <algorithm>

namespace GameClient {

bool ChapterPackCarousel::Available(int index) const {
  return index >= 0 && index < ShopModule::CAPCITY_CHAPTER && index < unlocked_ && !bought_[index];
}

// The scan tests `from` itself first, so callers pass the neighbour of the shown pack; a start of
// -1 or 20 skips the loop and gives -1.
int ChapterPackCarousel::Nearest(int from, int direction) const {
  for (int i = from; i >= 0 && i < ShopModule::CAPCITY_CHAPTER; i += direction) {
    if (Available(i)) return i;
  }
  return -1;
}

int ChapterPackCarousel::Next(int direction) const {
  return current_ < 0 ? -1 : Nearest(current_ + direction, direction);
}

void ChapterPackCarousel::Place(const Bought& bought, int completedChapters) {
  bought_ = bought;
  unlocked_ = std::clamp(completedChapters, 0, ShopModule::CAPCITY_CHAPTER);
  current_ = Nearest(ShopModule::CAPCITY_CHAPTER - 1, -1);
}

void ChapterPackCarousel::AfterPurchase(const Bought& bought, int completedChapters) {
  const int old = current_;
  bought_ = bought;
  unlocked_ = std::clamp(completedChapters, 0, ShopModule::CAPCITY_CHAPTER);
  if (old < 0) {
    current_ = Nearest(ShopModule::CAPCITY_CHAPTER - 1, -1);
    return;
  }
  // With packs 2, 5 and 7 on offer and 5 just bought, this finds 2; without pack 2 the search
  // upwards finds 7.
  const int below = Nearest(old - 1, -1);
  current_ = below >= 0 ? below : Nearest(old + 1, +1);
}

void ChapterPackCarousel::Restore(int index, const Bought& bought, int completedChapters) {
  Place(bought, completedChapters);
  if (Available(index)) current_ = index;
}

bool ChapterPackCarousel::Move(int direction) {
  const int next = Next(direction < 0 ? -1 : +1);
  if (next < 0) return false;
  current_ = next;
  return true;
}

}  // namespace GameClient
