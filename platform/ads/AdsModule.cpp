#include "platform/ads/AdsModule.h"

#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void AdsModule::Init(Framework::JsonLiteDB&, const Framework::JObject&, std::function<void()> cb) {
  if (cb) cb();  // first: ads never hold up start-up
  LastShowInterAdsTime = SUtility::Stamp_NowDateTime();
  IsLastShowRewardAds = false;
  if (Client* client = Client::Ins(); client && client->Native) client->Native->CallHost("initAds");
}

bool AdsModule::IsVideoReady(const std::string&) { return false; }

void AdsModule::ShowVideo(const std::string&, AdCallback, AdCallback onFinish) {
  Framework::JObject answer;
  answer.Set("Status", false);
  if (onFinish) onFinish(answer);
}

bool AdsModule::CanShowInterInGame(const std::function<void()>& cb) {
  if (cb) cb();
  return false;
}

void AdsModule::ShowInter(const std::string&, AdCallback, AdCallback onFinish) {
  if (onFinish) onFinish(std::nullopt);
}

void AdsModule::ShowBanner(const std::string&, AdCallback, AdCallback, bool) {}

void AdsModule::HideBanner() {
  if (Client* client = Client::Ins(); client && client->Native) {
    client->Native->CallHost("hideBannerAds");
  }
}

}  // namespace GameClient
