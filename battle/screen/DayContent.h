#pragma once
// The day bar shown after each day's fight: five day cells (past, current, future) and a
// progress bar moving into the new day; it fades in, moves, waits and fades out on the
// battle's clock (DayBarModel.h holds what it shows).

#include <array>

#include "battle/screen/DayBarModel.h"
#include "engine/scene/Component.h"

namespace UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace UI

namespace Game {

class DayContent final : public Engine::Component {
 public:
  void Build();
  // Shows the bar for the battle's new day `c` of `maxDay` (nothing once the last day showed).
  void Show(int c, int maxDay);
  int CurDay() const { return curDay_; }
  bool IsShowingMask() const;

 private:
  struct DayItem {
    UI::Image* imgBg = nullptr;
    UI::Text* txtDay = nullptr;
  };
  std::array<DayItem, 5> items_{};
  UI::CanvasGroup* canvasGroup_ = nullptr;
  UI::Image* slider_ = nullptr;
  UI::Text* txtMaxDay_ = nullptr;
  Engine::GameObject* goMask_ = nullptr;
  int curDay_ = 1;
};

}  // namespace Game
