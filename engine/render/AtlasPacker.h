#pragma once
// Packs rectangles into pages by shelves (tallest first). Deterministic: the same input gives
// the same placement, so drawings and reference images stay stable. ExtrudeEdges fills the
// padding around a packed picture with its own edge texels.

#include <SDL.h>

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

// Repeats the outermost texels of `rect` outwards by `gutter` texels on every side of `page`
// (ARGB8888; corners take the corner texel), clipped to the page; the rect itself is not
// touched. Linear filtering at the rect's edges then blends a sprite with itself, never with
// clear texels or a neighbour. Use gutter <= the packing padding: neighbours are 2 x padding
// apart, so gutters never reach another sprite.
void ExtrudeEdges(SDL_Surface& page, const SDL_Rect& rect, int gutter);

}  // namespace Engine
