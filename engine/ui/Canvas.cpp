/*
 * Registers canvases with the UI system while they are enabled, computes screen scale factors and
 * maps sorting layer names to indices. Creation numbers and layer names are shared by the whole
 * program.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"

namespace UI {
namespace {
// Starts at 1 because a sequence_ of 0 marks a canvas that has no number yet.
long long gNextSequence = 1;

std::vector<std::string>& LayerNames() {
  // Built on first use, so it is ready even for callers that run during static initialization.
  static std::vector<std::string> names{"Background", "Default", "UI", "Effect", "Top"};
  return names;
}
}  // namespace

Canvas* Canvas::ParentCanvas() const {
  Engine::GameObject* parent = gameObject()->Parent();
  return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

float Canvas::ScaleFactor() const {
  const Canvas* root = this;
  while (Canvas* up = root->ParentCanvas()) root = up;
  return root->transform().LocalScale().x;
}

void Canvas::OnEnable() {
  // Assigned on the first enable only, so hiding and showing a canvas does not change its place
  // among equals.
  if (sequence_ == 0) sequence_ = gNextSequence++;
  if (!registered_) UISystem::Get().RegisterCanvas(this);
  registered_ = true;
}

void Canvas::OnDisable() {
  if (registered_) {
    if (UISystem* system = UISystem::Find()) system->UnregisterCanvas(this);
  }
  registered_ = false;
}

// The registered_ flag makes this harmless when OnDisable has already run.
void Canvas::OnDestroy() { OnDisable(); }

float CanvasScaler::ScaleFor(Engine::Vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
  switch (mode) {
    case Mode::Expand:
      // The smaller ratio keeps the whole reference area visible. A 2160x2880 screen against
      // 1080x1920 gives 2 and 1.5, so the factor is 1.5 and the canvas 1440x1920. The lower bound
      // keeps the factor above zero for code that divides by it.
      return std::max(1e-4f, std::min(sx, sy));
    case Mode::MatchWidthOrHeight: {
      float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Geometric blend, so that halfway between is fair for both axes.
      return std::max(1e-4f, std::exp2(std::log2(sx) * (1 - t) + std::log2(sy) * t));
    }
    case Mode::ConstantPixelSize:
      return std::max(1e-4f, constantScale);
  }
  return 1.0f;
}

void SortingLayers::Set(std::vector<std::string> names) { LayerNames() = std::move(names); }

const std::vector<std::string>& SortingLayers::Names() { return LayerNames(); }

int SortingLayers::IndexOf(const std::string& name) {
  const auto& names = LayerNames();
  auto it = std::find(names.begin(), names.end(), name);
  if (it != names.end()) return static_cast<int>(it - names.begin());
  // Remembers names across calls, since a lookup may be repeated often. A later Set does not reset
  // it.
  static std::set<std::string> reported;
  if (reported.insert(name).second) {
    Engine::Log::Warning("Sorting layer ", name, " is not defined; drawing it as Default");
  }
  auto fallback = std::find(names.begin(), names.end(), "Default");
  // Index 0 is returned when "Default" itself is missing, even from an empty list.
  return fallback == names.end() ? 0 : static_cast<int>(fallback - names.begin());
}

}  // namespace UI
