#pragma once
// The utility object of the menu scene: a one-second tick on unscaled time that runs periodic
// and one-shot timers, a delayed call on scaled time, the save on pause and quit, and the ad
// wrappers screens use.
//
//   int id = Utility::Ins()->AddUpdateTimer(2.0f, [this] { TestTomorrow(); });
//   Utility::Ins()->RemoveUpdateTimer(2.0f, id);
//   Utility::Ins()->Delay([] { NextPopup(); }, 0.2f);     // game time: stops at time scale 0
//   Utility::Ads_ShowVideo([] { Grant(); });
//
// The tick does nothing until the client has finished starting. Timers are lost with the
// object (a restart makes a new one; the modules add theirs again when they start).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace GameClient {

class Utility final : public Engine::Component {
 public:
  using Callback = std::function<void()>;

  // The utility object of the loaded menu scene, or nullptr.
  static Utility* Ins();

  // ---- timers (ids are for removal; 0 is never given)
  // Runs `callback` on a tick once more than `interval` unscaled seconds passed since its
  // last run (a new interval first runs at the first tick after the clock passed it).
  int AddUpdateTimer(float interval, Callback callback);
  void RemoveUpdateTimer(float interval, int id);
  // Runs `callback` at the first tick at or after the second stamp `stamp`.
  int AddTimer(std::int64_t stamp, Callback callback);
  void RemoveTimer(std::int64_t stamp, int id);
  // Calls `callback` after `seconds` of scaled (game) time.
  void Delay(Callback callback, float seconds);
  std::size_t UpdateTimerCount() const { return listUpdateTimer_.size(); }
  std::size_t TimerCount() const { return listTimer_.size(); }

  // ---- ads
  // `failCb` runs when no video was ready or it was not watched to its end (after the toast).
  static void Ads_ShowVideo(Callback finishCb, const std::string& placement = {},
                            Callback startCb = {}, Callback failCb = {});
  static void ShowInter(const std::string& placement, Callback startCb, Callback finishCb);
  static void Ads_ShowBanner(Callback startCb, Callback finishCb, const std::string& placement);
  static void Ads_HideBanner();
  static void Vibration(int duration, int amplitude);
  static bool isBannerShow;

  std::int64_t ExitTime = 0;  // second stamp of the last pause
  float checkTime = 1.0f;     // seconds between ticks

  // ---- engine hooks
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  struct Entry {
    int id;
    Callback callback;
  };
  struct UpdateTimer {
    std::vector<Entry> func;
    double lastUpdateTime = 0.0;
  };

  void Tick();

  std::map<std::int64_t, std::vector<Entry>> listTimer_;
  std::map<float, UpdateTimer> listUpdateTimer_;
  double lastUpdateTimer_ = 0.0;
  int nextId_ = 1;
};

}  // namespace GameClient
