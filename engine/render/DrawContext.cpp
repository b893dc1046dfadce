#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Color.h"

namespace Engine {
namespace {
// Live contexts, so that a texture freed anywhere is dropped from each (main thread only).
std::vector<DrawContext*>& LiveContexts() {
  static std::vector<DrawContext*> contexts;
  return contexts;
}

SDL_Color ToSdl(const Color& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

DrawContext::DrawContext(SDL_Renderer* renderer) : renderer_(renderer) {
  LiveContexts().push_back(this);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

DrawContext::DrawContext(SDL_Renderer* renderer, std::function<bool()> alive)
    : DrawContext(renderer) {
  alive_ = std::move(alive);
}

DrawContext::~DrawContext() {
  auto& live = LiveContexts();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (!RendererAlive()) return;
  turned_.Clear(true);
  for (auto& [serial, entry] : uploaded_) SDL_DestroyTexture(entry.texture);
}

bool DrawContext::RendererAlive() {
  if (!alive_ || alive_()) return true;
  uploaded_.clear();  // freed with the renderer
  turned_.Clear(false);
  return false;
}

void DrawContext::ForgetTexture(uint64_t serial) {
  for (DrawContext* context : LiveContexts()) {
    auto it = context->uploaded_.find(serial);
    if (it == context->uploaded_.end()) continue;
    SDL_Texture* texture = it->second.texture;
    context->uploaded_.erase(it);
    const bool alive = context->RendererAlive();
    context->turned_.Forget(serial, alive);
    if (alive) SDL_DestroyTexture(texture);
  }
}

SDL_Point DrawContext::OutputSize() const {
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

SDL_Texture* DrawContext::Upload(Texture& texture) {
  Uploaded& entry = uploaded_[texture.Serial()];
  if (entry.texture && entry.version == texture.Version()) return entry.texture;
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry.texture = SDL_CreateTextureFromSurface(renderer_, texture.Surface());
  entry.version = texture.Version();
  if (!entry.texture) {
    Log::Error("DrawContext: texture upload failed (", texture.Width(), "x", texture.Height(),
               "): ", SDL_GetError());
    return nullptr;
  }
  texture.ReleasePixels();
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  ++stats_.uploads;
  return entry.texture;
}

void DrawContext::PushClip(const SDL_Rect& rect) {
  clipStack_.push_back(clip_);
  SDL_Rect next = rect;
  if (clip_) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&*clip_, &rect, &out)) out = {clip_->x, clip_->y, 0, 0};
    next = out;
  }
  clip_ = next;
  ApplyClip();
}

void DrawContext::PopClip() {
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

void DrawContext::DrawQuad(Texture& texture, const SDL_FRect& src, const SDL_FPoint corners[4],
                           const Color& tint) {
  if (tint.a == 0) return;
  const SDL_FPoint &tl = corners[0], &tr = corners[1], &br = corners[2], &bl = corners[3];
  bool axisAligned = std::fabs(tl.y - tr.y) < 0.01f && std::fabs(tl.x - bl.x) < 0.01f &&
                     tr.x >= tl.x && bl.y >= tl.y;
  if (axisAligned) {
    // Edges snapped to whole output pixels, so that neighbouring quads (the parts of a 9-slice)
    // share their edges and leave no seam.
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    auto snap = [](float v, float scale) { return std::round(v * scale) / scale; };
    float x0 = snap(tl.x, scaleX), x1 = snap(tr.x, scaleX);
    float y0 = snap(tl.y, scaleY), y1 = snap(bl.y, scaleY);
    if (x1 <= x0 || y1 <= y0) return;
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (texture.OpaqueColour()) {
      // One colour stretched: a fill covers the same whole pixels without reading texels.
      FillRect(dst, Multiply(*texture.OpaqueColour(), tint));
      return;
    }
    SDL_Texture* handle = Upload(texture);
    if (!handle) return;
    ++stats_.drawCalls;
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);
    SDL_Rect srcRect{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                     static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
    SDL_RenderCopyF(renderer_, handle, &srcRect, &dst);
    return;
  }
  SDL_Texture* handle = Upload(texture);
  if (!handle) return;
  ++stats_.drawCalls;
  if (turned_.Draw(renderer_, handle, texture.Serial(), texture.Version(), src, corners, tint)) return;
  float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
  float u0 = src.x / tw, v0 = src.y / th, u1 = (src.x + src.w) / tw, v1 = (src.y + src.h) / th;
  SDL_Color c = ToSdl(tint);
  SDL_Vertex v[4] = {{tl, c, {u0, v0}}, {tr, c, {u1, v0}}, {br, c, {u1, v1}}, {bl, c, {u0, v1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetTextureColorMod(handle, 255, 255, 255);
  SDL_SetTextureAlphaMod(handle, 255);
  SDL_RenderGeometry(renderer_, handle, v, 4, indices, 6);
}

void DrawContext::DrawQuadGradient(Texture& texture, const SDL_FRect& src,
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

void DrawContext::DrawTriangles(Texture* texture, const std::vector<SDL_Vertex>& vertices) {
  if (vertices.size() < 3) return;
  SDL_Texture* handle = texture ? Upload(*texture) : nullptr;
  if (texture && !handle) return;
  if (handle) {
    SDL_SetTextureColorMod(handle, 255, 255, 255);
    SDL_SetTextureAlphaMod(handle, 255);
  }
  ++stats_.drawCalls;
  SDL_RenderGeometry(renderer_, handle, vertices.data(), static_cast<int>(vertices.size()),
                     nullptr, 0);
}

void DrawContext::FillRect(const SDL_FRect& rect, const Color& color) {
  if (color.a == 0) return;
  ++stats_.drawCalls;
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  if (color.a < 255) {
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  // Opaque: a plain store, no per-pixel blend (the same pixels at full alpha).
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer_, &rect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace Engine
