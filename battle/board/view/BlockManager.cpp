/*
 * Mirrors the board model on screen with pooled block objects. Model events, bound in the
 * constructor, spawn, move, highlight or remove the views, which views_ finds by uid, and Sync
 * rewrites from the model's grid which block each map cell holds. Input runs the other way: a
 * block reports a drag or long press, the model decides, and the outcome comes back through the
 * handlers. Init has to come before play, since it supplies the map and the pool that spawning
 * draws on. A uid of 0 marks a block that has left the board.
 */
#include "battle/board/view/BlockManager.h"

#include <algorithm>

#include "battle/board/model/BoardGrid.h"
#include "battle/board/view/BoardSpace.h"
#include "engine/core/Log.h"
#include "battle/board/view/InputController.h"
#include "battle/board/view/MapBlock.h"
#include "battle/board/view/MapManager.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/focus/ScreenKeys.h"

namespace Game {

// With 148-unit cells, 6 rows give a height of 928 at y 370, and 7 rows give 1076 at y 296. Each
// added row shifts the picture by half a cell, so with a centred pivot the edge at the larger y
// stays put and only the other one moves.
void BlockManager::FitBoardPicture(Engine::GameObject* picture, int minY) {
  auto* rect = picture ? picture->GetComponent<UI::RectTransform>() : nullptr;
  if (!rect) return;
  const int rows = BoardGrid::kMaxY - minY + 1;
  rect->sizeDelta.y = BoardGrid::kCellSize * static_cast<float>(rows) + 40;
  rect->anchoredPosition.y = 370 - BoardGrid::kCellSize / 2 * static_cast<float>(rows - 6);
}

bool BlockManager::AddLineKeyEnabled() {
#if defined(GAME_DEBUG_TOOLS)
  return true;
#else
  return debugKeys;
#endif
}

BlockManager::BlockManager(BoardRandom& random, BoardHost& host, std::function<int(int)> maxLevelOf)
    : model_(random, host, std::move(maxLevelOf)) {
  // Bound before Init, so the spawns of the first fill already reach OnSpawned. Until Init runs
  // map_ is null, which is why handlers that can meet that state test it.
  Bind();
}

// The blocks belong to the scene tree and may outlive the manager: they are told it is gone, so
// none hands its hero back to a pool that went with it.
BlockManager::~BlockManager() {
  for (const Engine::Handle<HeroBlock>& made : made_) {
    if (HeroBlock* block = made.Get()) block->blockMgr = nullptr;
  }
}

// Template function of the pool, which hides the object after it returns. The new block carries no
// uid or hero yet; OnSpawned gives it its identity on each use.
HeroBlock* BlockManager::MakeBlock(Engine::GameObject* partner) {
  auto* obj = Engine::GameObject::Create("HeroBlock", partner);
  const Engine::Vec2 cell{BoardGrid::kCellSize, BoardGrid::kCellSize};
  obj->AddComponent<UI::RectTransform>()->sizeDelta = cell;
  obj->AddComponent<UI::EmptyGraphic>();  // the block's touch area
  auto* picture = Engine::GameObject::Create("Picture", obj);
  picture->AddComponent<UI::RectTransform>()->sizeDelta = cell;
  auto* spine = picture->AddComponent<Engine::SkeletonAnimation>();
  // Neither the skeleton nor the star takes touches, so a press lands on the parent's
  // EmptyGraphic, beside the InputController.
  spine->raycastTarget = false;
  auto* star = Engine::GameObject::Create("Star", obj);
  auto* starRect = star->AddComponent<UI::RectTransform>();
  starRect->sizeDelta = {44, 44};
  starRect->anchoredPosition = {50, -52};
  star->transform().SetLocalPosition({50, -52});
  auto* starImage = star->AddComponent<UI::Image>();
  starImage->SetSprite("Atlas/Block/Star");
  starImage->raycastTarget = false;
  star->SetActive(false);
  auto* block = obj->AddComponent<HeroBlock>();  // before the input, which binds to it
  obj->AddComponent<InputController>();
  block->spineHero = spine;
  block->maxLevelStar = star;
  block->blockMgr = this;
  made_.emplace_back(block);
  block->mapMgr = map_;
  // Looks up the manager's isFighting at each call, so the battle may set or replace that callback
  // after the blocks are made.
  block->isFighting = [this] { return isFighting && isFighting(); };
  return block;
}

void BlockManager::Init(Engine::GameObject* moveBlockRoot, MapManager& map, const std::vector<int>& heroIds,
                        const BlockInfo* saved) {
  // The order matters: MakeBlock copies map_ into the blocks the pool premakes, and filling the
  // model draws on that pool through OnSpawned. Sync comes last, when the views exist to be put
  // into cells.
  map_ = &map;
  root_ = Engine::Handle<Engine::GameObject>(moveBlockRoot);
  pool_ = BlockPool<HeroBlock>(moveBlockRoot, [this](Engine::GameObject* partner) { return MakeBlock(partner); },
                               kPoolSize);
  model_.Init(heroIds, saved);
  Sync();
}

void BlockManager::Bind() {
  model_.OnBlockSpawned.Register({this, [this](const BlockSpawn& s) { OnSpawned(s); }});
  model_.OnBlockRemoved.Register({this, [this](int uid) { OnRemoved(uid); }});
  model_.OnBlockLevelUp.Register({this, [this](int uid, int level, bool) {
                                    if (HeroBlock* b = ViewOf(uid)) b->ShowLevelUp(level);
                                  }});
  model_.OnSwapped.Register({this, [this](int a, CellPos ca, int b, CellPos cb) {
                               // Cells take their new blocks first, then the pictures slide there.
                               // The logical swap is thus complete while both tweens still run,
                               // each with its own duration.
                               Sync();
                               if (HeroBlock* va = ViewOf(a))
                                 va->MoveTo(map_->GetMapBlack(ca.x, ca.y), nullptr, BoardModel::kSwapTimeDragged, false);
                               if (HeroBlock* vb = ViewOf(b))
                                 vb->MoveTo(map_->GetMapBlack(cb.x, cb.y), nullptr, BoardModel::kSwapTimeOther, false);
                             }});
  model_.OnSnapBack.Register({this, [this](int uid, CellPos cell) {
                                if (HeroBlock* b = ViewOf(uid)) {
                                  // A tween still running would overwrite the position set next,
                                  // so it is stopped first.
                                  b->StopMoves();
                                  b->SetLocalPos(ToLayer(BoardGrid::LocalPos(cell)));
                                }
                              }});
  model_.OnCarryShown.Register({this, [this](int uid, CellPos cell) {
                                  if (HeroBlock* b = ViewOf(uid)) {
                                    const Engine::Vec2 at = ToLayer(BoardGrid::LocalPos(cell));
                                    b->StopMoves();
                                    b->MoveTo(at.x, at.y, 0, nullptr, BoardModel::kCarryMoveTime);
                                  }
                                }});
  model_.OnFall.Register({this, [this](const std::vector<FallPath>& paths) { OnFall(paths); }});
  model_.OnRowAdded.Register({this, [this](int minY) {
                                if (map_) map_->UpdateTopRows(minY);
                              }});
  model_.OnHint.Register({this, [this](int uid, DirState dir) { OnHint(uid, dir); }});
  model_.OnHighlight.Register({this, [this](const std::vector<int>& uids, int tapped) { OnHighlight(uids, tapped); }});
}

// Dresses a pooled object as the model's new block. The pool makes an extra object when it is
// empty, so a null here means that making one failed; the model then has a block without a view,
// and lookups by its uid give null.
void BlockManager::OnSpawned(const BlockSpawn& s) {
  HeroBlock* b = pool_.Extract();
  if (!b) {
    Engine::Log::Error("board: no block object for block ", s.uid);
    return;
  }
  // A reused object may still have tweens from its previous life, such as a move or a scale, which
  // would otherwise act on the new block.
  Engine::Tweens::Kill(b->gameObject());
  b->gameObject()->SetActive(true);
  b->uid = s.uid;
  b->mapMgr = map_;
  views_[s.uid] = b;
  const int maxLevel = model_.MaxLevelOf(s.id);
  MapBlock* cell = map_ ? map_->GetMapBlack(s.cell.x, s.cell.y) : nullptr;
  switch (s.kind) {
    case BlockSpawn::Kind::Placed:
      b->Init(cell, s.id, s.level, maxLevel);
      break;
    case BlockSpawn::Kind::FromBelow: {
      b->InitAdd(s.cell.x, s.id, s.level, maxLevel);
      const Engine::Vec2 bottom = ToLayer(BoardGrid::LocalPos(s.cell));
      // Layer y points down, so adding to it places the block lower. With a spacing of 120,
      // belowIndex 0 starts on the cell itself and belowIndex 2 starts 240 units beneath it.
      b->SetLocalPos(bottom.x, bottom.y + kSpawnSpacing * static_cast<float>(s.belowIndex));
      break;
    }
    case BlockSpawn::Kind::Coin:
      b->Init(cell, s.id, s.level, maxLevel);
      // Starts at zero scale and grows to full size over kCoinGrowTime.
      b->transform().SetLocalScale({0, 0});
      Engine::Tweens::Scale(b->gameObject(), 1.0f, kCoinGrowTime);
      break;
  }
  // InitAdd received only the column, and cell may be null for the other kinds, so the full grid
  // position is recorded here whatever the kind.
  b->SetPos(s.cell.x, s.cell.y);
}

// The view leaves views_ at once, so later events no longer find it while it plays its end. An
// unknown uid is ignored.
void BlockManager::OnRemoved(int uid) {
  auto it = views_.find(uid);
  if (it == views_.end()) return;
  HeroBlock* b = it->second;
  views_.erase(it);
  // The cell is emptied only if it still holds this block; another one may have been put there
  // already.
  if (MapBlock* cell = b->GetMap(); cell && cell->GetBlock() == b) cell->RemoveBlock();
  // Recycle turns away a block whose uid is not 0, so this has to be cleared before the object can
  // return to the pool.
  b->uid = 0;
  b->LoseLife();
}

// Takes a block back once it is off the board. OnSpawned gives a reused object a new uid, so a
// late call from its former life is dropped instead of pooling a block in play.
void BlockManager::Recycle(MoveBlock* block) {
  auto* hero = dynamic_cast<HeroBlock*>(block);
  if (!hero || hero->uid != 0) return;  // reused meanwhile
  pool_.Recycle(hero);
}

void BlockManager::OnFall(const std::vector<FallPath>& paths) {
  // The cells hold the landing layout from the start of the fall; only the pictures lag behind
  // along their paths.
  Sync();
  for (const FallPath& p : paths) {
    HeroBlock* b = ViewOf(p.uid);
    if (!b) continue;
    // Points left from an earlier fall would otherwise be played before the new ones.
    b->ClearTargetPos();
    for (CellPos c : p.path) {
      const Engine::Vec2 at = ToLayer(BoardGrid::LocalPos(c));
      b->AddTargetPos(at.x, at.y);
    }
    b->MoveAni(nullptr);
  }
}

// Nudges the block halfway towards its neighbour and back, twice. For a neighbour 148 units to the
// side that is 74 units out and 74 back, in four legs of kNudgeLeg, 0.8 seconds in all. It ends
// exactly on the cell's centre.
void BlockManager::OnHint(int uid, DirState dir) {
  HeroBlock* b = ViewOf(uid);
  if (!b) return;
  b->Top();
  const CellPos cell = b->Cell();
  const Engine::Vec2 p = ToLayer(BoardGrid::LocalPos(cell));
  const Engine::Vec2 n = ToLayer(BoardGrid::LocalPos(Neighbour(cell, dir)));
  const Engine::Vec2 t = (p + n) * 0.5f;
  auto seq = Engine::Tweens::MakeSequence();
  for (Engine::Vec2 to : {t, p, t, p}) seq->Append(Engine::Tweens::LocalMove(b->gameObject(), to, kNudgeLeg));
  seq->SetEase(ease);
  Engine::Tweens::Link(*seq, b->gameObject());
  seq->OnComplete([b, p] { b->SetLocalPos(p); });
}

// Sets the look of each block on the board, not just the listed ones, so an empty list returns
// them all to normal.
void BlockManager::OnHighlight(const std::vector<int>& uids, int) {
  for (auto& [uid, b] : views_) {
    if (std::find(uids.begin(), uids.end(), uid) != uids.end())
      b->Highlight();
    else
      b->Normal();
  }
}

// Rebuilds the cell links from the model instead of patching them, so it can be called at any time
// and repeated freely. Coordinates are 1-based. SetBlock also writes the cell's position into the
// block, which keeps Cell() in step with the model. A cell marked isNull refuses its block, so a
// new row must be opened in the map before its blocks can be linked.
void BlockManager::Sync() {
  if (!map_) return;
  const BoardGrid& grid = model_.Grid();
  for (int y = 1; y <= BoardGrid::kRows; ++y)
    for (int x = 1; x <= BoardGrid::kColumns; ++x) {
      MapBlock* cell = map_->GetMapBlack(x, y);
      if (!cell) continue;
      const BoardBlock& b = grid.At({x, y});
      cell->RemoveBlock();
      if (b.Exists()) cell->SetBlock(ViewOf(b.uid));
    }
}

void BlockManager::Update() {
  // The test aid reads the key only while the battle page has the keyboard (no dialog over it,
  // no text field typing).
  Engine::GameObject* root = root_.Get();
  if (AddLineKeyEnabled() && Engine::Input::KeyDown(SDL_SCANCODE_A) && root && Framework::ScreenHasKeys(*root)) {
    AddLine(true);
  }
  // Events raised in this step run their handlers first; the Sync after it picks up grid changes
  // that no handler synced.
  model_.Update(Engine::Time::DeltaTime());
  Sync();
}

// Null for a uid with no view, which includes blocks already removed, so callers must test the
// result.
HeroBlock* BlockManager::ViewOf(int uid) const {
  auto it = views_.find(uid);
  return it == views_.end() ? nullptr : it->second;
}

HeroBlock* BlockManager::BlockAt(CellPos cell) const { return ViewOf(model_.At(cell).uid); }

// Cells without a view are skipped: the result can be shorter than the list of cells, and its
// indices need not match.
std::vector<HeroBlock*> BlockManager::Views(const std::vector<CellPos>& cells) const {
  std::vector<HeroBlock*> out;
  for (CellPos c : cells)
    if (HeroBlock* b = BlockAt(c)) out.push_back(b);
  return out;
}

std::vector<HeroBlock*> BlockManager::GetAllBlocks() const { return Views(model_.GetAllBlocks()); }
std::vector<HeroBlock*> BlockManager::GetAllHeroBlocks() const { return Views(model_.GetAllHeroBlocks()); }
std::vector<HeroBlock*> BlockManager::GetHeroBlocks(int heroId, int level) const {
  return Views(model_.GetHeroBlocks(heroId, level));
}

void BlockManager::OnDragEnd(BaseMoveBlock& block, DirState dir) {
  // The block names only its cell and a direction; the model rules on the move. Syncing at once
  // lets code that runs before the next Update see the new layout.
  model_.DragMove(block.Cell(), dir);
  Sync();
}

void BlockManager::OnLongPress(BaseMoveBlock& block) { model_.LongPress(block.Cell()); }

}  // namespace Game
