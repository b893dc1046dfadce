/*
 * Renders each voice sample by sample and adds it into a growing mono buffer, so sounds overlap
 * freely. A voice turns its start and duration into sample counts with ToIndex and mixes through
 * AddAt, while Echo, Fold, Normalize and TrimTail rework the whole buffer in place and so belong
 * after the voices. Echo lengthens the buffer and Fold cuts it to the loop, so an echo meant to
 * wrap round must come before the fold. Pluck and Noise draw from one shared generator, so adding
 * or reordering such calls changes the samples of later ones.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace SoundGen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// xorshift32 with a fixed seed: the same files on every build.
uint32_t NextRandom() {
  // Must start nonzero: xorshift would stay at 0 for good.
  static uint32_t state = 0x9E3779B9u;
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

// Steps of 0.0001 from -1 to 1; a remainder of 10000 gives 0.
float RandomSigned() { return static_cast<float>(NextRandom() % 20001) / 10000.0f - 1.0f; }

double Oscillator(Wave wave, double phase) {
  // Only the fraction of a cycle counts, so callers may let phase grow: 2.25 becomes 0.25, where
  // the sine is 1 and the triangle 0.
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * p);
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square: return p < 0.5 ? 0.6 : -0.6;  // quieter: squares are loud
    case Wave::Saw: return (2 * p - 1) * 0.7;
  }
  return 0;
}

double EnvelopeAt(const Envelope& env, double t, double duration) {
  if (t < 0 || t >= duration) return 0;
  // Both branches meet at level 1 when t reaches attack, so there is no step. One decay time later
  // the level is about 0.37.
  double level = t < env.attack ? t / env.attack : std::exp(-(t - env.attack) / env.decay);
  const double untilEnd = duration - t;
  // The release scales the decaying level instead of replacing it, so a tone that is still loud
  // also reaches 0.
  if (untilEnd < env.release) level *= untilEnd / env.release;
  return level;
}

std::size_t ToIndex(double time) {
  // Negative times become 0 before the cast, as a negative double has no valid unsigned value. 0.5
  // s gives 22050.
  return static_cast<std::size_t>(std::max(0.0, std::round(time * kSampleRate)));
}

}  // namespace

void Buffer::AddAt(std::size_t index, float value) {
  if (index >= samples.size()) samples.resize(index + 1, 0.0f);
  samples[index] += value;
}

void Buffer::Add(double time, float value) { AddAt(ToIndex(time), value); }

void Tone(Buffer& out, const ToneSpec& tone) {
  const std::size_t first = ToIndex(tone.start);
  const std::size_t count = ToIndex(tone.duration);
  // Without a glide the ratio below is 1, so the frequency stays constant.
  const double freqEnd = tone.freqEnd > 0 ? tone.freqEnd : tone.freq;
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double progress = t / tone.duration;
    // Exponential glide sounds even to the ear.
    double freq = tone.freq * std::pow(freqEnd / tone.freq, progress);
    if (tone.vibratoHz > 0) freq *= 1 + tone.vibratoDepth * std::sin(2 * kPi * tone.vibratoHz * t);
    // Phase is summed per sample, not computed as freq * t, so a glide or vibrato bends the pitch
    // without jumps in the wave.
    phase += freq / kSampleRate;
    const double value = Oscillator(tone.wave, phase) * EnvelopeAt(tone.env, t, tone.duration);
    out.AddAt(first + i, static_cast<float>(value * tone.amp));
  }
}

void Bell(Buffer& out, double start, double freq, float amp, double decay) {
  struct Partial { double ratio; float gain; double decayScale; };
  static const Partial kPartials[] = {
      {1.0, 1.0f, 1.0}, {2.0, 0.45f, 0.6}, {3.0, 0.22f, 0.4}, {4.16, 0.12f, 0.25}};
  for (const Partial& partial : kPartials) {
    ToneSpec tone;
    tone.start = start;
    // After five decay times the fundamental is below 1% of its peak, so the end is hardly heard.
    tone.duration = decay * 5;
    tone.freq = freq * partial.ratio;
    tone.amp = amp * partial.gain;
    tone.env = {0.002, decay * partial.decayScale, 0.05};
    Tone(out, tone);
  }
}

void Pluck(Buffer& out, double start, double freq, float amp, double duration,
           double brightness) {
  // The length of the delay line sets the pitch: 440 Hz needs about 100 samples. Two is the least
  // that leaves a neighbour to average with.
  const std::size_t period = std::max<std::size_t>(2, ToIndex(1.0 / freq));
  std::vector<float> line(period);
  // Fresh noise for every pluck; a brightness of 0.5 then gets two smoothing passes and 1 gets
  // none.
  for (float& sample : line) sample = RandomSigned();
  // Pre-smooth the excitation so a dark pluck starts soft.
  for (int pass = 0; pass < static_cast<int>((1 - brightness) * 4); ++pass)
    for (std::size_t i = 1; i < period; ++i) line[i] = 0.5f * (line[i] + line[i - 1]);
  const std::size_t first = ToIndex(start);
  const std::size_t count = ToIndex(duration);
  // Runs from 0.99 at brightness 0 to 0.996 at 1. It must stay below 1 or the string would not die
  // away.
  const float damping = static_cast<float>(0.996 - (1 - brightness) * 0.006);
  std::size_t pos = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t next = (pos + 1) % period;
    const float sample = line[pos];
    // Averaging neighbours on each trip round the line wears down the high harmonics first, as on
    // a real string. The old value was saved above for output.
    line[pos] = damping * 0.5f * (line[pos] + line[next]);
    pos = next;
    const double t = static_cast<double>(i) / kSampleRate;
    // 3 ms attack ramp: the raw excitation would click.
    double fade = t < 0.003 ? t / 0.003 : 1.0;
    if (duration - t < 0.03) fade *= (duration - t) / 0.03;
    out.AddAt(first + i, static_cast<float>(sample * amp * fade));
  }
}

void Noise(Buffer& out, double start, double duration, float amp, double cutoffStart,
           double cutoffEnd, Envelope env) {
  const std::size_t first = ToIndex(start);
  const std::size_t count = ToIndex(duration);
  float low = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double cutoff = cutoffStart * std::pow(cutoffEnd / cutoffStart, t / duration);
    // One-pole coefficient, between 0 and 1 for a positive cutoff, so the filter stays stable;
    // 7000 Hz gives about 0.63.
    const float alpha = static_cast<float>(1 - std::exp(-2 * kPi * cutoff / kSampleRate));
    low += alpha * (RandomSigned() - low);
    out.AddAt(first + i, static_cast<float>(low * amp * EnvelopeAt(env, t, duration)));
  }
}

void Kick(Buffer& out, double start, float amp) {
  ToneSpec tone;
  tone.start = start;
  tone.duration = 0.28;
  // The glide is exponential, so halfway through it has reached about 74 Hz, the geometric mean of
  // 130 and 42.
  tone.freq = 130;
  tone.freqEnd = 42;
  tone.amp = amp;
  tone.env = {0.002, 0.09, 0.03};
  Tone(out, tone);
}

void Echo(Buffer& buffer, double delay, float feedback, float mix) {
  const std::size_t offset = ToIndex(delay);
  // With no offset each wet sample would feed on itself.
  if (offset == 0) return;
  // Room for a few repeats.
  buffer.samples.resize(buffer.samples.size() + offset * 4, 0.0f);
  std::vector<float> wet(buffer.samples.size(), 0.0f);
  // Each repeat is the one before times feedback. With feedback 0.3 and mix 0.35 the first is
  // heard at 0.105 and the second at 0.0315. The dry signal stays untouched until the loop below.
  for (std::size_t i = offset; i < wet.size(); ++i)
    wet[i] = (buffer.samples[i - offset] + wet[i - offset]) * feedback;
  for (std::size_t i = 0; i < wet.size(); ++i) buffer.samples[i] += wet[i] * mix;
}

void Fold(Buffer& buffer, double loopLength) {
  const std::size_t length = ToIndex(loopLength);
  if (buffer.samples.size() < length) buffer.samples.resize(length, 0.0f);
  // A tail longer than the loop wraps more than once. In an 8 s loop the sample at 8.25 s is added
  // at 0.25 s.
  for (std::size_t i = length; i < buffer.samples.size(); ++i)
    buffer.samples[i % length] += buffer.samples[i];
  buffer.samples.resize(length);
}

void Normalize(Buffer& buffer, float peak) {
  float highest = 0;
  for (float sample : buffer.samples) highest = std::max(highest, std::fabs(sample));
  // A silent buffer has no peak to scale by.
  if (highest <= 0) return;
  const float gain = peak / highest;
  for (float& sample : buffer.samples) sample *= gain;
}

void TrimTail(Buffer& buffer, float threshold) {
  std::size_t end = buffer.samples.size();
  while (end > 0 && std::fabs(buffer.samples[end - 1]) < threshold) --end;
  // Keep a 10 ms ramp after the last audible sample so the cut makes no click.
  end = std::min(buffer.samples.size(), end + kSampleRate / 100);
  buffer.samples.resize(end);
  const std::size_t ramp = std::min<std::size_t>(end, kSampleRate / 100);
  // Counts back from the end: the last sample becomes 0 and earlier ones keep more of their level.
  for (std::size_t i = 0; i < ramp; ++i)
    buffer.samples[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(ramp);
}

bool WriteWav(const std::string& path, const Buffer& buffer) {
  std::ofstream file(path, std::ios::binary);
  if (!file) return false;
  // WAV fields are little-endian; shifting gives that order on any host.
  auto put32 = [&](uint32_t v) {
    const char bytes[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                           char((v >> 24) & 0xFF)};
    file.write(bytes, 4);
  };
  auto put16 = [&](uint16_t v) {
    const char bytes[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    file.write(bytes, 2);
  };
  const uint32_t dataBytes = static_cast<uint32_t>(buffer.samples.size() * 2);
  file.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte chunk header: 36 more header bytes, then the data.
  put32(36 + dataBytes);
  file.write("WAVEfmt ", 8);
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(kSampleRate);
  // Byte rate, bytes per frame and bits per sample must agree: 44100 frames of 2 bytes, 16 bits
  // each.
  put32(kSampleRate * 2);
  put16(2);
  put16(16);
  file.write("data", 4);
  put32(dataBytes);
  for (float sample : buffer.samples) {
    // Without the clamp a sample above 1 would not fit in 16 bits and could flip sign.
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
  }
  return static_cast<bool>(file);
}

double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

double NoteByName(const std::string& name) {
  static const int kOffsets[] = {0, 2, 3, 5, 7, 8, 10};  // A B C D E F G from A
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return 0;
  int semis = kOffsets[name[0] - 'A'];
  std::size_t pos = 1;
  if (pos < name.size() && name[pos] == '#') { ++semis; ++pos; }
  else if (pos < name.size() && name[pos] == 'b') { --semis; ++pos; }
  const int octave = std::atoi(name.c_str() + pos);
  // Octave numbers change at C: A4 is 440 Hz and C5 lies three semitones above it.
  const bool belowC = name[0] == 'A' || name[0] == 'B';
  const int octaveOfA = belowC ? octave : octave - 1;
  // "C5" has offset 3 and belongs to the octave of A4, giving 3 semitones or about 523 Hz. "Bb3"
  // gives 1 - 12 = -11, about 233 Hz.
  return Note(semis + (octaveOfA - 4) * 12);
}

}  // namespace SoundGen
