/*
 * Runs the game one frame at a time and tracks which Runtime the static entry points act on. A new
 * Runtime becomes current and remembers the one before it. Step and the destructor make their own
 * Runtime current while they run, so hooks, components and routines that ask for the current one
 * reach the Runtime that called them. Serial numbers let a handle look its Runtime up later
 * without holding a pointer to it.
 */
#include "engine/app/Runtime.h"

#include <cstdlib>
#include <exception>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

Runtime* gCurrent = nullptr;
std::uint64_t gNextSerial = 1;
// A function-local static is built on first use, so even a Runtime constructed during static
// initialisation finds the list ready.
std::vector<Runtime*>& LiveRuntimes() {
  static std::vector<Runtime*> live;
  return live;
}

}  // namespace

// Scene loads happen here; defined in SceneManager.cpp.
void ApplyPendingSceneLoad(Runtime& runtime);

// previous_ reads gCurrent here, before the body overwrites it. Serials start at 1, so the 0 of an
// unset PhaseHook matches no Runtime.
Runtime::Runtime() : serial_(gNextSerial++), previous_(gCurrent), world_(*this) {
  gCurrent = this;
  LiveRuntimes().push_back(this);
}

Runtime::~Runtime() {
  Runtime* saved = gCurrent;
  gCurrent = this;  // hooks of the dying objects still see this Runtime
  // Objects go first, while the services and routines they may use in OnDestroy still exist.
  // Services are then popped from the back, because clear() would not promise reverse order.
  world_.Clear();
  while (!services_.empty()) services_.pop_back();
  routines_.StopAll();
  std::erase(LiveRuntimes(), this);
  // With A created before B, destroying B while it is current brings A back; destroying A while B
  // is current leaves B current.
  gCurrent = (saved == this) ? previous_ : saved;
}

Runtime* Runtime::Current() { return gCurrent; }

Runtime& Runtime::Get() {
  if (!gCurrent) {
    Log::Error("no Engine::Runtime exists: create one (tests: `Engine::Runtime runtime;`) first");
    std::abort();
  }
  return *gCurrent;
}

Runtime* Runtime::FindBySerial(std::uint64_t serial) {
  for (Runtime* r : LiveRuntimes()) {
    if (r->serial_ == serial) return r;
  }
  return nullptr;
}

void Runtime::Step(double realSeconds) {
  if (inFrame_) {
    Log::Error("Runtime::Step called from inside a frame (frame ", time_.frameCount, "): ignored");
    return;
  }
  Runtime* saved = gCurrent;
  gCurrent = this;
  inFrame_ = true;
  // The clocks move before any phase runs, so hooks, updates and routines all work with the new
  // frame's time.
  time_.BeginFrame(realSeconds);

  phases_.Run(FramePhase::Input);
  world_.RunStarts();
  world_.RunUpdates();
  phases_.Run(FramePhase::Update);
  routines_.ResumeDue(time_);
  phases_.Run(FramePhase::Routines);
  phases_.Run(FramePhase::Tweens);
  world_.RunLateUpdates();
  phases_.Run(FramePhase::LateUpdate);
  phases_.Run(FramePhase::Layout);
  if (drawEnabled_) phases_.Run(FramePhase::Draw);
  RunEndOfFrame();

  inFrame_ = false;
  gCurrent = saved;
}

void Runtime::RunEndOfFrame() {
  phases_.Run(FramePhase::EndOfFrame);
  world_.ApplyDestroys();
  // Tested last, so a load requested by a hook or during the destroys still happens in this frame.
  if (scenes_.pending) ApplyPendingSceneLoad(*this);
}

void Runtime::StepFrames(int frames, double realSeconds) {
  for (int i = 0; i < frames; ++i) Step(realSeconds);
}

RoutineId Runtime::StartRoutine(Routine routine) {
  return routines_.Start(std::move(routine), ObjectId{}, time_);
}

namespace {

// Delivers to every component first, then to the subscribers (from a copy: a listener may
// unsubscribe). Throws are logged.
template <typename F>
void Deliver(World& world, const std::vector<std::pair<int, std::function<void(AppNotice)>>>& listeners,
             const char* hook, F&& toComponent, AppNotice notice) {
  world.ForEachLiveComponent([&](Component& c) {
    Guarded([&] { toComponent(c); }, [&] { return std::string(hook) + " of '" + c.DebugName() + "'"; });
  });
  // A listener removed during delivery is still in the copy and gets this notice; one added during
  // delivery first hears the next.
  auto copy = listeners;
  for (auto& entry : copy) {
    const int id = entry.first;
    auto& listener = entry.second;
    Guarded([&] { listener(notice); },
            [&] { return "application notice listener " + std::to_string(id); });
  }
}

}  // namespace

void Runtime::NotifyPause(bool paused) {
  if (paused == paused_) return;
  // Set before delivery, so a component that asks IsPaused from its callback sees the new state.
  paused_ = paused;
  Log::Info(paused ? "application paused" : "application resumed");
  Deliver(world_, noticeListeners_, "OnApplicationPause",
          [paused](Component& c) { c.OnApplicationPause(paused); },
          paused ? AppNotice::Pause : AppNotice::Resume);
}

void Runtime::NotifyQuit() {
  if (quitNoticed_) return;
  // Set before delivery, so a listener that calls RequestQuit returns at the check above instead
  // of starting a second round.
  quitNoticed_ = true;
  quitRequested_ = true;
  Log::Info("application quitting");
  Deliver(world_, noticeListeners_, "OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); },
          AppNotice::Quit);
}

int Runtime::SubscribeNotices(std::function<void(AppNotice)> listener) {
  // Ids count up and are not handed out again, so unsubscribing twice cannot remove someone else's
  // listener.
  const int id = nextListenerId_++;
  noticeListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Runtime::UnsubscribeNotices(int id) {
  std::erase_if(noticeListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Runtime::RequestQuit() { NotifyQuit(); }

}  // namespace Engine
