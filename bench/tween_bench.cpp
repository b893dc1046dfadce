// Tweens: one frame of 5,000 concurrent tweens (value tweens of floats, and position tweens
// of scene objects through their weak handles).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/NodeTweens.h"

namespace {

constexpr int kTweens = 5000;

void BM_Tween5000Values(benchmark::State& state) {
  auto& manager = Engine::TweenManager::Instance();
  manager.Clear();
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    // The vector has its full size before the loop and is not resized, so the pointer each tween
    // captures stays valid.
    float* v = &values[static_cast<size_t>(i)];
    // Durations run from 1.0 to 1.6 seconds (`i % 7` is 0 to 6), so the tweens turn round on
    // different frames; the endless yoyo keeps all of them running however many frames are timed.
    Engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 100.0f, 1.0f + i % 7 * 0.1f)
        ->SetEase(Engine::Ease::OutQuad)
        .SetLoops(-1, Engine::LoopType::Yoyo);
  }
  for (auto _ : state) {
    manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
  // The manager is shared and the setters hold pointers into `values`, so the tweens must go
  // before the vector does.
  manager.Clear();
}
BENCHMARK(BM_Tween5000Values);

void BM_Tween5000Objects(benchmark::State& state) {
  Engine::Runtime runtime;
  auto& manager = Engine::TweenManager::Instance();
  manager.Clear();
  Engine::GameObject* root = Engine::GameObject::Create("Root");
  for (int i = 0; i < kTweens; ++i) {
    Engine::GameObject* obj = Engine::GameObject::Create("Item", root);
    // Five durations, 0.5 to 0.9 seconds, spread the turning points here too.
    Engine::Tweens::LocalMove(obj, {500.0f, 900.0f}, 0.5f + i % 5 * 0.1f)
        ->SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo);
  }
  for (auto _ : state) manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * kTweens);
  manager.Clear();
}
BENCHMARK(BM_Tween5000Objects);

}  // namespace
