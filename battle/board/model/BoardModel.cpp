/*
 * Runs the board through a repeating cycle on the clock given to Update. Swaps, throw-offs and
 * long presses sign cells and start a removal; after two waits it raises isExecute_, and Update
 * then starts a pass that walks blocks up and refills columns from below. When the walk ends,
 * waiting boxes are offered one by one, then the whole board is examined again, which either signs
 * more cells and repeats the cycle or settles it. The flags isRunning_, isRemoveing_, falling_,
 * offeringBox_ and isExecute_ keep these phases apart, so their order of setting matters. Merge
 * rules work back on the board through the MergeActions overrides.
 */
#include "battle/board/model/BoardModel.h"

#include <algorithm>
#include <string>

namespace Game {

// The random source and host are kept as references, so both must outlive the board.
BoardModel::BoardModel(BoardRandom& random, BoardHost& host, std::function<int(int)> maxLevelOf)
    : random_(random), host_(host), maxLevelOf_(std::move(maxLevelOf)) {}

// Coins, a missing callback and any answer below 1 all give 5, so the result is at least 1 and
// NewBlock can clamp against it.
int BoardModel::MaxLevelOf(int id) const {
  if (id == kCoinId || !maxLevelOf_) return 5;
  const int max = maxLevelOf_(id);
  return max >= 1 ? max : 5;
}

// ---------------------------------------------------------------------------------------------
// Set-up and save

void BoardModel::Init(const std::vector<int>& heroIds, const BlockInfo* saved) {
  blockTypes_ = {kCoinId};
  initLv_ = {{kCoinId, 1}};
  for (int id : heroIds) {
    initLv_[id] = 1;
    blockTypes_.push_back(id);
  }
  const std::vector<int>* heroInfo = nullptr;
  if (saved) {
    // AddLine stops at the top row, so more than three calls change nothing.
    const int rows = std::clamp(saved->addLineCount, 0, BoardGrid::kStartMinY - BoardGrid::kTopMinY);
    // Rows must be added before the cells are read: the saved pairs follow CellsBottomUp order
    // over the grown area. No pass is requested because the loop below fills every cell itself.
    for (int i = 0; i < rows; ++i) AddLine(false);
    if (saved->heroInfo) heroInfo = &*saved->heroInfo;
  }
  size_t i = 0;
  for (CellPos cell : grid_.CellsBottomUp()) {
    // A type is drawn even for a cell the save will overwrite, so each cell uses one draw here. A
    // saved id of 0 (an empty cell or a box) keeps this random block.
    int type = GetRandomType();
    int level = type == kCoinId ? 1 : initLv_[type];
    if (heroInfo && i < heroInfo->size() && (*heroInfo)[i] != 0) {
      type = (*heroInfo)[i];
      level = i + 1 < heroInfo->size() ? (*heroInfo)[i + 1] : 0;
    }
    // The save is a flat list of id, level pairs, so the index advances by two for skipped pairs
    // as well. If the last level is cut off, 0 is passed and NewBlock makes it 1.
    i += 2;
    NewBlock(cell, type, level);
    OnBlockSpawned.Trigger(BlockSpawn{grid_.At(cell).uid, grid_.At(cell).id, grid_.At(cell).level,
                                      cell, BlockSpawn::Kind::Placed, 0});
  }
}

// Overwrites the cell and fires no event; callers announce the block themselves. With a maximum of
// 5, level 9 becomes 5 and level 0 becomes 1. Uids count up from 1, which leaves 0 free to mean no
// block.
int BoardModel::NewBlock(CellPos cell, int id, int level) {
  BoardBlock b;
  b.uid = nextUid_++;
  b.id = id;
  b.maxLevel = MaxLevelOf(id);
  b.level = level <= 0 ? 1 : std::min(level, b.maxLevel);
  grid_.Set(cell, b);
  return b.uid;
}

int BoardModel::PlaceBlock(CellPos cell, int id, int level) {
  if (!grid_.InPlayArea(cell)) return 0;
  return NewBlock(cell, id, level);
}

// Does not make a pass due, so the hole stays until something else requests one.
void BoardModel::RemoveBlockAt(CellPos cell) { grid_.Clear(cell); }

void BoardModel::RemoveBlock(CellPos cell) {
  const BoardBlock& b = grid_.At(cell);
  if (!b.Exists()) return;
  // The uid is copied first because b refers to the grid cell that Clear empties.
  const int uid = b.uid;
  grid_.Clear(cell);
  OnBlockRemoved.Trigger(uid);
  isExecute_ = true;
}

// The kept blocks are copied out before the grid is cleared, and waiting box tickets are dropped
// with the old board.
void BoardModel::ShowCarry(const std::vector<CellPos>& carry) {
  PlaceCarry(0);  // a carry-over still showing ends first
  for (CellPos cell : carry)
    if (grid_.At(cell).Exists()) carried_.push_back(grid_.At(cell));
  for (CellPos cell : grid_.CellsBottomUp()) {
    const BoardBlock& b = grid_.At(cell);
    if (!b.Exists()) continue;
    const int uid = b.uid;
    grid_.Clear(cell);
    if (std::none_of(carried_.begin(), carried_.end(), [uid](const BoardBlock& k) { return k.uid == uid; }))
      OnBlockRemoved.Trigger(uid);
  }
  boxs_.clear();
  CellPos at{BoardGrid::kMinX, grid_.MinY()};
  int level = carried_.empty() ? 0 : carried_.front().level;
  for (BoardBlock& b : carried_) {
    b.moving = 0;
    b.dragging = false;
    // A new level moves one row down but leaves the column running on. Levels 3, 3, 2 show in the
    // first and second columns of the top row, then in the third column of the next row.
    if (b.level != level) {
      level = b.level;
      ++at.y;
    }
    OnCarryShown.Trigger(b.uid, at);
    if (++at.x > BoardGrid::kMaxX) {
      at.x = BoardGrid::kMinX;
      ++at.y;
    }
  }
}

void BoardModel::PlaceCarry(int count) {
  // The list is taken over before any event fires, so listeners already see CarryShown empty.
  std::vector<BoardBlock> carried = std::move(carried_);
  carried_.clear();
  CellPos at{BoardGrid::kMinX, grid_.MinY()};
  for (std::size_t i = 0; i < carried.size(); ++i) {
    const BoardBlock& b = carried[i];
    // Blocks beyond the count, or beyond the area once the rows are full, leave the board instead
    // of being placed.
    if (static_cast<int>(i) >= count || !grid_.InPlayArea(at)) {
      OnBlockRemoved.Trigger(b.uid);
      continue;
    }
    grid_.Set(at, b);
    OnSnapBack.Trigger(b.uid, at);
    if (++at.x > BoardGrid::kMaxX) {
      at.x = BoardGrid::kMinX;
      ++at.y;
    }
  }
}

void BoardModel::CarryOver(const std::vector<CellPos>& keep) {
  ShowCarry(keep);
  PlaceCarry(static_cast<int>(keep.size()));
}

// Counterpart of Init: the row count and cell order must stay in step with it. Two added rows give
// addLineCount 2. Boxes are stored as 0, 0, so loading puts a random block in their place.
BlockInfo BoardModel::ToBlockInfo() const {
  BlockInfo info;
  info.addLineCount = BoardGrid::kStartMinY - grid_.MinY();
  std::vector<int> cells;
  for (CellPos cell : grid_.CellsBottomUp()) {
    const BoardBlock& b = grid_.At(cell);
    const bool keep = b.Exists() && !b.IsBox();
    cells.push_back(keep ? b.id : 0);
    cells.push_back(keep ? b.level : 0);
  }
  info.heroInfo = std::move(cells);
  return info;
}

bool BoardModel::AddLine(bool isExecute) {
  if (!grid_.GrowUp()) return false;
  OnRowAdded.Trigger(grid_.MinY());
  // A pass becomes due; it waits until the board is idle (see Update).
  if (isExecute) isExecute_ = true;
  return true;
}

// The removal is requested even when nothing was signed, so a pass and a fresh examination follow
// in either case.
void BoardModel::StartSign() {
  SignAllBlock(BoardGrid::kMaxY);
  RemoveSignBlock();
}

// ---------------------------------------------------------------------------------------------
// Player moves

bool BoardModel::CanAcceptInput() const {
  // A pass that is merely due does not block input, so the player can still move while the host
  // holds it back. During a box offer isRunning_ is still set and input stays shut.
  return !(isRunning_ || host_.CurStep() <= 0 || IsExchanging() || isRemoveing_);
}

void BoardModel::SetDragging(CellPos cell, bool dragging) {
  if (BoardBlock* b = grid_.Find(cell)) b->dragging = dragging;
}

void BoardModel::SnapBack(CellPos cell) {
  if (const BoardBlock* b = grid_.Find(cell)) OnSnapBack.Trigger(b->uid, cell);
}

// Ends a drag in one of three ways: swap with an occupied neighbour, snap back, or throw the block
// off when the neighbour is empty. CanAcceptInput is not consulted here, unlike in LongPress. A
// refused or snapped-back drag costs no step; a swap costs one even if nothing merges.
MoveResult BoardModel::DragMove(CellPos cell, DirState dir) {
  BoardBlock* b = grid_.Find(cell);
  if (!b) return MoveResult::None;
  b->dragging = false;
  if (dir == DirState::None) return MoveResult::None;
  const CellPos next = Neighbour(cell, dir);
  if (grid_.At(next).Exists()) {
    if (Exchange(cell, next)) {
      host_.PlaySound("SoundEffect/Move");
      ++moveStep_;
      host_.SubStep();
      host_.OnMoveStep(moveStep_);
      ResetTipTime();
      return MoveResult::Swapped;
    }
    SnapBack(cell);
    ResetTipTime();
    return MoveResult::Refused;
  }
  const bool downwards = dir == DirState::DOWN || dir == DirState::LD || dir == DirState::RD;
  // Refill enters from below the bottom row, so a block there cannot be thrown downwards; sideways
  // off the edge it still can.
  if (cell.y == BoardGrid::kMaxY && downwards) {
    SnapBack(cell);
    ResetTipTime();
    return MoveResult::SnappedBack;
  }
  host_.PlaySound("SoundEffect/Move");
  host_.SubStep();
  ++moveStep_;
  AddSign(cell);
  RemoveSignBlock();
  ResetTipTime();
  return MoveResult::ThrownOff;
}

bool BoardModel::LongPress(CellPos cell) {
  // The press may have started while input was open and been held past the last step or into
  // a removal; the removal must not start a second cycle.
  if (!CanAcceptInput() || !grid_.At(cell).Exists()) return false;
  host_.SubStep();
  AddSign(cell);
  RemoveSignBlock();
  return true;
}

void BoardModel::Tap(CellPos cell) {
  const BoardBlock& b = grid_.At(cell);
  if (!b.Exists()) return;
  std::vector<int> uids;
  for (CellPos c : GetAllBlocks())
    if (grid_.At(c).IsSame(b)) uids.push_back(grid_.At(c).uid);
  OnHighlight.Trigger(uids, b.uid);
}

bool BoardModel::Exchange(CellPos from, CellPos to) {
  BoardBlock* a = grid_.Find(from);
  BoardBlock* b = grid_.Find(to);
  if (!a || !b || a->IsMoving() || b->IsMoving()) return false;
  BoardBlock moved = *a;
  BoardBlock other = *b;
  moved.moving = kSwapTimeDragged;
  other.moving = kSwapTimeOther;
  grid_.Set(to, moved);
  grid_.Set(from, other);
  OnSwapped.Trigger(moved.uid, to, other.uid, from);
  // Both blocks are examined, the dragged one first; the swap stays either way.
  MergeRules::SignBlock(grid_, to, *this);
  MergeRules::SignBlock(grid_, from, *this);
  RemoveSignBlock();
  return true;
}

// Signs name cells, not uids: whatever stands on the cell when the first wait ends is removed. A
// cell signed twice is kept once.
void BoardModel::AddSign(CellPos cell) {
  if (!grid_.InPlayArea(cell)) return;
  if (std::find(signMapBlocks_.begin(), signMapBlocks_.end(), cell) == signMapBlocks_.end())
    signMapBlocks_.push_back(cell);
}

void BoardModel::RemoveSign(CellPos cell) {
  std::erase(signMapBlocks_, cell);
}

void BoardModel::RemoveSignBlock() {
  // A new request restarts the routine from its first wait; cells signed meanwhile join it.
  isRemoveing_ = true;
  removalStage_ = 1;
  removalTimer_ = kRemoveDelay;
}

// ---------------------------------------------------------------------------------------------
// Cycle

bool BoardModel::IsIdle() const {
  // Callbacks queued with Wait and the swap times of single blocks are not counted here.
  return removalStage_ == 0 && !falling_ && !offeringBox_ && !isRunning_ && !isExecute_ &&
         !IsExchanging();
}

void BoardModel::Wait(float seconds, std::function<void()> fn) {
  waits_.push_back({seconds, std::move(fn)});
}

void BoardModel::Update(float dt) {
  if (dt < 0) dt = 0;
  for (CellPos cell : grid_.CellsBottomUp())
    if (BoardBlock* b = grid_.Find(cell); b && b->moving > 0) b->moving = std::max(0.0f, b->moving - dt);
  if (exchangingTime_ > 0) exchangingTime_ = std::max(0.0f, exchangingTime_ - dt);

  if (!waits_.empty()) {
    // Due callbacks are collected first and run afterwards, because one may call Wait and change
    // waits_ during the walk. Such a new wait is first counted down in the next Update.
    std::vector<std::function<void()>> due;
    for (auto it = waits_.begin(); it != waits_.end();) {
      it->left -= dt;
      if (it->left <= 0) {
        due.push_back(std::move(it->fn));
        it = waits_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& fn : due)
      if (fn) fn();
  }

  // Runs before the fall and pass checks. A removal that finishes now can start its pass in this
  // same frame, while one requested by the end of a fall keeps its full first wait.
  AdvanceRemoval(dt);

  if (falling_) {
    fallTimer_ -= dt;
    if (fallTimer_ <= 0) {
      falling_ = false;
      CheckBoxSkill();
    }
  }

  if (isAutoHint && !host_.IsFighting() && !isRunning_) {
    playTime_ -= dt;
    if (playTime_ < 0) {
      playTime_ = kHintInterval;
      PlayTipsLoop();
    }
  }

  // A due pass runs only on an idle board: never inside a removal, a fall or a box offer.
  if (isExecute_ && !isRunning_ && removalStage_ == 0 && !falling_ && !offeringBox_ && host_.CanRunPass()) {
    isExecute_ = false;
    MoveAllBlock();
  }
}

void BoardModel::AdvanceRemoval(float dt) {
  if (removalStage_ == 0) return;
  removalTimer_ -= dt;
  if (removalTimer_ > 0) return;
  if (removalStage_ == 1) {
    // With nothing signed, input reopens for the second wait; otherwise it stays locked until the
    // routine ends.
    isRemoveing_ = !signMapBlocks_.empty();
    const std::vector<CellPos> signed_ = std::move(signMapBlocks_);
    signMapBlocks_.clear();
    for (CellPos cell : signed_) {
      const BoardBlock& b = grid_.At(cell);
      if (!b.Exists()) continue;
      const int uid = b.uid;
      grid_.Clear(cell);
      OnBlockRemoved.Trigger(uid);
    }
    // Must be cleared by now, since a chained removal begins with the previous pass still marked
    // as running and Update starts no pass while this is set.
    isRunning_ = false;
    removalStage_ = 2;
    // Adding carries the overshoot along: 0.05 s left and a frame of 0.15 s gives -0.1, so 0.3 s
    // remain. A frame long enough for both waits completes the routine in one call.
    removalTimer_ += kPassDelay;
    if (removalTimer_ > 0) return;
  }
  removalStage_ = 0;
  isRemoveing_ = false;
  isExecute_ = true;
}

void BoardModel::MoveAllBlock() {
  std::fill(idIndex_.begin(), idIndex_.end(), 0);
  // Each path is stored under the cell where its block ends up, which is how PlayAllAni matches it
  // to the block.
  std::vector<std::vector<CellPos>> paths(BoardGrid::kColumns * BoardGrid::kRows);
  for (int x = BoardGrid::kMinX; x <= BoardGrid::kMaxX; ++x) MoveRowBlock(x, paths);
  PlayAllAni(paths);
}

// Works from the top row down, so each block meets only blocks that have already moved. In a
// column of rows 8 to 13 with holes at 9 and 11, the blocks at 10, 12 and 13 end at 9, 10 and 11;
// two new ones then fill 12 and 13.
void BoardModel::MoveRowBlock(int x, std::vector<std::vector<CellPos>>& paths) {
  auto walkUp = [&](CellPos from, std::vector<CellPos> path) {
    CellPos at = from;
    while (grid_.CanInsert({at.x, at.y - 1})) {
      const CellPos up{at.x, at.y - 1};
      grid_.Set(up, grid_.At(at));
      grid_.Clear(at);
      path.push_back(up);
      at = up;
    }
    if (!path.empty()) paths[static_cast<size_t>((at.y - 1) * BoardGrid::kColumns + at.x - 1)] = std::move(path);
  };
  int nullCount = 0;
  for (int y = grid_.MinY(); y <= BoardGrid::kMaxY; ++y) {
    if (grid_.At({x, y}).Exists())
      walkUp({x, y}, {});
    else
      ++nullCount;
  }
  const CellPos bottom{x, BoardGrid::kMaxY};
  for (int k = 1; k <= nullCount; ++k) {
    const int type = GetRandomType();
    if (grid_.At(bottom).Exists()) continue;
    AddBlock(x, type, k);
    // The path starts with the bottom cell itself, so a new block that stays there still has a
    // path and is animated in from below.
    walkUp(bottom, {bottom});
  }
}

int BoardModel::AddBlock(int posX, int id, int belowIndex) {
  int& index = idIndex_[static_cast<size_t>(posX - BoardGrid::kMinX)];
  ++index;
  // Every second new block of a column in a pass is redrawn if it equals the one just before it.
  // Draws A, A, A, A become A, something else, A, something else, provided another type exists.
  if (index == 2) {
    if (id == lastId_) id = GetExcludeRandomType(id);
    lastId_ = id;
    index = 0;
  } else {
    lastId_ = id;
  }
  const CellPos bottom{posX, BoardGrid::kMaxY};
  const int uid = NewBlock(bottom, id, initLv_.count(id) ? initLv_[id] : 1);
  const BoardBlock& b = grid_.At(bottom);
  OnBlockSpawned.Trigger(BlockSpawn{uid, b.id, b.level, bottom, BlockSpawn::Kind::FromBelow, belowIndex});
  return uid;
}

void BoardModel::PlayAllAni(std::vector<std::vector<CellPos>>& paths) {
  isRunning_ = true;
  std::vector<FallPath> falls;
  for (CellPos cell : grid_.CellsBottomUp()) {
    BoardBlock* b = grid_.Find(cell);
    auto& path = paths[static_cast<size_t>((cell.y - 1) * BoardGrid::kColumns + cell.x - 1)];
    if (!b || path.empty()) continue;
    b->moving = kFallTime;
    falls.push_back({b->uid, std::move(path)});
  }
  // With nothing to play there is no timer to wait for, so the box and examination steps follow at
  // once.
  if (falls.empty()) {
    CheckBoxSkill();
    return;
  }
  OnFall.Trigger(falls);
  falling_ = true;
  fallTimer_ = kFallTime;
}

// Offers at most one box and returns; the answer calls this again for the next. Once the queue is
// empty, the board is examined.
void BoardModel::CheckBoxSkill() {
  while (!boxs_.empty()) {
    BoxTicket box = boxs_.front();
    boxs_.pop_front();
    // Only a box still on the board (the same object, wherever the fall took it) is offered.
    box.cell = grid_.Locate(box.uid);
    if (box.cell.x == 0 || !grid_.At(box.cell).IsBox()) continue;
    box.level = grid_.At(box.cell).level;
    // Set before the host is called, because the host may answer inside ShowBoxSkill. The serial
    // stops a late repeat of an earlier answer from closing a newer offer.
    offeringBox_ = true;
    const int serial = ++offerSerial_;
    OnBoxOffer.Trigger(box);
    host_.ShowBoxSkill(box, [this, box, serial] {
      if (!offeringBox_ || serial != offerSerial_) return;  // answered twice or too late
      OnBoxAnswered(box);
    });
    return;
  }
  OnCompleteMoveAll();
}

void BoardModel::OnBoxAnswered(const BoxTicket& box) {
  offeringBox_ = false;
  // Located again because the chosen skill may have moved or removed the box. Its sign is picked
  // up by OnCompleteMoveAll after the last offer.
  const CellPos cell = grid_.Locate(box.uid);
  if (cell.x != 0) AddSign(cell);
  CheckBoxSkill();
}

void BoardModel::OnCompleteMoveAll() {
  SignAllBlock(BoardGrid::kMaxY);
  if (!signMapBlocks_.empty()) {
    // Raised after the signing, so a combo reported in the first examination after a move adds 1
    // step and in the second 2. Signs left by answered boxes also count as a round.
    ++consecutiveTimes_;
    RemoveSignBlock();
    return;
  }
  consecutiveTimes_ = 1;
  isRunning_ = false;
  ResetTipTime();
  OnMoveComplete.Trigger();
}

void BoardModel::SignAllBlock(int y) {
  for (int row = y; row >= grid_.MinY(); --row)
    for (int x = BoardGrid::kMinX; x <= BoardGrid::kMaxX; ++x)
      if (grid_.At({x, row}).Exists()) MergeRules::SignBlockAuto(grid_, {x, row}, *this);
}

int BoardModel::GetRandomType() {
  // Relies on Range excluding its upper bound. The list holds at least the coin, so it is not
  // empty.
  return blockTypes_[static_cast<size_t>(random_.Range(0, static_cast<int>(blockTypes_.size())))];
}

int BoardModel::GetExcludeRandomType(int id) {
  std::vector<int> others;
  for (int t : blockTypes_)
    if (t != id) others.push_back(t);
  if (others.empty()) return id;
  return others[static_cast<size_t>(random_.Range(0, static_cast<int>(others.size())))];
}

// ---------------------------------------------------------------------------------------------
// Merge actions

void BoardModel::AddLevel(CellPos cell, int levels) {
  BoardBlock* b = grid_.Find(cell);
  if (!b) return;
  b->level += levels;
  if (b->level > b->maxLevel) b->level = b->maxLevel;
  if (b->level <= 0) {
    b->level = 1;
    return;
  }
  if (!b->IsCoin()) host_.OnHeroLevelUp(b->id);
  // Taking the larger value keeps several level-ups in one merge from adding up their locks.
  exchangingTime_ = std::max(exchangingTime_, kLevelUpTime);
  OnBlockLevelUp.Trigger(b->uid, b->level, !b->IsCoin() && b->IsMax());
}

void BoardModel::SetCoinBlock(CellPos cell) {
  if (const BoardBlock* old = grid_.Find(cell)) {
    const int uid = old->uid;
    grid_.Clear(cell);
    OnBlockRemoved.Trigger(uid);
  }
  // The coin is a new object with its own uid, announced after the old block's removal.
  const int uid = NewBlock(cell, kCoinId, 1);
  OnBlockSpawned.Trigger(BlockSpawn{uid, kCoinId, 1, cell, BlockSpawn::Kind::Coin, 0});
}

// Only queues the box; it is offered after the next pass, when its cell and level are read afresh.
void BoardModel::AddBox(CellPos cell) {
  const BoardBlock& b = grid_.At(cell);
  if (!b.Exists()) return;
  const BoxTicket box{b.uid, cell, b.level};
  boxs_.push_back(box);
  host_.AddBox(box);
}

void BoardModel::ShowStepAddStep(BoardVec2 at) {
  const int n = consecutiveTimes_ < 1 ? 1 : consecutiveTimes_;
  host_.ShowStep(n, at);
  host_.AddStep(n);
  host_.OnMakeCombo();
}

void BoardModel::PlayMergeSound(int runLength) {
  host_.PlaySound("SoundEffect/Merge" + std::to_string(runLength));
}

// ---------------------------------------------------------------------------------------------
// Queries

std::vector<CellPos> BoardModel::GetAllBlocks() const {
  std::vector<CellPos> out;
  for (CellPos cell : grid_.CellsBottomUp())
    if (grid_.At(cell).Exists()) out.push_back(cell);
  return out;
}

std::vector<CellPos> BoardModel::GetAllHeroBlocks() const {
  std::vector<CellPos> out;
  for (CellPos cell : grid_.CellsBottomUp())
    if (grid_.At(cell).Exists() && !grid_.At(cell).IsCoin()) out.push_back(cell);
  return out;
}

// Level 0 is compared like any other value here, whereas GetHeroBlocks takes it as any level and
// leaves coins out.
std::vector<CellPos> BoardModel::GetHeroAndCoinBlocks(int id, int level) const {
  std::vector<CellPos> out;
  for (CellPos cell : grid_.CellsBottomUp()) {
    const BoardBlock& b = grid_.At(cell);
    if (b.Exists() && b.id == id && b.level == level) out.push_back(cell);
  }
  return out;
}

std::vector<CellPos> BoardModel::GetHeroBlocks(int heroId, int level) const {
  std::vector<CellPos> out;
  for (CellPos cell : grid_.CellsBottomUp()) {
    const BoardBlock& b = grid_.At(cell);
    if (b.Exists() && !b.IsCoin() && b.id == heroId && (level == 0 || b.level == level))
      out.push_back(cell);
  }
  return out;
}

}  // namespace Game
