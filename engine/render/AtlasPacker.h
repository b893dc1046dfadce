#pragma once
// Packs rectangles into pages by shelves (tallest first). Deterministic: the same input gives
// the same placement, so drawings and reference images stay stable.

#include <vector>

namespace Engine {

struct PackedRect {
  int page = 0;
  int x = 0, y = 0;
};

struct PackResult {
  std::vector<PackedRect> placements;  // one per input, same order
  std::vector<std::pair<int, int>> pageSizes;  // used width and height of each page
};

// sizes: (width, height) of each rect in pixels; padding: empty pixels around each rect;
// maxPage: the largest page side. A rect larger than a page gets a page of its own.
PackResult PackRects(const std::vector<std::pair<int, int>>& sizes, int padding, int maxPage);

}  // namespace Engine
