#pragma once
// The game's clips by resource path (no extension; the tool adds ".wav").

#include "tools/soundgen/Synth.h"

#include <string>
#include <vector>

namespace SoundGen {

struct Clip {
  std::string path;
  Buffer buffer;
};

std::vector<Clip> EffectClips();
// The battle's effects and the heroes' attack sounds.
std::vector<Clip> BattleClips();
// Seamless loops: the home tune, the battle tune and its faster fight-phase form.
std::vector<Clip> MusicClips();

}  // namespace SoundGen
