/*
 * Lends numbered sources to clips and takes them back when a realtime wait for the clip's length
 * ends; the guards of the three named sounds are set after a start and cleared by that wait's
 * callback.
 */
#include "battle/feedback/GameSoundManager.h"

namespace Game {

void GameSoundManager::Init() {
  idle_.clear();
  for (sources_ = 0; sources_ < kMaxSound; ++sources_) idle_.push_back(sources_);
}

bool GameSoundManager::PlayAudio(const std::string& path, std::function<void()> cb) {
  if (!out_.IsSoundOn()) return false;
  int source = 0;
  if (idle_.empty()) {
    // With sources 0 to 5 busy this hands out 6, and the count becomes 7.
    source = sources_++;  // the set grows when every source is busy
  } else {
    source = idle_.front();
    idle_.erase(idle_.begin());
  }
  const std::optional<float> length = out_.Play(source, path);
  if (!length) {
    // A failed start returns its source to the front, next in line; a newly added number joins the
    // idle set this way.
    idle_.insert(idle_.begin(), source);
    return false;
  }
  clock_.WaitRealtime(this, *length, [this, source, cb = std::move(cb)] {
    out_.Clear(source);
    idle_.push_back(source);
    if (cb) cb();
  });
  return true;
}

void GameSoundManager::PlayAttackSound(int heroId) {
  if (heroAudio_.contains(heroId)) return;
  // The guard is set after PlayAudio returns; the callback runs later, from the clock, so the
  // erase can't come first.
  if (PlayAudio("SoundEffect/Attack/" + std::to_string(heroId), [this, heroId] { heroAudio_.erase(heroId); })) {
    heroAudio_.insert(heroId);
  }
}

void GameSoundManager::PlayBeAttacked() {
  if (beAttackCount_ > 0) return;
  if (PlayAudio(kBeAttacked, [this] { --beAttackCount_; })) ++beAttackCount_;
}

void GameSoundManager::PlayLoseLife() {
  if (isPlayLoseLifeing_) return;
  if (PlayAudio(kLoseLife, [this] { isPlayLoseLifeing_ = false; })) isPlayLoseLifeing_ = true;
}

}  // namespace Game
