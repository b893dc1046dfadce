#pragma once
// The face of a daily hero-card offer, as the shop's daily cells and the purchase dialog's copy
// of the card both show it: the rarity back, the hero's portrait, name and piece count, the bar
// of pieces towards the next summon or level and the upgrade arrow that hops beside it once the
// pieces are there. Parts are placed from the card's top-left (ShopUi's convention).
//
//   DailyOfferCard::Build(card, DailyOfferCard::kCellArrow);
//   DailyOfferCard::Draw(card, offer);     // false: nothing on offer (the face says so)

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace GameClient::DailyOfferCard {

inline constexpr float kWidth = 320;
inline constexpr float kFaceHeight = 372;  // the back and the bar; a cell's buttons sit below
// Where the upgrade arrow rests: beside the bar in the shop's cells, over the portrait's corner
// in the purchase dialog's copy.
inline constexpr Engine::Vec2 kCellArrow = {280, 316};
inline constexpr Engine::Vec2 kCopyArrow = {236, 214};

// The face's parts under `card`: "ImgBG", "ImgHero", "TxtTitle", "TxtNum", "ImgProgress"
// (with "Fill" and "TxtValue") and "ObjImgUpgrade" (hidden), the arrow resting at `arrowRest`.
void Build(Engine::GameObject* card, Engine::Vec2 arrowRest);

// Draws offer `offer` (0 to 4) of the day: the hero's back, portrait, name, the offered count
// ("x10"), the pieces towards the next level ("12/20", "MAX" at the top level); the arrow shows
// and hops while the pieces reach the next summon or level. False, with the portrait and the bar
// hidden and the name saying there is no offer, when the offer holds no hero.
bool Draw(Engine::GameObject* card, int offer);

}  // namespace GameClient::DailyOfferCard
