#pragma once
// The board without display objects: filling, swaps and throw-offs, removal, the upward fall
// and refill from below row 13, box offers, chain merges with their combo steps, added rows,
// the idle hint timer and the save form. Views follow it through the events below; its timings
// run on the battle clock given to Update (scaled seconds):
//   removal: 0.2 s, then the signed blocks go, then 0.4 s until the fall pass is due
//   fall: 0.3 s when any block walks; swap tweens 0.15 s (dragged) / 0.2 s (other)
//   level-up: the input lock lasts 0.6 s; hint nudge: 4 x 0.2 s
//
// Index: set-up and save | player moves | cycle (removal, pass, boxes, re-examination) |
// merge actions | hints | queries | events

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "battle/board/model/BlockInfo.h"
#include "battle/board/model/BoardGrid.h"
#include "battle/board/model/BoardHost.h"
#include "battle/board/model/BoardRandom.h"
#include "battle/board/model/MergeRules.h"
#include "battle/events/GameEvent.h"

namespace Game {

// A block as the views need it.
struct BlockSpawn {
  int uid = 0;
  int id = 0;
  int level = 0;
  CellPos cell;
  enum class Kind { Placed, FromBelow, Coin } kind = Kind::Placed;
  int belowIndex = 0;  // FromBelow: starts 120 * belowIndex units below the bottom cell
};

struct FallPath {
  int uid = 0;
  std::vector<CellPos> path;  // cells in walking order; the last is the block's cell
};

enum class MoveResult { None, Swapped, Refused, SnappedBack, ThrownOff };

struct TipsData {
  DirState dir = DirState::None;
  CellPos cur;
  int score = 0;
};

class BoardModel final : private MergeActions {
 public:
  static constexpr float kCarryMoveTime = 1.0f;  // the carried heroes walk to their groups
  static constexpr float kRemoveDelay = 0.2f;
  static constexpr float kPassDelay = 0.4f;
  static constexpr float kFallTime = 0.3f;
  static constexpr float kSwapTimeDragged = 0.15f;
  static constexpr float kSwapTimeOther = 0.2f;
  static constexpr float kLevelUpTime = 0.6f;
  static constexpr float kNudgeTime = 0.8f;
  static constexpr float kHintInterval = 3.0f;

  // maxLevelOf: a hero id's maximum level by rarity (5, 6 or 7); coins are always 5.
  BoardModel(BoardRandom& random, BoardHost& host, std::function<int(int heroId)> maxLevelOf = {});
  BoardModel(const BoardModel&) = delete;
  BoardModel& operator=(const BoardModel&) = delete;

  // --- set-up and save ---
  // Fills the board for the four battle heroes: at random, or from a saved "BlockInfo".
  void Init(const std::vector<int>& heroIds, const BlockInfo* saved = nullptr);
  // Puts a block on a cell without any rule (fixtures, carry-over); uid of the new block.
  int PlaceBlock(CellPos cell, int id, int level);
  void RemoveBlockAt(CellPos cell);  // empties the cell (no animation event)
  // Takes a block off the board (OnBlockRemoved: its removal animation); the next pass, due at
  // once and run when the host allows it, refills the hole.
  void RemoveBlock(CellPos cell);
  // After a boss day, in two steps. ShowCarry empties the area: the blocks on `carry` leave
  // the grid but stay, shown (OnCarryShown) grouped by level from the top-left cell (one row
  // further at each new level, wrapping at the right edge; the cells may lie below the area);
  // every other block leaves (OnBlockRemoved). PlaceCarry puts the first `count` of them, in
  // that order, into the top rows from the left (OnSnapBack); the rest leave. The refill is
  // RemoveSignBlock. CarryOver does both at once.
  void ShowCarry(const std::vector<CellPos>& carry);
  void PlaceCarry(int count);
  void CarryOver(const std::vector<CellPos>& keep);
  const std::vector<BoardBlock>& CarryShown() const { return carried_; }
  BlockInfo ToBlockInfo() const;
  bool AddLine(bool isExecute);  // one row on top; false at the top limit (row 5)
  // Raises a block by `levels` up to its maximum (skills), as a merge would.
  void AddBlockLevel(CellPos cell, int levels) { AddLevel(cell, levels); }
  // Examines every block in auto mode and requests a removal (battle start).
  void StartSign();

  // --- player moves ---
  bool CanAcceptInput() const;  // not animating, steps left, no level-up, no pending removal
  MoveResult DragMove(CellPos cell, DirState dir);  // a drag of the block on `cell` ended
  bool LongPress(CellPos cell);                     // removes the block for one step
  void Tap(CellPos cell);                           // highlights the equal blocks
  void SetDragging(CellPos cell, bool dragging);
  bool Exchange(CellPos from, CellPos to);  // false when either block is moving
  void AddSign(CellPos cell) override;
  void RemoveSignBlock();

  // --- cycle ---
  // One frame of the battle clock (scaled seconds).
  void Update(float dt);
  // Runs `fn` after `seconds` of the battle clock (waits owned by the board; dropped with it).
  void Wait(float seconds, std::function<void()> fn);
  // True when nothing is pending: no removal, pass, fall, box offer or level-up running.
  bool IsIdle() const;

  // --- hints ---
  void ResetTipTime();
  void PlayTipsLoop();
  bool CheckCanExchange(TipsData& out, CellPos only = {}, DirState onlyDir = DirState::None);
  bool GetIsCanExchange(CellPos cell, DirState dir, int& score);
  struct TipPos {
    int x = 0, y = 0, dir = 0;
    bool operator==(const TipPos&) const = default;
  };
  TipPos GetBestLine();
  TipPos CurrentTip() const { return tipPos_; }

