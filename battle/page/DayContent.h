#pragma once
// The day bar shown after each day's fight (template "UI/DayContent"): five day cells (past,
// current, future) and a progress slider moving into the new day; it fades in, moves, waits
// and fades out on the battle's clock. While the tutorial teaches it, it stays up until the
// tutorial step closes. DayBarModel.h holds what it shows.
//
// Parts by name: "DayItems/DayItem0".."DayItem4" (each: its background, then "ImgIcon" and
// "TxtDay"), "Slider" (range 0..5, one unit per cell), "Goal/TxtMaxDay", "Mask".

#include <array>
#include <functional>
#include <string>

#include "battle/page/DayBarModel.h"
#include "engine/scene/Component.h"

namespace UI {
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace UI

namespace Game {

// One day cell: past, current or future by its own picture, icon and text.
class DayItem {
 public:
  // Pictures by state: 0 past, 1 current, 2 future.
  static constexpr std::array<const char*, 3> kIconBg{"Atlas/Battle/DayBg0", "Atlas/Battle/DayBg1", "Atlas/Battle/DayBg2"};
  static constexpr std::array<const char*, 3> kIcon{"Atlas/Battle/DayIcon0", "Atlas/Battle/DayIcon1", "Atlas/Battle/DayIcon2"};

  // The cell's own image, the image of its first child and the text of its second.
  bool Bind(Engine::GameObject* cell);
  // Shows `day` against the battle's current day `c`.
  void UpdateView(int day, int c);

  UI::Image* imgBg = nullptr;
  UI::Image* imgIcon = nullptr;
  UI::Text* txtDay = nullptr;
};

class DayContent final : public Engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/DayContent";
  static constexpr float kFadeIn = 1.0f;  // scaled seconds of the bar's sequence
  static constexpr float kMove = 1.0f;
  static constexpr float kHold = 0.5f;
  static constexpr float kFadeOut = 0.1f;
  static constexpr float kTaughtMove = 0.3f;  // the slider's move while the tutorial holds the bar

  // The bar on an instance of the template that the page's template holds; hidden. Null (the
  // misses logged) when a part is missing.
  static DayContent* Attach(Engine::GameObject* root);

  // Shows the bar for the battle's new day `c` of `maxDay`; false (nothing shown) once the bar
  // last showed the last day. With `teaching` it stays up until Hide.
  bool Show(int c, int maxDay, bool teaching = false);
  // Fades the bar in, moves the slider to `endValue`, waits, fades out, then `done`.
  void PlayAni(float endValue, std::function<void()> done);
  void Hide();
  int CurDay() const { return curDay_; }
  bool IsShowingMask() const;
  float SliderValue() const;
  const DayItem& Item(int i) const { return dayItems_[static_cast<size_t>(i)]; }

 private:
  bool Bind();

  std::array<DayItem, 5> dayItems_{};
  UI::Slider* slider_ = nullptr;
  UI::CanvasGroup* canvasGroup_ = nullptr;
  UI::Text* txtMaxDay_ = nullptr;
  Engine::GameObject* goMask_ = nullptr;
  int curDay_ = 1;
};

}  // namespace Game
