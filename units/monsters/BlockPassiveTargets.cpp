/*
 * Carries out monster passives on heroes by board cell, through the block manager.
 */
#include "units/monsters/BlockPassiveTargets.h"

#include "battle/board/view/BlockManager.h"

namespace Game {

void BlockPassiveTargets::RemoveHero(CellPos cell) { blocks_.Model().RemoveBlock(cell); }

// The block is looked up at the moment of the call; a cell without one is skipped.
void BlockPassiveTargets::TrapHero(CellPos cell) {
  if (HeroBlock* block = blocks_.BlockAt(cell)) block->Trapped();
}

void BlockPassiveTargets::ChangeHeroSpeed(CellPos cell, float value, float seconds) {
  if (HeroBlock* block = blocks_.BlockAt(cell)) block->TempAttackSpeedChange(value, seconds);
}

}  // namespace Game
