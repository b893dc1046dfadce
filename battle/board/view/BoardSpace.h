#pragma once
// The board plane (y up, 148 units per cell, origin at the grid centre) and the display frame
// of the map and block layers (reference units, y down, same origin).

#include "battle/board/model/DirState.h"
#include "engine/core/Math.h"

namespace Game {

inline Engine::Vec2 ToLayer(BoardVec2 p) { return {p.x, -p.y}; }
inline BoardVec2 FromLayer(Engine::Vec2 p) { return {p.x, -p.y}; }

}  // namespace Game
