/*
 * Builds one scene object per cell, places it around the root's centre and keeps the cells in a
 * flat row-by-row array for lookup by (x, y). Init must run first: it stores the counts and the
 * grid, loads the chapter's sprites and only then creates the cells, which start with one of those
 * sprites. Later calls repaint the top rows or fetch further sprites from the same atlas.
 */
#include "battle/board/view/MapManager.h"

#include <algorithm>

#include "battle/board/model/BoardGrid.h"
#include "battle/board/model/BoardResourcePaths.h"
#include "battle/board/view/MapBlock.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game {

void MapManager::Init(Engine::GameObject* mapRootTr, int xCount, int yCount, int chapter, const BoardGrid* grid) {
  XMaxCount = xCount;
  YMaxCount = yCount;
  grid_ = grid;
  // A negative product becomes an empty array; otherwise each entry is null until its cell is
  // built, and GetMapBlack passes that null on.
  mapData.assign(static_cast<std::size_t>(std::max(0, XMaxCount * YMaxCount)), nullptr);
  InitSprite(chapter);
  // The last column has no gap after it, hence the subtraction: 3 columns of 100 with a gap of 10
  // make 3 * 110 - 10 = 320.
  const float w = (width + spaceX) * static_cast<float>(XMaxCount) - spaceX;
  const float h = (height + spaceY) * static_cast<float>(YMaxCount) - spaceY;
  for (int y = 1; y <= YMaxCount; ++y) {
    for (int x = 1; x <= XMaxCount; ++x) {
      auto* obj = Engine::GameObject::Create("MapBlock" + std::to_string(x) + "x" + std::to_string(y), mapRootTr);
      auto* rect = obj->AddComponent<UI::RectTransform>();
      rect->sizeDelta = {width, height};
      auto* body = Engine::GameObject::Create("Body", obj);
      auto* bodyRect = body->AddComponent<UI::RectTransform>();
      bodyRect->sizeDelta = {width, height};
      auto* image = body->AddComponent<UI::Image>();
      image->raycastTarget = false;
      image->sprite = spW;
      auto* cell = obj->AddComponent<MapBlock>();
      cell->mapMgr = this;
      cell->ImgBg = image;
      // Row 1 at the top; the grid is centred on the root (board y up, layer y down).
      const float lx = width / 2 + (width + spaceX) * static_cast<float>(x - 1) - w / 2;
      // With 3 rows of 100 and a gap of 10, h is 320: row 1 gets 160 - 50 = 110 and row 3 gets 160
      // - 220 - 50 = -110. The sign is turned when the position is stored, so row 1 lies at -110
      // in the layer.
      const float ly = h / 2 + (height + spaceY) * static_cast<float>(1 - y) - height / 2;
      rect->anchoredPosition = {lx, -ly};
      obj->transform().SetLocalPosition({lx, -ly});
      cell->SetPos(x, y);
      cell->UpdateBg();
      mapData[static_cast<std::size_t>(CellIndex(x, y))] = cell;
    }
  }
  if (auto* rootRect = mapRootTr->GetComponent<UI::RectTransform>()) rootRect->sizeDelta = {w + border, h + border};
}

void MapManager::InitSprite(int chapter) {
  atlasPath_ = BoardResourcePaths::ChapterAtlas(chapter);
  auto atlas = Engine::Sprites::GetAtlas(atlasPath_);
  // Without pictures the sprite fields keep their former values, null at first, and Init still
  // builds the cells.
  if (!atlas || atlas->SpriteNames().empty()) {
    Engine::Log::Error("chapter ", chapter, ": no cell pictures in ", atlasPath_);
    return;
  }
  spB = atlas->GetSprite("2_2");
  spW = atlas->GetSprite("1_2");
  spLU = atlas->GetSprite("1_1");
  spLD = atlas->GetSprite("1_3");
  spRD = atlas->GetSprite("2_3");
  spRU = atlas->GetSprite("2_1");
}

std::shared_ptr<const Engine::Sprite> MapManager::ChapterSprite(const std::string& name) const {
  auto atlas = Engine::Sprites::GetAtlas(atlasPath_);
  if (!atlas || !atlas->HasSprite(name)) return nullptr;
  return atlas->GetSprite(name);
}

void MapManager::UpdateTopRows(int minY) {
  // For minY 5 this repaints rows 5 and 6; a row outside the grid yields null cells and is
  // skipped.
  for (int y = minY; y <= minY + 1; ++y)
    for (int x = 1; x <= XMaxCount; ++x)
      if (MapBlock* cell = GetMapBlack(x, y)) cell->UpdateBg();
}

}  // namespace Game
