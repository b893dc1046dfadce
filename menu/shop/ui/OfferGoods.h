#pragma once
// What an offer of the Offers page holds, as a row of reward cells on its banner's tray (the
// cells every reward list uses: icon and count, hero pieces with the hero's portrait, random
// pieces with the button to their pool's heroes). Counts above 1000 read in thousands ("x1.9k").
// The row is rebuilt only when what it shows changes, so the page may redraw it every frame.
//
//   Engine::GameObject* row = OfferGoods::Build(banner, 40, 112, 620, 118);
//   OfferGoods::Draw(row, rewards);

#include "client/rewards/Reward.h"

namespace Engine {
class GameObject;
}

namespace GameClient::OfferGoods {

inline constexpr float kCellScale = 0.64f;  // a 102 x 115 reward cell
inline constexpr float kSpacing = 14;

// The row "Goods" at (x, y) from the banner's top-left, `w` x `h`; its cells are centred in it.
Engine::GameObject* Build(Engine::GameObject* banner, float x, float y, float w, float h);
void Draw(Engine::GameObject* row, const RewardList& rewards);

}  // namespace GameClient::OfferGoods
