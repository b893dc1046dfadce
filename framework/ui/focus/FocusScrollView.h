#pragma once
// Focus inside scroll views and grids: the focused element is brought into view.
//
//   FocusScrollViewItem    on a list element: UpdatePos works out where the view must scroll
//                          for the element's edges to lie inside the viewport, offsetX / offsetY
//                          units from its edges, and the view glides there (8 x frame time of the
//                          way each frame) until reached or stopped
//   FocusScrollViewFix     an optional frame around the element whose edges count instead
//   FocusScrollViewButton  a focus item in a list (its FocusScrollViewItem on its object or a
//                          parent; one is added to it when there is none): on focus asks the
//                          element into view, on losing the focus stops it; its search takes
//                          cosine 0.45 as the threshold and gives the aligned bonus (1000) to a
//                          list button whose list element shares its element's parent (a
//                          list button without one logs "FocusScrollViewButton : <name> ViewItem is
//                          NULL"). It takes the focus while its view is reachable, even
//                          scrolled out of sight.
//   FocusGridItem          a focus item in a grid: on focus the grid's scroll view glides in
//                          0.15 s to put its cell (index: its place among the grid's cells) at
//                          the middle of the viewport, and once more a frame later (after the
//                          layout pass); it runs no other focus reaction
//
// Positions are world units of the last layout pass; scrolling goes through the scroll view's
// normalised positions (0 the top / left, 1 the bottom / right).

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/ui/focus/FocusItem.h"

namespace UI {
class ScrollRect;
}

namespace Framework {

class FocusScrollViewFix : public Engine::Component {};

class FocusScrollViewItem : public Engine::Component {
 public:
  static constexpr float kGlideRate = 8.0f;
  Engine::Handle<UI::RectTransform> mRect;      // the element (default: its own rectangle)
  Engine::Handle<UI::RectTransform> mViewRect;  // the viewport (default: the view's)
  Engine::Handle<UI::ScrollRect> mView;         // default: the nearest scroll view above
  Engine::Handle<FocusScrollViewFix> mViewFix;  // default: the nearest above, if any
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  Engine::Vec2 targetPos{};  // the view's normalised position to reach
  bool IsCanMove = false;

  void Awake() override;
  void Update() override;
  void UpdatePos();
  void StopMove() { IsCanMove = false; }
};

class FocusScrollViewButton : public FocusItem {
 public:
  static constexpr float kDot = 0.45f;
  static constexpr float kListBonus = 1000.0f;
  Engine::Handle<FocusScrollViewItem> mItem;

  void Start() override;
  FocusItem* Search(FocusDirType dir, const std::vector<FocusItem*>& list) override;
  void OnFocused() override;
  void OnLostFocuse() override;
  FocusScrollViewItem* ViewItem();

 protected:
  bool Reachable() const override;
};

class FocusGridItem : public FocusItem {
 public:
  static constexpr float kScrollSeconds = 0.15f;
  static constexpr float kViewPlace = 0.5f;
  int index = -1;  // -1: its sibling index in the grid
  Engine::Handle<UI::ScrollRect> grid;  // default: the nearest scroll view above

  void OnFocused() override;
  void Update() override;

 protected:
  bool Reachable() const override;

 private:
  void ScrollToCell();
  Engine::Vec2 from_{}, to_{};
  float elapsed_ = -1.0f;  // seconds into the glide; -1 when none
  bool again_ = false;     // the second scroll, a frame after the focus
};

// Gives `object` the focus item that fits where it lies: a FocusScrollViewButton inside a scroll
// view, else a plain FocusItem (an item it has already is returned as it is).
FocusItem* AddFocusItem(Engine::GameObject* object);

// The scroll view `object` lies in, when that view is reachable by the input rule.
UI::ScrollRect* ReachableScrollView(const Engine::GameObject& object);

}  // namespace Framework
