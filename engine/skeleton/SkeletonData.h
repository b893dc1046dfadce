#pragma once
// Skeletons: keyframed bones over SVG parts, loaded from resources/<path>.json ("Hero/200001";
// "Hero/1" is the coin and its boxes). The format:
//
//   { "width": 148, "height": 148,                    picture box, reference units, y down
//     "bones": [ {"name": "root"},
//                {"name": "armL", "parent": "body", "px": 48, "py": 80} ],     pivot, SVG units
//     "slots": [ {"name": "frame", "bone": "root"},                            drawing order
//                {"name": "armL", "bone": "armL", "attachment": "Atlas/Hero/200001_armL"} ],
//     "skins": { "default": {...}, "3": {"frame": "Atlas/Block/3", "crown": ""} },
//     "animations": { "standby": { "duration": 1.2,
//                     "bones": { "body": { "y": [[0, 0], [0.6, -4], [1.2, 0]],
//                                          "rotation": [[0, 0], [0.6, 3], [1.2, 0]] } } } } }
//
// Every part is drawn over the whole picture box (parts are authored in place, in the rest
// pose). A bone turns and scales its parts around its pivot and moves them by x/y; children
// follow their parent. Keys are [seconds, value], linear between keys, held after the last.
// Channels: x, y (units added), rotation (degrees added), scale (factor). A skin maps slots to
// sprite paths ("" hides the slot); skins fall back to "default", then to the slot's own.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct BonePose {
  float x = 0, y = 0, rotation = 0, scale = 1;
};

struct SkeletonBone {
  std::string name;
  int parent = -1;
  Vec2 pivot{};
};

struct SkeletonSlot {
  std::string name;
  int bone = 0;
  std::string attachment;  // sprite path; "" draws nothing
};

struct KeyTrack {
  std::vector<std::pair<float, float>> keys;  // seconds, value; sorted by time
  bool Empty() const { return keys.empty(); }
  float Sample(float time, float def) const;
};

struct BoneTimeline {
  int bone = 0;
  KeyTrack x, y, rotation, scale;
};

struct SkeletonClip {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
};

class SkeletonData {
 public:
  // The skeleton at a resource path, cached; null (logged) when the path is refused, missing
  // or malformed.
  static std::shared_ptr<const SkeletonData> Load(const std::string& path);
  static void ClearCache();
  // Parses skeleton JSON; null with `error` set when it is not a valid skeleton.
  static std::shared_ptr<SkeletonData> FromJsonText(const std::string& text, const std::string& name,
                                                    std::string* error);

  const std::string& Name() const { return name_; }
  Vec2 Size() const { return size_; }
  const std::vector<SkeletonBone>& Bones() const { return bones_; }
  const std::vector<SkeletonSlot>& Slots() const { return slots_; }
  int FindBone(const std::string& name) const;
  const SkeletonClip* FindClip(const std::string& name) const;
  bool HasSkin(const std::string& name) const { return skins_.count(name) != 0; }
  std::vector<std::string> SkinNames() const;
  std::vector<std::string> ClipNames() const;
  // The sprite path a slot shows under a skin.
  std::string AttachmentFor(size_t slot, const std::string& skin) const;
  // Every sprite path any skin or slot refers to.
  std::vector<std::string> AllAttachments() const;

  // The pose of every bone `time` seconds into `clip` (the rest pose when clip is null).
  void Sample(const SkeletonClip* clip, float time, std::vector<BonePose>& pose) const;
  // Bone matrices in picture-box units (SVG coordinates: origin top-left, y down) for a pose.
  void ComputeWorld(const std::vector<BonePose>& pose, std::vector<Affine2>& out) const;

 private:
  std::string name_;
  Vec2 size_{148, 148};
  std::vector<SkeletonBone> bones_;
  std::vector<SkeletonSlot> slots_;
  std::map<std::string, std::map<std::string, std::string>> skins_;
  std::vector<SkeletonClip> clips_;
};

}  // namespace Engine
