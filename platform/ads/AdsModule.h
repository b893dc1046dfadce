#pragma once
// Ads (module 3). Init calls back first, then records the last interstitial time (now), clears
// the rewarded flag and asks the host to initialise ads. Showing ads comes with the ads
// service; until then no video is ever ready and no interstitial or banner is shown. The
// client's AdService.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/core/ClientServices.h"
#include "client/core/ModuleShell.h"

namespace GameClient {

class AdsModule final : public ModuleShell, public AdService {
 public:
  std::string Name() const override { return "AdsModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;

  bool IsVideoReady(const std::string& placement) override;
  void ShowVideo(const std::string& placement, AdCallback onStart, AdCallback onFinish) override;
  bool CanShowInterInGame(const std::function<void()>& cb) override;
  void ShowInter(const std::string& placement, AdCallback onStart, AdCallback onFinish) override;
  void ShowBanner(const std::string& placement, AdCallback onStart, AdCallback onFinish,
                  bool isTop) override;
  void HideBanner() override;
};

}  // namespace GameClient
