#pragma once
// Ads (module 3). Init calls back first, then records the last interstitial time (now), clears
// the rewarded flag and asks the host to initialise ads. Showing ads comes with the ads
// service; until then no video is ever ready and no interstitial or banner is shown.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/core/ModuleShell.h"

namespace GameClient {

class AdsModule final : public ModuleShell {
 public:
  using AdCallback = std::function<void(const std::optional<Framework::JObject>&)>;

  std::string Name() const override { return "AdsModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;

  bool IsVideoReady(const std::string& placement);
  // `onFinish` receives {"Status": true} when the video was watched to its end.
  void ShowVideo(const std::string& placement, AdCallback onStart, AdCallback onFinish);
  // False (and `cb` called) while the pacing or the player's state forbid an interstitial.
  bool CanShowInterInGame(const std::function<void()>& cb);
  void ShowInter(const std::string& placement, AdCallback onStart, AdCallback onFinish);
  void ShowBanner(const std::string& placement, AdCallback onStart, AdCallback onFinish,
                  bool isTop);
  void HideBanner();

  bool IsLastShowRewardAds = false;
  std::int64_t LastShowInterAdsTime = 0;  // second stamp
};

}  // namespace GameClient
