#pragma once
// Canvases and what changes a subtree's drawing and hits:
//   Canvas        a root of UI drawing. Root canvases (no canvas above) are drawn in the order
//                 (sorting layer, sorting order, creation); a nested canvas draws inline with its
//                 parent unless overrideSorting, in which case it sorts like a root canvas.
//   CanvasScaler  on a root canvas: sizes it from the screen with a reference resolution.
//   CanvasGroup   alpha for the subtree; interactable and blocksRaycasts switches.
//   Mask          clips the drawing and the hits of its descendants to its rectangle.
//   SortingLayers the named layers, bottom to top.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace UI {

class Canvas : public Engine::Component {
 public:
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  bool overrideSorting = false;

  // The nearest canvas above this one, or null for a root canvas.
  Canvas* ParentCanvas() const;
  bool IsRoot() const { return ParentCanvas() == nullptr; }
  // Whether this canvas is drawn and sorted apart from its parent.
  bool SortsAlone() const { return IsRoot() || overrideSorting; }
  // The root canvas's scale (draw units per canvas unit).
  float ScaleFactor() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Creation order, the last key of sorting.
  long long Sequence() const { return sequence_; }

 private:
  long long sequence_ = 0;
  bool registered_ = false;
};

class CanvasScaler : public Engine::Component {
 public:
  enum class Mode { Expand, MatchWidthOrHeight, ConstantPixelSize };
  Engine::Vec2 referenceResolution{1080.0f, 1920.0f};
  Mode mode = Mode::Expand;
  float matchWidthOrHeight = 0.0f;  // MatchWidthOrHeight: 0 width, 1 height
  float constantScale = 1.0f;       // ConstantPixelSize

  // Scale factor for a screen of `screen` draw units (canvas size = screen / factor).
  float ScaleFor(Engine::Vec2 screen) const;
};

class CanvasGroup : public Engine::Component {
 public:
  float alpha = 1.0f;  // 0..1, multiplies the subtree
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Rectangular clip of drawing and of hits (the axis-aligned bounds of this rectangle).
class Mask : public Engine::Component {};

class SortingLayers {
 public:
  // Bottom to top. Default: "Background", "Default", "UI", "Effect", "Top".
  static void Set(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  // Index of a layer; an unknown name logs once and counts as "Default".
  static int IndexOf(const std::string& name);
};

}  // namespace UI
