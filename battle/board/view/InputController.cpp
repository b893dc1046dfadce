/*
 * Connects the toolkit's pointer events on a block to a DragGesture and the gesture's results to
 * the block. Awake binds the results; presses, drags and releases are then converted from layer to
 * board space and passed on with the model's present readiness for input. The pressed_ flag ties
 * drags and releases to a press that this object received.
 */
#include "battle/board/view/InputController.h"

#include <cmath>

#include "battle/board/model/BoardGrid.h"
#include "battle/board/view/BlockManager.h"
#include "battle/board/view/BoardSpace.h"
#include "battle/board/view/MapBlock.h"
#include "battle/board/view/MoveBlock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"

namespace Game {

void InputController::Awake() {
  block_ = gameObject()->GetComponent<BaseMoveBlock>();
  gesture_.dragEnd.Register({this, [this](DirState dir) {
                               if (block_) block_->OnDragEnd(dir);
                             }});
  gesture_.down.Register({this, [this](BoardVec2 at) {
                            if (block_) block_->OnDown(ToLayer(at));
                          }});
  gesture_.click.Register({this, [this] {
                             if (block_) block_->OnClick();
                           }});
  gesture_.longPress.Register({this, [this] {
                                 if (block_) block_->OnLongPress();
                               }});
  gesture_.place.Register({this, [this](BoardVec2 at, float seconds) {
                             // A move tween still running would compete with the placement, so it
                             // goes first. A positive time glides to the point; zero jumps there.
                             if (block_) block_->StopMoves();
                             const Engine::Vec2 world = ToLayer(at);
                             if (seconds > 0)
                               Engine::Tweens::Move(gameObject(), world, seconds);
                             else if (block_)
                               block_->SetGlobalPos(world);
                           }});
  gesture_.pressEffect.Register({this, [this](bool on) {
                                   // The press effect: the block darkens while a long press builds up.
                                   if (auto* mb = dynamic_cast<MoveBlock*>(block_); mb && mb->spineHero)
                                     mb->spineHero->color = on ? Engine::Color::Hex(0xFF9A8A) : Engine::Color::Hex(0xFFFFFF);
                                   if (block_ && block_->blockMgr && block_->blockMgr->onPressEffect)
                                     block_->blockMgr->onPressEffect(block_->Cell(), on);
                                 }});
}

// Settles the width the gesture measures by. It is the rect's width times the length of the world
// matrix's x axis: 148 units at a scale of 0.5 give 74. A zero scale counts as 1. Once positive,
// the width is kept, so later rescaling is not followed unless width is reset.
void InputController::EnsureWidth() {
  if (!block_) block_ = gameObject()->GetComponent<BaseMoveBlock>();
  if (width > 0 && gesture_.Width() == width) return;
  if (width <= 0) {
    const auto* rect = gameObject()->GetComponent<UI::RectTransform>();
    const Engine::Affine2& m = transform().LocalToWorld();
    const float scale = std::hypot(m.a, m.b);
    width = (rect ? rect->Size().x : BoardGrid::kCellSize) * (scale > 0 ? scale : 1.0f);
  }
  gesture_.Configure(width, holdTime);
}

// A missing block or manager counts as refusal, so a block detached from its manager takes no
// moves.
bool InputController::isCanNotMove() const {
  return !block_ || !block_->blockMgr || !block_->blockMgr->Model().CanAcceptInput();
}

bool InputController::isCanBevel() const { return block_ && block_->blockMgr && block_->blockMgr->IsCanBevel(); }

// Prefers the cell's centre to the block's own position, which may be off it in the middle of a
// tween.
BoardVec2 InputController::CellCentre() const {
  if (block_)
    if (MapBlock* cell = block_->GetMap()) return FromLayer(cell->GetGlobalPos());
  return FromLayer(transform().Position());
}

void InputController::OnPointerDown(UI::PointerEvent& e) {
  EnsureWidth();
  pressed_ = true;
  gesture_.OnPointerDown(FromLayer(e.position), CellCentre(), isCanNotMove());
}

void InputController::OnDrag(UI::PointerEvent& e) {
  if (!pressed_) return;
  gesture_.OnDrag(FromLayer(e.position), isCanNotMove());
}

void InputController::OnPointerUp(UI::PointerEvent& e) {
  if (!pressed_) return;
  pressed_ = false;
  // Read once, before the release is handled: a drag ending there can start a move and change the
  // answer, and the tap must be judged by the state at the release.
  const bool refused = isCanNotMove();
  gesture_.OnPointerUp(FromLayer(e.position), CellCentre(), refused, isCanBevel());
  gesture_.OnTap(refused);
}

void InputController::Update() { gesture_.Update(Engine::Time::DeltaTime()); }

void InputController::OnDisable() {
  // Disabling in mid-press drops the gesture; the drag and release that may still follow are
  // ignored until a new press.
  pressed_ = false;
  gesture_.Cancel();
}

}  // namespace Game
