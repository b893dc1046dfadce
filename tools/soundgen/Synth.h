#pragma once
// A tiny offline synthesiser for the game's sound effects and music loops.
//
//   Buffer   mono float samples at a fixed rate, grown on demand, mixed by addition
//   voices   Tone (oscillator + glide + envelope), Bell (inharmonic partials), Pluck
//            (Karplus-Strong string), Noise (filtered burst), Kick (pitch-dropping sine)
//   effects  Echo, Fold (wrap a tail into the start so a loop is seamless), Normalize
//   output   WriteWav: 16-bit PCM mono
//
// Times are seconds, frequencies hertz, amplitudes linear (a voice of amp 1 peaks near 1).
// Everything is deterministic: noise comes from a fixed-seed generator.

#include <cstdint>
#include <string>
#include <vector>

namespace SoundGen {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw };

struct Buffer {
  std::vector<float> samples;

  void Add(double time, float value);
  void AddAt(std::size_t index, float value);
  double Duration() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

// Attack/decay envelope: linear attack, then exponential decay with the given time constant,
// and a short linear release to 0 at the end of dur (avoids clicks).
struct Envelope {
  double attack = 0.005;
  double decay = 0.3;     // time constant of exp(-t/decay); large = sustained
  double release = 0.02;
};

struct ToneSpec {
  double start = 0;
  double duration = 0.2;
  double freq = 440;
  double freqEnd = 0;     // 0: no glide
  Wave wave = Wave::Sine;
  float amp = 0.5f;
  Envelope env;
  double vibratoHz = 0;
  double vibratoDepth = 0;  // fraction of freq
};

void Tone(Buffer& out, const ToneSpec& tone);
// A bell or chime: partials at 1, 2, 3 and 4.16 times freq, the higher ones dying sooner.
void Bell(Buffer& out, double start, double freq, float amp, double decay);
// A plucked string; brightness 0..1 (0.5 is a soft nylon tone).
void Pluck(Buffer& out, double start, double freq, float amp, double duration,
           double brightness = 0.5);
// Noise through a one-pole low-pass (cutoff sweeping from cutoffStart to cutoffEnd hertz).
void Noise(Buffer& out, double start, double duration, float amp, double cutoffStart,
           double cutoffEnd, Envelope env);
void Kick(Buffer& out, double start, float amp);

void Echo(Buffer& buffer, double delay, float feedback, float mix);
// Cuts the buffer to loopLength seconds, adding what lies beyond onto the start.
void Fold(Buffer& buffer, double loopLength);
void Normalize(Buffer& buffer, float peak);
// Drops the inaudible end of a one-shot clip (samples below threshold), with a short fade.
void TrimTail(Buffer& buffer, float threshold);

bool WriteWav(const std::string& path, const Buffer& buffer);

// Equal-tempered pitch: semitones from A4 (440 Hz).
double Note(int semitonesFromA4);
// Pitch by name, e.g. "C5", "F#4", "Bb3".
double NoteByName(const std::string& name);

}  // namespace SoundGen
