#pragma once
// Ads (module 3, saves nothing): forwards rewarded videos, interstitials, banners and the
// rectangle ads to the host, paces the interstitials, and in television mode owns the house
// ads (platform/ads/tavro). The client's AdService.
//
//   Utility::Ads_ShowVideo(onWatched)  -> IsVideoReady, ShowVideo (screens use these wrappers)
//   Utility::ShowInter(...)            -> CanShowInterInGame, then ShowInter
//
// Pacing of the in-game interstitial: never for a new player or after the no-ads purchase;
// otherwise once `is_level` battles were played since the last one, or `is_time` seconds
// passed since LastShowInterAdsTime. Coming back to the game (OnGamePauseInterAds) shows one
// after `is_time` seconds, never right after a rewarded video.
//
// Init calls back first (the next module starts at once), then records the time and asks the
// host to initialise ads.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/core/BaseModule.h"
#include "client/core/ClientServices.h"
#include "engine/core/Math.h"

namespace UI {
class RectTransform;
}

namespace GameClient {

class NativeModule;
class TavroAds;
class TavroAdInfo;

class AdsModule final : public BaseModule, public AdService {
 public:
  AdsModule();
  ~AdsModule() override;

  // ---- module
  std::string Name() const override { return "AdsModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  // In television mode: makes the house-ad fetcher and prefetches one ad.
  void Ready() override;

  // ---- ads (placements: the game always passes the empty text)
  bool IsVideoReady(const std::string& placement) override;
  // `onFinish` receives {"Status": true} when the video was watched to its end.
  void ShowVideo(const std::string& placement, AdCallback onStart, AdCallback onFinish) override;
  void ShowInter(const std::string& placement, AdCallback onStart, AdCallback onFinish) override;
  void ShowBanner(const std::string& placement, AdCallback onStart, AdCallback onFinish,
                  bool isTop) override;
  void HideBanner() override;
  // The rectangle ads over `rect` (nullptr: logged, nothing sent); `screen` in the rect's units.
  void ShowNative(const UI::RectTransform* rect, Engine::Vec2 screen, const std::string& placement);
  void HideNative();
  void ShowFloat(const UI::RectTransform* rect, Engine::Vec2 screen, const std::string& placement);
  void HideFloat();
  void ShowBox(const UI::RectTransform* rect, Engine::Vec2 screen, const std::string& placement);
  void HideBox();
  void UpdateAdsConfig();

  // ---- pacing
  // True when an in-game interstitial may show now; otherwise calls `cb` (when given) and
  // answers false. Changes nothing: the caller records the showing.
  bool CanShowInterInGame(const std::function<void()>& cb) override;
  // The interstitial on coming back; `exitTime` (second stamp of the pause, 0: none) is the
  // caller's and is set to 0 once it was considered.
  void OnGamePauseInterAds(std::int64_t& exitTime);

  // ---- screen area of a rectangle: "left|top|width|height" as fractions of `screen`
  static std::string GetCornerInfo(const UI::RectTransform& rect, Engine::Vec2 screen);

  // ---- house ads (television mode; outside it none is held and ShowTavroAd does nothing)
  std::shared_ptr<TavroAdInfo> GetTavroAdInfo() const;
  bool IsTavroAdReady() const;
  // Opens the dialog for the held ad, or fetches one first (busy overlay; a failure is a toast
  // and onReward(false)).
  void ShowTavroAd(std::function<void(bool)> onReward);
  // The dialog closed: fetch the next ad.
  void CloseTavroAd();

  std::unique_ptr<TavroAds> tavroAds;
  // Sent to the host by UpdateAdsConfig; the no-ads purchase sets GameModule::IsNoADS instead.
  // (LastShowInterAdsTime and IsLastShowRewardAds are the AdService's.)
  bool IsRemoveAds = false;

 private:
  using RectOperation = void (NativeModule::*)(const std::string& placement,
                                                const std::string& info);
  void ShowRect(const char* what, const UI::RectTransform* rect, Engine::Vec2 screen,
                const std::string& placement, RectOperation send);
};

}  // namespace GameClient
