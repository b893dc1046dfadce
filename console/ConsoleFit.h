#pragma once
// How the debug console's design area (800 x 600 units by default) is fitted to the screen:
// scaled so that one edge fills the screen and centred along the other. A design point p is
// drawn at (p - origin) * scale.

#include "engine/core/Math.h"

namespace Console {

enum class ScreenFixMode { FixedWidth = 0, FixedHeight = 1 };

struct ConsoleFit {
  float scale = 1;
  Engine::Vec2 origin;   // design position of the screen's top-left corner
  Engine::Vec2 center;   // design position of the screen's centre
  Engine::Vec2 visible;  // the screen's size in design units

  static ConsoleFit For(ScreenFixMode mode, Engine::Vec2 design, Engine::Vec2 screen);
  Engine::Vec2 ToScreen(Engine::Vec2 designPoint) const {
    return {(designPoint.x - origin.x) * scale, (designPoint.y - origin.y) * scale};
  }
};

}  // namespace Console
