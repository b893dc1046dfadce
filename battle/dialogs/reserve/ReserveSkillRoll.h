#pragma once
// The reserved-skill roll apart from its screen: the pool of the battle's skills (each id once
// per time taken, castle repairs left out), the reserved skill drawn from it, the strip of
// icons that stops on it, and where each icon stands and how large it shows.
//
//   ReserveSkillRoll roll = ReserveSkillRoll::Make(ReserveSkillRoll::Pool(taken, find), draw);
//   // roll.reserved: 0 when the pool is empty (nothing is reserved, the strip is empty)

#include <functional>
#include <map>
#include <vector>

#include "client/rows/SkillData.h"

namespace Game {

struct ReserveSkillRoll {
  static constexpr int kPoolSize = 20;     // icons on the strip
  static constexpr int kReservedAt = 17;   // the strip's place of the reserved skill
  static constexpr int kFirstShown = 2;    // icon k starts at (k - 2) steps from the centre
  static constexpr int kStopAt = 5;        // the slide ends at (5 - 20) steps
  static constexpr int kCastleRepairType = 9;
  static constexpr float kMinScale = 0.7f;
  static constexpr float kScaleFalloff = 1500;  // units from the centre per scale lost

  // Every skill taken (id -> times) once per time, except castle repairs.
  static std::vector<int> Pool(const std::map<int, int>& haveSkill,
                               const std::function<const GameClient::SkillData*(int)>& find);
  // `draw(n)` gives a whole number in [0, n).
  static ReserveSkillRoll Make(const std::vector<int>& pool, const std::function<int(int)>& draw);

  // Local x of icon `index` before the slide, and the strip's x when it stops.
  static float IconX(int index, float step) { return step * static_cast<float>(index - kFirstShown); }
  static float StopX(float step) { return step * static_cast<float>(kStopAt - kPoolSize); }
  // The icon's scale at a distance `x` from the window's centre.
  static float ScaleAt(float x);

  int reserved = 0;
  std::vector<int> strip;
};

}  // namespace Game
