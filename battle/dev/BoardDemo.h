#pragma once
// The board dev scene: a chapter-1 grid with the four default heroes and unlimited steps.
// In a window the player plays; with the offscreen video driver (or BOARD_AUTOPLAY=1) a
// scripted player drags the hinted block through the UI input routing every second.

namespace Game::BoardDemo {

void Build();

}  // namespace Game::BoardDemo
