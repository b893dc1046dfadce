/*
 * Dresses the chapter's scene pictures from its atlas and later swaps the castle for its ruin;
 * Show hides the ruin, which ShowExplosion then reveals in the castle's place.
 */
#include "battle/board/view/MapController.h"

#include "battle/board/model/BoardResourcePaths.h"
#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Game {

bool MapController::Show(int mapID) {
  auto atlas = Engine::Sprites::GetAtlas(BoardResourcePaths::ChapterAtlas(mapID));
  // bg_3 is the probe for the whole atlas: without it nothing is touched, while another missing
  // sprite just leaves its own picture as it was.
  if (!atlas || !atlas->HasSprite("bg_3")) return false;
  auto set = [&atlas](UI::Image* image, const char* name, bool nativeSize) {
    if (!image || !atlas->HasSprite(name)) return;
    image->sprite = atlas->GetSprite(name);
    if (nativeSize) image->SetNativeSize();
  };
  set(imgBg, "bg_3", false);
  set(imgCastle, "castle", true);
  set(imgTop, "bg_1", true);
  set(imgBadCastle, "castle_2", true);
  if (imgBadCastle) imgBadCastle->gameObject()->SetActive(false);
  return true;
}

void MapController::ShowExplosion() {
  if (imgCastle) imgCastle->gameObject()->SetActive(false);
  if (imgBadCastle) imgBadCastle->gameObject()->SetActive(true);
}

}  // namespace Game
