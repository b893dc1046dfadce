/*
 * Records a frame between Begin and End, then picks the cheapest way to show it by comparing it
 * with the previous one. The two recordings swap roles after each frame, so last_ holds what was
 * shown and can be replayed. The page picture is a render target that is reused while its size
 * fits and redrawn once its commands change.
 */
#include "engine/render/FrameKeeper.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/DrawContext.h"

namespace Engine {

void FrameKeeper::Begin(DrawContext& context) {
  current_.Clear();
  context.RecordInto(&current_);
}

FrameKeeper::Drawn FrameKeeper::End(DrawContext& context, const FrameCanvas& canvas) {
  context.RecordInto(nullptr);
  const std::size_t count = current_.commands.size();
  if (canvas.showsLastFrame && current_.Same(last_)) {
    std::swap(current_, last_);  // the same calls; the newer texture pointers are kept
    if (canvas.keep) {
      // prepare is copied because the canvas need not outlive End; the keeper and the context must
      // still exist when this runs.
      canvas.keep([this, &context, prepare = canvas.prepare] {
        if (prepare) prepare(false);
        context.Replay(last_, 0, last_.commands.size());
      });
    }
    return lastDrawn_ = Drawn::Nothing;
  }
  const std::size_t backdrop = current_.BackdropEnd(canvas.screen).value_or(0);
  // With the backdrop ending at 41 in both frames, commands 0..40 must match, while those from 41
  // on may differ. A dialog's first frame fails this and is drawn whole.
  const bool pageStill = backdrop > 0 && backdrop == lastBackdropEnd_ && current_.SamePrefix(last_, backdrop);
  if (!pageStill) pageValid_ = false;
  if (backdrop == 0) Clear(true);
  Drawn drawn = Drawn::Whole;
  // The picture is drawn only when none is valid; if that fails, the whole frame is drawn instead.
  if (pageStill && (pageValid_ || DrawPagePicture(context, canvas, backdrop))) {
    if (canvas.prepare) canvas.prepare(true);
    CopyPagePicture(context, canvas);
    context.Replay(current_, backdrop, count);
    drawn = Drawn::AfterBackdrop;
  } else {
    if (canvas.prepare) canvas.prepare(false);
    context.Replay(current_, 0, count);
  }
  lastBackdropEnd_ = backdrop;
  std::swap(current_, last_);
  current_.Clear();
  return lastDrawn_ = drawn;
}

// Draws commands [0, end) onto a picture of the canvas's size, over the clear colour.
bool FrameKeeper::DrawPagePicture(DrawContext& context, const FrameCanvas& canvas, std::size_t end) {
  SDL_Renderer* renderer = context.Renderer();
  if (!SDL_RenderTargetSupported(renderer)) return false;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  // The picture is sized in output pixels: 1080 units at scale 0.5 make 540.
  const int width = static_cast<int>(std::lround(canvas.screen.w * scaleX));
  const int height = static_cast<int>(std::lround(canvas.screen.h * scaleY));
  if (width <= 0 || height <= 0) return false;
  if (page_ && (pageWidth_ != width || pageHeight_ != height)) Clear(true);
  if (!page_) {
    page_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!page_) {
      Log::Warning("FrameKeeper: no picture for the page under a dialog (", width, "x", height,
                   "): ", SDL_GetError(), "; the page is drawn every frame");
      return false;
    }
    pageWidth_ = width;
    pageHeight_ = height;
    // The copy replaces what lies beneath it instead of blending.
    SDL_SetTextureBlendMode(page_, SDL_BLENDMODE_NONE);
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, page_) != 0) return false;
  // SDL gives a newly set target texture a scale of 1, so the scale read earlier is applied again.
  SDL_RenderSetScale(renderer, scaleX, scaleY);
  SDL_SetRenderDrawColor(renderer, canvas.clearColour.r, canvas.clearColour.g, canvas.clearColour.b, 255);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  context.Replay(current_, 0, end);
  SDL_SetRenderTarget(renderer, previous);
  pageValid_ = true;
  return true;
}

void FrameKeeper::CopyPagePicture(DrawContext& context, const FrameCanvas& canvas) {
  SDL_RenderCopyF(context.Renderer(), page_, nullptr, &canvas.screen);
}

void FrameKeeper::Clear(bool destroy) {
  if (page_ && destroy) SDL_DestroyTexture(page_);
  page_ = nullptr;
  pageValid_ = false;
}

// Both recordings may hold the pointer: End reads textures in current_, and a repaint replays
// last_.
void FrameKeeper::Forget(std::uint64_t serial) {
  current_.Forget(serial);
  last_.Forget(serial);
}

}  // namespace Engine
