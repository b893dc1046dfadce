/*
 * Reads effect components from JSON templates. RegisterParticleTemplateTypes ties two type names
 * to reader functions; each reader adds its component to the template's object and overwrites the
 * fields the JSON gives. Bad colours and sprites in a particle entry are reported through the
 * context, and the rest is still read.
 */
#include "engine/particles/ParticleTemplates.h"

#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Color.h"
#include "engine/render/Atlas.h"
#include "engine/ui/template/Template.h"

namespace Engine {
namespace {

// One number sets both bounds and a two-item array sets each; any other shape leaves the caller's
// values untouched.
void ReadRange(const UI::TemplateJson& value, float& min, float& max) {
  if (value.IsNumber()) {
    min = max = static_cast<float>(value.Number());
  } else if (value.IsArray() && value.Items().size() == 2) {
    min = static_cast<float>(value.Items()[0].Number(min));
    max = static_cast<float>(value.Items()[1].Number(max));
  }
}

// Evenly spaced keys over the life (0 .. 1).
float KeyTime(std::size_t i, std::size_t count) {
  // Three keys land on 0, 0.5 and 1. A single key gets 0, which avoids 0 / 0 and acts as a
  // constant curve.
  return count <= 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1);
}

void ReadParticles(UI::TemplateContext& c) {
  auto* fx = c.object->AddComponent<ParticleSystem>();
  // Each of these reads passes the field's present value as its fallback, so the defaults stay
  // defined in ParticleSystem alone.
  fx->playOnAwake = c["playOnAwake"].Bool(fx->playOnAwake);
  fx->looping = c["looping"].Bool(fx->looping);
  fx->unscaledTime = c["unscaledTime"].Bool(fx->unscaledTime);
  fx->duration = static_cast<float>(c["duration"].Number(fx->duration));
  fx->rateOverTime = static_cast<float>(c["rate"].Number(fx->rateOverTime));
  fx->maxParticles = static_cast<int>(c["maxParticles"].Number(fx->maxParticles));
  fx->direction = static_cast<float>(c["direction"].Number(fx->direction));
  fx->spread = static_cast<float>(c["spread"].Number(fx->spread));
  fx->emitterSize = c["emitterSize"].Vec2(fx->emitterSize);
  fx->gravity = c["gravity"].Vec2(fx->gravity);
  ReadRange(c["life"], fx->lifeMin, fx->lifeMax);
  ReadRange(c["speed"], fx->speedMin, fx->speedMax);
  ReadRange(c["size"], fx->sizeMin, fx->sizeMax);
  ReadRange(c["angularVelocity"], fx->angularVelocityMin, fx->angularVelocityMax);
  if (c["world"].Bool(false)) fx->space = SimulationSpace::World;
  for (const UI::TemplateJson& burst : c["bursts"].Items()) {
    if (burst.IsArray() && burst.Items().size() == 2) {
      fx->bursts.push_back({static_cast<float>(burst.Items()[0].Number()), static_cast<int>(burst.Items()[1].Number())});
    }
  }
  const auto& colors = c["colors"].Items();
  std::vector<ColorKey> colorKeys;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    if (auto parsed = ParseColor(colors[i].String(""))) {
      // The time comes from the position in the JSON, not from the keys kept: if the middle of
      // three colours is bad, the others stay at 0 and 1.
      colorKeys.push_back({KeyTime(i, colors.size()), *parsed});
    } else {
      c.Error("colour \"" + colors[i].String("") + "\" is not #RRGGBB or #RRGGBBAA");
    }
  }
  if (!colorKeys.empty()) fx->colorOverLife = ColorGradient(std::move(colorKeys));
  const auto& sizes = c["sizeOverLife"].Items();
  std::vector<FloatKey> sizeKeys;
  for (std::size_t i = 0; i < sizes.size(); ++i) sizeKeys.push_back({KeyTime(i, sizes.size()), static_cast<float>(sizes[i].Number(1))});
  if (!sizeKeys.empty()) fx->sizeOverLife = FloatCurve(std::move(sizeKeys));
  if (const std::string sprite = c["sprite"].String(""); !sprite.empty()) {
    fx->sprite = Sprites::Load(sprite);
    if (!fx->sprite) c.Error("no sprite \"" + sprite + "\"");
  }
}

void ReadLine(UI::TemplateContext& c) {
  auto* line = c.object->AddComponent<LineRenderer>();
  line->width = static_cast<float>(c["width"].Number(line->width));
  line->useWorldSpace = c["world"].Bool(line->useWorldSpace);
  // An unreadable colour keeps the default, without an error.
  if (auto parsed = ParseColor(c["color"].String(""))) line->color = *parsed;
}

}  // namespace

void RegisterParticleTemplateTypes() {
  // One name stands for both, so the two types must go on being registered together.
  if (UI::Template::HasComponentType("ParticleSystem")) return;
  UI::Template::RegisterComponent("ParticleSystem", ReadParticles);
  UI::Template::RegisterComponent("LineRenderer", ReadLine);
}

}  // namespace Engine
