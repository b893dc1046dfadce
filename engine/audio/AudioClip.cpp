/*
 * Turns a resource path into a decoded mixer chunk and shares it through a process-wide cache.
 * Load checks the cache, has Resolve find the file, and lets LoadFile open the device and decode.
 * The chunk is freed when the last holder, cache included, lets go.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Paths.h"

#include <SDL_mixer.h>

#include <map>

namespace Engine {
namespace {

// The transparent std::less<> lets find take a string_view without building a std::string.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  return cache;
}

AudioClip::Resolver& CustomResolver() {
  static AudioClip::Resolver resolver;
  return resolver;
}

std::string DefaultResolve(std::string_view resourcePath) {
  // Quiet: a clip path that does not resolve plays nothing and reports nothing.
  auto file = Paths::ResolveResource(resourcePath, {".wav", ".ogg"}, /*quiet*/ true);
  return file ? file->string() : std::string();
}

int BytesPerSample(Uint16 format) { return SDL_AUDIO_BITSIZE(format) / 8; }

}  // namespace

void AudioClip::SetResolver(Resolver resolver) { CustomResolver() = std::move(resolver); }

std::string AudioClip::Resolve(std::string_view resourcePath) {
  // An empty std::function tests false, which is how SetResolver(nullptr) leads back to the
  // default.
  if (CustomResolver()) return CustomResolver()(resourcePath);
  return DefaultResolve(resourcePath);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto found = cache.find(resourcePath); found != cache.end()) return found->second;
  const std::string file = Resolve(resourcePath);
  if (file.empty()) return nullptr;
  auto clip = LoadFile(file, std::string(resourcePath));
  // Only successes are kept, so a failed path is tried afresh on the next Load. A cached clip
  // stays in use after a resolver change until ClearCache.
  if (clip) cache.emplace(std::string(resourcePath), clip);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& file, std::string name) {
  // The device must be open before decoding, because Mix_LoadWAV converts the samples to its
  // output format.
  if (!AudioDevice::Open()) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (chunk == nullptr) return nullptr;
  return std::shared_ptr<AudioClip>(new AudioClip(chunk, std::move(name)));
}

void AudioClip::ClearCache() { Cache().clear(); }

AudioClip::AudioClip(Mix_Chunk* chunk, std::string name) : chunk_(chunk), name_(std::move(name)) {
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && frequency > 0 && channels > 0) {
    // alen counts bytes in the device's format. At 44100 Hz, stereo, 16 bits, that is 44100 * 2 *
    // 2 = 176400 bytes per second, so 352800 bytes last 2 s. If the query fails the length stays
    // 0.
    const double bytesPerSecond =
        static_cast<double>(frequency) * channels * BytesPerSample(format);
    length_ = static_cast<float>(chunk_->alen / bytesPerSecond);
  }
}

AudioClip::~AudioClip() {
  // Safe after the device closed too: the mixer then has no channels to stop.
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

}  // namespace Engine
