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
// Seamless loops: the home tune and the battle tune.
std::vector<Clip> MusicClips();

}  // namespace SoundGen
