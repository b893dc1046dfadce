#pragma once
// ScreenFit: fits the interface to the screen's shape. One per scene (ScreenFit::Ins()).
//
// With the reference resolution refW x refH of `Canvas`'s scaler and a screen of w x h pixels
// (r = h / w):
//   - wider than the reference (r <= refH/refW): the canvas is refH high and refH*w/h wide;
//     below Wide's height/width the game area keeps the width refH / (Wide h/w), centred, and
//     the left and right bars fill the rest (half each, whole units);
//   - taller: the canvas is refW wide and refW*h/w high; at or above Tall's height/width the
//     game area keeps the height refW * (Tall h/w), centred, between top and bottom bars.
// The safe area (the device's, the whole window on desktop) is extended to the bottom of the
// screen unless BottomMargin, intersected with the game area, and `SafeArea` is centred on
// it, scaled down uniformly when it is smaller than the reference.
// A fit runs in the first valid frame, when the component is enabled and whenever the screen
// size changes; the same size again does nothing.

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace UI {

class CanvasScaler;
class RectTransform;

class ScreenFit : public Engine::Component {
 public:
  // Pixels of the screen and the device's safe area inside it (y down). Default: the UI
  // system's screen size and the whole screen as the safe area.
  using ScreenProvider = std::function<Engine::Vec2()>;
  using SafeAreaProvider = std::function<Engine::Rect(Engine::Vec2 screen)>;
  static void SetProviders(ScreenProvider screen, SafeAreaProvider safeArea);

  static ScreenFit* Ins();

  Engine::Handle<CanvasScaler> Canvas;
  Engine::Vec2 Tall{9.0f, 19.5f};  // (width, height)
  Engine::Vec2 Wide{3.0f, 4.0f};
  bool BottomMargin = false;
  Engine::Handle<RectTransform> GameArea, SafeArea;
  Engine::Handle<RectTransform> LeftEdge, RightEdge, TopEdge, BottomEdge;

  Engine::Vec2 lastSize{};
  bool fited = false;

  // Results of the last fit, canvas units.
  Engine::Vec2 CanvasSize() const { return canvasSize_; }
  Engine::Rect GameAreaRect() const { return gameArea_; }
  Engine::Rect SafeRect() const { return safeRect_; }
  float SafeScale() const { return safeScale_; }

  bool IsValid() const;
  // Fits for this screen; false when invalid or when the size equals the last one.
  bool Fit(Engine::Vec2 screen, Engine::Rect deviceSafeArea);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FitNow();
  void Place();

  Engine::Vec2 canvasSize_{};
  Engine::Rect gameArea_{};
  Engine::Rect safeRect_{};
  float safeScale_ = 1.0f;
  float barSize_ = 0.0f;
  bool barsAreSides_ = false;
  bool reportedInvalid_ = false;
};

}  // namespace UI
