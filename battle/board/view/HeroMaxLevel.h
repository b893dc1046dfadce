#pragma once
// A hero block's maximum level by the rarity of its hero row: Common 5, UnCommon 6, Rare 7.
// Coins and boxes (and heroes without a row) stop at 5. The battle passes
//   [game](int id) { return Game::HeroMaxLevel(game->GetHeroData(id)); }
// to the board as its maximum-level lookup.

#include "client/rows/HeroData.h"

namespace Game {

inline int HeroMaxLevel(const GameClient::HeroData* row) {
  if (!row) return 5;
  switch (row->rarity) {
    case GameClient::HeroRarity::UnCommon: return 6;
    case GameClient::HeroRarity::Rare: return 7;
    default: return 5;
  }
}

}  // namespace Game
