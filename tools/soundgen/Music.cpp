// The two music loops. Each is rendered longer than its loop and folded, so the echo and the
// last notes' tails continue into the first bar and the loop has no seam.
#include "tools/soundgen/Clips.h"

#include <array>

namespace SoundGen {
namespace {

double N(const char* name) { return NoteByName(name); }

struct Chord {
  const char* root;             // bass note
  std::array<const char*, 3> notes;
};

struct MelodyNote {
  double beat;
  const char* note;
  double beats;
};

void Pad(Buffer& out, double start, double duration, const Chord& chord, float amp) {
  for (const char* note : chord.notes) {
    ToneSpec tone;
    tone.start = start;
    tone.duration = duration;
    tone.freq = N(note);
    tone.amp = amp;
    tone.env = {0.35, 3.0, 0.3};
    tone.vibratoHz = 4.5;
    tone.vibratoDepth = 0.003;
    Tone(out, tone);
  }
}

// Home: a gentle C major tune at 92 beats a minute, 8 bars of 4 beats.
Buffer HomeTune() {
  const double beat = 60.0 / 92.0;
  const double bar = beat * 4;
  const Chord chords[] = {
      {"C3", {"C4", "E4", "G4"}}, {"A2", {"A3", "C4", "E4"}},
      {"F2", {"F3", "A3", "C4"}}, {"G2", {"G3", "B3", "D4"}},
  };
  const MelodyNote melody[] = {
      {0, "E5", 1},   {1, "G5", 1},   {2, "C6", 1.5}, {3.5, "G5", 0.5},
      {4, "A5", 1},   {5, "E5", 1},   {6, "C5", 2},
      {8, "F5", 1},   {9, "A5", 1},   {10, "C6", 1},  {11, "A5", 1},
      {12, "G5", 1.5}, {13.5, "F5", 0.5}, {14, "D5", 2},
      {16, "E5", 1},  {17, "G5", 1},  {18, "C6", 1},  {19, "D6", 1},
      {20, "E6", 1.5}, {21.5, "D6", 0.5}, {22, "C6", 2},
      {24, "A5", 1},  {25, "C6", 1},  {26, "F5", 1},  {27, "A5", 1},
      {28, "G5", 1},  {29, "B5", 1},  {30, "D6", 2},
  };
  Buffer out;
  for (int b = 0; b < 8; ++b) {
    const Chord& chord = chords[b % 4];
    const double at = b * bar;
    Pad(out, at, bar + 0.3, chord, 0.07f);
    Pluck(out, at, N(chord.root), 0.45f, beat * 2, 0.35);
    Pluck(out, at + beat * 2, N(chord.root), 0.35f, beat * 2, 0.35);
    for (int i = 0; i < 4; ++i)  // soft shaker on the off-beats
      Noise(out, at + beat * (i + 0.5), 0.06, 0.05f, 7000, 5000, {0.005, 0.02, 0.02});
  }
  for (const MelodyNote& note : melody) {
    Bell(out, note.beat * beat, N(note.note), 0.16f, 0.18 + 0.12 * note.beats);
    Pluck(out, note.beat * beat, N(note.note), 0.18f, note.beats * beat + 0.3, 0.55);
  }
  Echo(out, beat * 0.75, 0.3f, 0.35f);
  Fold(out, bar * 8);
  Normalize(out, 0.6f);
  return out;
}

// Battle: a brisk A minor loop at 120 beats a minute with a kick, a snare of noise, a driving
// eighth-note bass and a quiet arpeggio. The fight phase plays it faster (140 a minute) with a
// kick on every beat and a louder arpeggio.
Buffer BattleTune(bool fight) {
  const double beat = fight ? 60.0 / 140.0 : 0.5;
  const double bar = beat * 4;
  const Chord chords[] = {
      {"A2", {"A4", "C5", "E5"}}, {"F2", {"F4", "A4", "C5"}},
      {"C3", {"C5", "E5", "G5"}}, {"G2", {"G4", "B4", "D5"}},
  };
  Buffer out;
  for (int b = 0; b < 8; ++b) {
    const Chord& chord = chords[b % 4];
    const double at = b * bar;
    Pad(out, at, bar + 0.2, chord, 0.04f);
    for (int i = 0; i < 4; ++i) {
      const double t = at + i * beat;
      if (i % 2 == 0 || fight) Kick(out, t, 0.6f);
      if (i % 2 == 1) Noise(out, t, 0.18, 0.22f, 5000, 1800, {0.002, 0.06, 0.04});
      Noise(out, t + beat * 0.5, 0.04, 0.06f, 9000, 7000, {0.002, 0.015, 0.01});
    }
    for (int i = 0; i < 8; ++i)
      Pluck(out, at + i * beat / 2, N(chord.root) * (i % 4 == 3 ? 2 : 1), 0.35f, beat / 2 + 0.05,
            0.45);
    for (int i = 0; i < 8; ++i) {
      ToneSpec arp;
      arp.start = at + i * beat / 2;
      arp.duration = beat / 2;
      arp.freq = N(chord.notes[i % 3]) * (i >= 4 ? 2 : 1);
      arp.wave = Wave::Square;
      arp.amp = fight ? 0.08f : 0.05f;
      arp.env = {0.004, 0.08, 0.02};
      Tone(out, arp);
    }
  }
  Echo(out, beat * 0.75, 0.25f, 0.25f);
  Fold(out, bar * 8);
  Normalize(out, 0.6f);
  return out;
}

}  // namespace

std::vector<Clip> MusicClips() {
  Buffer battle = BattleTune(false);
  // The battle screen plays "SoundEffect/Bgm" by path in the step phase and
  // "SoundEffect/BgmFight" while the monsters come; the sound manager keeps "Music/Game".
  return {{"Music/Main", HomeTune()},
          {"Music/Game", battle},
          {"SoundEffect/Bgm", battle},
          {"SoundEffect/BgmFight", BattleTune(true)}};
}

}  // namespace SoundGen
