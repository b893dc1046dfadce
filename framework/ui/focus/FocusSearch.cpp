/*
 * Finds the element an arrow key should move to in one pass over the list, keeping the best score
 * so far. FocusDirection turns the key into a unit vector, and SearchFocus multiplies it with the
 * unit vector towards a candidate, so the dot product is the cosine of the angle between them.
 * Nothing is kept between calls.
 */
#include "framework/ui/focus/FocusSearch.h"

#include <cmath>

#include "engine/core/Log.h"

namespace Framework {
namespace {

constexpr float kDistanceUnit = 100.0f;  // reference units per distance unit of the scores

}  // namespace

Engine::Vec2 FocusDirection(FocusDirType dir) {
  switch (dir) {
    case FocusDirType::Left: return {-1, 0};
    case FocusDirType::Right: return {1, 0};
    case FocusDirType::Up: return {0, -1};
    default: return {0, 1};
  }
}

int SearchFocus(const std::vector<FocusCandidate>& list, int from, FocusDirType dir, const FocusWeights& weights) {
  if (from < 0 || from >= static_cast<int>(list.size())) return -1;
  const FocusCandidate& current = list[static_cast<std::size_t>(from)];
  const Engine::Vec2 direction = FocusDirection(dir);
  int best = -1;
  float bestScore = 0.0f;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const FocusCandidate& candidate = list[static_cast<std::size_t>(i)];
    if (i == from || !candidate.active) continue;
    const Engine::Vec2 d{(candidate.position.x - current.position.x) / kDistanceUnit,
                         (candidate.position.y - current.position.y) / kDistanceUnit};
    const float dist = std::sqrt(d.x * d.x + d.y * d.y);
    const Engine::Vec2 n = dist > 1e-5f ? Engine::Vec2{d.x / dist, d.y / dist} : Engine::Vec2{0, 0};
    const float dot = direction.x * n.x + direction.y * n.y;
    if (!(dot > weights.dot)) continue;
    if (dist == 0.0f) {
      Engine::Log::Error("找到完全重合的点，跳过", candidate.name);
      continue;
    }
    float score = weights.disWeight / dist + weights.angleWeight * dot;
    const bool sameParent = candidate.parent != nullptr && candidate.parent == current.parent;
    const bool isChild = current.self != nullptr && candidate.parent == current.self;
    // With the default weights, a neighbour 50 units straight ahead scores 1 / 0.5 + 1 = 3, and a
    // shared parent lifts it to 1503. At 100 units, 1 / 1 fails the 1.1 test and the score stays
    // 2.
    if (dot > 0.99f && weights.disWeight / dist > 1.1f && (sameParent || isChild)) score += weights.alignedBonus;
    // Two null roots compare equal and earn rootWeight, whereas a null parent never counts as
    // shared.
    if (candidate.root == current.root) score += weights.rootWeight;
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

}  // namespace Framework
