// Arbitrary skeleton files: refused with a reason or parsed into a skeleton whose every
// animation can be sampled over its whole length.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  // The comma expression makes this static's initialiser do the one-time set-up: the scratch
  // folder is made and the console log silenced before the first parse, and later inputs skip it.
  static const bool quiet = (Fuzz::ScratchFolder("skeleton-fuzz"), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  std::string error;
  std::shared_ptr<Engine::SkeletonData> skeleton =
      Engine::SkeletonData::FromJsonText(text, "Fuzz", &error);
  Fuzz::Check(skeleton != nullptr || !error.empty());
  if (!skeleton) return 0;
  std::vector<Engine::BonePose> pose;
  std::vector<Engine::Affine2> world;
  for (const std::string& name : skeleton->ClipNames()) {
    const Engine::SkeletonClip* clip = skeleton->FindClip(name);
    // The times cover both ends and beyond them: a clip of 2 seconds is sampled at -1, 0, 1, 2 and
    // 1e30.
    for (float t : {-1.0f, 0.0f, clip ? clip->duration * 0.5f : 0.0f, clip ? clip->duration : 0.0f,
                    1e30f}) {
      skeleton->Sample(clip, t, pose);
      Fuzz::Check(pose.size() == skeleton->Bones().size());
      skeleton->ComputeWorld(pose, world);
    }
  }
  for (const std::string& skin : skeleton->SkinNames()) {
    // Every skin is asked for every slot, and the result is dropped: the lookup only has to
    // return.
    for (std::size_t slot = 0; slot < skeleton->Slots().size(); ++slot) {
      skeleton->AttachmentFor(slot, skin);
    }
  }
  return 0;
}
