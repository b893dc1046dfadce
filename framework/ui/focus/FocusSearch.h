#pragma once
// The neighbour search of the focus layer, apart from any widget: given the focusable
// elements' centres, which one an arrow key moves to.
//
// Each other active candidate whose direction from the current one is within `dot` of the key
// direction (cosine above it) scores disWeight / distance + angleWeight x cosine, distances in
// hundreds of reference units (so closeness and direction weigh alike on a 1080-unit-wide
// screen); an aligned close neighbour (cosine above 0.99, disWeight / distance above 1.1) that
// shares the current one's parent, or is its child, gains alignedBonus (1500); one on the same root gains
// rootWeight. The highest score above 0 wins; the earlier candidate keeps a tie. A candidate
// exactly on top of the current one is skipped (logged as "找到完全重合的点，跳过" + its name).

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Framework {

enum class FocusDirType { Left = 0, Right = 1, Up = 2, Down = 3 };

// The key direction in screen units (y down: Up is (0, -1)).
Engine::Vec2 FocusDirection(FocusDirType dir);

struct FocusCandidate {
  Engine::Vec2 position;  // centre, world units
  const void* parent = nullptr;
  const void* self = nullptr;
  const void* root = nullptr;
  bool active = true;
  std::string name;
};

struct FocusWeights {
  float disWeight = 1.0f;
  float angleWeight = 1.0f;
  float rootWeight = 0.0f;
  float dot = 0.2f;
  float alignedBonus = 1500.0f;
};

// Index of the neighbour of list[from] in `dir`, or -1 when none qualifies.
int SearchFocus(const std::vector<FocusCandidate>& list, int from, FocusDirType dir, const FocusWeights& weights = {});

}  // namespace Framework
