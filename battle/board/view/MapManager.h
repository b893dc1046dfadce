#pragma once
// The cell grid: builds the 10 x 15 cells under the map layer, finds a cell by (x, y) and
// dresses the cells with the chapter's pictures ("Atlas/Map<chapter>").

#include <memory>
#include <string>
#include <vector>

#include "battle/board/model/BoardGrid.h"
#include "engine/render/Sprite.h"

namespace Engine {
class GameObject;
}

namespace Game {

class MapBlock;
class BoardGrid;

class MapManager {
 public:
  int XMaxCount = 3;
  int YMaxCount = 8;
  // Row by row from row 1, XMaxCount cells a row (CellIndex); the cells belong to the scene tree.
  std::vector<MapBlock*> mapData;
  float spaceX = 0, spaceY = 0;
  float width = BoardGrid::kCellSize, height = BoardGrid::kCellSize;
  float border = 0;
  std::shared_ptr<const Engine::Sprite> spB, spW, spLU, spLD, spRU, spRD;

  // The play-area bounds are read from `grid` (not owned; it outlives the cells).
  void Init(Engine::GameObject* mapRootTr, int xCount, int yCount, int chapter, const BoardGrid* grid);
  // The cell at (x, y), null outside the grid.
  MapBlock* GetMapBlack(int x, int y) const {
    if (x < 1 || x > XMaxCount || y < 1 || y > YMaxCount) return nullptr;
    const auto index = static_cast<std::size_t>(CellIndex(x, y));
    return index < mapData.size() ? mapData[index] : nullptr;
  }
  void InitSprite(int chapter);
  float Width() const { return width; }
  float Height() const { return height; }
  const BoardGrid* Grid() const { return grid_; }
  // After a row was added: the new top row and the row below it.
  void UpdateTopRows(int minY);
  // The sprite of a chapter atlas by name ("2_2", "bg_4", ...), null when missing.
  std::shared_ptr<const Engine::Sprite> ChapterSprite(const std::string& name) const;

 private:
  int CellIndex(int x, int y) const { return (y - 1) * XMaxCount + (x - 1); }

  const BoardGrid* grid_ = nullptr;
  std::string atlasPath_;
};

}  // namespace Game
