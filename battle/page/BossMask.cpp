/*
 * Shows the boss's lane as a picture painted afresh on each Show, with the first marker moved to
 * that lane. Attach has to come first: it binds the children that Show uses without checking, and
 * returns null if the binding fails.
 */
#include "battle/page/BossMask.h"

#include <cstring>

#include "battle/page/DayBarModel.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"

namespace Game {

BossMask* BossMask::Attach(Engine::GameObject* root) {
  if (!root) return nullptr;
  auto* mask = root->AddComponent<BossMask>();
  root->SetActive(false);
  return mask->Bind() ? mask : nullptr;
}

bool BossMask::Bind() {
  UI::Binder bind(gameObject(), kTemplate);
  bind.Bind(img_, "Lane");
  bind.Bind(goBoss1_, "Boss1");
  bind.Bind(goBoss2_, "Boss2");
  if (auto* label = bind.Get<UI::Text>("Boss1/TxtBoss")) label->text = Framework::LocalizedUtil::T("UI_BATTLE_BOSS");
  return bind.Ok();
}

void BossMask::Show(int lane) {
  const BossLane l = BossLaneOf(lane);
  lane_ = lane;
  gameObject()->SetActive(true);
  goBoss2_->SetActive(false);
  goBoss1_->SetActive(true);
  goBoss1_->GetComponent<UI::RectTransform>()->anchoredPosition.x = l.markerX;
  Engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, BossLane::kWidth, BossLane::kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  // Without a surface the marker still shows, and the image keeps its earlier texture.
  if (!surface) return;
  const std::vector<std::uint32_t> row = BossLaneRow(l);
  for (int y = 0; y < BossLane::kHeight; ++y) {
    // The picture varies only across, so one row is repeated down it. Copying goes row by row
    // because the pitch may be wider than the pixels.
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch, row.data(),
                row.size() * sizeof(std::uint32_t));
  }
  img_->texture = std::make_shared<Engine::Texture>(std::move(surface));
}

void BossMask::Hide() {
  // Lane 0 stands for no lane shown.
  lane_ = 0;
  gameObject()->SetActive(false);
}

void BossMask::AddHeight(float h) {
  auto* rect = gameObject()->GetComponent<UI::RectTransform>();
  // The change adds up over calls: 20 twice makes the mask 40 taller.
  rect->sizeDelta.y += h;
}

}  // namespace Game
