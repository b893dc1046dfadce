#pragma once
// Drawing onto one SDL_Renderer: uploads Textures on first use (and again when their pixels
// change), keeps a stack of clip rectangles, and draws textured quads, triangles and rects.
// Coordinates are window pixels, y down. Axis-aligned quads take SDL_RenderCopyF (fast in the
// software renderer), or a fill when the texture is one opaque colour; turned rectangles are
// turned once and copied after (PartImageCache.h); skewed ones go through SDL_RenderGeometry.
// Opaque fills are drawn without blending. While a recording is set (FrameKeeper.h), the
// drawing calls are kept as data instead of drawn, and Replay draws them.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawRecording.h"
#include "engine/render/FrameKeeper.h"
#include "engine/render/Texture.h"
#include "engine/render/PartImageCache.h"
#include "engine/render/TranslucentFill.h"

namespace Engine {

class DrawContext {
 public:
  explicit DrawContext(SDL_Renderer* renderer);
  // For a renderer owned elsewhere that may be destroyed before this context: `alive` answers
  // whether the renderer still exists; once it says no, the context drops its copies without
  // touching SDL (SDL_DestroyRenderer has freed them).
  DrawContext(SDL_Renderer* renderer, std::function<bool()> alive);
  ~DrawContext();
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  // Output size in pixels.
  SDL_Point OutputSize() const;

  // The renderer's copy of `texture`, uploaded when missing or out of date; null on failure.
  SDL_Texture* Upload(Texture& texture);

  // Clipping: each push intersects with the current clip; PopClip restores the previous one.
  void PushClip(const SDL_Rect& rect);
  void PopClip();
  // The current clip, or nothing when drawing is unclipped.
  const std::optional<SDL_Rect>& Clip() const { return clip_; }

  // Draws `src` (texels) of `texture` onto the quad with corners top-left, top-right,
  // bottom-right, bottom-left (pixels), tinted by `tint` (alpha multiplies).
  // `kept`: a picture mostly drawn at one size frame after frame (a 9-slice panel's parts, a
  // scaled picture, a skeleton's parts), so a stretched copy seen twice is made once and kept
  // (PartImageCache.h); text outlines, which change size with their animation, stay direct.
  void DrawQuad(Texture& texture, const SDL_FRect& src, const SDL_FPoint corners[4],
                const Color& tint, bool kept = false);
  // The same with one colour per corner (top-left, top-right, bottom-right, bottom-left),
  // blended across the quad: gradients, per-corner alpha.
  void DrawQuadGradient(Texture& texture, const SDL_FRect& src, const SDL_FPoint corners[4],
                        const Color colors[4]);
  // Textured (texture may be null: flat colour) triangles; tex_coord in 0..1 of the texture.
  void DrawTriangles(Texture* texture, const std::vector<SDL_Vertex>& vertices);
  void FillRect(const SDL_FRect& rect, const Color& color);

  // Recording: with a recording set, the four drawing calls above and the clip calls are
  // appended to it and draw nothing; null draws again. Replay draws commands [begin, end).
  void RecordInto(DrawRecording* recording) { recording_ = recording; }
  bool Recording() const { return recording_ != nullptr; }
  void Replay(const DrawRecording& recording, std::size_t begin, std::size_t end);
  // Frames drawn only when they change (the App's canvas; see FrameKeeper.h).
  FrameKeeper& Frames() { return frames_; }
  const FrameKeeper& Frames() const { return frames_; }

  // Per-frame figures for tests and the benchmark.
  struct Stats {
    int drawCalls = 0;
    int uploads = 0;
  };
  const Stats& FrameStats() const { return stats_; }
  const PartImageCache& PartImages() const { return partImages_; }
  void ResetStats() { stats_ = {}; }

  // Called by ~Texture: every live context drops its copy of that texture.
  static void ForgetTexture(uint64_t serial);

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
  };
  void ApplyClip();
  bool RendererAlive();
  void PushClipNow(const SDL_Rect& rect);
  void PopClipNow();
  void DrawQuadNow(Texture& texture, const SDL_FRect& src, const SDL_FPoint corners[4],
                   const Color& tint, bool kept);
  void DrawQuadGradientNow(Texture& texture, const SDL_FRect& src, const SDL_FPoint corners[4],
                           const Color colors[4]);
  void DrawTrianglesNow(Texture* texture, const SDL_Vertex* vertices, int count);
  void FillRectNow(const SDL_FRect& rect, const Color& color);

  SDL_Renderer* renderer_;
  std::function<bool()> alive_;
  std::unordered_map<uint64_t, Uploaded> uploaded_;
  PartImageCache partImages_;
  TranslucentFill translucentFill_;
  std::vector<std::optional<SDL_Rect>> clipStack_;
  std::optional<SDL_Rect> clip_;
  DrawRecording* recording_ = nullptr;
  FrameKeeper frames_;
  Stats stats_;
};

}  // namespace Engine
