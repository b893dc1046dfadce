/*
 * Warns of a boss by tinting one board lane and setting a marker over it. Build must come first:
 * it makes both parts and leaves the object inactive. Show turns a lane number into a position and
 * a pixel row through BossLaneOf and BossLaneRow, and Hide resets the shown lane to 0.
 */
#include "battle/screen/BossMask.h"

#include <cstring>

#include "battle/screen/DayBarModel.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"

namespace Game {

void BossMask::Build() {
  auto* lane = UI::Factory::Stretched("Lane", gameObject());
  img_ = lane->AddComponent<UI::RawImage>();
  img_->color = Engine::Color::Hex(0xE5484D, 70);
  img_->raycastTarget = false;
  goBoss1_ = UI::Factory::Element("Boss1", gameObject(), {300, 90});
  auto* rect = goBoss1_->GetComponent<UI::RectTransform>();
  // Anchored to the top edge with its pivot at its own bottom, the marker stands above the mask
  // and moves with that edge when AddHeight enlarges it.
  rect->SetAnchors({0.5f, 0}, {0.5f, 0});
  rect->pivot = {0.5f, 1};
  UI::Text* text = UI::Factory::AddText(goBoss1_, Framework::LocalizedUtil::T("UI_BATTLE_BOSS"), 60, Engine::Palette::Ruby);
  text->outlineWidth = 4;
  text->raycastTarget = false;
  gameObject()->SetActive(false);
}

void BossMask::Show(int lane) {
  const BossLane l = BossLaneOf(lane);
  lane_ = lane;
  gameObject()->SetActive(true);
  if (goBoss1_) goBoss1_->GetComponent<UI::RectTransform>()->anchoredPosition = {l.markerX, 0};
  if (!img_) return;
  Engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, BossLane::kWidth, BossLane::kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return;
  const std::vector<std::uint32_t> row = BossLaneRow(l);
  // Each line gets the same row, so the tint varies only across the lane. Offsets use the pitch
  // because SDL may pad a line beyond width * 4 bytes.
  for (int y = 0; y < BossLane::kHeight; ++y) {
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch, row.data(),
                row.size() * sizeof(std::uint32_t));
  }
  img_->texture = std::make_shared<Engine::Texture>(std::move(surface));
}

void BossMask::Hide() {
  lane_ = 0;
  gameObject()->SetActive(false);
}

void BossMask::AddHeight(float h) {
  auto* rect = gameObject()->GetComponent<UI::RectTransform>();
  rect->sizeDelta.y += h;
}

}  // namespace Game
