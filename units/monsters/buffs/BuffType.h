#pragma once
// The ten timed effects that hero skills put on monsters.

namespace Game {

enum class BuffType {
  Corruption = 0,
  SlowDown = 1,
  Explode = 2,
  IceBreath = 3,
  Bleed = 4,
  Dizzy = 5,
  Imprison = 6,
  Curse = 7,
  Burn = 8,
  Freeze = 9,
};
constexpr int kBuffTypeCount = 10;

// Slows and stuns: the effects a monster with the Immunity passive refuses.
constexpr bool GetIsControlBuff(BuffType type) {
  return type == BuffType::SlowDown || type == BuffType::IceBreath || type == BuffType::Dizzy ||
         type == BuffType::Imprison || type == BuffType::Freeze;
}

}  // namespace Game
