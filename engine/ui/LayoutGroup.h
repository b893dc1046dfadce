#pragma once
// Layout groups place their active children in a row, a column or a grid. They run inside the
// layout pass (never at once): add, remove or resize children freely during a frame and the
// group arranges them once, before drawing. SetDirty exists for callers that want to say so;
// the pass re-arranges every enabled group anyway, so a change is never missed.
//
//   auto* list = content->AddComponent<UI::VerticalLayoutGroup>();
//   list->spacing = 12; list->padding = {20, 20, 20, 20}; list->fitContent = true;
//   auto* grid = content->AddComponent<UI::GridLayoutGroup>();
//   grid->cellSize = {220, 260}; grid->constraintCount = 4;   // 4 per row
//
// Children keep their own sizes unless childControlWidth/Height stretches them across the
// group. fitContent grows or shrinks the group along its flow to hold its children (a scroll
// view's content). A child with a LayoutElement{ignoreLayout} is left where it is.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace UI {

class RectTransform;

class LayoutElement : public Engine::Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;   // units; < 0: the child's current width
  float preferredHeight = -1;
};

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// Where the children sit when they need less room than the group (same order as Text::Anchor).
enum class ChildAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public Engine::Component {
 public:
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;
  bool fitContent = false;

  void SetDirty() { dirty_ = true; }
  // Layout pass only: places the children of `self`.
  virtual void Arrange(RectTransform& self) = 0;

 protected:
  bool dirty_ = true;
};

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;   // stretch children to the group's inner width (vertical)
  bool childControlHeight = false;  // ... inner height (horizontal)
  bool reverseArrangement = false;

  void Arrange(RectTransform& self) override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  Engine::Vec2 cellSize{100, 100};
  Engine::Vec2 spacing{0, 0};
  int constraintCount = 0;  // columns per row; 0: as many as fit the width

  void Arrange(RectTransform& self) override;
  // Columns used for the group's current width.
  int Columns(float innerWidth) const;
};

}  // namespace UI
