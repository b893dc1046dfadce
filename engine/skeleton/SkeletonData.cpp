/*
 * Turns skeleton JSON into bones, slots, skins and clips, and computes poses from them. Load goes
 * through a cache keyed by path and hands the file text to FromJsonText, which checks every bone
 * name and stores plain indices. At run time Sample evaluates a clip into one BonePose per bone,
 * and ComputeWorld chains those poses into matrices. Both index by position in bones_, so the bone
 * order fixed during parsing must not change afterwards.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/ui/template/TemplateJson.h"

namespace Engine {
namespace {

std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
  static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
  return cache;
}

// Skeleton files are read with the engine's own JSON reader (the one of screen templates).
using Json = UI::TemplateJson;

float Num(const Json& v, float def = 0) { return static_cast<float>(v.Number(def)); }

KeyTrack ReadTrack(const Json& v) {
  KeyTrack track;
  for (const Json& key : v.Items())
    if (key.IsArray() && key.Items().size() >= 2)
      track.keys.push_back({Num(key.Items()[0]), Num(key.Items()[1])});
  // A stable sort keeps file order for keys with equal times, so two keys at one moment form a
  // jump from the first value to the second.
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return track;
}

}  // namespace

// Finds the first key later than `time` and blends from the one before it. With keys (0, 0), (0.6,
// -4) and (1.2, 0), time 0.3 gives f = 0.5 and the value -2. Before the first key its value holds,
// and `def` is returned only for an empty track.
float KeyTrack::Sample(float time, float def) const {
  if (keys.empty()) return def;
  if (time <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time < keys[i].first) {
      const auto [t0, v0] = keys[i - 1];
      const auto [t1, v1] = keys[i];
      const float f = t1 > t0 ? (time - t0) / (t1 - t0) : 1.0f;
      return v0 + (v1 - v0) * f;
    }
  }
  return keys.back().second;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
  auto& cache = Cache();
  // Keyed by the path as the caller wrote it. Failures are not stored, so a later call for the
  // same path tries the file again.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto file = Paths::ResolveResource(path, {".json"});  // refuses "..", absolute paths
  if (!file) {
    Log::Error("skeleton ", path, ": no such resource");
    return nullptr;
  }
  std::ifstream in(*file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::shared_ptr<const SkeletonData> data = FromJsonText(text.str(), path, &error);
  if (!data) {
    Log::Error("skeleton ", path, ": ", error);
    return nullptr;
  }
  cache[path] = data;
  return data;
}

// Drops only the cache's own references. Components still holding a skeleton keep it alive, and
// the next Load of its path parses the file anew.
void SkeletonData::ClearCache() { Cache().clear(); }

std::shared_ptr<SkeletonData> SkeletonData::FromJsonText(const std::string& text, const std::string& name,
                                                         std::string* error) {
  std::string parseError;
  const std::optional<Json> parsed = Json::Parse(text, parseError);
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };
  if (!parsed) return fail("malformed JSON, " + parseError);
  const Json& root = *parsed;
  if (!root.IsObject()) return fail("the top level is not an object");
  auto data = std::make_shared<SkeletonData>();
  data->name_ = name;
  data->size_ = {Num(root["width"], 148), Num(root["height"], 148)};
  for (const Json& b : root["bones"].Items()) {
    SkeletonBone bone;
    bone.name = b["name"].String({});
    if (bone.name.empty()) return fail("a bone without a name");
    const std::string parent = b["parent"].String({});
    if (!parent.empty()) {
      // The bone itself is not in the list yet, so it can't be its own parent, and a found parent
      // has a lower index. ComputeWorld depends on that order.
      bone.parent = data->FindBone(parent);
      if (bone.parent < 0) return fail("bone " + bone.name + ": parent " + parent + " must come first");
    }
    bone.pivot = {Num(b["px"]), Num(b["py"])};
    data->bones_.push_back(bone);
  }
  if (data->bones_.empty()) return fail("no bones");
  for (const Json& s : root["slots"].Items()) {
    SkeletonSlot slot;
    slot.name = s["name"].String({});
    // A slot that names no bone hangs on "root", so it is refused if the skeleton has no bone of
    // that name.
    slot.bone = data->FindBone(s["bone"].String("root"));
    if (slot.name.empty() || slot.bone < 0) return fail("slot " + slot.name + ": unknown bone");
    slot.attachment = s["attachment"].String({});
    data->slots_.push_back(slot);
  }
  for (const auto& [skinName, skin] : root["skins"].Members())
    for (const auto& [slot, attachment] : skin.Members()) data->skins_[skinName][slot] = attachment.String({});
  for (const auto& [clipName, c] : root["animations"].Members()) {
    SkeletonClip clip;
    clip.name = clipName;
    // The stated duration is only a minimum: the loop below raises it to the last key of any
    // channel. A stated 1.0 with a last key at 1.2 becomes 1.2, so no key is cut off.
    clip.duration = Num(c["duration"]);
    for (const auto& [boneName, channels] : c["bones"].Members()) {
      BoneTimeline timeline;
      timeline.bone = data->FindBone(boneName);
      if (timeline.bone < 0) return fail("animation " + clipName + ": unknown bone " + boneName);
      timeline.x = ReadTrack(channels["x"]);
      timeline.y = ReadTrack(channels["y"]);
      timeline.rotation = ReadTrack(channels["rotation"]);
      timeline.scale = ReadTrack(channels["scale"]);
      for (const KeyTrack* t : {&timeline.x, &timeline.y, &timeline.rotation, &timeline.scale})
        if (!t->Empty()) clip.duration = std::max(clip.duration, t->keys.back().first);
      clip.bones.push_back(std::move(timeline));
    }
    data->clips_.push_back(std::move(clip));
  }
  return data;
}

int SkeletonData::FindBone(const std::string& name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer refers into clips_ and is valid only while this skeleton lives; a caller that stores
// it must also hold the skeleton's shared_ptr.
const SkeletonClip* SkeletonData::FindClip(const std::string& name) const {
  for (const SkeletonClip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

std::vector<std::string> SkeletonData::SkinNames() const {
  std::vector<std::string> out;
  for (const auto& [name, skin] : skins_) out.push_back(name);
  return out;
}

std::vector<std::string> SkeletonData::ClipNames() const {
  std::vector<std::string> out;
  for (const SkeletonClip& c : clips_) out.push_back(c.name);
  return out;
}

std::string SkeletonData::AttachmentFor(size_t slot, const std::string& skin) const {
  if (slot >= slots_.size()) return {};
  const std::string& slotName = slots_[slot].name;
  for (const std::string& s : {skin, std::string("default")}) {
    auto it = skins_.find(s);
    if (it == skins_.end()) continue;
    auto a = it->second.find(slotName);
    // An entry that is present but empty also ends the search. That is how a skin hides a slot
    // which "default" or the slot itself would fill.
    if (a != it->second.end()) return a->second;
  }
  return slots_[slot].attachment;
}

std::vector<std::string> SkeletonData::AllAttachments() const {
  std::vector<std::string> out;
  auto add = [&out](const std::string& a) {
    // The linear search drops duplicates while keeping first-seen order: the slots' own sprites
    // come first, then those of the skins.
    if (!a.empty() && std::find(out.begin(), out.end(), a) == out.end()) out.push_back(a);
  };
  for (const SkeletonSlot& s : slots_) add(s.attachment);
  for (const auto& [name, skin] : skins_)
    for (const auto& [slot, a] : skin) add(a);
  return out;
}

void SkeletonData::Sample(const SkeletonClip* clip, float time, std::vector<BonePose>& pose) const {
  // Resets every bone first, so a bone the clip doesn't animate returns to rest instead of keeping
  // values from the previous clip.
  pose.assign(bones_.size(), BonePose{});
  if (!clip) return;
  for (const BoneTimeline& t : clip->bones) {
    BonePose& p = pose[static_cast<size_t>(t.bone)];
    p.x = t.x.Sample(time, 0);
    p.y = t.y.Sample(time, 0);
    p.rotation = t.rotation.Sample(time, 0);
    // An empty scale track must give 1, not 0 as for the other channels, or the bone's parts would
    // shrink to nothing.
    p.scale = t.scale.Sample(time, 1);
  }
}

// One forward pass is enough because a parent's matrix is already in `out` when its children need
// it. A bone with pivot (48, 80) and scale 2 leaves the pivot in place and moves the point (58,
// 80) to (68, 80). Bones beyond the end of `pose` are taken at rest.
void SkeletonData::ComputeWorld(const std::vector<BonePose>& pose, std::vector<Affine2>& out) const {
  out.assign(bones_.size(), Affine2{});
  for (size_t i = 0; i < bones_.size(); ++i) {
    const SkeletonBone& b = bones_[i];
    const BonePose p = i < pose.size() ? pose[i] : BonePose{};
    // Around the pivot: back to the pivot, scale and turn, then forth again and the offset.
    const Affine2 local = Affine2::FromTRS({b.pivot.x + p.x, b.pivot.y + p.y}, p.rotation, {p.scale, p.scale}) *
                          Affine2::FromTRS({-b.pivot.x, -b.pivot.y}, 0, {1, 1});
    out[i] = b.parent >= 0 ? out[static_cast<size_t>(b.parent)] * local : local;
  }
}

}  // namespace Engine
