#include "battle/board/view/BaseBlock.h"

#include <string>

#include "battle/board/view/MapBlock.h"
#include "battle/board/view/MapManager.h"
#include "engine/render/Atlas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Game {
namespace {

Engine::Routine WaitThen(float seconds, std::function<void()> cb) {
  co_await Engine::WaitForSeconds(seconds);
  if (cb) cb();
}

}  // namespace

std::shared_ptr<const Engine::Sprite> BaseBlock::GetSprite(int id, int lv) const {
  auto atlas = Engine::Sprites::GetAtlas("Atlas/Game");
  if (!atlas) return nullptr;
  return atlas->GetSprite("Hero_" + std::to_string(id) + "_" + std::to_string(lv));
}

MapBlock* BaseBlock::GetMap() const { return mapMgr ? mapMgr->GetMapBlack(PosX, PosY) : nullptr; }

MapBlock* BaseBlock::GetAdjacentMap(DirState dir) const {
  if (!mapMgr || dir == DirState::None) return nullptr;
  const CellPos n = Neighbour({PosX, PosY}, dir);
  return mapMgr->GetMapBlack(n.x, n.y);
}

BaseMoveBlock* BaseBlock::GetAdjacent(DirState dir) const {
  MapBlock* cell = GetAdjacentMap(dir);
  return cell ? cell->GetBlock() : nullptr;
}

Engine::Vec2 BaseBlock::GetGlobalPos() const { return transform().Position(); }
Engine::Vec2 BaseBlock::GetLocalPos() const { return transform().LocalPosition(); }
void BaseBlock::SetLocalPos(float x, float y, float) {
  // The layout pass places an element by its anchored position until it has laid it out
  // once, and afterwards takes moves of the Transform into it; so the anchored position is
  // set only before the first pass.
  if (auto* rect = gameObject()->GetComponent<UI::RectTransform>(); rect && !rect->LaidOut()) rect->anchoredPosition = {x, y};
  transform().SetLocalPosition({x, y});
}

void BaseBlock::SetGlobalPos(Engine::Vec2 world) {
  transform().SetPosition(world);
  const Engine::Vec2 local = transform().LocalPosition();
  SetLocalPos(local.x, local.y);
}

void BaseBlock::Top() { gameObject()->SetSiblingIndex(1 << 30); }
void BaseBlock::Bottom() { gameObject()->SetSiblingIndex(0); }

Engine::RoutineId BaseBlock::Wait(float m, std::function<void()> cb) { return StartRoutine(WaitThen(m, std::move(cb))); }

}  // namespace Game
