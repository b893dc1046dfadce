/*
 * Builds the house-ad dialog on its own canvas and ties its life to the ads module. Show takes the
 * held ad, lays out the elements and starts the picture load; the view component on the canvas
 * counts down to the close button and handles claiming. Destroying the canvas, by the close button
 * or after a granted reward, makes the ads module fetch the next ad.
 */
#include "platform/ads/tavro/TavroAdDialog.h"

#include "client/core/Client.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/tips/CommonTip.h"
#include "platform/ads/AdsModule.h"
#include "platform/ads/tavro/TavroAds.h"
#include "platform/native/desktop/StandInScreens.h"

namespace GameClient {

namespace {

constexpr int kSortingOrder = 800;

// Shows the close button after the delay (game time) and tells the ads module when it closes.
class TavroAdDialogView final : public Engine::Component {
 public:
  // Shared ownership keeps this ad alive after the module has replaced its own.
  std::shared_ptr<TavroAdInfo> info;
  std::function<void(bool)> onReward;
  Engine::GameObject* back = nullptr;
  float untilBack = TavroAdDialog::kBackDelaySeconds;

  void Update() override {
    // Once the countdown has reached zero this returns at once, so the button is switched on a
    // single time.
    if (untilBack <= 0) return;
    untilBack -= Engine::Time::DeltaTime();
    if (untilBack <= 0) back->SetActive(true);
  }
  void OnDestroy() override {
    if (AdsModule* ads = Client::Need<AdsModule>()) ads->CloseTavroAd();
  }
  void Close() { Engine::GameObject::Destroy(gameObject()); }
  void Claim() {
    if (info->IsRewarded) {
      UI::CommonTip::Show(TavroAdDialog::kAlreadyClaimed);
      return;
    }
    // The answer may arrive after the dialog was closed, so the handle is tested before use, and
    // the callback is copied because the view may be gone. A refused claim leaves the dialog open:
    // a failure followed by a success calls back with false, then true.
    Engine::Handle<Engine::GameObject> self(gameObject());
    auto callback = onReward;
    info->GetReward([self, callback](bool rewarded) {
      if (rewarded && self) Engine::GameObject::Destroy(self.Get());
      if (callback) callback(rewarded);
    });
  }
};

Engine::GameObject* Placed(Engine::GameObject* parent, const std::string& name, Engine::Vec2 size,
                           Engine::Vec2 position) {
  Engine::GameObject* element = UI::Factory::Element(name, parent, size);
  element->GetComponent<UI::RectTransform>()->anchoredPosition = position;
  return element;
}

}  // namespace

void TavroAdDialog::Show(std::function<void(bool)> onReward) {
  AdsModule* ads = Client::Need<AdsModule>();
  std::shared_ptr<TavroAdInfo> info = ads ? ads->GetTavroAdInfo() : nullptr;
  if (!info) return;

  Engine::GameObject* canvas = UI::Factory::RootCanvas(kObjectName, kSortingOrder, "Top");
  UI::Image* block = UI::Factory::AddImage(UI::Factory::Stretched("AlphaBGBlock", canvas), "");
  block->color = Engine::Color::Hex(0x000000, 0xC0);
  auto* view = canvas->AddComponent<TavroAdDialogView>();
  view->info = info;
  view->onReward = std::move(onReward);

  auto* picture = Placed(canvas, "Img", {960, 540}, {0, -420})->AddComponent<UI::RawImage>();
  auto* qr = Placed(canvas, "QRCode", {360, 360}, {0, 160})->AddComponent<UI::RawImage>();
  UI::Text* address = UI::Factory::AddText(Placed(canvas, "TxtAddress", {960, 60}, {0, 380}),
                                           info->ADUrl, 32, Engine::Palette::TextLight);
  address->wrap = true;
  for (const auto& [name, key, type] :
       {std::tuple{"GoInstall", "UI_TAVRO_AD_INSTALL", TavroAdType::Install},
        std::tuple{"GoView", "UI_TAVRO_AD_VIEW", TavroAdType::View}}) {
    Engine::GameObject* panel = Placed(canvas, name, {960, 80}, {0, 470});
    UI::Factory::AddText(panel, Framework::LocalizedUtil::T(key), 40, Engine::Palette::Gold);
    // Both panels share one place since at most one is active; an ad type other than 1 or 2 hides
    // both.
    panel->SetActive(info->ADType == type);
  }
  UI::Button* reward = UI::Factory::MakeButton(canvas, "BtnReward",
                                               Framework::LocalizedUtil::T("UI_TAVRO_AD_REWARD"));
  reward->gameObject()->GetComponent<UI::RectTransform>()->anchoredPosition = {0, 620};
  UI::Button* back = StandIn::CornerCloseButton(canvas, "BtnBack");
  back->gameObject()->SetActive(false);
  view->back = back->gameObject();
  reward->onClick.AddListener([view] { view->Claim(); });
  back->onClick.AddListener([view] { view->Close(); });

  Engine::Handle<Engine::GameObject> self(canvas);
  // The callback can run before this call returns, when the picture is cached, and it also runs
  // after a failed load. The handle guards the raw `picture` and `qr` pointers, which belong to
  // the canvas. Capturing `info` keeps the ad alive during the download.
  info->LoadADTextureAysnc([self, info, picture, qr] {
    if (!self) return;
    picture->texture = info->ADTexture;
    qr->texture = info->QRCodeTexture;
  });
}

}  // namespace GameClient
