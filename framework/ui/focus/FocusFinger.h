#pragma once
// The marker of the focus: a gold frame (its own root canvas above every screen) that follows
// the focused item. It glides to the item's focus position by min(15 x frame time, 1) of the
// way each frame, or jumps there when the item's UseLerpEffect is off (then switches it back
// on, so a newly chosen focus jumps once and key moves glide). The frame takes the size of the
// item's rectangle (ForceFocusPos's when set and shown).
//
//   FocusFinger::Ins()     the shown marker, or null (the manager makes it on the first key)

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Framework {

class FocusItem;

class FocusFinger : public Engine::Component {
 public:
  static constexpr float kGlideRate = 15.0f;  // fraction of the way per second
  static FocusFinger* Ins() { return ins_.Get(); }
  // Makes the marker under a new root canvas of this sorting order.
  static FocusFinger* Create(int sortingOrder);

  void Awake() override { ins_ = this; }
  void LateUpdate() override;
  // Shows the marker if hidden and follows `item`.
  void SetData(FocusItem* item);
  void SetPositionDir(Engine::Vec2 pos) { position_ = pos; }
  Engine::Vec2 Position() const { return position_; }
  // Drawn only while this holds (the manager's frame visibility).
  bool visible = false;

 private:
  static inline Engine::Handle<FocusFinger> ins_;
  Engine::Handle<FocusItem> item_;
  Engine::Vec2 position_{};
  Engine::Vec2 size_{};
};

}  // namespace Framework
