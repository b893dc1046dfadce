/*
 * Attacks monsters found in a circle around the hero, sized by SearchRadius.
 */
#include "units/heroes/SpinHero.h"

namespace Game {

void SpinHero::OnEnable() {
  BaseHero::OnEnable();
  dis = 1;
}

void SpinHero::CheckAttack() { AttackIfAny(MonstersInCircle(Position(), SearchRadius())); }

}  // namespace Game
