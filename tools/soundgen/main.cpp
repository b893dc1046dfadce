// soundgen OUTPUT_DIR: writes every game clip as OUTPUT_DIR/<resource path>.wav.
// Run by the build (see CMakeLists.txt); the clips are made here, never downloaded.
#include "tools/soundgen/Clips.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::vector<SoundGen::Clip> clips = SoundGen::EffectClips();
  for (SoundGen::Clip& clip : SoundGen::BattleClips()) clips.push_back(std::move(clip));
  for (SoundGen::Clip& clip : SoundGen::MusicClips()) clips.push_back(std::move(clip));
  for (const SoundGen::Clip& clip : clips) {
    const std::filesystem::path file = root / (clip.path + ".wav");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!SoundGen::WriteWav(file.string(), clip.buffer)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  return 0;
}
