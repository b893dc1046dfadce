/*
 * Runs the one mixer device and splits its channels in two: a low range reserved for callers that
 * keep a channel, and the rest for one-shot effects. Everything works on a single DeviceState that
 * Open fills and Close resets. AcquireChannel moves the border up and Grow raises the top, and
 * both must regroup so the mixer's groups match the split. Each started effect gets a serial
 * number, which tells a caller whether a channel still carries its own effect.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

constexpr int kEffectTag = 1;

// Effects use channels reserved..allocated-1. The border does not move back down while the device
// is open: a released channel waits in `released` for the next AcquireChannel.
struct DeviceState {
  bool open = false;
  bool failureLogged = false;
  // Set only when Open started SDL audio itself, so Close leaves a subsystem that was already
  // running alone.
  bool ownsAudioSubsystem = false;
  int allocated = 0;
  int reserved = 0;             // channels 0..reserved-1 are handed out or free for reuse
  std::vector<int> released;    // reserved channels given back, reused first
  std::vector<std::uint64_t> effectSerials;  // by channel: the number of its latest effect
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

// Reserved channels keep the default group; the rest form the effect group, so that
// Mix_GroupOldest finds the effect to cut when every channel is busy.
void RegroupChannels() {
  DeviceState& s = State();
  Mix_ReserveChannels(s.reserved);
  if (s.reserved > 0) Mix_GroupChannels(0, s.reserved - 1, -1);
  if (s.allocated > s.reserved) Mix_GroupChannels(s.reserved, s.allocated - 1, kEffectTag);
}

bool Grow() {
  DeviceState& s = State();
  if (s.allocated >= AudioDevice::kMaxChannels) return false;
  // Doubles up to the limit: 16 becomes 32, and the next call is refused.
  s.allocated = Mix_AllocateChannels(std::min(s.allocated * 2, AudioDevice::kMaxChannels));
  RegroupChannels();
  return true;
}

int ToMixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

bool AudioDevice::Open() {
  DeviceState& s = State();
  if (s.open) return true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (!s.failureLogged) Log::Warning("audio: no audio device (", SDL_GetError(), "); silent");
      s.failureLogged = true;
      return false;
    }
    s.ownsAudioSubsystem = true;
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder library; OGG is optional
  // 44100 Hz, signed 16-bit, stereo, with a buffer of 1024 sample frames, about 23 ms of sound.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (!s.failureLogged)
      Log::Warning("audio: cannot open the mixer (", Mix_GetError(), "); silent");
    s.failureLogged = true;
    // Undoes the steps above, so a later Open starts from the beginning.
    Mix_Quit();
    if (s.ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.ownsAudioSubsystem = false;
    return false;
  }
  s.open = true;
  s.allocated = Mix_AllocateChannels(kInitialChannels);
  s.reserved = 0;
  s.released.clear();
  RegroupChannels();
  return true;
}

void AudioDevice::Close() {
  DeviceState& s = State();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  if (s.ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // This drops the serials too, so a channel number kept from before reads serial 0.
  s = DeviceState{};
}

bool AudioDevice::IsOpen() { return State().open; }

int AudioDevice::AcquireChannel() {
  if (!Open()) return -1;
  DeviceState& s = State();
  if (!s.released.empty()) {
    // Reusing a released channel leaves the border where it is, so no regrouping is needed.
    const auto lowest = std::min_element(s.released.begin(), s.released.end());
    const int channel = *lowest;
    s.released.erase(lowest);
    return channel;
  }
  // Keep at least a few effect channels beyond the reserved ones.
  while (s.reserved + 4 > s.allocated) {
    // The test uses the count before this request. With 16 channels, 12 reserved still pass (12 +
    // 4 = 16) and 13 force growth to 32; there, 29 reserved is the most that can be reached,
    // leaving 3 for effects.
    if (!Grow()) {
      Log::Error("audio: all ", s.allocated,
                 " channels are reserved; too many music/voice sources");
      return -1;
    }
  }
  const int channel = s.reserved++;
  // The new channel was the lowest effect channel until now and may still be playing one.
  Mix_HaltChannel(channel);
  RegroupChannels();
  return channel;
}

void AudioDevice::ReleaseChannel(int channel) {
  DeviceState& s = State();
  if (!s.open || channel < 0 || channel >= s.reserved) return;
  Mix_HaltChannel(channel);
  // A second release of the same channel must not list it twice, or two callers would later be
  // given it.
  if (std::find(s.released.begin(), s.released.end(), channel) == s.released.end())
    s.released.push_back(channel);
}

int AudioDevice::PlayEffect(const AudioClip& clip, float volume) {
  DeviceState& s = State();
  if (!s.open || clip.Chunk() == nullptr) return -1;
  int channel = -1;
  for (int c = s.reserved; c < s.allocated; ++c) {
    if (!Mix_Playing(c)) {
      channel = c;
      break;
    }
  }
  // Channels added by Grow are idle, so the last one can be taken without a search.
  if (channel < 0 && Grow()) channel = s.allocated - 1;
  if (channel < 0) {
    channel = Mix_GroupOldest(kEffectTag);  // every channel busy: cut the oldest effect
    if (channel < 0) return -1;
    Mix_HaltChannel(channel);
  }
  // A channel keeps the volume of its previous effect, so it is set before the new one starts.
  Mix_Volume(channel, ToMixerVolume(volume));
  channel = Mix_PlayChannel(channel, clip.Chunk(), 0);
  if (channel >= 0) {
    static std::uint64_t lastSerial = 0;  // never reused, not even across Close and Open
    const auto index = static_cast<size_t>(channel);
    if (s.effectSerials.size() <= index) s.effectSerials.resize(index + 1, 0);
    s.effectSerials[index] = ++lastSerial;
  }
  return channel;
}

// The serial stays after the effect has ended, so it shows whose effect was last here, not that it
// is still playing.
std::uint64_t AudioDevice::EffectSerial(int channel) {
  const DeviceState& s = State();
  if (channel < 0 || static_cast<size_t>(channel) >= s.effectSerials.size()) return 0;
  return s.effectSerials[static_cast<size_t>(channel)];
}

int AudioDevice::PlayingEffectCount() {
  DeviceState& s = State();
  if (!s.open) return 0;
  int count = 0;
  for (int c = s.reserved; c < s.allocated; ++c) count += Mix_Playing(c) ? 1 : 0;
  return count;
}

void AudioDevice::StopAllEffects() {
  DeviceState& s = State();
  if (!s.open) return;
  // Starts at the border, so music and voice on reserved channels play on.
  for (int c = s.reserved; c < s.allocated; ++c) Mix_HaltChannel(c);
}

void AudioDevice::SetChannelVolume(int channel, float volume) {
  // To the mixer, channel -1 means all channels, so a caller without a channel would otherwise
  // change every volume.
  if (!State().open || channel < 0) return;
  Mix_Volume(channel, ToMixerVolume(volume));
}

float AudioDevice::ChannelVolume(int channel) {
  if (!State().open || channel < 0) return 0;
  // A volume of -1 only queries: a channel at 64 of 128 returns 0.5.
  return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

bool AudioDevice::IsChannelPlaying(int channel) {
  return State().open && channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace Engine
