#pragma once
// The base of everything a canvas draws (Image, RawImage, Text, and drawables of other layers
// such as particles): a colour, the raycast-target switch of the input rule, and grey mode.
//
// Input rule (see EventSystem.h): a graphic with raycastTarget on is hit where it covers the
// point; the topmost such graphic wins and blocks everything below it. Decorative graphics
// (raycastTarget off: labels, icons, particles) are never hit and pass the point through.

#include <SDL.h>

#include <array>
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/Component.h"

namespace UI {

class RectTransform;

struct DrawArgs {
  Engine::DrawContext& context;
  float alpha = 1.0f;        // canvas-group alpha of the subtree, 0..1
  float pixelsPerUnit = 1;   // output pixels per world unit (text and art are rasterised so)
};

class Graphic : public Engine::Component {
 public:
  Engine::Color color = Engine::Color::Hex(0xFFFFFF);
  bool raycastTarget = true;
  // A second colour multiplied in when drawing: the state tint of buttons (normal, pressed,
  // disabled), kept apart so that code and tweens own `color`.
  Engine::Color stateTint = Engine::Color::Hex(0xFFFFFF);
  Engine::Color DrawColor() const;
  // Mesh effects for simple images and text (gradients, reshaping), corners in the order
  // top-left, top-right, bottom-right, bottom-left:
  //   cornerColors multiply the colour at each corner, blended across the quad;
  //   cornerOffsets move each corner (local units), making a free quadrilateral.
  std::optional<std::array<Engine::Color, 4>> cornerColors;
  std::array<Engine::Vec2, 4> cornerOffsets{};

  // Grey mode: drawn from a desaturated copy of the texture (the disabled look).
  void SetGrey(bool grey) { grey_ = grey; }
  bool IsGrey() const { return grey_; }

  RectTransform& rectTransform() const;

  // Draws the graphic; called by the canvas in drawing order with the subtree's alpha.
  virtual void Draw(DrawArgs& args) = 0;
  // Whether `worldPoint` hits the graphic (inside its rectangle by default).
  virtual bool HitTest(Engine::Vec2 worldPoint) const;
  // Whether drawing at `alpha` paints every pixel of `worldArea` opaquely (so whatever was
  // drawn there before cannot show); false when unsure.
  virtual bool CoversOpaquely(const Engine::Rect& worldArea, float alpha) const;
  // The size the graphic would like (native sprite size, text size); (0,0) when none.
  virtual Engine::Vec2 PreferredSize() const { return {}; }

  void Awake() override;

 protected:
  // Local-rectangle coordinates to world corners as SDL points (with cornerOffsets when
  // `withOffsets`).
  std::array<SDL_FPoint, 4> Corners(const Engine::Affine2& toWorld, const Engine::Rect& local,
                                    bool withOffsets = false) const;
  // Draws a quad with the mesh effects above applied.
  void DrawEffectQuad(DrawArgs& args, Engine::Texture& texture, const SDL_FRect& src,
                      const Engine::Affine2& toWorld, const Engine::Rect& local,
                      Engine::Color tint) const;

 private:
  bool grey_ = false;
  mutable RectTransform* rect_ = nullptr;
};

// A graphic whose drawing is a callback: lets another layer draw (a board, a skeleton, lines)
// at this element's place in the canvas order, between the screen's background and its HUD.
// Not a raycast target unless switched on.
class CustomGraphic : public Graphic {
 public:
  CustomGraphic() { raycastTarget = false; }
  std::function<void(DrawArgs&)> onDraw;
  void Draw(DrawArgs& args) override {
    if (onDraw) onDraw(args);
  }
};

// A graphic that draws nothing but catches hits (a full-screen blocker, a larger touch area).
class EmptyGraphic : public Graphic {
 public:
  void Draw(DrawArgs&) override {}
};

}  // namespace UI
