/*
 * Counts battle time up to the next wave's wait and calls back with that wave's index, and works
 * out when each monster of a troop is released.
 */
#include "battle/flow/WaveSchedule.h"

namespace Game {

void WaveSchedule::Start(const GameClient::LevelData* level) {
  level_ = level;
  spawned_ = 0;
  t_ = 0;
}

int WaveSchedule::WaveCount() const { return level_ ? static_cast<int>(level_->troopData.size()) : 0; }

float WaveSchedule::WaitBefore(const GameClient::LevelData& level, int wave) { return level.GetIntervals(wave); }

void WaveSchedule::Update(float dt, const std::function<void(int wave)>& spawnWave) {
  // Without a row WaveCount is 0, so this returns before level_ is dereferenced.
  if (AllSpawned()) return;
  t_ += dt;
  if (t_ > WaitBefore(*level_, spawned_)) {
    t_ = 0;
    const int wave = spawned_++;
    if (spawnWave) spawnWave(wave);
  }
}

std::vector<MonsterRelease> WaveSchedule::Releases(const GameClient::TroopData* troop) {
  std::vector<MonsterRelease> out;
  if (!troop) return out;
  const float step = troop->GetMonsterBirthTime();
  // With a step of 0.5, three of one id come at 0, 0.5 and 1, and the next id starts again at 0.
  for (const auto& [monsterId, count] : troop->monsterData) {
    for (int i = 0; i < count; ++i) out.push_back({monsterId, step * static_cast<float>(i)});
  }
  return out;
}

}  // namespace Game
