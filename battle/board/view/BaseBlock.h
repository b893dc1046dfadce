#pragma once
// The base of grid cells, board blocks and monsters: the grid position, neighbour lookups by
// DirState, drawing order and a wait on the battle clock.

#include <functional>
#include <memory>

#include "battle/board/model/DirState.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Game {

class MapManager;
class MapBlock;
class BaseMoveBlock;

class BaseBlock : public Engine::Component {
 public:
  int ID = 0;
  int PosX = 0;  // column 1..10
  int PosY = 0;  // row 1..15
  MapManager* mapMgr = nullptr;  // the grid this object stands on (not owned)

  virtual void LoseLife() {}
  // "Hero_<id>_<lv>" from the atlas "Atlas/Game".
  virtual std::shared_ptr<const Engine::Sprite> GetSprite(int id, int lv) const;

  MapBlock* GetMap() const;
  MapBlock* GetAdjacentMap(DirState dir) const;
  BaseMoveBlock* GetAdjacent(DirState dir) const;
  void SetPos(int x, int y) {
    PosX = x;
    PosY = y;
  }
  CellPos Cell() const { return {PosX, PosY}; }
  Engine::Vec2 GetGlobalPos() const;
  Engine::Vec2 GetLocalPos() const;
  void SetLocalPos(float x, float y, float z = 0);
  void SetLocalPos(Engine::Vec2 p) { SetLocalPos(p.x, p.y); }
  void SetGlobalPos(Engine::Vec2 world);
  void Top();     // drawn over its siblings
  void Bottom();  // drawn under them
  // Runs cb after m seconds of the scaled clock; dropped when the object is disabled first.
  Engine::RoutineId Wait(float m, std::function<void()> cb);
};

}  // namespace Game
