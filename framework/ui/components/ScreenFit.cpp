/*
 * Fits canvas, game area, safe area and edge bars to the screen's shape. Update polls the screen
 * size each frame; Fit returns early while it is unchanged, otherwise computes the rectangles in
 * canvas units and hands them to Place, which writes the transforms. The static providers replace
 * the source of the screen size and safe area, and the latest instance to wake is the one others
 * reach through Ins.
 */
#include "framework/ui/components/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace UI {
namespace {

ScreenFit* gInstance = nullptr;
ScreenFit::ScreenProvider gScreen;
ScreenFit::SafeAreaProvider gSafeArea;

Engine::Vec2 CurrentScreen() {
  if (gScreen) return gScreen();
  if (UISystem* ui = UISystem::Find()) return ui->ScreenSize();
  return {1080.0f, 1920.0f};
}

Engine::Rect CurrentSafeArea(Engine::Vec2 screen) {
  if (gSafeArea) return gSafeArea(screen);
  return {0.0f, 0.0f, screen.x, screen.y};
}

// Rectangles that merely touch or do not meet give an empty one, which later leads to a safe scale
// of 0.
Engine::Rect Intersect(const Engine::Rect& a, const Engine::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

void Show(const Engine::Handle<RectTransform>& rect, bool shown) {
  if (RectTransform* r = rect.Get()) r->gameObject()->SetActive(shown);
}

}  // namespace

// Takes effect at the next fit. Only a change of screen size triggers one, so a new safe area at
// the same size waits unless `fited` is cleared.
void ScreenFit::SetProviders(ScreenProvider screen, SafeAreaProvider safeArea) {
  gScreen = std::move(screen);
  gSafeArea = std::move(safeArea);
}

ScreenFit* ScreenFit::Ins() { return gInstance; }

void ScreenFit::Awake() { gInstance = this; }

void ScreenFit::OnDestroy() {
  // A later instance may have taken the slot already, and it must keep it.
  if (gInstance == this) gInstance = nullptr;
}

void ScreenFit::OnEnable() {
  // Before the first fit this leaves the work to Update; afterwards it catches a size change that
  // happened while the component was disabled.
  if (fited) FitNow();
}

void ScreenFit::Update() { FitNow(); }

bool ScreenFit::IsValid() const {
  const bool refs = Canvas && GameArea && SafeArea && LeftEdge && RightEdge && TopEdge && BottomEdge;
  // The positive widths guard the divisions in Fit. The order of the rates keeps the side-bar and
  // top-bar ranges apart; the defaults are 1.33 and 2.17.
  const bool rates = Tall.x > 0 && Wide.x > 0 && Wide.y / Wide.x <= Tall.y / Tall.x;
  return refs && rates;
}

void ScreenFit::FitNow() {
  const Engine::Vec2 screen = CurrentScreen();
  Fit(screen, CurrentSafeArea(screen));
}

bool ScreenFit::Fit(Engine::Vec2 screen, Engine::Rect deviceSafeArea) {
  if (!IsValid()) {
    // Update would repeat the error every frame; the flag is cleared once the setup is valid, so a
    // new failure is reported again.
    if (!reportedInvalid_) Engine::Log::Error("ScreenFit: Tall rate < Wide rate!");
    reportedInvalid_ = true;
    return false;
  }
  reportedInvalid_ = false;
  const float dx = screen.x - lastSize.x, dy = screen.y - lastSize.y;
  if (fited && dx * dx + dy * dy < 1e-10f) return false;
  // Returns before lastSize is stored, so a zero-sized window neither divides by zero below nor
  // counts as a fit.
  if (screen.x <= 0 || screen.y <= 0) return false;
  lastSize = screen;
  fited = true;
  Engine::Log::Info("ScreenFit: ", screen.x, " x ", screen.y);
  // All bars go off first because the branches below only switch on the pair they need.
  for (const auto* bar : {&LeftEdge, &RightEdge, &TopEdge, &BottomEdge}) Show(*bar, false);

  const Engine::Vec2 ref = Canvas->referenceResolution;
  const float r = screen.y / screen.x;
  const float wideRate = Wide.y / Wide.x;
  const float tallRate = Tall.y / Tall.x;
  barSize_ = 0.0f;
  if (r <= ref.y / ref.x) {
    canvasSize_ = {ref.y * screen.x / screen.y, ref.y};
    gameArea_ = {0.0f, 0.0f, canvasSize_.x, canvasSize_.y};
    barsAreSides_ = true;
    // With a 1080 x 1920 reference and a 1600 x 1000 screen, the canvas is 3072 x 1920, the game
    // area 1440 wide and each bar 816.
    if (r < wideRate) {
      const float width = ref.y / wideRate;
      barSize_ = std::trunc((canvasSize_.x - width) / 2.0f);
      gameArea_ = {(canvasSize_.x - width) / 2.0f, 0.0f, width, canvasSize_.y};
      Show(LeftEdge, true);
      Show(RightEdge, true);
    }
  } else {
    canvasSize_ = {ref.x, ref.x * screen.y / screen.x};
    gameArea_ = {0.0f, 0.0f, canvasSize_.x, canvasSize_.y};
    barsAreSides_ = false;
    // With the same reference and a 1000 x 2500 screen, the canvas is 1080 x 2700, the game area
    // 2340 high and each bar 180. Exactly at the limit the bars are shown with no height.
    if (r >= tallRate) {
      const float height = ref.x * tallRate;
      barSize_ = std::trunc((canvasSize_.y - height) / 2.0f);
      gameArea_ = {0.0f, (canvasSize_.y - height) / 2.0f, canvasSize_.x, height};
      Show(TopEdge, true);
      Show(BottomEdge, true);
    }
  }

  std::ostringstream safeText;
  safeText << "(x:" << deviceSafeArea.x << ", y:" << deviceSafeArea.y
           << ", width:" << deviceSafeArea.w << ", height:" << deviceSafeArea.h << ")";
  Engine::Log::Info("SafeArea: ", safeText.str());
  Engine::Rect safe = deviceSafeArea;
  if (!BottomMargin && safe.y + safe.h < screen.y) safe.h = screen.y - safe.y;
  // The canvas has the screen's proportions, so the horizontal factor also holds vertically.
  const float unitsPerPixel = canvasSize_.x / screen.x;
  const Engine::Rect safeUnits{safe.x * unitsPerPixel, safe.y * unitsPerPixel,
                               safe.w * unitsPerPixel, safe.h * unitsPerPixel};
  safeRect_ = Intersect(safeUnits, gameArea_);
  safeScale_ = 1.0f;
  // Only shrinks, never enlarges. A safe area of 1080 x 1728 against 1080 x 1920 gives min(1, 0.9)
  // = 0.9.
  if (safeRect_.w < ref.x || safeRect_.h < ref.y) {
    safeScale_ = std::min(safeRect_.w / ref.x, safeRect_.h / ref.y);
  }
  Place();
  return true;
}

void ScreenFit::Place() {
  const Engine::Vec2 centre{canvasSize_.x / 2.0f, canvasSize_.y / 2.0f};
  if (RectTransform* area = GameArea.Get()) {
    area->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    area->pivot = {0.5f, 0.5f};
    area->anchoredPosition = gameArea_.Center() - centre;
    area->sizeDelta = {gameArea_.w, gameArea_.h};
  }
  if (RectTransform* safe = SafeArea.Get()) {
    safe->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    safe->pivot = {0.5f, 0.5f};
    safe->anchoredPosition = safeRect_.Center() - centre;
    // An empty safe area has scale 0, which must not be divided by. Dividing the size by the scale
    // cancels it on screen: 1080 x 1728 at 0.9 becomes 1200 x 1920 inside, so children still get
    // the reference size.
    const float s = safeScale_ > 0 ? safeScale_ : 1.0f;
    safe->sizeDelta = {safeRect_.w / s, safeRect_.h / s};
    safe->transform().SetLocalScale({s, s});
  }
  // Bars hug the canvas edges (y down: anchor y 0 is the top).
  auto bar = [](const Engine::Handle<RectTransform>& h, Engine::Vec2 min, Engine::Vec2 max,
               Engine::Vec2 pivot, Engine::Vec2 size) {
    if (RectTransform* r = h.Get()) {
      r->SetAnchors(min, max);
      r->pivot = pivot;
      r->anchoredPosition = {};
      r->sizeDelta = size;
    }
  };
  // On the stretched axis the size is added to the anchored span, so 0 means the full edge length.
  bar(LeftEdge, {0, 0}, {0, 1}, {0, 0.5f}, {barSize_, 0});
  bar(RightEdge, {1, 0}, {1, 1}, {1, 0.5f}, {barSize_, 0});
  bar(TopEdge, {0, 0}, {1, 0}, {0.5f, 0}, {0, barSize_});
  bar(BottomEdge, {0, 1}, {1, 1}, {0.5f, 1}, {0, barSize_});
}

}  // namespace UI
