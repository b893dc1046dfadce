/*
 * Builds two animated demo sections for the UI gallery: one of endlessly repeating tweens, one of
 * particle emitters and drawn lines. Register hands the two builder functions to the gallery,
 * which passes them a body object to fill. Each builder sets the body's height, then places its
 * demos at fixed offsets through the small helpers, so moving a demo means moving its caption too.
 * What is started here runs by itself afterwards: the tweens and sequences repeat without end, and
 * the emitters keep their default looping.
 */
#include "engine/particles/EffectsGallery.h"

#include <string>

#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/gallery/Gallery.h"

namespace Engine::EffectsGallery {
namespace {

namespace P = Palette;
using UI::Factory::AddImage;
using UI::Factory::AddText;
using UI::Factory::Element;

void SetHeight(GameObject* body, float height) {
  body->GetComponent<UI::RectTransform>()->sizeDelta.y = height;
}

GameObject* At(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
  GameObject* obj = Element(name, parent, size);
  obj->GetComponent<UI::RectTransform>()->anchoredPosition = centre;
  return obj;
}

void Caption(GameObject* parent, const std::string& text, Vec2 centre) {
  AddText(At("Caption " + text, parent, centre, {220, 40}), text, 26, P::TextDark);
}

UI::Image* Chip(const std::string& name, GameObject* parent, Vec2 centre, Color color) {
  UI::Image* image = AddImage(At(name, parent, centre, {64, 64}), UI::Factory::kButtonYellow,
                              UI::Image::Type::Sliced);
  image->color = color;
  image->raycastTarget = false;
  return image;
}

void TweensSection(GameObject* body) {
  SetHeight(body, 380);
  // Row 1: move, scale, rotate, punch.
  const float top = -110, bottom = 90;
  // The caption sits at -330, halfway between the start at -400 and the end at -260, so it stays
  // centred under the whole travel.
  UI::Image* mover = Chip("Move", body, {-400, top}, P::White);
  Tweens::LocalMoveX(mover->gameObject(), -260, 1.0f)->SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
  Caption(body, "Move InOutSine", {-330, top + 60});

  UI::Image* scaler = Chip("Scale", body, {-90, top}, P::White);
  Tweens::Scale(scaler->gameObject(), 1.4f, 0.6f)->SetEase(Ease::OutBack)
      .SetLoops(-1, LoopType::Yoyo);
  Caption(body, "Scale OutBack", {-90, top + 60});

  UI::Image* spinner = Chip("Rotate", body, {110, top}, P::White);
  // A full turn ends in the pose it began with, so a plain restart shows no jump and no Yoyo is
  // needed.
  Tweens::Rotate(spinner->gameObject(), 360, 2.0f)->SetEase(Ease::Linear).SetLoops(-1);
  Caption(body, "Rotate", {110, top + 60});

  UI::Image* puncher = Chip("Punch", body, {330, top}, P::White);
  auto punch = Tweens::MakeSequence();
  punch->Append(Tweens::PunchScale(puncher->gameObject(), {0.5f, 0.5f}, 0.6f, 6));
  punch->AppendInterval(0.6f);
  punch->SetLoops(-1);
  Caption(body, "Punch", {330, top + 60});

  // Row 2: colour, fade, fill and a sequence with a callback.
  UI::Image* tint = Chip("Colour", body, {-400, bottom}, P::Sky);
  Tweens::ColorTo(tint, P::Ruby, 1.2f)->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Caption(body, "Colour", {-400, bottom + 60});

  UI::Image* fader = Chip("Fade", body, {-200, bottom}, P::Grass);
  Tweens::Fade(fader, 0.1f, 0.8f)->SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
  Caption(body, "Fade", {-200, bottom + 60});

  UI::Image* filled = AddImage(At("Fill", body, {0, bottom}, {80, 80}), UI::Factory::kButtonBlue);
  filled->type = UI::Image::Type::Filled;
  filled->fillMethod = UI::Image::FillMethod::Radial360;
  filled->raycastTarget = false;
  auto fill = Tweens::Fill(filled, 0.0f, 1.5f);
  fill->From({1.0f, 0, 0, 0});  // every pass runs full -> empty
  fill->SetEase(Ease::Linear).SetLoops(-1);
  Caption(body, "Fill", {0, bottom + 60});

  UI::Image* seqChip = Chip("Sequence", body, {240, bottom}, P::Gold);
  UI::Text* counter = AddText(At("Count", body, {380, bottom}, {80, 50}), "0", 32, P::TextDark);
  auto seq = Tweens::MakeSequence();
  GameObject* chip = seqChip->gameObject();
  auto up = Tweens::LocalMoveY(chip, bottom - 40, 0.3f);
  up->SetEase(Ease::OutQuad);
  auto down = Tweens::LocalMoveY(chip, bottom, 0.5f);
  down->SetEase(Ease::OutBounce);
  // Appended steps run one after another: 0.3 s up, 0.5 s down, the callback, then a 0.4 s wait.
  // The counter therefore rises every 1.2 s, at the moment the chip lands.
  seq->Append(up).Append(down);
  // The callback holds a handle rather than the raw pointer, so it can find out that the text is
  // gone and skip the update.
  Handle<UI::Text> counterHandle(counter);
  // The number lives on the heap because the lambda's own captures are const, and copies of the
  // callback then share one count; the first pass shows 1.
  auto count = std::make_shared<int>(0);
  seq->AppendCallback([counterHandle, count] {
    if (UI::Text* t = counterHandle.Get()) t->text = std::to_string(++*count);
  });
  seq->AppendInterval(0.4f);
  seq->SetLoops(-1);
  Caption(body, "Sequence", {240, bottom + 60});
}

ParticleSystem* Emitter(const std::string& name, GameObject* parent, Vec2 centre) {
  GameObject* obj = At(name, parent, centre, {10, 10});
  auto* ps = obj->AddComponent<ParticleSystem>();
  // A fixed seed gives the emitter the same sequence of random draws on every run.
  ps->SetSeed(7);
  return ps;
}

void ParticlesSection(GameObject* body) {
  SetHeight(body, 380);
  ParticleSystem* fountain = Emitter("Fountain", body, {-330, 120});
  fountain->rateOverTime = 40;
  fountain->lifeMin = 0.8f;
  fountain->lifeMax = 1.2f;
  fountain->speedMin = 250;
  fountain->speedMax = 380;
  // With the 40 degree spread, particles leave between -110 and -70 degrees. At 250 to 380 units/s
  // against gravity 500, one going straight up peaks after 0.5 to 0.76 s, so it is falling again
  // before its life of at least 0.8 s ends.
  fountain->direction = -90;
  fountain->spread = 40;
  fountain->gravity = {0, 500};
  fountain->sizeMin = 10;
  fountain->sizeMax = 18;
  fountain->colorOverLife = ColorGradient({{0, P::Gold}, {1, Color::Hex(0xE5484D, 0)}});
  fountain->sizeOverLife = FloatCurve({{0, 1}, {1, 0.3f}});
  Caption(body, "Fountain", {-330, 160});

  ParticleSystem* burst = Emitter("Burst", body, {0, 0});
  burst->rateOverTime = 0;
  // Particles live for 0.7 s of each 1.2 s cycle, which leaves 0.5 s of empty space between
  // bursts.
  burst->duration = 1.2f;
  burst->bursts = {{0.0f, 30}};
  burst->lifeMin = burst->lifeMax = 0.7f;
  burst->speedMin = 120;
  burst->speedMax = 260;
  burst->spread = 360;
  burst->sizeMin = burst->sizeMax = 14;
  burst->angularVelocityMin = -180;
  burst->angularVelocityMax = 180;
  burst->colorOverLife = ColorGradient({{0, P::Sky}, {1, Color::Hex(0xFFFFFF, 0)}});
  Caption(body, "Burst", {0, 160});

  ParticleSystem* drift = Emitter("Unscaled", body, {330, 100});
  drift->unscaledTime = true;
  drift->space = SimulationSpace::World;
  drift->rateOverTime = 12;
  drift->lifeMin = drift->lifeMax = 2.0f;
  drift->speedMin = 30;
  drift->speedMax = 60;
  drift->emitterSize = {160, 10};
  // Alpha is 0 at both ends, so particles neither pop in nor vanish abruptly; with a 2 s life the
  // full colour is reached after 0.6 s.
  drift->colorOverLife = ColorGradient({{0, Color::Hex(0x7CC65A, 0)}, {0.3f, P::Grass},
                                        {1, Color::Hex(0x7CC65A, 0)}});
  Caption(body, "Unscaled", {330, 160});

  GameObject* zig = At("Zigzag", body, {0, -140}, {10, 10});
  auto* line = zig->AddComponent<LineRenderer>();
  line->width = 8;
  line->color = P::DeepWood;
  line->SetPoints({{-440, 0}, {-300, -40}, {-160, 20}, {-20, -40}});
  GameObject* loop = At("Loop", body, {300, -140}, {10, 10});
  auto* ring = loop->AddComponent<LineRenderer>();
  ring->width = 6;
  ring->loop = true;
  ring->color = P::Ruby;
  ring->SetPoints({{-60, -40}, {60, -40}, {60, 40}, {-60, 40}});
  // The ring's points are local and centred on the object's origin, so turning the object spins
  // the rectangle about its middle.
  Tweens::Rotate(loop, 360, 4.0f)->SetEase(Ease::Linear).SetLoops(-1);
  Caption(body, "Lines", {-230, -90});
}

}  // namespace

void Register() {
  // The flag outlives the call, so later calls return before a second pair of sections is added.
  static bool done = false;
  if (done) return;
  done = true;
  UI::Gallery::RegisterSection("Tweens 缓动", 90, TweensSection);
  UI::Gallery::RegisterSection("Particles and lines 粒子与线条", 100, ParticlesSection);
}

}  // namespace Engine::EffectsGallery
