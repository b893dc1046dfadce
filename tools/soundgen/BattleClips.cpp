// The battle's effects: the hit on a monster, the hit on the castle, the fight horn, the defeat
// explosion, the box and skill-card sounds of the battle screen, and one attack sound per hero
// ("SoundEffect/Attack/<hero id>"), each in the character of the hero's weapon.
#include "tools/soundgen/Clips.h"

#include <string>

namespace SoundGen {
namespace {

double N(const char* name) { return NoteByName(name); }

// A swish through the air: band noise whose cutoff rises and falls.
void Whoosh(Buffer& out, double start, double duration, float amp) {
  Noise(out, start, duration * 0.5, amp, 600, 4200, {duration * 0.3, duration * 0.3, 0.02});
  Noise(out, start + duration * 0.4, duration * 0.6, amp * 0.7, 4200, 900, {0.005, duration * 0.25, 0.04});
}

// A short body blow: a low pitch drop with a click of noise on top.
void Thud(Buffer& out, double start, double freq, float amp) {
  ToneSpec body;
  body.start = start;
  body.duration = 0.16;
  body.freq = freq * 2;
  body.freqEnd = freq;
  body.amp = amp;
  body.env = {0.001, 0.05, 0.03};
  Tone(out, body);
  Noise(out, start, 0.05, amp * 0.6, 5000, 1200, {0.001, 0.015, 0.01});
}

// Crumbling stone or a blast tail: low noise that darkens as it dies away.
void Rumble(Buffer& out, double start, double duration, float amp) {
  Noise(out, start, duration, amp, 1800, 120, {0.005, duration * 0.35, duration * 0.2});
}

// "SoundEffect/LoseLife": a hero's hit landing on a monster. Short, so it stays clean when
// many hits come together.
Buffer MonsterHit() {
  Buffer out;
  Thud(out, 0, 160, 0.8f);
  Noise(out, 0.005, 0.06, 0.35f, 7000, 3000, {0.001, 0.02, 0.01});
  return out;
}

// "SoundEffect/BeAttacked": a monster reaching the castle: a heavy blow on the gate and falling
// stones.
Buffer CastleHit() {
  Buffer out;
  Kick(out, 0, 0.9f);
  Thud(out, 0, 70, 0.7f);
  Rumble(out, 0.02, 0.5, 0.45f);
  for (int i = 0; i < 4; ++i) Thud(out, 0.12 + 0.07 * i, 300 + 60 * (i % 2), 0.18f);
  return out;
}

// "SoundEffect/Prepare": the horn and drums before the monsters come.
Buffer Prepare() {
  Buffer out;
  Kick(out, 0.0, 0.7f);
  Kick(out, 0.18, 0.7f);
  const char* notes[] = {"D4", "A4"};
  const double starts[] = {0.3, 0.55};
  const double lengths[] = {0.25, 0.7};
  for (int i = 0; i < 2; ++i) {
    for (double detune : {1.0, 1.004}) {
      ToneSpec horn;
      horn.start = starts[i];
      horn.duration = lengths[i];
      horn.freq = N(notes[i]) * detune;
      horn.wave = Wave::Saw;
      horn.amp = 0.22f;
      horn.env = {0.05, 1.5, 0.12};
      horn.vibratoHz = i == 1 ? 5.5 : 0;
      horn.vibratoDepth = 0.008;
      Tone(out, horn);
    }
  }
  Noise(out, 0.55, 0.3, 0.12f, 9000, 5000, {0.005, 0.1, 0.1});  // cymbal
  Echo(out, 0.14, 0.3f, 0.35f);
  return out;
}

// "SoundEffect/FailExplosion": the castle falls.
Buffer FailExplosion() {
  Buffer out;
  Kick(out, 0, 1.0f);
  Kick(out, 0.05, 0.8f);
  Noise(out, 0, 0.25, 0.8f, 6000, 900, {0.002, 0.1, 0.05});
  Rumble(out, 0.05, 1.6, 0.7f);
  for (int i = 0; i < 6; ++i) Thud(out, 0.3 + 0.13 * i, 220 + 40 * (i % 3), 0.2f);
  Echo(out, 0.21, 0.3f, 0.3f);
  return out;
}

// "SoundEffect/SelectSkill": a skill card chosen: a quick rising sparkle.
Buffer SelectSkill() {
  Buffer out;
  const char* run[] = {"G5", "D6", "G6"};
  for (int i = 0; i < 3; ++i) Bell(out, 0.05 * i, N(run[i]), 0.45f, 0.2 + 0.05 * i);
  Noise(out, 0.1, 0.3, 0.08f, 9000, 6000, {0.01, 0.1, 0.08});
  Echo(out, 0.09, 0.25f, 0.3f);
  return out;
}

// "SoundEffect/OpenBox": a reward box opening on the board.
Buffer OpenBox() {
  Buffer out;
  Thud(out, 0, 220, 0.5f);
  Noise(out, 0.02, 0.12, 0.25f, 2000, 600, {0.005, 0.04, 0.03});  // the lid's creak
  const char* arpeggio[] = {"E6", "G#6", "B6", "E7"};
  for (int i = 0; i < 4; ++i) Bell(out, 0.1 + 0.06 * i, N(arpeggio[i]), 0.4f, 0.25);
  Echo(out, 0.1, 0.3f, 0.4f);
  return out;
}

// --- hero attacks -------------------------------------------------------------------------

Buffer BowShot() {  // archer: string twang and the arrow's hiss
  Buffer out;
  Pluck(out, 0, N("A3"), 0.7f, 0.35, 0.8);
  Noise(out, 0.01, 0.18, 0.25f, 3000, 7000, {0.02, 0.08, 0.04});
  return out;
}

Buffer AxeChop() {  // bull warrior: a heavy swing ending in a thunk
  Buffer out;
  Whoosh(out, 0, 0.2, 0.45f);
  Thud(out, 0.17, 110, 0.8f);
  return out;
}

Buffer WrapLash() {  // mummy: a cloth lash
  Buffer out;
  Noise(out, 0, 0.12, 0.5f, 1500, 6000, {0.04, 0.05, 0.02});
  Noise(out, 0.1, 0.05, 0.6f, 7000, 2500, {0.001, 0.015, 0.01});
  return out;
}

Buffer SunBolt() {  // pharaoh: a bright spell
  Buffer out;
  ToneSpec rise;
  rise.duration = 0.22;
  rise.freq = N("E5");
  rise.freqEnd = N("E6");
  rise.wave = Wave::Triangle;
  rise.amp = 0.35f;
  rise.env = {0.01, 0.15, 0.05};
  Tone(out, rise);
  Bell(out, 0.12, N("B6"), 0.35f, 0.15);  // no echo: the hero's next attack may follow soon
  return out;
}

Buffer Punch() {  // boxer
  Buffer out;
  Whoosh(out, 0, 0.1, 0.3f);
  Thud(out, 0.08, 130, 0.9f);
  return out;
}

Buffer Blast() {  // bomb man: a small explosion
  Buffer out;
  Kick(out, 0, 0.8f);
  Noise(out, 0, 0.35, 0.6f, 4000, 300, {0.002, 0.1, 0.06});
  return out;
}

Buffer Splash() {  // murloc: a trident thrust into water
  Buffer out;
  Noise(out, 0, 0.25, 0.45f, 2500, 800, {0.005, 0.08, 0.05});
  for (int i = 0; i < 3; ++i) {
    ToneSpec bubble;
    bubble.start = 0.05 + 0.05 * i;
    bubble.duration = 0.06;
    bubble.freq = 500 + 180 * i;
    bubble.freqEnd = 900 + 220 * i;
    bubble.amp = 0.25f;
    bubble.env = {0.003, 0.03, 0.01};
    Tone(out, bubble);
  }
  return out;
}

Buffer WingSwoop() {  // the bat hero: a swoop and a squeak
  Buffer out;
  Whoosh(out, 0, 0.22, 0.4f);
  ToneSpec squeak;
  squeak.start = 0.12;
  squeak.duration = 0.07;
  squeak.freq = 2600;
  squeak.freqEnd = 3400;
  squeak.amp = 0.2f;
  squeak.env = {0.005, 0.04, 0.01};
  Tone(out, squeak);
  return out;
}

Buffer StarThrow() {  // ninja: a thrown star's ring
  Buffer out;
  Noise(out, 0, 0.1, 0.3f, 5000, 9000, {0.01, 0.04, 0.02});
  Bell(out, 0.04, 2400, 0.3f, 0.12);
  Bell(out, 0.04, 3150, 0.2f, 0.1);
  return out;
}

Buffer RockSmash() {  // death rock: stone on stone
  Buffer out;
  Thud(out, 0, 80, 0.9f);
  Rumble(out, 0.02, 0.3, 0.5f);
  return out;
}

// Boss passives: a roaring fire bolt (a hero taken off the board), a bubbling water bolt (a
// hero trapped), a long hiss of gas (every hero slowed); a bomb landing.
Buffer BossFire() {
  Buffer out;
  Noise(out, 0, 0.5, 0.6f, 1800, 5000, {0.02, 0.25, 0.2});
  Rumble(out, 0.05, 0.5, 0.5f);
  Thud(out, 0.45, 90, 0.7f);
  return out;
}

Buffer BossWater() {
  Buffer out;
  Noise(out, 0, 0.3, 0.4f, 2200, 700, {0.01, 0.1, 0.1});
  for (int i = 0; i < 5; ++i) {
    ToneSpec bubble;
    bubble.start = 0.08 + 0.07 * i;
    bubble.duration = 0.07;
    bubble.freq = 380 + 90 * i;
    bubble.freqEnd = 760 + 120 * i;
    bubble.amp = 0.35f;
    Tone(out, bubble);
  }
  return out;
}

Buffer BossGas() {
  Buffer out;
  Noise(out, 0, 1.2, 0.45f, 900, 2600, {0.2, 0.5, 0.5});
  Rumble(out, 0, 1.0, 0.25f);
  return out;
}

Buffer BombLand() {
  Buffer out = Blast();
  Rumble(out, 0.03, 0.4, 0.4f);
  return out;
}

}  // namespace

std::vector<Clip> BattleClips() {
  std::vector<Clip> clips = {
      {"SoundEffect/LoseLife", MonsterHit()},
      {"SoundEffect/BeAttacked", CastleHit()},
      {"SoundEffect/Prepare", Prepare()},
      {"SoundEffect/FailExplosion", FailExplosion()},
      {"SoundEffect/SelectSkill", SelectSkill()},
      {"SoundEffect/OpenBox", OpenBox()},
      {"SoundEffect/BossFire", BossFire()},
      {"SoundEffect/BossWater", BossWater()},
      {"SoundEffect/BossGas", BossGas()},
      {"SoundEffect/Bomb", BombLand()},
  };
  const Buffer attacks[] = {BowShot(), AxeChop(),   WrapLash(),  SunBolt(),   Punch(),
                            Blast(),   Splash(),    WingSwoop(), StarThrow(), RockSmash()};
  for (int i = 0; i < 10; ++i) clips.push_back({"SoundEffect/Attack/" + std::to_string(200001 + i), attacks[i]});
  for (Clip& clip : clips) {
    Normalize(clip.buffer, 0.7f);
    TrimTail(clip.buffer, 0.002f);
  }
  return clips;
}

}  // namespace SoundGen
