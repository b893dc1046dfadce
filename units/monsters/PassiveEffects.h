#pragma once
// The looks and sounds of a monster's timed passives: a fire bolt to the hero it removes, a
// water bolt (and its bubble) to the hero it traps, the gas over the whole board while it
// slows them.

#include "battle/board/model/DirState.h"
#include "client/rows/GameTypes.h"

namespace Game {

class EffectManager;
class GameSoundManager;
class MonsterBlock;

// `sounds` may be none (no sound).
void PlayPassiveEffect(EffectManager& effects, GameSoundManager* sounds, const MonsterBlock& monster,
                       GameClient::MonsterPassiveSkillType type, CellPos target);

}  // namespace Game
