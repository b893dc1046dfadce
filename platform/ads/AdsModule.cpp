/*
 * Relays ad requests to the native host and decides when an interstitial may interrupt play. Each
 * relay looks the host module up at call time and does nothing without it. The two pacing methods
 * share LastShowInterAdsTime, which Init starts and an interstitial on return restarts. In
 * television mode Ready creates the house-ad fetcher; ShowTavroAd then shows the ad it holds or
 * fetches one, and closing the dialog comes back through CloseTavroAd to replace it.
 */
#include "platform/ads/AdsModule.h"

#include <cstdio>

#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/tips/CommonTip.h"
#include "framework/ui/tips/WaitTip.h"
#include "platform/ads/tavro/TavroAdDialog.h"
#include "platform/ads/tavro/TavroAds.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

namespace {

NativeModule* Native() {
  return Client::Need<NativeModule>();
}

// The short text form of a single-precision number ("0.5", "1", "0.3333333").
std::string FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

void Forward(void (NativeModule::*operation)()) {
  if (NativeModule* native = Native()) (native->*operation)();
}

}  // namespace

AdsModule::AdsModule() = default;
// Defined here because unique_ptr must see the whole TavroAds type to delete it, and the header
// just declares that class.
AdsModule::~AdsModule() = default;

void AdsModule::Init(Framework::JsonLiteDB&, const Framework::JObject&, std::function<void()> cb) {
  if (cb) cb();  // first: ads never hold up start-up
  // The is_time wait runs from start-up, so a fresh session has to wait it out or reach is_level
  // first.
  LastShowInterAdsTime = SUtility::Stamp_NowDateTime();
  IsLastShowRewardAds = false;
  if (NativeModule* native = Native()) native->InitAds();
}

// ---- ads ---------------------------------------------------------------------------------------

bool AdsModule::IsVideoReady(const std::string& placement) {
  NativeModule* native = Native();
  return native && native->IsVideoAdsReady(placement);
}

void AdsModule::ShowVideo(const std::string& placement, AdCallback onStart, AdCallback onFinish) {
  if (NativeModule* native = Native()) {
    native->ShowVideoAds(placement, std::move(onStart), std::move(onFinish));
  }
}

void AdsModule::ShowInter(const std::string& placement, AdCallback onStart, AdCallback onFinish) {
  if (NativeModule* native = Native()) {
    native->ShowInterAds(placement, std::move(onStart), std::move(onFinish));
  }
}

void AdsModule::ShowBanner(const std::string& placement, AdCallback onStart, AdCallback onFinish,
                           bool isTop) {
  if (NativeModule* native = Native()) {
    native->ShowBannerAds(placement, std::move(onStart), std::move(onFinish), isTop);
  }
}

void AdsModule::HideBanner() { Forward(&NativeModule::HideBannerAds); }

// The three rectangle ads differ in the member pointer `send`; the area goes out as text from
// GetCornerInfo.
void AdsModule::ShowRect(const char* what, const UI::RectTransform* rect, Engine::Vec2 screen,
                         const std::string& placement, RectOperation send) {
  if (!rect) {
    Engine::Log::Error("[AdModule]:", what, " Rect is NULL");
    return;
  }
  if (NativeModule* native = Native()) (native->*send)(placement, GetCornerInfo(*rect, screen));
}

void AdsModule::ShowNative(const UI::RectTransform* rect, Engine::Vec2 screen,
                           const std::string& placement) {
  ShowRect("ShowNative", rect, screen, placement, &NativeModule::ShowNativeAds);
}
void AdsModule::ShowFloat(const UI::RectTransform* rect, Engine::Vec2 screen,
                          const std::string& placement) {
  ShowRect("ShowFloat", rect, screen, placement, &NativeModule::ShowFloatAds);
}
void AdsModule::ShowBox(const UI::RectTransform* rect, Engine::Vec2 screen,
                        const std::string& placement) {
  ShowRect("ShowBox", rect, screen, placement, &NativeModule::ShowBoxAds);
}
void AdsModule::HideNative() { Forward(&NativeModule::HideNativeAds); }
void AdsModule::HideFloat() { Forward(&NativeModule::HideFloatAds); }
void AdsModule::HideBox() { Forward(&NativeModule::HideBoxAds); }

void AdsModule::UpdateAdsConfig() {
  Framework::JObject info;
  info.Set("IsRemoveAds", IsRemoveAds);
  if (NativeModule* native = Native()) native->UpdateAdsConfig(info);
}

// ---- pacing ------------------------------------------------------------------------------------

