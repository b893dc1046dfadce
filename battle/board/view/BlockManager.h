#pragma once
// The board on screen: owns the board model, the pool of block objects and the link between
// them. Every change of the model arrives as an event and is shown by the block it names;
// the timings are the model's (battle clock). The battle controller (or the dev scene) calls
// Update once a frame.
//
// Index: set-up | per frame | queries for heroes and skills | moves from the blocks

#include <functional>
#include <unordered_map>
#include <vector>

#include "battle/board/model/BoardModel.h"
#include "battle/board/view/BlockPool.h"
#include "battle/board/view/HeroBlock.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace Engine {
class GameObject;
}

namespace Game {

class MapManager;

class BlockManager {
 public:
  static constexpr int kPoolSize = 48;
  static constexpr float kSpawnSpacing = 120;  // units between new blocks rising from below
  static constexpr float kCoinGrowTime = 0.5f;
  static constexpr float kNudgeLeg = 0.2f;
  // The debug setting: lets the key A add a row in a release build too (debug builds always),
  // read while the board's screen has the keyboard (Framework::ScreenHasKeys).
  static inline bool debugKeys = false;
  static bool AddLineKeyEnabled();
  // Sizes the board picture (a cell's margin of 20 round the area) to the rows from `minY` down.
  static void FitBoardPicture(Engine::GameObject* picture, int minY);

  Engine::Ease ease = Engine::Ease::OutQuad;  // of every block move
  std::function<bool()> isCanBevel;           // diagonal drags allowed (a skill)
  std::function<bool()> isFighting;           // the fight phase
  std::function<void(CellPos, bool)> onPressEffect;  // a long press builds up (true) or ends (false)
  HeroProvider heroProvider;  // the heroes of the blocks (set by the battle; empty in the dev scene)

  BlockManager(BoardRandom& random, BoardHost& host, std::function<int(int)> maxLevelOf = {});
  ~BlockManager();
  BlockManager(const BlockManager&) = delete;
  BlockManager& operator=(const BlockManager&) = delete;

  // Fills the board (at random, or from the saved "BlockInfo") with blocks under moveBlockRoot.
  void Init(Engine::GameObject* moveBlockRoot, MapManager& map, const std::vector<int>& heroIds,
            const BlockInfo* saved = nullptr);
  void Update();

  BoardModel& Model() { return model_; }
  const BoardModel& Model() const { return model_; }
  GameEvent<>& OnMoveComplete() { return model_.OnMoveComplete; }
  bool AddLine(bool isExecute) { return model_.AddLine(isExecute); }
  void StartSign() { model_.StartSign(); }
  void RemoveSignBlock() { model_.RemoveSignBlock(); }
  bool IsRunning() const { return model_.IsRunning(); }
  bool IsCanBevel() const { return isCanBevel && isCanBevel(); }

  HeroBlock* ViewOf(int uid) const;
  HeroBlock* BlockAt(CellPos cell) const;
  std::vector<HeroBlock*> GetAllBlocks() const;
  std::vector<HeroBlock*> GetAllHeroBlocks() const;
  std::vector<HeroBlock*> GetHeroBlocks(int heroId, int level) const;

  // From the blocks' input.
  void OnDragEnd(BaseMoveBlock& block, DirState dir);
  void OnLongPress(BaseMoveBlock& block);
  void Recycle(MoveBlock* block);
  size_t FreeBlocks() const { return pool_.FreeCount(); }

 private:
  HeroBlock* MakeBlock(Engine::GameObject* partner);
  void Bind();
  void Sync();
  std::vector<HeroBlock*> Views(const std::vector<CellPos>& cells) const;
  void OnSpawned(const BlockSpawn& s);
  void OnRemoved(int uid);
  void OnFall(const std::vector<FallPath>& paths);
  void OnHint(int uid, DirState dir);
  void OnHighlight(const std::vector<int>& uids, int tapped);

  BoardModel model_;
  MapManager* map_ = nullptr;
  Engine::Handle<Engine::GameObject> root_;  // the blocks' parent: whose screen reads the keys
  BlockPool<HeroBlock> pool_;
  std::unordered_map<int, HeroBlock*> views_;  // by model uid; objects belong to the scene tree
  std::vector<Engine::Handle<HeroBlock>> made_;  // every block made, to detach them at the end
};

}  // namespace Game