  // --- queries (rows from the bottom up, columns left to right) ---
  const BoardGrid& Grid() const { return grid_; }
  BoardGrid& MutableGrid() { return grid_; }
  const BoardBlock& At(CellPos cell) const { return grid_.At(cell); }
  std::vector<CellPos> GetAllBlocks() const;
  std::vector<CellPos> GetAllHeroBlocks() const;
  std::vector<CellPos> GetHeroAndCoinBlocks(int id, int level) const;
  std::vector<CellPos> GetHeroBlocks(int heroId, int level) const;  // level 0: any level
  const std::vector<CellPos>& SignMapBlocks() const { return signMapBlocks_; }
  const std::vector<int>& BlockTypes() const { return blockTypes_; }
  int MaxLevelOf(int id) const;
  int MINXIndex() const { return BoardGrid::kMinX; }
  int MAXXIndex() const { return BoardGrid::kMaxX; }
  int MINYIndex() const { return grid_.MinY(); }
  int MAXYIndex() const { return BoardGrid::kMaxY; }
  bool IsRunning() const { return isRunning_; }
  bool IsRemoveing() const { return isRemoveing_; }
  bool IsExchanging() const { return exchangingTime_ > 0; }
  bool IsPassDue() const { return isExecute_; }
  int ConsecutiveTimes() const { return consecutiveTimes_; }
  int MoveStep() const { return moveStep_; }
  size_t PendingBoxes() const { return boxs_.size(); }
  float PlayTime() const { return playTime_; }

  // Draws: a type of blockTypes, or one of the other types.
  int GetRandomType();
  int GetExcludeRandomType(int id);

  // Switches set by skills.
  bool isOpenFiveHeroLvUp = false;
  bool isOpenFiveGetCoin = false;
  bool isAutoHint = true;

  // --- events ---
  GameEvent<const BlockSpawn&> OnBlockSpawned;
  GameEvent<int> OnBlockRemoved;                      // uid; the block shrinks and is pooled
  GameEvent<int, int, bool> OnBlockLevelUp;           // uid, new level, reached its maximum
  GameEvent<int, CellPos, int, CellPos> OnSwapped;    // dragged uid, its new cell, other uid, its cell
  GameEvent<int, CellPos> OnSnapBack;                 // uid back to its cell at once
  GameEvent<const std::vector<FallPath>&> OnFall;      // paths played in kFallTime
  GameEvent<int> OnRowAdded;                          // new minY
  GameEvent<int, DirState> OnHint;                    // uid nudged towards dir
  GameEvent<const std::vector<int>&, int> OnHighlight;  // uids highlighted, uid tapped
  GameEvent<const BoxTicket&> OnBoxOffer;             // a box is being offered
  GameEvent<int, CellPos> OnCarryShown;               // uid, where it shows over kCarryMoveTime
  GameEvent<> OnMoveComplete;                         // the board settled

 private:
  // MergeActions
  void AddLevel(CellPos cell, int levels) override;
  void RemoveSign(CellPos cell) override;
  void SetCoinBlock(CellPos cell) override;
  void AddBox(CellPos cell) override;
  void ShowStepAddStep(BoardVec2 at) override;
  void PlayMergeSound(int runLength) override;
  bool IsOpenFiveHeroLvUp() const override { return isOpenFiveHeroLvUp; }
  bool IsOpenFiveGetCoin() const override { return isOpenFiveGetCoin; }

  int NewBlock(CellPos cell, int id, int level);  // InitLevel: level limited to 1..maxLevel
  void SignAllBlock(int y);
  void MoveAllBlock();
  void MoveRowBlock(int x, std::vector<std::vector<CellPos>>& paths);
  int AddBlock(int posX, int id, int belowIndex);
  void PlayAllAni(std::vector<std::vector<CellPos>>& paths);
  void CheckBoxSkill();
  void OnBoxAnswered(const BoxTicket& box);
  void OnCompleteMoveAll();
  void AdvanceRemoval(float dt);
  void SnapBack(CellPos cell);
  // Hint helpers
  bool GetSameLine(TipPos& out);
  bool GetNearLine(TipPos& out);
  TipPos GetRandomLine();
  DirState GetBestDirState(CellPos a, CellPos b, CellPos other) const;
  bool CheckValidLine(CellPos pos, DirState dir) const;
  void PlayCustomTips(CellPos cell, DirState dir);

  BoardRandom& random_;
  BoardHost& host_;
  std::function<int(int)> maxLevelOf_;
  BoardGrid grid_;
  int nextUid_ = 1;
  std::vector<int> blockTypes_{kCoinId};
  std::map<int, int> initLv_{{kCoinId, 1}};

  bool isRunning_ = false;
  bool isRemoveing_ = false;
  bool isExecute_ = false;
  float exchangingTime_ = 0;
  std::vector<CellPos> signMapBlocks_;
  int consecutiveTimes_ = 1;
  int moveStep_ = 0;

  // The removal routine: stage 1 waits kRemoveDelay, stage 2 waits kPassDelay.
  int removalStage_ = 0;
  float removalTimer_ = 0;
  float fallTimer_ = 0;
  bool falling_ = false;

  std::deque<BoxTicket> boxs_;
  std::vector<BoardBlock> carried_;  // shown by the carry-over, off the grid until placed
  bool offeringBox_ = false;
  int offerSerial_ = 0;

  // Refill bookkeeping
  std::vector<int> idIndex_ = std::vector<int>(BoardGrid::kMaxX - BoardGrid::kMinX + 1, 0);
  int lastId_ = 0;

  float playTime_ = kHintInterval;
  TipPos tipPos_;

  struct PendingWait {
    float left;
    std::function<void()> fn;
  };
  std::vector<PendingWait> waits_;
};

}  // namespace Game
