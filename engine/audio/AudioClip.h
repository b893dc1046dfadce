#pragma once
// A decoded sound clip (WAV or OGG), loaded by resource path and shared.
//
//   auto clip = Engine::AudioClip::Load("SoundEffect/Merge3");  // nullptr when missing
//   float seconds = clip->Length();
//
// A resource path has no extension; ".wav" then ".ogg" are tried in every resource root
// (Engine::Paths: the source resources, then the build's generated resources, where the
// synthesised clips are written).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace Engine {

class AudioClip {
 public:
  // The cached clip of a resource path, or nullptr (missing file, bad data, no device).
  // Failures are not logged: a clip path that does not resolve simply plays nothing.
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  // Loads one file directly (not cached).
  static std::shared_ptr<AudioClip> LoadFile(const std::string& file, std::string name);
  // Forgets cached clips (the clips live on while someone holds them).
  static void ClearCache();

  // Maps a resource path to a file on disk ("" when none). Replaceable, e.g. by the resource
  // layer that knows about downloaded patches; pass nullptr to restore the default.
  using Resolver = std::function<std::string(std::string_view resourcePath)>;
  static void SetResolver(Resolver resolver);
  static std::string Resolve(std::string_view resourcePath);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  // Length in seconds at the device's rate.
  float Length() const { return length_; }
  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  AudioClip(Mix_Chunk* chunk, std::string name);

  Mix_Chunk* chunk_;
  std::string name_;
  float length_ = 0;
};

}  // namespace Engine
