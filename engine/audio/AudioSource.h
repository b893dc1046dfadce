#pragma once
// A sound source of one of three kinds:
//
//   Music   looping; Play cross-fades from the old track to the new one over CrossFade()
//           seconds (two reserved channels, the fade stepped by Update on unscaled time)
//   Effect  one-shot; every Play overlaps what is already sounding
//   Voice   one-shot on one reserved channel; a new Play cuts the previous line
//
// Volume (0..1) applies at once to what is sounding. A volume of 0 keeps music running
// silently. Without an open device the source keeps its state but makes no sound.

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

enum class AudioKind { Music, Effect, Voice };

class AudioSource {
 public:
  explicit AudioSource(AudioKind kind);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  AudioKind Kind() const { return kind_; }
  bool Loop() const { return kind_ == AudioKind::Music; }

  // Music: cross-fade to clip (the same clip already playing restarts it); Effect: overlap;
  // Voice: replace. A null clip does nothing.
  void Play(std::shared_ptr<AudioClip> clip);
  void Stop();
  bool IsPlaying() const;
  // The clip last started (music: the track that is fading in or playing).
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

  void SetVolume(float volume);
  float Volume() const { return volume_; }

  // Seconds of a music cross-fade (default 0.8; 0 switches at once).
  void SetCrossFade(float seconds) { crossFade_ = seconds; }
  float CrossFade() const { return crossFade_; }

  // Advances music fades by dt seconds of unscaled time; call once per frame.
  void Update(float dt);

  // For tests and meters: the current fade gain (0..1) of the music deck playing the clip.
  float MusicGain() const;
  float FadingOutGain() const;

 private:
  struct Deck {
    int channel = -1;
    std::shared_ptr<AudioClip> clip;
    float gain = 0;    // fade position 0..1
    float target = 0;  // 1 while fading in or held, 0 while fading out
  };

  void ApplyDeckVolume(const Deck& deck) const;
  void StartDeck(Deck& deck, std::shared_ptr<AudioClip> clip, float gain);
  void HaltDeck(Deck& deck);

  AudioKind kind_;
  float volume_ = 1;
  float crossFade_ = 0.8f;
  std::shared_ptr<AudioClip> clip_;
  Deck decks_[2];
  int current_ = 0;          // music: the deck of the current track
  int voiceChannel_ = -1;
  struct EffectPlay {
    int channel;
    std::uint64_t serial;  // AudioDevice::EffectSerial when it started
  };
  // Effects this source started; an entry whose channel went on to another effect is stale.
  static bool StillOurs(const EffectPlay& play);
  std::vector<EffectPlay> effects_;
};

}  // namespace Engine
