#pragma once
// House ads of the publisher for television mode: the fetcher (TavroAds), one ad with its
// picture, QR code and one-time reward (TavroAdInfo).
//
//   ads.GetAd([](bool ok, std::shared_ptr<TavroAdInfo> ad, const std::string& error) { ... });
//   ad->LoadADTextureAysnc([] { ... });       // picture through the cache, then the QR code
//   ad->GetReward([](bool rewarded) { ... });
//
// The service: form POSTs to <configuration "TavroAdsUrl"> + "/api/Adv/get_adv" and
// "/api/Adv/get_adv_reward", answered {"code": 1 for success, "data": ..., "msg": text}, each
// with a 20 s time-out and answered exactly once. Only http(s) addresses are used (plain http
// only where the HTTP layer allows it: loopback in tests). Pictures are cached under
// <data folder>/ADImages/<ad id>_<digest of the picture address>; the folder keeps the newest
// kMaxCachedPictures files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/http/HttpTypes.h"
#include "framework/json/JToken.h"

namespace Engine {
class Texture;
}

namespace GameClient {

enum class TavroAdType : int { Install = 1, View = 2 };

class TavroAdInfo : public std::enable_shared_from_this<TavroAdInfo> {
 public:
  static constexpr std::size_t kMaxPictureBytes = 4u << 20;
  // The pixels a picture may declare (64 MB decoded); a larger one is refused before decoding.
  static constexpr std::uint64_t kMaxPicturePixels = 4096u * 4096u;
  static constexpr std::size_t kMaxCachedPictures = 8;

  // Throws std::runtime_error when "id", "type", "url" or "img" is missing or of another kind.
  explicit TavroAdInfo(const Framework::JObject& ad);
  Framework::JObject ToJson() const;

  // Claims the reward once; on success IsRewarded becomes true only when the service answers
  // "reward" true. Failures show their text as a toast; `onDone` gets the answer (or false).
  void GetReward(std::function<void(bool)> onDone);
  // Loads the picture (cache first, then its address) and makes the QR code; `onDone` always
  // runs (at once when a picture is held or there is no address).
  void LoadADTextureAysnc(std::function<void()> onDone);
  // Takes a loaded picture: keeps it, makes the QR code and writes the cache file. Bytes that
  // are no picture, or whose header declares more than kMaxPicturePixels, are logged
  // ("Download Texture Fail! Error:") and change nothing.
  bool SetPic(const std::string& bytes, const std::string& error);
  void MergeQRCode();
  std::filesystem::path CacheFile() const;

  int ID = 0;
  TavroAdType ADType = TavroAdType::Install;
  std::string ADUrl;
  std::string ImageUrl;
  bool IsRewarded = false;
  std::shared_ptr<Engine::Texture> ADTexture;
  std::shared_ptr<Engine::Texture> QRCodeTexture;
  std::string texturePath;  // <data folder>/ADImages/<ID>
};

class TavroAds {
 public:
  static constexpr float kTimeOutSeconds = 20.0f;
  static constexpr const char* kEmptyAnswer = "返回值为空";
  using AdDone =
      std::function<void(bool ok, const std::shared_ptr<TavroAdInfo>& ad, const std::string& error)>;
  using ApiDone = std::function<void(bool ok, const Framework::JToken& data, const std::string& error)>;

  // The service's address (configuration "TavroAdsUrl"); empty: no service.
  static std::string BaseUrl();
  // One form POST; `onDone` runs exactly once (a handler that throws is logged, not called
  // again).
  static void RequestAPI(const Framework::HttpForm& form, const std::string& url, ApiDone onDone);
  // The form fields every request starts with: "app_id", "udid".
  static Framework::HttpForm BaseForm();

  // Fetches one ad: on success it replaces AdInfo; a failure keeps the ad held before.
  void GetAd(AdDone onDone);
  // Whether the house ad may show at this hour ("AdHideTime"; always when it is missing).
  bool IsShow() const;

  std::shared_ptr<TavroAdInfo> AdInfo;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameClient
