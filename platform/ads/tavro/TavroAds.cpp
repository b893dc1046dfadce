/*
 * Fetches house ads over HTTP and gives each its picture, QR code and reward claim. GetAd and
 * GetReward both go through RequestAPI, which unpacks the service's envelope into success, data
 * and error text. A picture comes from the cache or the network and either way passes through
 * SetPic, which decodes it, makes the QR code and writes the cache file. Callbacks hold weak
 * references, so an answer that outlives its ad or fetcher doesn't touch it.
 */
#include "platform/ads/tavro/TavroAds.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "client/core/Client.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/Texture.h"
#include "framework/http/HttpManager.h"
#include "framework/qr/QRGenerator.h"
#include "framework/ui/tips/CommonTip.h"
#include "framework/update/Digest.h"
#include "platform/ads/tavro/AdShowTime.h"
#include "platform/native/DesktopHost.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

using Framework::JObject;
using Framework::JToken;

namespace {

// `isKind` picks the type test. The exception leaves the TavroAdInfo constructor, and GetAd turns
// it into its failure text.
JToken Required(const JObject& ad, const char* member, bool (JToken::*isKind)() const noexcept) {
  const JToken value = ad[member];
  if (!(value.*isKind)()) throw std::runtime_error(std::string("house ad without a valid \"") + member + "\"");
  return value;
}

// The picture, or null with `error` saying why. Its size is read from its header first: the
// decoder would allocate whatever a small file declares.
std::shared_ptr<Engine::Texture> DecodePicture(const std::string& bytes, std::string& error) {
  const std::optional<Engine::PictureSize> size = Engine::DeclaredPictureSize(bytes);
  if (!size || size->width == 0 || size->height == 0) {
    error = "not a picture";
    return nullptr;
  }
  // The limit is 16,777,216 pixels: 5000 x 3000 (15,000,000) passes, 5000 x 4000 (20,000,000) is
  // refused.
  if (size->Pixels() > TavroAdInfo::kMaxPicturePixels) {
    error = "the picture declares " + std::to_string(size->width) + "x" + std::to_string(size->height) +
            " pixels, more than " + std::to_string(TavroAdInfo::kMaxPicturePixels);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // SDL reads `bytes` in place, so they must live until decoding ends. The 1 makes IMG_Load_RW
  // close `rw`, also when it fails.
  Engine::SurfacePtr surface(rw ? IMG_Load_RW(rw, 1) : nullptr);
  if (!surface) {
    error = "not a picture";
    return nullptr;
  }
  return std::make_shared<Engine::Texture>(std::move(surface));
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Keeps the newest `keep` pictures of the cache folder.
void PruneCache(const std::filesystem::path& folder, std::size_t keep) {
  std::error_code error;
  std::vector<std::filesystem::directory_entry> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) files.push_back(entry);
  }
  if (files.size() <= keep) return;
  // Newest first, so with 10 files and `keep` 8 the entries at index 8 and 9 go. A file whose time
  // can't be read gets the lowest time and sorts last.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    std::error_code e;
    return a.last_write_time(e) > b.last_write_time(e);
  });
  for (std::size_t i = keep; i < files.size(); ++i) std::filesystem::remove(files[i].path(), error);
}

}  // namespace

// ---- one ad ----------------------------------------------------------------------------------

TavroAdInfo::TavroAdInfo(const JObject& ad) {
  ID = Required(ad, "id", &JToken::IsInt).AsInt();
  // An unknown kind is kept rather than refused; the dialog then shows no invitation panel for it.
  ADType = static_cast<TavroAdType>(Required(ad, "type", &JToken::IsNumber).AsInt());
  ADUrl = Required(ad, "url", &JToken::IsString).AsString();
  ImageUrl = Required(ad, "img", &JToken::IsString).AsString();
  IsRewarded = ad["rewarded"].OptBool(false);
  texturePath = (Engine::Paths::DataDir() / "ADImages" / std::to_string(ID)).string();
}

JObject TavroAdInfo::ToJson() const {
  JObject json;
  json.Set("id", ID);
  json.Set("type", static_cast<int>(ADType));
  json.Set("url", ADUrl);
  json.Set("img", ImageUrl);
  json.Set("rewarded", IsRewarded);
  return json;
}

std::filesystem::path TavroAdInfo::CacheFile() const {
  // The address digest is part of the name, so an ad that keeps its ID but changes its picture
  // address misses the old file.
  return texturePath + "_" + Framework::Digest::Md5Hex(ImageUrl).substr(0, 16);
}

void TavroAdInfo::GetReward(std::function<void(bool)> onDone) {
  Framework::HttpForm form = TavroAds::BaseForm();
  form.emplace_back("adv_id", std::to_string(ID));
  // weak_from_this needs a shared owner, which GetAd provides through make_shared; an ad on the
  // stack would never see IsRewarded set.
  std::weak_ptr<TavroAdInfo> self = weak_from_this();
  TavroAds::RequestAPI(form, TavroAds::BaseUrl() + "/api/Adv/get_adv_reward",
                       [self, onDone](bool ok, const JToken& data, const std::string& error) {
                         if (!ok) {
                           UI::CommonTip::Show(error);
                           if (onDone) onDone(false);
                           return;
                         }
                         const bool rewarded = data["reward"].OptBool(false);
                         // The caller gets its answer even when the ad is gone; just the mark on
                         // the ad is skipped.
                         if (auto ad = self.lock(); ad && rewarded) ad->IsRewarded = true;
                         if (onDone) onDone(rewarded);
                       });
}

void TavroAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
  if (ADTexture || ImageUrl.empty()) {
    if (onDone) onDone();
    return;
  }
  // A cached file that doesn't decode is logged and falls through to the download, which writes
  // the same file anew.
  if (auto cached = ReadFile(CacheFile()); cached && SetPic(*cached, "")) {
    if (onDone) onDone();
    return;
  }
  if (!DesktopHost::IsWebAddress(ImageUrl)) {
    SetPic("", "not an http(s) address: " + ImageUrl);
    if (onDone) onDone();
    return;
  }
  std::weak_ptr<TavroAdInfo> self = weak_from_this();
  Framework::HttpManager::Ins().Get(
      ImageUrl,
      [self, onDone](const std::string& error, const Framework::HttpResponse& www) {
        if (auto ad = self.lock()) {
          if (error.empty() && www.body.size() > kMaxPictureBytes) {
            ad->SetPic("", "picture larger than " + std::to_string(kMaxPictureBytes) + " bytes");
          } else {
            ad->SetPic(www.body, error);
          }
        }
        if (onDone) onDone();
      },
      {}, TavroAds::kTimeOutSeconds);
}

bool TavroAdInfo::SetPic(const std::string& bytes, const std::string& error) {
  std::string refused = error;
  // A passed error skips decoding; otherwise DecodePicture fills `refused` itself, so the log line
  // has a reason either way.
  std::shared_ptr<Engine::Texture> picture = refused.empty() ? DecodePicture(bytes, refused) : nullptr;
  if (!picture) {
    Engine::Log::Error("Download Texture Fail! Error:", refused);
    return false;
  }
  ADTexture = std::move(picture);
  // MergeQRCode does nothing without a picture, so ADTexture must be set first.
  MergeQRCode();
  const std::filesystem::path file = CacheFile();
  if (Engine::Paths::RefusesWrite(file)) return true;  // shown, not kept
  std::error_code failure;
  std::filesystem::create_directories(file.parent_path(), failure);
  // A picture read from the cache is written back too, which renews its file time and makes
  // PruneCache treat it as recent. A failed write doesn't change the result, since the picture is
  // already held.
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  PruneCache(file.parent_path(), kMaxCachedPictures);
  return true;
}

