// The short effects: button press, settings switch, skill pick-up, box opening, count-down tick, defeat,
// level-up fanfare, the three merge chimes and the board's move swish.
#include "tools/soundgen/Clips.h"

namespace SoundGen {
namespace {

double N(const char* name) { return NoteByName(name); }

// A soft rounded pop: a quick downward sine glide with a breath of noise.
void Pop(Buffer& out, double start, double freq, float amp) {
  ToneSpec body;
  body.start = start;
  body.duration = 0.09;
  // The pitch passed in is where the pop lands, not where it starts: 500 glides from 800 down to
  // 500.
  body.freq = freq * 1.6;
  body.freqEnd = freq;
  body.amp = amp;
  body.env = {0.002, 0.03, 0.02};
  Tone(out, body);
  Noise(out, start, 0.03, amp * 0.25f, 4000, 1500, {0.001, 0.01, 0.01});
}

Buffer ButtonDown() {
  Buffer out;
  Pop(out, 0, N("A5"), 0.8f);
  return out;
}

// A settings switch: a dry two-part tick, lighter and higher than the button's pop.
Buffer ToggleClick() {
  Buffer out;
  ToneSpec tick;
  tick.duration = 0.06;
  tick.freq = 2400;
  tick.freqEnd = 1800;
  tick.wave = Wave::Triangle;
  tick.amp = 0.55f;
  tick.env = {0.001, 0.015, 0.015};
  Tone(out, tick);
  Noise(out, 0.0, 0.02, 0.2f, 7000, 5000, {0.001, 0.005, 0.01});
  // The second tick reuses the spec, so wave, duration and envelope carry over from the first. It
  // starts at 0.035 while the first lasts until 0.06, so the two overlap.
  tick.start = 0.035;
  tick.freq = 1600;
  tick.freqEnd = 1300;
  tick.amp = 0.35f;
  Tone(out, tick);
  return out;
}

Buffer SkillGetKeep() {
  Buffer out;
  Bell(out, 0.00, N("E6"), 0.5f, 0.25);
  Bell(out, 0.08, N("B6"), 0.45f, 0.30);
  Bell(out, 0.16, N("E7"), 0.30f, 0.35);
  // The echo comes after all three bells are in the buffer, so that it covers each of them.
  Echo(out, 0.11, 0.35f, 0.5f);
  return out;
}

Buffer SkillGetMove() {
  Buffer out;
  // The noise sweep and the tone below share the length 0.35, so both finish rising together; the
  // tone climbs one octave.
  Noise(out, 0, 0.35, 0.6f, 400, 6000, {0.12, 0.2, 0.1});
  ToneSpec rise;
  rise.duration = 0.35;
  rise.freq = N("C5");
  rise.freqEnd = N("C6");
  rise.amp = 0.25f;
  rise.env = {0.1, 0.3, 0.1};
  Tone(out, rise);
  return out;
}

Buffer OpenBox() {
  Buffer out;
  Pop(out, 0, N("D5"), 0.7f);
  const char* arpeggio[] = {"C6", "E6", "G6", "C7"};
  // The bells start at 0.08, 0.15, 0.22 and 0.29, so the sparkle at 0.3 follows right after the
  // last one begins.
  for (int i = 0; i < 4; ++i) Bell(out, 0.08 + 0.07 * i, N(arpeggio[i]), 0.4f, 0.22);
  Noise(out, 0.3, 0.5, 0.12f, 8000, 5000, {0.01, 0.15, 0.1});  // sparkle
  Echo(out, 0.09, 0.3f, 0.4f);
  return out;
}

Buffer CountDown() {
  Buffer out;
  ToneSpec tick;
  tick.duration = 0.12;
  tick.freq = 1200;
  tick.freqEnd = 900;
  tick.wave = Wave::Triangle;
  tick.amp = 0.6f;
  tick.env = {0.001, 0.025, 0.02};
  Tone(out, tick);
  return out;
}

Buffer GameFail() {
  Buffer out;
  const char* line[] = {"G4", "F4", "Eb4", "D4"};
  const double lengths[] = {0.3, 0.3, 0.3, 0.9};
  double at = 0;
  for (int i = 0; i < 4; ++i) {
    ToneSpec note;
    note.start = at;
    note.duration = lengths[i];
    note.freq = N(line[i]);
    note.wave = Wave::Triangle;
    note.amp = 0.45f;
    note.env = {0.02, i == 3 ? 0.5 : 0.25, 0.08};
    // Only the long last note gets a vibrato rate; the first three are given 0.
    note.vibratoHz = i == 3 ? 5 : 0;
    note.vibratoDepth = 0.006;
    Tone(out, note);
    // Moving on by nine tenths of a length makes neighbouring notes overlap. The starts are 0,
    // 0.27, 0.54 and 0.81, and the last note ends at 1.71.
    at += lengths[i] * 0.9;
  }
  Pluck(out, 0.0, N("G2"), 0.35f, 1.8, 0.3);
  return out;
}

Buffer HeroUp() {
  Buffer out;
  const char* run[] = {"C5", "E5", "G5"};
  for (int i = 0; i < 3; ++i) {
    ToneSpec note;
    note.start = 0.09 * i;
    note.duration = 0.14;
    note.freq = N(run[i]);
    note.wave = Wave::Square;
    note.amp = 0.25f;
    note.env = {0.005, 0.1, 0.03};
    Tone(out, note);
  }
  for (const char* chordNote : {"C5", "E5", "G5", "C6"}) {
    ToneSpec note;
    // The run starts its notes at 0, 0.09 and 0.18, so the chord falls on the next step of the
    // same beat.
    note.start = 0.27;
    note.duration = 0.7;
    note.freq = N(chordNote);
    note.wave = Wave::Triangle;
    note.amp = 0.2f;
    note.env = {0.01, 0.35, 0.1};
    Tone(out, note);
  }
  Bell(out, 0.27, N("C7"), 0.2f, 0.3);
  Echo(out, 0.12, 0.25f, 0.35f);
  return out;
}

// Merge chimes rise with the size of the merge: 3 is one bright note, 4 a pair, 5 a run.
Buffer Merge(int size) {
  Buffer out;
  Pop(out, 0, N("E5"), 0.45f);
  const char* notes[] = {"E6", "G6", "C7"};
  // Size 3 rings one bell, 4 two and 5 three. The size must not exceed 5, because the note list
  // has only three entries.
  for (int i = 0; i < size - 2; ++i) Bell(out, 0.04 + 0.06 * i, N(notes[i]), 0.45f, 0.2);
  if (size >= 5) Noise(out, 0.15, 0.4, 0.1f, 9000, 6000, {0.01, 0.12, 0.1});
  Echo(out, 0.08, 0.25f, 0.3f);
  return out;
}

Buffer Move() {
  Buffer out;
  Noise(out, 0, 0.16, 0.5f, 1500, 3500, {0.03, 0.06, 0.05});
  return out;
}

}  // namespace

std::vector<Clip> EffectClips() {
  std::vector<Clip> clips = {
      {"Audio/btndown", ButtonDown()},       {"Audio/Click_1", ToggleClick()},
      {"Audio/SkillGetKeep", SkillGetKeep()},
      {"Audio/SkillGetMove", SkillGetMove()}, {"Audio/OpenBox", OpenBox()},
      {"Audio/CountDown", CountDown()},       {"Audio/GameFail", GameFail()},
      {"Audio/HeroUp", HeroUp()},             {"SoundEffect/Merge3", Merge(3)},
      {"SoundEffect/Merge4", Merge(4)},       {"SoundEffect/Merge5", Merge(5)},
      {"SoundEffect/Move", Move()},
  };
  // Levelling comes first, so the trim threshold is measured against the same level in every clip.
  // The amplitudes in the builders therefore set the balance inside a clip, not its loudness next
  // to the others.
  for (Clip& clip : clips) {
    Normalize(clip.buffer, 0.7f);
    TrimTail(clip.buffer, 0.002f);
  }
  return clips;
}

}  // namespace SoundGen
