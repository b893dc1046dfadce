#pragma once
// The frame loop and everything that lives for one run of the game: the scene tree, the
// clocks, the routines, the frame-phase hooks, application notices and per-run services.
//
//   Engine::Runtime runtime;            // becomes the current Runtime (tests make their own)
//   auto* root = Engine::GameObject::Create("Root");
//   root->AddComponent<Spinner>(90.0f);
//   runtime.Step(1.0 / 60.0);           // one frame of 1/60 s real time
//
// One Runtime is current at a time (the most recently constructed one still alive); the static
// facades (Time, GameObject::Create, SceneManager, Application, Input) act on it. The App owns
// the game's Runtime and steps it from the SDL loop; tests step one by hand.
// Destruction: every object is destroyed (OnDisable, OnDestroy), then the services in reverse
// order of creation, then the routines.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/app/FramePhases.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace Engine {

enum class AppNotice : std::uint8_t { Pause, Resume, Quit };

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The current Runtime, or nullptr.
  static Runtime* Current();
  // The current Runtime; logs and aborts when there is none (a test forgot to make one).
  static Runtime& Get();
  // The Runtime with this serial if it is still alive (for hooks that may outlive it).
  static Runtime* FindBySerial(std::uint64_t serial);
  std::uint64_t Serial() const { return serial_; }

  // Runs one frame in the documented order (engine/app/FramePhases.h). `realSeconds` is the
  // real time since the previous frame. Calling Step from inside a frame is refused (logged).
  void Step(double realSeconds);
  // Steps `frames` frames of `realSeconds` each.
  void StepFrames(int frames, double realSeconds);
  bool InFrame() const { return inFrame_; }
  // Off: the Draw phase is skipped (a headless player that shows nothing runs faster). On by
  // default; a screenshot needs it on for the frame it is taken.
  void SetDrawEnabled(bool enabled) { drawEnabled_ = enabled; }
  bool DrawEnabled() const { return drawEnabled_; }

  World& GetWorld() { return world_; }
  FramePhases& Phases() { return phases_; }
  RoutineScheduler& Routines() { return routines_; }
  TimeState& Clocks() { return time_; }
  const TimeState& Clocks() const { return time_; }

  // A routine without an owner: runs until it ends or is stopped.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id) { routines_.Stop(id); }

  // Application notices. Pause(true) when the window is minimised or loses focus, Pause(false)
  // when it is restored; only changes are delivered. Quit once, when the window is closed or
  // RequestQuit was called. Components get OnApplicationPause / OnApplicationQuit, then the
  // subscribers are called in subscription order.
  void NotifyPause(bool paused);
  void NotifyQuit();
  bool IsPaused() const { return paused_; }
  int SubscribeNotices(std::function<void(AppNotice)> listener);
  void UnsubscribeNotices(int id);
  // Asks the App loop to stop after the current frame (notices Quit first).
  void RequestQuit();
  bool QuitRequested() const { return quitRequested_; }

  // Per-run services of other layers, created on first use and destroyed with the Runtime:
  //   auto& tweens = runtime.Service<TweenSystem>();   // TweenSystem(Runtime&) or TweenSystem()
  template <typename T>
  T& Service();
  template <typename T>
  T* FindService() const;

  // The scene manager's state (see engine/scene/SceneManager.h).
  struct SceneState {
    std::string activeName;
    std::string pendingName;
    bool pending = false;
    int loadCount = 0;
  };
  SceneState& Scenes() { return scenes_; }

 private:
  struct ServiceBase {
    virtual ~ServiceBase() = default;
  };
  template <typename T>
  struct ServiceBox final : ServiceBase {
    template <typename... A>
    explicit ServiceBox(A&&... args) : value(std::forward<A>(args)...) {}
    T value;
  };

  void RunEndOfFrame();

  std::uint64_t serial_;
  Runtime* previous_;
  TimeState time_;
  RoutineScheduler routines_;
  FramePhases phases_;
  std::vector<std::pair<std::type_index, std::unique_ptr<ServiceBase>>> services_;
  World world_;
  SceneState scenes_;
  std::vector<std::pair<int, std::function<void(AppNotice)>>> noticeListeners_;
  int nextListenerId_ = 1;
  bool inFrame_ = false;
  bool drawEnabled_ = true;
  bool paused_ = false;
  bool quitNoticed_ = false;
  bool quitRequested_ = false;
};

template <typename T>
T* Runtime::FindService() const {
  for (const auto& [type, service] : services_) {
    if (type == std::type_index(typeid(T))) return &static_cast<ServiceBox<T>*>(service.get())->value;
  }
  return nullptr;
}

template <typename T>
T& Runtime::Service() {
  if (T* found = FindService<T>()) return *found;
  std::unique_ptr<ServiceBox<T>> box;
  if constexpr (std::is_constructible_v<T, Runtime&>) {
    box = std::make_unique<ServiceBox<T>>(*this);
  } else {
    box = std::make_unique<ServiceBox<T>>();
  }
  T& value = box->value;
  services_.emplace_back(std::type_index(typeid(T)), std::move(box));
  return value;
}

}  // namespace Engine
