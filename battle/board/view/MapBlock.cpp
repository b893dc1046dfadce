/*
 * Keeps one grid cell's block link and background in step with the play area. UpdateBg decides
 * from the grid's top row whether the cell is open, and SetBlock and CanInsert obey that answer,
 * so it must run again when the top row changes.
 */
#include "battle/board/view/MapBlock.h"

#include "battle/board/model/BoardGrid.h"
#include "battle/board/model/CellBackground.h"
#include "battle/board/view/HeroBlock.h"
#include "battle/board/view/MapManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace Game {

void MapBlock::SetBlock(BaseMoveBlock* b) {
  if (isNull) return;
  block = b;
  if (b) b->SetPos(PosX, PosY);
}

bool MapBlock::CanInsert() const {
  const BoardGrid* grid = mapMgr ? mapMgr->Grid() : nullptr;
  const int minY = grid ? grid->MinY() : BoardGrid::kStartMinY;
  return PosY >= minY && block == nullptr && !isNull;
}

void MapBlock::UpdateBg() {
  const BoardGrid* grid = mapMgr ? mapMgr->Grid() : nullptr;
  // Without a manager or grid, the starting top row is assumed.
  const CellBackground bg = GetCellBackground({PosX, PosY}, grid ? grid->MinY() : BoardGrid::kStartMinY);
  isNull = bg.isNull;
  if (gameObject()->ChildCount() > 0) gameObject()->GetChild(0)->SetActive(!isNull);
  if (isNull || !ImgBg || !mapMgr) return;
  // A missing chapter sprite leaves the old picture, and an unset mirror leaves the scale as it
  // is.
  if (auto sprite = mapMgr->ChapterSprite(bg.sprite)) ImgBg->sprite = sprite;
  if (bg.mirror) ImgBg->transform().SetLocalScale({*bg.mirror ? -1.0f : 1.0f, 1.0f});
}

std::vector<HeroBlock*> MapBlock::GetAroundHero(bool isIncludeSelf) const {
  std::vector<HeroBlock*> out;
  // The cast also drops empty neighbours, so the list holds no nulls.
  for (DirState dir : {DirState::UP, DirState::DOWN, DirState::LEFT, DirState::RIGHT, DirState::LD,
                       DirState::LU, DirState::RD, DirState::RU})
    if (auto* hero = dynamic_cast<HeroBlock*>(GetAdjacent(dir))) out.push_back(hero);
  if (isIncludeSelf)
    if (auto* self = dynamic_cast<HeroBlock*>(block)) out.push_back(self);
  return out;
}

}  // namespace Game
