// Frame-loop benchmarks: the cost of one frame of the engine core with many objects.

#include <benchmark/benchmark.h>

#include "engine/app/Runtime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace {

struct Mover : Engine::Component {
  float speed = 10.0f;
  void Update() override {
    Engine::Transform& t = transform();
    Engine::Vec2 p = t.LocalPosition();
    p.x += speed * Engine::Time::DeltaTime();
    if (p.x > 1080.0f) p.x = 0.0f;
    t.SetLocalPosition(p);
  }
};

struct Decoration : Engine::Component {};  // no Update: must cost nothing per frame

// 10,000 objects, each with an updating component, under 100 parents (a board-like tree).
void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  Engine::Runtime runtime;
  const int count = static_cast<int>(state.range(0));
  std::vector<Engine::GameObject*> parents;
  for (int i = 0; i < 100; ++i) parents.push_back(Engine::GameObject::Create("Row"));
  for (int i = 0; i < count; ++i) {
    auto* object = Engine::GameObject::Create("Cell", parents[static_cast<std::size_t>(i % 100)]);
    object->AddComponent<Mover>()->speed = static_cast<float>(i % 17);
    object->AddComponent<Decoration>();
  }
  runtime.Step(1.0 / 60.0);  // starts
  for (auto _ : state) {
    runtime.Step(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 10,000 routines waiting on the scaled clock, resumed every few frames.
void BM_FrameWithRoutines(benchmark::State& state) {
  Engine::Runtime runtime;
  auto* owner = Engine::GameObject::Create("Owner")->AddComponent<Decoration>();
  auto ticker = [](int phase) -> Engine::Routine {
    for (;;) co_await Engine::WaitForSeconds(0.05f + 0.001f * static_cast<float>(phase % 10));
  };
  for (int i = 0; i < state.range(0); ++i) owner->StartRoutine(ticker(i));
  for (auto _ : state) {
    runtime.Step(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Creating and destroying 1,000 objects per frame (pooled effects, floating numbers).
void BM_FrameCreateDestroy(benchmark::State& state) {
  Engine::Runtime runtime;
  auto* root = Engine::GameObject::Create("Effects");
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      auto* object = Engine::GameObject::Create("Spark", root);
      object->AddComponent<Mover>();
      Engine::GameObject::Destroy(object);
    }
    runtime.Step(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameCreateDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
