#pragma once
// What the board asks of the battle around it (the battle controller in a battle, a small stand-in
// in the dev scene and in tests). Every hook has a harmless default.

#include <functional>
#include <string_view>

#include "battle/board/model/DirState.h"

namespace Game {

// A reward box made by a coin merge and waiting for its offer: the block object (uid), its
// cell (where it was made; where it stands now when offered) and its level.
struct BoxTicket {
  int uid = 0;
  CellPos cell;
  int level = 0;
};

class BoardHost {
 public:
  virtual ~BoardHost() = default;
  virtual int CurStep() const { return 1; }         // steps left; input needs at least 1
  virtual void SubStep() {}                         // one accepted move
  virtual void AddStep(int /*steps*/) {}            // combo reward
  virtual void ShowStep(int /*steps*/, BoardVec2 /*at*/) {}  // floating step number
  virtual void OnMakeCombo() {}                     // the task event of a combo
  virtual void OnHeroLevelUp(int /*heroId*/) {}     // counts hero level-ups
  virtual bool IsFighting() const { return false; }
  // A due pass (falls and refill) waits while this is false (the battle's fight phase).
  virtual bool CanRunPass() const { return true; }
  virtual bool IsCanBevel() const { return false; }  // diagonal drags allowed
  virtual void PlaySound(std::string_view /*path*/) {}
  virtual void OnMoveStep(int /*moveStep*/) {}      // after every drag move (tutorial hooks)
  virtual void AddBox(const BoxTicket& /*box*/) {}  // a box was made (queued by the board)
  // Offers the box's skill choice; `done` is called once when the player has picked. The board
  // then signs the box for removal if that very box still stands on its cell.
  virtual void ShowBoxSkill(const BoxTicket& /*box*/, std::function<void()> done) { done(); }
};

}  // namespace Game
