#pragma once
// Mesh effects: components that reshape or tint the vertices of a UI graphic before it is
// drawn. Each takes the graphic's triangle list (SDL_Vertex, 3 per triangle, world units,
// y down) and changes it in place.
//
//   GradientColor        vertex colours times a vertical (top/bottom) and a horizontal
//                        (left/right) gradient, shifted by the offsets; with
//                        m_splitTextGradient every text character (6 vertices) gets the whole
//                        gradient
//   GradientAlpha        the same for alpha only
//   BlendColor           blends m_color into every vertex colour by m_blendMode
//   ClipImageByMoveVert  moves the four corners of a simple image (a free quadrilateral)
//   SoulStoneClipEffect  turns a simple image's quad into a pointed gem-like hexagon
//   TextSpacing          adds Spacing between the characters of each line, keeping each line's
//                        alignment
// The two image reshapers log "这个组件只能用在simple的image上" for other image kinds.
//
// On a UI graphic, each late update hands the effect to the graphic's own mesh settings
// (Graphic::cornerColors, cornerOffsets, Text::letterSpacing): GradientColor, GradientAlpha,
// BlendColor (Multiply and Override), ClipImageByMoveVert and TextSpacing. ModifyMesh does the
// same on a triangle list, for graphics that build their own vertices (custom drawing) and
// for the cases the corner settings cannot express (per-character gradients, the gem shape,
// additive and subtractive blends).

#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace UI {

class Graphic;

class BaseMeshEffect : public Engine::Component {
 public:
  // `simpleImage`: the graphic is an Image of type Simple (for the reshapers).
  virtual void ModifyMesh(std::vector<SDL_Vertex>& vertices, bool simpleImage) = 0;
  // Sets the graphic's corner colours / offsets / spacing from this effect; false when the
  // effect has no such form.
  virtual bool ApplyTo(Graphic& /*graphic*/) { return false; }
  void LateUpdate() override;
};

class GradientColor : public BaseMeshEffect {
 public:
  static constexpr int ONE_TEXT_VERTEX = 6;
  Engine::Color m_colorTop = Engine::Color::Hex(0xFFFFFF);
  Engine::Color m_colorBottom = Engine::Color::Hex(0xFFFFFF);
  Engine::Color m_colorLeft = Engine::Color::Hex(0xFFFFFF);
  Engine::Color m_colorRight = Engine::Color::Hex(0xFFFFFF);
  float m_gradientOffsetVertical = 0.0f;    // -1..1, moves the middle of the gradient
  float m_gradientOffsetHorizontal = 0.0f;
  bool m_splitTextGradient = false;
  void ModifyMesh(std::vector<SDL_Vertex>& vertices, bool simpleImage) override;
  bool ApplyTo(Graphic& graphic) override;
};

class GradientAlpha : public BaseMeshEffect {
 public:
  float m_alphaTop = 1.0f, m_alphaBottom = 1.0f, m_alphaLeft = 1.0f, m_alphaRight = 1.0f;
  // Alpha factor at a corner (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left).
  float CornerAlpha(int corner) const;
  float m_gradientOffsetVertical = 0.0f;
  float m_gradientOffsetHorizontal = 0.0f;
  bool m_splitTextGradient = false;
  void ModifyMesh(std::vector<SDL_Vertex>& vertices, bool simpleImage) override;
  bool ApplyTo(Graphic& graphic) override;
};

class BlendColor : public BaseMeshEffect {
 public:
  enum class BLEND_MODE { Multiply, Additive, Subtractive, Override };
  BLEND_MODE m_blendMode = BLEND_MODE::Multiply;
  Engine::Color m_color = Engine::Color::Hex(0xFFFFFF);
  void ModifyMesh(std::vector<SDL_Vertex>& vertices, bool simpleImage) override;
  bool ApplyTo(Graphic& graphic) override;
};

class ClipImageByMoveVert : public BaseMeshEffect {
 public:
  Engine::Vec2 LT{}, LB{}, RT{}, RB{};  // corner offsets, units (y down)
  void ModifyMesh(std::vector<SDL_Vertex>& vertices, bool simpleImage) override;
  bool ApplyTo(Graphic& graphic) override;

 private:
  bool reported_ = false;
};

class SoulStoneClipEffect : public BaseMeshEffect {
 public:
  static constexpr float half = 2.0f;     // the points sit at width / half (the middle)
  static constexpr float sort = 0.25f;    // upper shoulders at this fraction of the height
  static constexpr float longer = 0.75f;  // lower shoulders
  void ModifyMesh(std::vector<SDL_Vertex>& vertices, bool simpleImage) override;
};

class TextSpacing : public BaseMeshEffect {
 public:
  enum class LineAlign { Left, Center, Right };
  struct Line {
    int firstCharacter = 0;  // index of the line's first character (6 vertices each)
    int characterCount = 0;
    LineAlign align = LineAlign::Left;
  };
  float Spacing = 1.0f;
  // The text element's lines; one left-aligned line of every character when empty.
  std::vector<Line> lines;
  void ModifyMesh(std::vector<SDL_Vertex>& vertices, bool simpleImage) override;
  bool ApplyTo(Graphic& graphic) override;
  void Awake() override;
};

}  // namespace UI
