#pragma once
// Easing curves for tweens. Each maps normalised time t in [0, 1] to progress; every curve
// gives 0 at t = 0 and 1 at t = 1 (Back and Elastic overshoot in between).

#include <string_view>

namespace Engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Progress of `ease` at t; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

// "OutBack" -> Ease::OutBack, for tweens described in screen templates; false when unknown.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace Engine
