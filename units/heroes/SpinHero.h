#pragma once
// The base of the two close-range spinners (the Bull Warrior's axes, the Batman's bats): a
// circle around the hero as its area, and the spin of its weapon timed like its attacks.

#include "units/heroes/BaseHero.h"

namespace Game {

class SpinHero : public BaseHero {
 public:
  using BaseHero::BaseHero;
  void OnEnable() override;
  void CheckAttack() override;
  // Radius of the area: 1.5 hero widths at size 1, 2 at size 2.
  float SearchRadius() const { return width() * static_cast<float>(size + 2) / 2; }
  // Seconds of one spin: the row's speed value scaled like the attack interval.
  float RotateTime() const { return attackAniTime() * attackIntervalTime() / intervals(); }

  int axCount = 1;  // blades on the weapon
  int size = 0;     // 1 or 2; 0 until the first skill refresh
  int rotateCount = 1;
};

}  // namespace Game
