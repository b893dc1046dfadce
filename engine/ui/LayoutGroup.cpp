/*
 * Arranges the children of a layout group in a row, a column or a grid. Each pass first collects
 * the children that take part, then measures the total extent, optionally resizes the group to
 * fit, and finally writes every collected child's anchors, size and position. The resize has to
 * come before the alignment, because the free space depends on the group's final size.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UI {
namespace {

struct Child {
  RectTransform* rect;
  Engine::Vec2 size;
};

std::vector<Child> LaidChildren(RectTransform& self) {
  std::vector<Child> children;
  Engine::GameObject* object = self.gameObject();
  for (int i = 0; i < object->ChildCount(); ++i) {
    Engine::GameObject* child = object->GetChild(i);
    if (!child->ActiveSelf() || child->IsDestroying()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    // The current size is the default, and a later pass reads back what Place wrote. A disabled
    // LayoutElement counts as absent, including its ignoreLayout.
    Engine::Vec2 size = rect->Size();
    if (auto* element = child->GetComponent<LayoutElement>(); element && element->enabled()) {
      if (element->ignoreLayout) continue;
      if (element->preferredWidth >= 0) size.x = element->preferredWidth;
      if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    children.push_back({rect, size});
  }
  return children;
}

// Places a child's top-left corner at `topLeft` (in the group's top-left-origin space).
void Place(RectTransform& child, Engine::Vec2 topLeft, Engine::Vec2 size) {
  child.anchorMin = {0, 0};
  child.anchorMax = {0, 0};
  child.sizeDelta = size;
  // With both anchors at the parent's top left, the position is that of the pivot: a 100x40 child
  // with a centred pivot placed at {10, 20} gets {60, 40}.
  child.anchoredPosition = topLeft + size * child.pivot;
}

float AlignOffset(float free, int index) {  // index 0 start, 1 centre, 2 end
  // Children that overflow stay at the start edge for every alignment, so the excess runs past the
  // far end only.
  if (free <= 0) return 0;
  return index == 0 ? 0 : index == 1 ? free / 2 : free;
}

}  // namespace

void LinearLayoutGroup::Arrange(RectTransform& self) {
  std::vector<Child> children = LaidChildren(self);
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  Engine::Vec2 size = self.Size();
  float innerW = size.x - padding.left - padding.right;
  float innerH = size.y - padding.top - padding.bottom;
  for (Child& child : children) {
    if (vertical_ && childControlWidth) child.size.x = innerW;
    if (!vertical_ && childControlHeight) child.size.y = innerH;
  }
  float total = 0;
  for (const Child& child : children) total += vertical_ ? child.size.y : child.size.x;
  // The check for empty matters because size() - 1 on an unsigned zero would wrap to a huge count.
  if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
  if (fitContent) {
    if (vertical_) {
      self.SetHeight(total + padding.top + padding.bottom);
      // The group now fits exactly, so the free space along the flow is zero and the alignment has
      // no effect in that direction.
      innerH = total;
    } else {
      self.SetWidth(total + padding.left + padding.right);
      innerW = total;
    }
  }
  // The enum runs row by row in threes: LowerCenter is 7, giving column 1 and row 2.
  int column = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
  float cursor = vertical_ ? padding.top + AlignOffset(innerH - total, row)
                           : padding.left + AlignOffset(innerW - total, column);
  for (const Child& child : children) {
    Engine::Vec2 topLeft;
    if (vertical_) {
      topLeft = {padding.left + AlignOffset(innerW - child.size.x, column), cursor};
      cursor += child.size.y + spacing;
    } else {
      topLeft = {cursor, padding.top + AlignOffset(innerH - child.size.y, row)};
      cursor += child.size.x + spacing;
    }
    Place(*child.rect, topLeft, child.size);
  }
  dirty_ = false;
}

int GridLayoutGroup::Columns(float innerWidth) const {
  if (constraintCount > 0) return constraintCount;
  float step = cellSize.x + spacing.x;
  if (step <= 0) return 1;
  // n columns need only n - 1 gaps, so one gap is added before dividing: width 430 with cells of
  // 100 and gaps of 10 gives 440 / 110 = 4, where 430 / 110 would give 3.
  return std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x) / step)));
}

void GridLayoutGroup::Arrange(RectTransform& self) {
  std::vector<Child> children = LaidChildren(self);
  Engine::Vec2 size = self.Size();
  float innerW = size.x - padding.left - padding.right;
  int columns = Columns(innerW);
  int count = static_cast<int>(children.size());
  // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  int rows = count == 0 ? 0 : (count + columns - 1) / columns;
  // With fewer children than columns, only the columns in use are aligned, so two cells in a
  // four-column grid can still be centred.
  int usedColumns = std::min(columns, count);
  float usedW = usedColumns * cellSize.x + std::max(0, usedColumns - 1) * spacing.x;
  float usedH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  if (fitContent) self.SetHeight(usedH + padding.top + padding.bottom);
  // Size is read again here because fitContent may just have changed the height.
  float innerH = self.Size().y - padding.top - padding.bottom;
  int column = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
  float startX = padding.left + AlignOffset(innerW - usedW, column);
  float startY = padding.top + AlignOffset(innerH - usedH, row);
  for (int i = 0; i < count; ++i) {
    int c = i % columns, r = i / columns;
    Engine::Vec2 topLeft{startX + c * (cellSize.x + spacing.x), startY + r * (cellSize.y + spacing.y)};
    // Every cell has the same size, so the children's own and preferred sizes are not used.
    Place(*children[i].rect, topLeft, cellSize);
  }
  dirty_ = false;
}

}  // namespace UI
