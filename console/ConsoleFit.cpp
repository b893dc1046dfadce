/*
 * Derives scale, offset and centre from two sizes; a size that is not positive gives the default
 * fit.
 */
#include "console/ConsoleFit.h"

namespace Console {

ConsoleFit ConsoleFit::For(ScreenFixMode mode, Engine::Vec2 design, Engine::Vec2 screen) {
  ConsoleFit fit;
  if (design.x <= 0 || design.y <= 0 || screen.x <= 0 || screen.y <= 0) return fit;
  if (mode == ScreenFixMode::FixedHeight) {
    fit.scale = screen.y / design.y;
    // Design 800 x 600 on 1600 x 900: scale 1.5, visible width 1066.7, origin.x -133.3.
    fit.origin = {(screen.x / fit.scale - design.x) * -0.5f, 0};
  } else {
    fit.scale = screen.x / design.x;
    fit.origin = {0, (screen.y / fit.scale - design.y) * -0.5f};
  }
  fit.visible = {screen.x / fit.scale, screen.y / fit.scale};
  fit.center = {fit.visible.x * 0.5f + fit.origin.x, fit.visible.y * 0.5f + fit.origin.y};
  return fit;
}

}  // namespace Console
