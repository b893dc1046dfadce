#pragma once
// Which chapter pack the shop's carousel shows. Pack i belongs to chapter i + 1 and is on offer
// while it is not bought and chapter i + 1 is completed; the carousel shows one pack at a time,
// starting at the highest on offer, and its arrows step to the next pack on offer either way.
//
//   ChapterPackCarousel carousel;
//   carousel.Place(bought, completedChapters);          // the highest on offer, or none
//   if (carousel.HasLeft()) carousel.Move(-1);

#include <array>

#include "menu/shop/ShopModule.h"

namespace GameClient {

class ChapterPackCarousel {
 public:
  using Bought = std::array<bool, ShopModule::CAPCITY_CHAPTER>;

  // The highest pack on offer; none (Current() -1) when there is none.
  void Place(const Bought& bought, int completedChapters);
  // After a purchase of the shown pack: the nearest pack on offer below it, else above it.
  void AfterPurchase(const Bought& bought, int completedChapters);
  // Keeps `index` when it is on offer (the position the shop remembers), else places anew.
  void Restore(int index, const Bought& bought, int completedChapters);
  // One step to the next pack on offer in `direction` (-1 left, +1 right); false when none.
  bool Move(int direction);

  int Current() const { return current_; }
  bool HasLeft() const { return Next(-1) >= 0; }
  bool HasRight() const { return Next(+1) >= 0; }
  bool Available(int index) const;

 private:
  int Next(int direction) const;
  int Nearest(int from, int direction) const;

  Bought bought_{};
  int unlocked_ = 0;
  int current_ = -1;
};

}  // namespace GameClient
