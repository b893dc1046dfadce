#include "units/skills/SkillParam.h"

#include <climits>
#include <cmath>
#include <set>

#include "engine/core/Log.h"

namespace Game {
namespace {

// Rows already reported, so a short row costs one log line per battle process, not one per frame.
bool FirstReport(int skillId) {
  static std::set<int> reported;
  return reported.insert(skillId).second;
}

}  // namespace

float ListParam(const std::vector<float>& params, std::size_t n, int skillId) {
  if (n < params.size()) return params[n];
  if (FirstReport(skillId)) {
    Engine::Log::Error("skill ", skillId, ": parameter ", n, " is read but the row holds ", params.size(),
                       "; 0 is used");
  }
  return 0.0f;
}

float SkillParam(const GameClient::SkillData* row, std::size_t n) {
  if (!row) {
    if (FirstReport(0)) Engine::Log::Error("skill parameter ", n, " is read from a missing skill row; 0 is used");
    return 0.0f;
  }
  return ListParam(row->Param, n, row->SkillID);
}

int SkillParamRounded(const GameClient::SkillData* row, std::size_t n) {
  const float value = SkillParam(row, n);
  if (!std::isfinite(value)) return 0;
  const double rounded = std::nearbyint(static_cast<double>(value));  // the default mode: halves to even
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}

}  // namespace Game