void TavroAdInfo::MergeQRCode() {
  if (ADUrl.empty() || !ADTexture) return;
  QRCodeTexture = Framework::QRGenerator::EncodeString(ADUrl, Engine::Color{0, 0, 0, 255},
                                                       Engine::Color{255, 255, 255, 255});
}

// ---- the fetcher -----------------------------------------------------------------------------

std::string TavroAds::BaseUrl() {
  Client* client = Client::Ins();
  return client ? client->Config["TavroAdsUrl"].OptString() : std::string();
}

Framework::HttpForm TavroAds::BaseForm() {
  Client* client = Client::Ins();
  NativeModule* native = Client::Need<NativeModule>();
  return {{"app_id", client ? client->Config.TavroAppID : std::string()},
          {"udid", native ? native->GetDeviceID() : std::string()}};
}

void TavroAds::RequestAPI(const Framework::HttpForm& form, const std::string& url, ApiDone onDone) {
  // Handlers run behind this guard so that a std::exception from them doesn't escape into the HTTP
  // layer's callback.
  auto answer = [onDone](bool ok, const JToken& data, const std::string& error) {
    if (!onDone) return;
    try {
      onDone(ok, data, error);
    } catch (const std::exception& thrown) {
      Engine::Log::Error("[TavroAds] the answer's handler threw: ", thrown.what());
    }
  };
  // The base is tested because `url` already has a path appended and so isn't empty. The answer is
  // given before this call returns.
  if (BaseUrl().empty()) {
    answer(false, JToken(), "no house-ad service address");
    return;
  }
  Framework::HttpManager::Ins().Post(
      url, form,
      [answer](const std::string& error, const Framework::HttpResponse& www) {
        if (!error.empty()) {
          Engine::Log::Error("[TavroAds] ", error);
          answer(false, JToken(), error);
          return;
        }
        const std::optional<JObject> envelope = JObject::OptParse(www.body, std::nullopt);
        if (!envelope) {
          answer(false, JToken(), kEmptyAnswer);
        } else if (!(*envelope)["code"].IsNumber()) {
          answer(false, JToken(), "answer without a numeric code");
        } else if ((*envelope)["code"].AsInt() == 1) {
          answer(true, (*envelope)["data"], "");
        } else {
          // With {"code": 0, "msg": "sold out"} the caller gets false and "sold out" as the error
          // text.
          answer(false, JToken(), (*envelope)["msg"].OptString());
        }
      },
      {}, kTimeOutSeconds);
}

void TavroAds::GetAd(AdDone onDone) {
  std::weak_ptr<bool> alive = alive_;
  RequestAPI(BaseForm(), BaseUrl() + "/api/Adv/get_adv",
             [this, alive, onDone](bool ok, const JToken& data, const std::string& error) {
               // `this` may be used only while `alive_` exists; after the fetcher is destroyed the
               // answer is dropped and `onDone` isn't called.
               if (alive.expired()) return;
               std::shared_ptr<TavroAdInfo> ad;
               std::string failure = error;
               if (ok) {
                 try {
                   ad = std::make_shared<TavroAdInfo>(data.OptObject());
                 } catch (const std::exception& bad) {
                   failure = bad.what();
                 }
               }
               // Stored before `onDone` runs, since that handler may open the dialog, which reads
               // AdInfo.
               if (ad) AdInfo = ad;
               if (onDone) onDone(ad != nullptr, ad, ad ? std::string() : failure);
             });
}

bool TavroAds::IsShow() const {
  Client* client = Client::Ins();
  if (!client || !client->Config.AdHideTime) return true;
  // The window is rebuilt from the configuration at each call, and one of the wrong shape hides
  // nothing.
  std::optional<AdShowTime> window = AdShowTime::From(*client->Config.AdHideTime);
  return !window || window->IsShow();
}

}  // namespace GameClient
