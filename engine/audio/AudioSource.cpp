/*
 * Plays clips in one of three ways, chosen by kind_: overlapping one-shots on shared effect
 * channels, one voice clip at a time on its own channel, or looping music on two decks that
 * cross-fade. For music, Play only sets the direction of a fade; Update must then be called
 * regularly to move the gains. current_ is the deck of the newest track, and the other one holds
 * the track fading out. Deck and voice channels are acquired on first use and kept until
 * destruction.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace Engine {

AudioSource::AudioSource(AudioKind kind) : kind_(kind) {}

AudioSource::~AudioSource() {
  Stop();
  // ReleaseChannel ignores negative numbers, so decks and voices that never got a channel need no
  // check.
  for (Deck& deck : decks_) AudioDevice::ReleaseChannel(deck.channel);
  AudioDevice::ReleaseChannel(voiceChannel_);
}

void AudioSource::ApplyDeckVolume(const Deck& deck) const {
  // Source volume and fade multiply: volume 0.5 at gain 0.5 gives 0.25, mixer step 32 of 128.
  AudioDevice::SetChannelVolume(deck.channel, volume_ * deck.gain);
}

void AudioSource::StartDeck(Deck& deck, std::shared_ptr<AudioClip> clip, float gain) {
  if (deck.channel < 0) deck.channel = AudioDevice::AcquireChannel();
  deck.clip = std::move(clip);
  deck.gain = gain;
  deck.target = 1;
  if (deck.channel < 0) return;  // no device: state only
  Mix_HaltChannel(deck.channel);
  // Set before playback, so a track that fades in from gain 0 does not start with a burst at the
  // channel's old volume.
  ApplyDeckVolume(deck);
  Mix_PlayChannel(deck.channel, deck.clip->Chunk(), -1);
}

void AudioSource::HaltDeck(Deck& deck) {
  // The channel stops before the clip is dropped, since that may free the chunk it is playing. The
  // deck keeps its channel for the next track.
  if (deck.channel >= 0) Mix_HaltChannel(deck.channel);
  deck.clip.reset();
  deck.gain = 0;
  deck.target = 0;
}

void AudioSource::Play(std::shared_ptr<AudioClip> clip) {
  if (!clip) return;
  clip_ = clip;
  switch (kind_) {
    case AudioKind::Effect: {
      const int channel = AudioDevice::PlayEffect(*clip, volume_);
      // Runs after PlayEffect so that it also drops an entry whose channel the new effect has just
      // taken over. Without it the list would grow with each play.
      std::erase_if(effects_, [](const EffectPlay& play) { return !StillOurs(play); });
      if (channel >= 0) effects_.push_back({channel, AudioDevice::EffectSerial(channel)});
      break;
    }
    case AudioKind::Voice:
      if (voiceChannel_ < 0) voiceChannel_ = AudioDevice::AcquireChannel();
      if (voiceChannel_ < 0) break;
      Mix_HaltChannel(voiceChannel_);
      AudioDevice::SetChannelVolume(voiceChannel_, volume_);
      Mix_PlayChannel(voiceChannel_, clip->Chunk(), 0);
      break;
    case AudioKind::Music: {
      Deck& current = decks_[current_];
      Deck& other = decks_[1 - current_];
      HaltDeck(other);  // a fade-out still running is cut short
      // The first track, or any track without a cross-fade, starts at full gain on the same deck.
      if (!current.clip || crossFade_ <= 0) {
        HaltDeck(current);
        StartDeck(current, std::move(clip), 1);
        break;
      }
      current.target = 0;  // the old track fades out while the new one fades in
      StartDeck(other, std::move(clip), 0);
      // With current_ 0, deck 0 now heads for gain 0, deck 1 starts at 0 heading for 1, and
      // current_ becomes 1. A third track started mid-fade cuts deck 0 and fades deck 1 down from
      // the gain it has reached.
      current_ = 1 - current_;
      break;
    }
  }
}

// Both tests are needed: the serial still matches after the effect has ended, and the channel may
// be playing another source's effect.
bool AudioSource::StillOurs(const EffectPlay& play) {
  return AudioDevice::EffectSerial(play.channel) == play.serial &&
         AudioDevice::IsChannelPlaying(play.channel);
}

void AudioSource::Stop() {
  switch (kind_) {
    case AudioKind::Music:
      for (Deck& deck : decks_) HaltDeck(deck);
      break;
    case AudioKind::Effect:
      for (const EffectPlay& play : effects_)
        if (StillOurs(play)) Mix_HaltChannel(play.channel);
      effects_.clear();
      break;
    case AudioKind::Voice:
      if (voiceChannel_ >= 0) Mix_HaltChannel(voiceChannel_);
      break;
  }
}

bool AudioSource::IsPlaying() const {
  switch (kind_) {
    case AudioKind::Music: {
      const Deck& deck = decks_[current_];
      if (!deck.clip) return false;
      // Without a channel a deck with a clip still counts as playing, so music logic runs the same
      // when there is no device.
      return deck.channel < 0 || AudioDevice::IsChannelPlaying(deck.channel);
    }
    case AudioKind::Effect:
      return std::any_of(effects_.begin(), effects_.end(),
                         [](const EffectPlay& play) { return StillOurs(play); });
    case AudioKind::Voice:
      return AudioDevice::IsChannelPlaying(voiceChannel_);
  }
  return false;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  switch (kind_) {
    case AudioKind::Music:
      // Both decks are rescaled, so a fade in progress keeps its balance.
      for (const Deck& deck : decks_) ApplyDeckVolume(deck);
      break;
    case AudioKind::Effect:
      for (const EffectPlay& play : effects_)
        if (StillOurs(play)) AudioDevice::SetChannelVolume(play.channel, volume_);
      break;
    case AudioKind::Voice:
      AudioDevice::SetChannelVolume(voiceChannel_, volume_);
      break;
  }
}

void AudioSource::Update(float dt) {
  if (kind_ != AudioKind::Music || dt <= 0) return;
  // With a cross-fade of 2 s and dt 0.5 the step is 0.25, so a full fade takes four updates. With
  // no cross-fade the step of 1 ends a running fade at once.
  const float step = crossFade_ > 0 ? dt / crossFade_ : 1.0f;
  for (Deck& deck : decks_) {
    // Exact comparison works because min and max below land on the target itself.
    if (!deck.clip || deck.gain == deck.target) continue;
    deck.gain = deck.target > deck.gain ? std::min(deck.target, deck.gain + step)
                                        : std::max(deck.target, deck.gain - step);
    // Checking the target as well spares a deck that is only beginning to fade in.
    if (deck.gain <= 0 && deck.target <= 0) {
      HaltDeck(deck);
      continue;
    }
    ApplyDeckVolume(deck);
  }
}

float AudioSource::MusicGain() const { return decks_[current_].clip ? decks_[current_].gain : 0; }

float AudioSource::FadingOutGain() const {
  const Deck& deck = decks_[1 - current_];
  return deck.clip ? deck.gain : 0;
}

}  // namespace Engine
