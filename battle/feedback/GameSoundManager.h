#pragma once
// Short battle sounds over a small set of reusable sources: a source is taken for a clip and
// comes back after the clip's length in real seconds (so a paused battle does not hold it).
// A hero's attack sound never overlaps itself; monster hits and castle hits play one at a time.
// A guard is entered only when its clip really plays: with the sound off or a missing clip it
// stays free, so the sound is not lost for the rest of the battle.
//
//   GameSoundManager sounds(out, clock);
//   sounds.Init();                 // 6 idle sources
//   sounds.PlayAttackSound(200003);

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/BattleClock.h"

namespace Game {

// Where the clips play. Play starts a clip on one source and gives its length in seconds, or
// nothing when it does not play (the sound switch is off, or no such clip).
class SoundOut {
 public:
  virtual ~SoundOut() = default;
  virtual bool IsSoundOn() const = 0;
  virtual std::optional<float> Play(int source, const std::string& path) = 0;
  virtual void Clear(int source) { (void)source; }
};

class GameSoundManager {
 public:
  static constexpr int kMaxSound = 6;
  static constexpr const char* kBeAttacked = "SoundEffect/LoseLife";  // a monster hit by a hero
  static constexpr const char* kLoseLife = "SoundEffect/BeAttacked";  // a monster at the castle

  GameSoundManager(SoundOut& out, BattleClock& clock) : out_(out), clock_(clock) {}
  ~GameSoundManager() { clock_.StopAll(this); }
  GameSoundManager(const GameSoundManager&) = delete;
  GameSoundManager& operator=(const GameSoundManager&) = delete;

  void Init();
  // True when the clip plays; `cb` runs when its source comes back (never when it does not play).
  bool PlayAudio(const std::string& path, std::function<void()> cb = {});
  void PlayAttackSound(int heroId);
  void PlayBeAttacked();
  void PlayLoseLife();

  int Sources() const { return sources_; }
  std::size_t IdleSources() const { return idle_.size(); }
  bool IsHeroSounding(int heroId) const { return heroAudio_.contains(heroId); }
  int BeAttackCount() const { return beAttackCount_; }
  bool IsPlayLoseLifeing() const { return isPlayLoseLifeing_; }

 private:
  SoundOut& out_;
  BattleClock& clock_;
  int sources_ = 0;
  std::vector<int> idle_;
  std::set<int> heroAudio_;
  int beAttackCount_ = 0;
  bool isPlayLoseLifeing_ = false;
};

}  // namespace Game
