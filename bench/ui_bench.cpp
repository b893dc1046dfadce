// One frame of a busy screen: 2,000 sprites and 200 text labels drawn by the UI onto the
// software renderer (headless, 1080x1920). Reports CPU time per frame (layout pass + drawing)
// and how many texts were rasterised per frame (0 once warm: unchanged text is cached).
// The argument is the sprites' side on screen (128 native, 64 scaled by the renderer).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/render/DrawContext.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace {

void PlaceAt(Engine::GameObject* object, float x, float y) {
  auto* rect = object->GetComponent<UI::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  rect->anchoredPosition = {x, y};
}

void BM_UiFrame2000Sprites200Texts(benchmark::State& state) {
  Engine::Runtime runtime;
  UI::UISystem& ui = UI::UISystem::Get();
  ui.SetAutoDraw(false);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  auto context = std::make_unique<Engine::DrawContext>(renderer);

  Engine::GameObject* canvas = UI::Factory::RootCanvas("Bench");
  const char* icons[] = {"Atlas/Common/IconCoin", "Atlas/Common/IconStar", "Atlas/Common/IconHeart",
                         "Atlas/Common/IconGem"};
  uint32_t seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) % static_cast<uint32_t>(range));
  };
  for (int i = 0; i < 2000; ++i) {
    // range(0): the sprites' size on screen; 128 is the art's native size (plain copies),
    // 64 makes the renderer scale every sprite.
    float side = static_cast<float>(state.range(0));
    Engine::GameObject* sprite = UI::Factory::Element("Sprite", canvas, {side, side});
    UI::Factory::AddImage(sprite, icons[i % 4]);
    PlaceAt(sprite, next(1016), next(1856));
  }
  for (int i = 0; i < 200; ++i) {
    Engine::GameObject* label = UI::Factory::Element("Label", canvas, {240, 48});
    UI::Factory::AddText(label, "Gold x" + std::to_string(i * 37) + " 金币", 32);
    PlaceAt(label, next(840), next(1872));
  }
  ui.UpdateLayout();
  ui.Draw(*context);  // warm: rasterise art and text once

  uint64_t rasterBefore = Engine::TextRasterizeCount();
  int64_t frames = 0;
  for (auto _ : state) {
    SDL_RenderClear(renderer);
    ui.UpdateLayout();
    ui.Draw(*context);
    ++frames;
  }
  state.counters["graphics"] = ui.GraphicsDrawnLastFrame();
  state.counters["text_rasters_per_frame"] =
      static_cast<double>(Engine::TextRasterizeCount() - rasterBefore) / std::max<int64_t>(1, frames);
  context.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_UiFrame2000Sprites200Texts)->Arg(128)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_UiLayoutPassOnly(benchmark::State& state) {
  Engine::Runtime runtime;
  UI::UISystem& ui = UI::UISystem::Get();
  Engine::GameObject* canvas = UI::Factory::RootCanvas("Bench");
  for (int i = 0; i < 2200; ++i) {
    Engine::GameObject* sprite = UI::Factory::Element("Sprite", canvas, {64, 64});
    sprite->AddComponent<UI::Image>();
    PlaceAt(sprite, static_cast<float>(i % 1000), static_cast<float>(i % 1800));
  }
  for (auto _ : state) ui.UpdateLayout();
}
BENCHMARK(BM_UiLayoutPassOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
