#pragma once
// ExtrudeEdges fills the padding around a sprite's picture with its own edge texels.

#include <SDL.h>

namespace Engine {

// Repeats the outermost texels of `rect` outwards by `gutter` texels on every side of `page`
// (ARGB8888; corners take the corner texel), clipped to the page; the rect itself is not
// touched. Linear filtering at the rect's edges then blends a sprite with itself, never with
// clear texels or a neighbour.
void ExtrudeEdges(SDL_Surface& page, const SDL_Rect& rect, int gutter);

}  // namespace Engine
