#pragma once
// The process-wide mixer device (SDL2_mixer): opening, the channel plan, effect channels.
//
// Channel plan: channels handed out by AcquireChannel (music decks, the voice channel) are
// reserved, so one-shot effects never take them; every other channel plays effects, and the
// effect channels grow on demand up to kMaxChannels, after which the oldest effect is cut.
//
// When no device can be opened (no sound card, SDL_AUDIODRIVER unset on a server) every call
// is a silent no-op and clips do not load; the game keeps running. Tests use the "dummy"
// driver, which mixes in real time without a sound card.

#include <cstdint>

namespace Engine {

class AudioClip;

class AudioDevice {
 public:
  static constexpr int kInitialChannels = 16;
  static constexpr int kMaxChannels = 32;

  // Idempotent. Returns whether a device is open; logs once when it cannot be opened.
  static bool Open();
  // Stops everything and closes the device; loaded clips must be released first.
  static void Close();
  static bool IsOpen();

  // A channel of the caller's own (reserved from effects); -1 when no device is open.
  static int AcquireChannel();
  static void ReleaseChannel(int channel);

  // Plays clip once on a free effect channel at volume 0..1; returns the channel or -1.
  static int PlayEffect(const AudioClip& clip, float volume);
  // The number of the latest effect started on `channel` (0: none); numbers are never reused.
  // A source keeps it with the channel, so that once the channel has gone on to another
  // effect it stops, mutes or counts that effect no more.
  static std::uint64_t EffectSerial(int channel);
  static int PlayingEffectCount();
  static void StopAllEffects();

  // Mixer volume of a channel from 0..1 (rounded to the mixer's 0..128 steps).
  static void SetChannelVolume(int channel, float volume);
  static float ChannelVolume(int channel);
  static bool IsChannelPlaying(int channel);
};

}  // namespace Engine
