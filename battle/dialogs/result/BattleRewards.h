#pragma once
// The rewards of a finished battle, worked out from the chapter and the days survived. The
// extra-reward flag (a video watched on the home page) raises gold and pass points by a fifth;
// experience and hero pieces are never raised.
//
//   RewardList list = BattleRewards::Victory(game, chapter, days, extra);
//   GameClient::GrantRewards(list);
//
// Victory: Exp 10d; Gold 60c + d(2c + 3); PassPoint 15d (not in chapter 1); floor(c / 5)
// uncommon pieces (when the pool has a hero); 20 + (2c mod 10) common pieces.
// Defeat:  Exp 10d; Gold d(2c + 3);        PassPoint 5d  (not in chapter 1); no pieces.

#include "client/rewards/Reward.h"

namespace GameClient {
class GameModule;
}

namespace Game {

struct BattleRewards {
  // floor(value x 1.2) with the product in single precision: the float nearest 1.2 lies just
  // above it, so every multiple of 5 comes out exact (930 -> 1116).
  static int Raise(int value);
  // Reads and clears the game module's extra-reward flag (the first result dialog takes it).
  static bool TakeExtraFlag(GameClient::GameModule& game);

  static GameClient::RewardList Victory(GameClient::GameModule& game, int chapter, int days, bool extra);
  static GameClient::RewardList Defeat(int chapter, int days, bool extra);
};

}  // namespace Game
