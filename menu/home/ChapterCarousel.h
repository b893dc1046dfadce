#pragma once
// The battle tab's chapter choice, apart from any widget: which chapter is shown, which arrows
// show, which arrows carry a red dot, and where a goal box sits on the progress bar.
//
//   ChapterCarousel carousel;
//   carousel.Follow(game->CurMaxChapterID());          // at start and when a chapter opens
//   if (carousel.Next()) Redraw(carousel.Current());
//   bool dot = carousel.NextDot([&](int c) { return Claimable(c); });

#include <functional>

namespace GameClient {

class ChapterCarousel {
 public:
  using Claimable = std::function<bool(int chapter)>;

  int Current() const { return current_; }
  int Max() const { return max_; }

  // The highest open chapter changed (or the tab starts): show it.
  void Follow(int maxChapter);
  // One chapter back or on; false (nothing changes) at either end.
  bool Previous();
  bool Next();

  bool ShowPrevious() const { return current_ > 1; }
  bool ShowNext() const { return current_ < max_; }
  // Any chapter below (above, up to the highest open) the shown one with a goal reward ready.
  bool PreviousDot(const Claimable& claimable) const;
  bool NextDot(const Claimable& claimable) const;

  // x of a goal box on a bar `width` long: width * goalDay / totalDay (0 for a row without days).
  static float GoalX(float width, int goalDay, int totalDay);

 private:
  int current_ = 1;
  int max_ = 1;
};

}  // namespace GameClient
