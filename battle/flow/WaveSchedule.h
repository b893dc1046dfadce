#pragma once
// The wave timer of one fight: wave 0 comes after 1 s of battle time, every later wave after
// the previous troop's birth time plus the previous interval of the day's row (a missing
// interval or troop counts 0). A troop's monsters are released birthTime / count apart, the
// delay index starting again for each monster id, so kinds are released side by side.

#include <functional>
#include <vector>

#include "client/rows/LevelData.h"

namespace Game {

struct MonsterRelease {
  int monsterId = 0;
  float delay = 0;  // seconds after the wave spawns
};

class WaveSchedule {
 public:
  // Starts the day's waves; a day without a row has no waves.
  void Start(const GameClient::LevelData* level);
  // Adds the frame's battle time and calls spawnWave(index) when a wave is due (at most one
  // per frame, as the timer restarts at each wave).
  void Update(float dt, const std::function<void(int wave)>& spawnWave);
  bool AllSpawned() const { return spawned_ >= WaveCount(); }
  int WaveCount() const;
  int Spawned() const { return spawned_; }

  // Seconds from the previous wave (or the fight's start) to wave `wave`.
  static float WaitBefore(const GameClient::LevelData& level, int wave);
  // The monsters of a troop in release order; an empty slot or counts of 0 give none.
  static std::vector<MonsterRelease> Releases(const GameClient::TroopData* troop);

 private:
  const GameClient::LevelData* level_ = nullptr;
  int spawned_ = 0;
  float t_ = 0;
};

}  // namespace Game
