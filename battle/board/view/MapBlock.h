#pragma once
// One cell of the 10 x 15 grid. A cell outside the play area never holds a block; its body
// (the background picture) shows exactly when it is inside.

#include <vector>

#include "battle/board/view/BaseBlock.h"

namespace UI {
class Image;
}

namespace Game {

class HeroBlock;

class MapBlock : public BaseBlock {
 public:
  bool isNull = true;
  BaseMoveBlock* block = nullptr;  // the block standing here (owned by the block pool)
  UI::Image* ImgBg = nullptr;

  void SetBlock(BaseMoveBlock* b);  // ignored outside the play area
  void RemoveBlock() { block = nullptr; }
  BaseMoveBlock* GetBlock() const { return block; }
  bool GetIsNull() const { return isNull; }
  // Recomputes isNull and the background from the play area's current top row.
  void UpdateBg();
  bool CanInsert() const;
  // Hero blocks (coins included) on the eight neighbours: UP, DOWN, LEFT, RIGHT, LD, LU, RD,
  // RU, then this cell's own block when asked.
  std::vector<HeroBlock*> GetAroundHero(bool isIncludeSelf) const;
};

}  // namespace Game
