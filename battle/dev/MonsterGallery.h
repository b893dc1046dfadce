#pragma once
// The monster dev scene: every monster of the waves in a grid, at inspection size and at the
// size the battle shows them (128 units on the board's cells), with the four bosses below.
// MONSTER_CLIP picks the clip ("animation", "attack", "hit", "death"); MONSTER_TIME freezes
// every picture that many seconds into it, so that screenshots of a pose are repeatable;
// MONSTER_FOCUS=<Src>[,<Src>...] shows up to four monsters large, MONSTER_FOCUS=Battle the
// battle's effect sprites.

namespace Game::MonsterGallery {

void Build();

}  // namespace Game::MonsterGallery