bool AdsModule::CanShowInterInGame(const std::function<void()>& cb) {
  Client* client = Client::Ins();
  GameModule* game = Client::Need<GameModule>();
  bool allowed = false;
  if (game && !game->IsNewPlayer()) {
    // One of the two is enough: with is_level 3 and is_time 60, a player with 1 battle and 75
    // seconds passes on time, while 2 battles and 40 seconds fail both.
    const bool played = game->LevelPlayNumInter >= client->Config.is_level;
    const bool waited =
        SUtility::Stamp_NowDateTime() - LastShowInterAdsTime >= client->Config.is_time;
    allowed = (played || waited) && !game->IsNoADS;
  }
  if (!allowed && cb) cb();
  return allowed;
}

void AdsModule::OnGamePauseInterAds(std::int64_t& exitTime) {
  const std::int64_t now = SUtility::Stamp_NowDateTime();
  // With no recorded pause, or on return from a rewarded video, the ad is skipped and the wait
  // restarts. The flag is used up here, so it spares one return.
  if (exitTime == 0 || IsLastShowRewardAds) {
    IsLastShowRewardAds = false;
    LastShowInterAdsTime = now;
    return;
  }
  Client* client = Client::Ins();
  GameModule* game = Client::Need<GameModule>();
  if (game && now - LastShowInterAdsTime >= client->Config.is_time && !game->IsNewPlayer() &&
      !game->IsNoADS) {
    // Stamped before the request and again when the ad starts, so a request that never starts
    // still costs a full wait. With is_time 60 and a last stamp of 1000, returning at 1070 shows
    // an ad and moves the stamp to 1070.
    LastShowInterAdsTime = now;
    ShowInter(
        "",
        [](const std::optional<Framework::JObject>&) {
          // The ad starts later, so the module is looked up again instead of capturing `this`,
          // which may be gone by then.
          if (Client* current = Client::Ins(); current && current->Ads) {
            current->Ads->LastShowInterAdsTime = SUtility::Stamp_NowDateTime();
          }
        },
        [](const std::optional<Framework::JObject>&) {});
  }
  exitTime = 0;
}

std::string AdsModule::GetCornerInfo(const UI::RectTransform& rect, Engine::Vec2 screen) {
  // World corners are y down (top-left first), so the top is measured from the top edge.
  const auto corners = rect.WorldCorners();
  const Engine::Vec2 topLeft = corners[0];
  const Engine::Vec2 bottomRight = corners[2];
  // A screen without size divides by 1, which avoids a division by zero. On a 1000 x 2000 screen,
  // corners (100, 200) and (600, 700) give "0.1|0.1|0.5|0.25".
  const float w = screen.x > 0 ? screen.x : 1;
  const float h = screen.y > 0 ? screen.y : 1;
  return FloatText(topLeft.x / w) + "|" + FloatText(topLeft.y / h) + "|" +
         FloatText((bottomRight.x - topLeft.x) / w) + "|" + FloatText((bottomRight.y - topLeft.y) / h);
}

// ---- house ads ---------------------------------------------------------------------------------

namespace {
bool TVMode() {
  Client* client = Client::Ins();
  return client && client->Config.TVMode;
}
}  // namespace

void AdsModule::Ready() {
  if (!TVMode()) return;
  tavroAds = std::make_unique<TavroAds>();
  tavroAds->GetAd({});
}

std::shared_ptr<TavroAdInfo> AdsModule::GetTavroAdInfo() const {
  return tavroAds ? tavroAds->AdInfo : nullptr;
}

// Answers from the hiding hours alone; whether an ad is held is asked through GetTavroAdInfo.
bool AdsModule::IsTavroAdReady() const { return tavroAds && tavroAds->IsShow(); }

void AdsModule::ShowTavroAd(std::function<void(bool)> onReward) {
  if (!TVMode() || !tavroAds) return;
  if (std::shared_ptr<TavroAdInfo> held = GetTavroAdInfo(); held && !held->IsRewarded) {
    TavroAdDialog::Show(std::move(onReward));
    return;
  }
  // The overlay goes up before the request because GetAd can answer within the call, as it does
  // without a service address; the other order would leave it on screen.
  UI::WaitTip::Show();
  tavroAds->GetAd([onReward](bool ok, const std::shared_ptr<TavroAdInfo>&, const std::string& error) {
    UI::WaitTip::Hide();
    if (ok) {
      // GetAd stores the new ad before calling back, so the dialog finds it.
      TavroAdDialog::Show(onReward);
      return;
    }
    UI::CommonTip::Show(error);
    if (onReward) onReward(false);
  });
}

void AdsModule::CloseTavroAd() {
  if (TVMode() && tavroAds) tavroAds->GetAd({});
}

}  // namespace GameClient
