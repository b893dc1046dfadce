/*
 * Draws textured quads, triangles and fills through an SDL renderer, or stores the calls as
 * commands while a recording is set. Each public draw or clip method either appends a command or
 * passes straight to its "Now" twin, and Replay feeds stored commands to those same twins. Upload
 * keeps one renderer texture per Texture serial, which the twins share, as they share the clip
 * stack and the renderer's blend mode. All live contexts are listed, so ForgetTexture can remove a
 * freed texture from each.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Color.h"

namespace Engine {
namespace {
// Live contexts, so that a texture freed anywhere is dropped from each (main thread only).
std::vector<DrawContext*>& LiveContexts() {
  // Built on first use, so a context or texture made during static initialisation finds it ready.
  static std::vector<DrawContext*> contexts;
  return contexts;
}

SDL_Color ToSdl(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Shrinks `src` to the texture's `content` and a parallelogram `quad` (top-left, top-right,
// bottom-right, bottom-left) with it, so that clear margins are not drawn; other quads keep
// their mapping. False when nothing of `src` is left to draw.
bool TrimToContent(const SDL_Rect& content, SDL_FRect& src, SDL_FPoint quad[4]) {
  // Overlap of the source with the content, still in texels.
  const float x0 = std::max(src.x, static_cast<float>(content.x));
  const float y0 = std::max(src.y, static_cast<float>(content.y));
  const float x1 = std::min(src.x + src.w, static_cast<float>(content.x + content.w));
  const float y1 = std::min(src.y + src.h, static_cast<float>(content.y + content.h));
  if (x1 <= x0 || y1 <= y0) return false;
  if (x0 == src.x && y0 == src.y && x1 == src.x + src.w && y1 == src.y + src.h) return true;
  // The quad is described by its top-left corner and two edge vectors; any point of a
  // parallelogram is then the corner plus a share of each edge.
  const SDL_FPoint o = quad[0];
  const SDL_FPoint across{quad[1].x - o.x, quad[1].y - o.y}, down{quad[3].x - o.x, quad[3].y - o.y};
  // The fourth corner must lie where the two edges lead, within 0.01, for the quad to be a
  // parallelogram.
  if (std::fabs(o.x + across.x + down.x - quad[2].x) > 0.01f ||
      std::fabs(o.y + across.y + down.y - quad[2].y) > 0.01f) {
    return true;  // a free quadrilateral: its two triangles map differently
  }
  auto at = [&](float x, float y) {
    // Shares of the old source. With src 0 to 100, content 25 to 75 and a quad 200 wide, the left
    // edge moves in by 50 and the right edge ends at 150.
    const float u = (x - src.x) / src.w, v = (y - src.y) / src.h;
    return SDL_FPoint{o.x + u * across.x + v * down.x, o.y + u * across.y + v * down.y};
  };
  quad[0] = at(x0, y0);
  quad[1] = at(x1, y0);
  quad[2] = at(x1, y1);
  quad[3] = at(x0, y1);
  src = {x0, y0, x1 - x0, y1 - y0};
  return true;
}
}  // namespace

DrawContext::DrawContext(SDL_Renderer* renderer) : renderer_(renderer) {
  LiveContexts().push_back(this);
  // The renderer's resting blend mode: translucent fills count on it, and FillRectNow puts it back
  // after an opaque fill.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The callback tells whether the renderer still exists; a context made without one takes its
// renderer as alive for good.
DrawContext::DrawContext(SDL_Renderer* renderer, std::function<bool()> alive)
    : DrawContext(renderer) {
  alive_ = std::move(alive);
}

DrawContext::~DrawContext() {
  auto& live = LiveContexts();
  // Leaves the list first, so ForgetTexture can no longer reach a context that is being taken
  // apart.
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  // A dead renderer has already taken its textures with it, so none may be destroyed here.
  if (!RendererAlive()) return;
  frames_.Clear(true);
  partImages_.Clear(true);
  translucentFill_.Clear(true);
  for (auto& [serial, entry] : uploaded_) SDL_DestroyTexture(entry.texture);
}

// More than a query: when the renderer is gone, it also empties all caches without destroying
// their textures, so no stale handle can be used or freed a second time.
bool DrawContext::RendererAlive() {
  if (!alive_ || alive_()) return true;
  uploaded_.clear();  // freed with the renderer
  frames_.Clear(false);
  partImages_.Clear(false);
  translucentFill_.Clear(false);
  return false;
}

void DrawContext::ForgetTexture(uint64_t serial) {
  for (DrawContext* context : LiveContexts()) {
    // The recording and the frame cache are told even when this context never uploaded the
    // texture, since a recorded command holds a bare pointer to it.
    if (context->recording_) context->recording_->Forget(serial);
    context->frames_.Forget(serial);
    auto it = context->uploaded_.find(serial);
    if (it == context->uploaded_.end()) continue;
    SDL_Texture* texture = it->second.texture;
    // The handle is saved and the entry erased before RendererAlive, which may clear the whole map
    // and leave the iterator invalid.
    context->uploaded_.erase(it);
    const bool alive = context->RendererAlive();
    context->partImages_.Forget(serial, alive);
    // A renderer that is gone has freed the texture itself.
    if (alive) SDL_DestroyTexture(texture);
  }
}

SDL_Point DrawContext::OutputSize() const {
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

// Returns the renderer's copy of the texture, making it on first use and again when the version
// has changed. The result belongs to this context and is null on failure.
SDL_Texture* DrawContext::Upload(Texture& texture) {
  Uploaded& entry = uploaded_[texture.Serial()];
  // A failed upload leaves a null handle here, so the next draw tries again.
  if (entry.texture && entry.version == texture.Version()) return entry.texture;
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry.texture = SDL_CreateTextureFromSurface(renderer_, texture.Surface());
  entry.version = texture.Version();
  if (!entry.texture) {
    Log::Error("DrawContext: texture upload failed (", texture.Width(), "x", texture.Height(),
               "): ", SDL_GetError());
    return nullptr;
  }
  // Only after a successful upload; on failure the pixels are kept for the next attempt.
  texture.ReleasePixels();
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  ++stats_.uploads;
  return entry.texture;
}

// ---- recording ----------------------------------------------------------------------------

void DrawContext::PushClip(const SDL_Rect& rect) {
  if (!recording_) return PushClipNow(rect);
  DrawCommand command;
  command.kind = DrawCommand::Kind::PushClip;
  command.clip = rect;
  recording_->commands.push_back(command);
}

void DrawContext::PopClip() {
  if (!recording_) return PopClipNow();
  DrawCommand command;
  command.kind = DrawCommand::Kind::PopClip;
  recording_->commands.push_back(command);
}

void DrawContext::DrawQuad(Texture& texture, const SDL_FRect& src, const SDL_FPoint corners[4],
                           const Color& tint, bool kept) {
  if (!recording_) return DrawQuadNow(texture, src, corners, tint, kept);
  // An invisible quad is not stored, matching what DrawQuadNow would do with it.
  if (tint.a == 0) return;
  DrawCommand command;
  command.kind = DrawCommand::Kind::Quad;
  command.kept = kept;
  // The command does not own the texture; ForgetTexture has to reach the recording before the
  // texture is gone.
  command.texture = &texture;
  command.serial = texture.Serial();
  command.version = texture.Version();
  command.area = src;
  for (int i = 0; i < 4; ++i) command.corners[i] = corners[i];
  command.colors[0] = tint;
  recording_->commands.push_back(command);
}

// Unlike DrawQuad, this has no early exit for zero alpha, since each corner carries its own.
void DrawContext::DrawQuadGradient(Texture& texture, const SDL_FRect& src,
                                   const SDL_FPoint corners[4], const Color colors[4]) {
  if (!recording_) return DrawQuadGradientNow(texture, src, corners, colors);
  DrawCommand command;
  command.kind = DrawCommand::Kind::Gradient;
  command.texture = &texture;
  command.serial = texture.Serial();
  command.version = texture.Version();
  command.area = src;
  for (int i = 0; i < 4; ++i) {
    command.corners[i] = corners[i];
    command.colors[i] = colors[i];
  }
  recording_->commands.push_back(command);
}

void DrawContext::DrawTriangles(Texture* texture, const std::vector<SDL_Vertex>& vertices) {
  if (!recording_) return DrawTrianglesNow(texture, vertices.data(), static_cast<int>(vertices.size()));
  if (vertices.size() < 3) return;
  DrawCommand command;
  command.kind = DrawCommand::Kind::Triangles;
  command.texture = texture;
  // Serial 0 marks triangles that were meant to have no texture, which Replay tells apart from a
  // texture that is gone.
  command.serial = texture ? texture->Serial() : 0;
  command.version = texture ? texture->Version() : 0;
  // An offset rather than a pointer, because the shared vertex list may move as it grows.
  command.firstVertex = static_cast<std::uint32_t>(recording_->vertices.size());
  command.vertexCount = static_cast<std::uint32_t>(vertices.size());
  recording_->vertices.insert(recording_->vertices.end(), vertices.begin(), vertices.end());
  recording_->commands.push_back(command);
}

void DrawContext::FillRect(const SDL_FRect& rect, const Color& color) {
  if (!recording_) return FillRectNow(rect, color);
  if (color.a == 0) return;
  DrawCommand command;
  command.kind = DrawCommand::Kind::Fill;
  command.area = rect;
  command.colors[0] = color;
  recording_->commands.push_back(command);
}

// Draws the commands from begin up to, not including, end. Clip commands act on the live clip
// stack, so a range should hold its pushes and pops in pairs.
void DrawContext::Replay(const DrawRecording& recording, std::size_t begin, std::size_t end) {
  // Recording is switched off while the commands run and taken up again afterwards.
  DrawRecording* saved = std::exchange(recording_, nullptr);
  // An end past the list is cut to its size, so a large value means "to the last command".
  end = std::min(end, recording.commands.size());
  for (std::size_t i = begin; i < end; ++i) {
    const DrawCommand& c = recording.commands[i];
    switch (c.kind) {
      case DrawCommand::Kind::Quad:
        if (c.texture) DrawQuadNow(*c.texture, c.area, c.corners, c.colors[0], c.kept);
        break;
      case DrawCommand::Kind::Gradient:
        if (c.texture) DrawQuadGradientNow(*c.texture, c.area, c.corners, c.colors);
        break;
      case DrawCommand::Kind::Triangles:
        // Skips triangles whose texture is gone; drawn without one they would show up as plain
        // coloured shapes.
        if (c.texture || c.serial == 0) {
          DrawTrianglesNow(c.texture, recording.vertices.data() + c.firstVertex, static_cast<int>(c.vertexCount));
        }
        break;
      case DrawCommand::Kind::Fill: FillRectNow(c.area, c.colors[0]); break;
      case DrawCommand::Kind::PushClip: PushClipNow(c.clip); break;
      case DrawCommand::Kind::PopClip: PopClipNow(); break;
    }
  }
  recording_ = saved;
}

// ---- drawing ------------------------------------------------------------------------------

void DrawContext::PushClipNow(const SDL_Rect& rect) {
  // Saves the clip in force, including "none", so that the matching pop restores exactly that.
  clipStack_.push_back(clip_);
  SDL_Rect next = rect;
  if (clip_) {
    SDL_Rect out;
    // Without an overlap the clip becomes an empty rect rather than no clip, and clips nested
    // inside it stay empty too.
    if (!SDL_IntersectRect(&*clip_, &rect, &out)) out = {clip_->x, clip_->y, 0, 0};
    next = out;
  }
  clip_ = next;
  ApplyClip();
}

void DrawContext::PopClipNow() {
  if (clipStack_.empty()) {
    Log::Error("DrawContext: PopClip without a matching PushClip");
    return;
  }
  clip_ = clipStack_.back();
  clipStack_.pop_back();
  ApplyClip();
}

void DrawContext::ApplyClip() {
  if (!clip_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else if (clip_->w <= 0 || clip_->h <= 0) {
    // SDL treats an empty clip as "no clip"; clip to one pixel outside the output instead.
    SDL_Rect nothing{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &nothing);
  } else {
    SDL_RenderSetClipRect(renderer_, &*clip_);
  }
}

// An upright quad is snapped to pixels and takes the cheapest way that gives its picture: a plain
// fill, a kept stretched image or a direct copy. Any other quad, rotated, skewed or mirrored, goes
// through the part image cache or is drawn as two triangles.
void DrawContext::DrawQuadNow(Texture& texture, const SDL_FRect& src, const SDL_FPoint corners[4],
                              const Color& tint, bool kept) {
  if (tint.a == 0) return;
  const SDL_FPoint &tl = corners[0], &tr = corners[1], &br = corners[2], &bl = corners[3];
  // The bottom-right corner is not tested; it is taken to complete the rectangle. A mirrored quad
  // fails the last two conditions and keeps its orientation on the triangle path.
  bool axisAligned = std::fabs(tl.y - tr.y) < 0.01f && std::fabs(tl.x - bl.x) < 0.01f &&
                     tr.x >= tl.x && bl.y >= tl.y;
  if (axisAligned) {
    // Edges snapped to whole output pixels, so that neighbouring quads (the parts of a 9-slice)
    // share their edges and leave no seam.
    float scaleX = 1, scaleY = 1;
    // Snapping happens in output pixels and is scaled back: at scale 2, x = 10.3 becomes
    // round(20.6) / 2 = 10.5.
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    auto snap = [](float v, float scale) { return std::round(v * scale) / scale; };
    float x0 = snap(tl.x, scaleX), x1 = snap(tr.x, scaleX);
    float y0 = snap(tl.y, scaleY), y1 = snap(bl.y, scaleY);
    // A quad from 10.1 to 10.4 at scale 1 has both edges at 10, so it covers no pixel and is
    // dropped.
    if (x1 <= x0 || y1 <= y0) return;
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    // Tested before Upload, so a texture of one colour needs no renderer copy on this path.
    if (texture.OpaqueColour()) {
      // One colour stretched: a fill covers the same whole pixels without reading texels.
      FillRectNow(dst, Multiply(*texture.OpaqueColour(), tint));
      return;
    }
    SDL_Texture* handle = Upload(texture);
    if (!handle) return;
    ++stats_.drawCalls;
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);
    // SDL_RenderCopyF takes its source in whole texels, so the fractions are rounded here.
    SDL_Rect srcRect{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                     static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
    if (auto plain = texture.RegionColour(srcRect)) {
      FillRectNow(dst, Multiply(*plain, tint));  // a plain part stretched: the same pixels
      return;
    }
    // Compares in output pixels: a 50-unit width at scale 2 matches 100 texels.
    const bool oneToOne = std::fabs(dst.w * scaleX - static_cast<float>(srcRect.w)) < 0.01f &&
                          std::fabs(dst.h * scaleY - static_cast<float>(srcRect.h)) < 0.01f;
    // Opaque texels at full alpha replace what is under them: the copy needs no blending.
    const bool replaces = tint.a == 255 && texture.IsOpaque();
    if (!oneToOne) {
      const SDL_Rect out{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                         static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))};
      // Only quads marked as kept use the stretched-image cache; when it declines, the plain copy
      // below does the work.
      if (kept && partImages_.DrawStretched(renderer_, handle, texture.Serial(), texture.Version(),
                                        srcRect, out, tint, !replaces)) {
        return;
      }
    } else {
      // Texel for pixel: the clear margins are left out, the rest lands on the same pixels.
      SDL_Rect content;
      if (!SDL_IntersectRect(&srcRect, &texture.ContentBounds(), &content)) return;
      // If the content starts 10 texels into the source and is 80 wide, the target moves 10 pixels
      // right and becomes 80 pixels wide.
      dst = {dst.x + static_cast<float>(content.x - srcRect.x) / scaleX,
             dst.y + static_cast<float>(content.y - srcRect.y) / scaleY,
             static_cast<float>(content.w) / scaleX, static_cast<float>(content.h) / scaleY};
      srcRect = content;
    }
    if (replaces) SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, handle, &srcRect, &dst);
    // Upload sets the blend mode only when it creates the texture, so it must be put back for the
    // next draw that blends.
    if (replaces) SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_Texture* handle = Upload(texture);
  if (!handle) return;
  ++stats_.drawCalls;
  SDL_FRect part = src;
  SDL_FPoint quad[4] = {tl, tr, br, bl};
  // The remaining steps use the trimmed part and quad, not the arguments.
  if (!TrimToContent(texture.ContentBounds(), part, quad)) return;
  // True means the cache has drawn the quad; otherwise it is drawn as geometry.
  if (partImages_.Draw(renderer_, handle, texture.Serial(), texture.Version(), part, quad, tint)) return;
  float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
  // Geometry wants texture coordinates from 0 to 1: a part at 50, 100 wide, in a texture of 200
  // runs from 0.25 to 0.75.
  float u0 = part.x / tw, v0 = part.y / th, u1 = (part.x + part.w) / tw, v1 = (part.y + part.h) / th;
  SDL_Color c = ToSdl(tint);
  SDL_Vertex v[4] = {{quad[0], c, {u0, v0}}, {quad[1], c, {u1, v0}}, {quad[2], c, {u1, v1}},
                     {quad[3], c, {u0, v1}}};
  // Two triangles that share the diagonal from top-left to bottom-right.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  // The tint travels in the vertices here, so the modulation left on the shared handle by an
  // upright quad is set back to neutral.
  SDL_SetTextureColorMod(handle, 255, 255, 255);
  SDL_SetTextureAlphaMod(handle, 255);
  SDL_RenderGeometry(renderer_, handle, v, 4, indices, 6);
}

// The quad is drawn whole, clear margins included: moving its corners inwards would call for new
// corner colours as well.
void DrawContext::DrawQuadGradientNow(Texture& texture, const SDL_FRect& src,
                                      const SDL_FPoint corners[4], const Color colors[4]) {
  SDL_Texture* handle = Upload(texture);
  if (!handle) return;
  ++stats_.drawCalls;
  float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
  float u0 = src.x / tw, v0 = src.y / th, u1 = (src.x + src.w) / tw, v1 = (src.y + src.h) / th;
  SDL_Vertex v[4] = {{corners[0], ToSdl(colors[0]), {u0, v0}},
                     {corners[1], ToSdl(colors[1]), {u1, v0}},
                     {corners[2], ToSdl(colors[2]), {u1, v1}},
                     {corners[3], ToSdl(colors[3]), {u0, v1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetTextureColorMod(handle, 255, 255, 255);
  SDL_SetTextureAlphaMod(handle, 255);
  SDL_RenderGeometry(renderer_, handle, v, 4, indices, 6);
}

void DrawContext::DrawTrianglesNow(Texture* texture, const SDL_Vertex* vertices, int count) {
  // Fewer than three vertices make no triangle.
  if (count < 3) return;
  SDL_Texture* handle = texture ? Upload(*texture) : nullptr;
  // When a wanted texture fails to upload, nothing is drawn, instead of untextured triangles.
  if (texture && !handle) return;
  if (handle) {
    SDL_SetTextureColorMod(handle, 255, 255, 255);
    SDL_SetTextureAlphaMod(handle, 255);
  }
  ++stats_.drawCalls;
  // Without indices the vertices are taken three at a time, each three being a triangle of its
  // own.
  SDL_RenderGeometry(renderer_, handle, vertices, count, nullptr, 0);
}

void DrawContext::FillRectNow(const SDL_FRect& rect, const Color& color) {
  if (color.a == 0) return;
  ++stats_.drawCalls;
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  if (color.a < 255) {
    // The translucent fill helper goes first; if it declines, SDL blends the rect with the draw
    // colour set above.
    if (!translucentFill_.Draw(renderer_, rect, color)) SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  // Opaque: a plain store, no per-pixel blend (the same pixels at full alpha).
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer_, &rect);
  // Back to blending, which the next translucent fill expects to find.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace Engine
