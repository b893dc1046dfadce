#pragma once
// Frames drawn only when they change. A frame's drawing calls are recorded (DrawRecording.h)
// and compared with the last frame's before anything is painted:
//   - the same calls, on a canvas that still shows the last frame: nothing is drawn, and the
//     App does not present (a window keeps showing the last frame);
//   - the same calls up to a dimming backdrop (a dialog over a page that stands still): the
//     page and its backdrop come from a picture kept of them, drawn once when the page has
//     stood still for a second frame, and only the calls after the backdrop are drawn;
//   - anything else: the whole frame is drawn.
//
//   context.Frames().Begin(context);
//   ui.Draw(context);                        // recorded
//   context.Frames().End(context, canvas);   // compared, then drawn as above

#include <SDL.h>

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/DrawRecording.h"

namespace Engine {

class DrawContext;

// What a kept frame is drawn onto (the App's canvas).
struct FrameCanvas {
  // The canvas (or the window) still shows the last frame this keeper drew, and nothing else
  // has painted on it since.
  bool showsLastFrame = false;
  SDL_FRect screen{0, 0, 1080, 1920};  // the canvas in drawing units
  Color clearColour = Color::Hex(0xF6E7C1);
  // Before a frame is drawn: clears the canvas once (with `covered`, only what lies outside it,
  // because the drawing paints all of it).
  std::function<void(bool covered)> prepare;
  // Nothing is drawn this frame; `repaint` draws the kept frame again should another painter
  // need the canvas this frame.
  std::function<void(std::function<void()> repaint)> keep;
};

class FrameKeeper {
 public:
  // What End did with the frame.
  enum class Drawn { Nothing, AfterBackdrop, Whole };

  FrameKeeper() = default;
  FrameKeeper(const FrameKeeper&) = delete;
  FrameKeeper& operator=(const FrameKeeper&) = delete;

  void Begin(DrawContext& context);
  Drawn End(DrawContext& context, const FrameCanvas& canvas);

  // The page picture, dropped (`destroy`: through SDL, while the renderer lives).
  void Clear(bool destroy);
  void Forget(std::uint64_t serial);
  // Whether a picture of the page under a backdrop is kept now.
  bool HoldsPagePicture() const { return page_ != nullptr && pageValid_; }
  Drawn LastDrawn() const { return lastDrawn_; }

 private:
  bool DrawPagePicture(DrawContext& context, const FrameCanvas& canvas, std::size_t end);
  void CopyPagePicture(DrawContext& context, const FrameCanvas& canvas);

  DrawRecording current_;
  DrawRecording last_;
  std::size_t lastBackdropEnd_ = 0;  // 0: the last frame had no backdrop
  SDL_Texture* page_ = nullptr;
  int pageWidth_ = 0;
  int pageHeight_ = 0;
  bool pageValid_ = false;
  Drawn lastDrawn_ = Drawn::Whole;
};

}  // namespace Engine
