#pragma once
// The UI of one Runtime: the canvases, the layout pass, the drawing order and hit tests.
//
// Each frame, in the engine's Layout phase, UpdateLayout walks every root canvas once: it
// sizes root canvases by their scalers, arranges layout groups, places every RectTransform and
// records the drawing list (graphics by canvas sorting, then hierarchy order, each with its
// canvas-group alpha, its raycast switches and its mask clip). In the Draw phase (order 1000,
// above world drawing) the list is drawn onto the App's renderer, from the last graphic that
// paints the whole screen opaquely (nothing under it could show); the drawing is recorded
// first and painted only where the frame differs from the one shown (engine/render/
// FrameKeeper.h). Logic and tests read rectangles after UpdateLayout without drawing anything.
//
// A frame that is not drawn (the Runtime's drawing off: the headless player) skips the pass
// unless RequestLayout asked for it during the frame; whatever reads the results of a skipped
// pass (a hit test, the drawing list) runs it first, so a frame nobody looks at costs no
// layout. A reader that tests hits against the last pass, as a player tests what the last
// frame showed, asks for the pass in the frame before.
//
//   auto& ui = UI::UISystem::Get();    // created on first use, lives with the Runtime
//   ui.UpdateLayout();                 // or let Runtime::Step run the Layout phase
//   ui.Draw(context);                  // tests with their own renderer

#include <memory>
#include <optional>
#include <vector>

#include "engine/app/FramePhases.h"
#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"

namespace Engine {
class Runtime;
class GameObject;
}  // namespace Engine

namespace UI {

class Canvas;
class EventSystem;
class Graphic;

struct DrawEntry {
  Graphic* graphic = nullptr;
  float alpha = 1.0f;            // canvas-group alpha product
  bool blocksRaycasts = true;    // every canvas group above lets hits through
  bool interactable = true;      // every canvas group above is interactable
  bool clipped = false;
  Engine::Rect clip{};           // world units, when clipped
};

class UISystem {
 public:
  // Order of the UI's hook in the Draw phase (world drawing below it uses lower orders).
  static constexpr int kDrawOrder = 1000;

  explicit UISystem(Engine::Runtime& runtime);
  ~UISystem();
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  // The current Runtime's UI (created on first use); Find does not create it.
  static UISystem& Get();
  static UISystem* Find();

  // The screen in draw units (default the 1080x1920 reference canvas of the App).
  void SetScreenSize(Engine::Vec2 size) { screenSize_ = size; }
  Engine::Vec2 ScreenSize() const { return screenSize_; }
  // Size of the canvas that elements outside any RectTransform parent are laid in.
  Engine::Vec2 CanvasSize() const { return screenSize_; }
  // Output pixels per draw unit (text and art are rasterised at this density); the App's
  // viewport scale when there is an App.
  void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu; }
  float PixelsPerUnit() const;

  // The layout pass (see above). Safe to call any number of times.
  void UpdateLayout();
  // Draws the list of the last layout pass.
  void Draw(Engine::DrawContext& context);
  // Draw every frame in the Draw phase (on by default; tests drawing by hand turn it off).
  void SetAutoDraw(bool on) { autoDraw_ = on; }

  const std::vector<DrawEntry>& DrawList() const {
    EnsureLayout();
    return drawList_;
  }
  // Whether the last frame's layout pass was skipped and nothing has asked for it since.
  bool LayoutPending() const { return layoutPending_; }
  // This frame's layout pass runs even when the frame is not drawn.
  void RequestLayout() { layoutRequested_ = true; }
  // Topmost raycast-target graphic at `worldPoint` that no mask or canvas group hides from
  // hits, or null. Uses the last layout pass.
  Graphic* Raycast(Engine::Vec2 worldPoint) const;
  // Every graphic hit at the point, topmost first (for tools and tests).
  std::vector<Graphic*> RaycastAll(Engine::Vec2 worldPoint) const;
  // Whether a graphic's entry in the last pass is interactable (canvas groups allow it).
  bool IsInteractable(const Graphic* graphic) const;

  EventSystem& Events() { return *events_; }

  void RegisterCanvas(Canvas* canvas);
  void UnregisterCanvas(Canvas* canvas);

  int GraphicsDrawnLastFrame() const { return drawnLastFrame_; }
  // How the App's frames were drawn (null before the first drawn frame).
  const Engine::FrameKeeper* KeptFrames() const { return appContext_ ? &appContext_->Frames() : nullptr; }

 private:
  struct Batch;
  struct WalkState;
  void Walk(Engine::GameObject& object, WalkState state, std::vector<Batch>& batches,
            int batchIndex);
  void FitContent(Engine::GameObject& object);
  bool EntryHits(const DrawEntry& entry, Engine::Vec2 worldPoint) const;
  // Runs the skipped layout pass before its results are read (a cache refresh: const).
  void EnsureLayout() const {
    if (layoutPending_) const_cast<UISystem*>(this)->UpdateLayout();
  }
  // The last entry painting the whole screen opaquely (nothing under it can show), if any.
  std::optional<std::size_t> CoveringEntry() const;

  Engine::Runtime& runtime_;
  std::vector<Canvas*> canvases_;
  std::vector<DrawEntry> drawList_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<Engine::DrawContext> appContext_;
  SDL_Renderer* appRenderer_ = nullptr;
  Engine::PhaseHook inputHook_;
  Engine::PhaseHook layoutHook_;
  Engine::PhaseHook drawHook_;
  Engine::Vec2 screenSize_{1080.0f, 1920.0f};
  float pixelsPerUnit_ = 0;  // 0: take the App's viewport scale (1 without an App)
  long long walkSequence_ = 0;
  int drawnLastFrame_ = 0;
  bool autoDraw_ = true;
  bool layoutPending_ = false;
  bool layoutRequested_ = false;
  // Set by the first RequestLayout: from then on undrawn frames lay out only when asked.
  bool layoutOnRequest_ = false;
};

}  // namespace UI
