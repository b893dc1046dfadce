#pragma once
// Pictures on a canvas.
//
//   auto* image = object->AddComponent<UI::Image>();
//   image->SetSprite("Atlas/Common/Panel");         // or image->sprite = atlas->GetSprite(..)
//   image->type = UI::Image::Type::Sliced;           // 9-slice by the sprite's borders
//   image->type = UI::Image::Type::Filled; image->fillMethod = UI::Image::FillMethod::Radial360;
//   image->fillAmount = 0.25f;
//   image->SetNativeSize();
//
// Without a sprite an Image is a flat rectangle of its colour.
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
// 1 right, 2 top, 3 left (clockwise by default).

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace UI {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::shared_ptr<const Engine::Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;  // 0..1
  bool fillClockwise = true;
  bool fillCenter = true;      // sliced: draw the middle part
  bool preserveAspect = false; // simple/filled: fit the sprite inside the rectangle
  // Hits only where the sprite's alpha (0..1) is at least this; 0 accepts the whole rectangle.
  float alphaHitTestMinimumThreshold = 0.0f;

  // Loads "Atlas/<Name>/<sprite>"; false (logged) when missing, leaving the sprite unchanged.
  bool SetSprite(const std::string& spritePath);
  // Sets the rectangle to the sprite's native size.
  void SetNativeSize();

  void Draw(DrawArgs& args) override;
  bool HitTest(Engine::Vec2 worldPoint) const override;
  bool CoversOpaquely(const Engine::Rect& worldArea, float alpha) const override;
  Engine::Vec2 PreferredSize() const override;

 private:
  void DrawSliced(DrawArgs& args, const Engine::Affine2& m, const Engine::Rect& r,
                  Engine::Color tint);
  void DrawRadial(DrawArgs& args, const Engine::Affine2& m, const Engine::Rect& r,
                  Engine::Color tint);
};

// A whole texture (or a part of it, by uvRect in 0..1), e.g. a picture built from pixels.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Engine::Texture> texture;
  Engine::Rect uvRect{0, 0, 1, 1};

  void Draw(DrawArgs& args) override;
  Engine::Vec2 PreferredSize() const override;
};

}  // namespace UI
