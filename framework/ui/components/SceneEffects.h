#pragma once
// Scene helpers of the screens' effects.
//
//   FX::EffectManager    the effect resource paths; the finger-fly effect does nothing
//   UI::MainBGManager    dims the home background while the home board is covered
//   UI::UVMove           scrolls a raw image's texture window by Speed per second
//   UI::TextPro          a text shown in columns (m_Virtical) as a mesh effect

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/ui/components/MeshEffects.h"
#include "framework/util/Singleton.h"

namespace UI {
class Image;
}

namespace FX {

class EffectManager : public Framework::Singleton<EffectManager> {
 public:
  static constexpr const char* kEffectJigsaw = "Effect/EffectJigsaw";
  static constexpr const char* kEffectCoin = "Effect/EffectCoin";
  static constexpr const char* kEffectDiamond = "Effect/EffectDiamond";
  static constexpr const char* kEffectFinger = "Effect/EffectFinger";
  // Kept for callers; shows nothing.
  void PlayFingerFly(Engine::Vec2 /*from*/, Engine::Vec2 /*to*/) {}
};

}  // namespace FX

namespace UI {

class MainBGManager : public Framework::Singleton<MainBGManager> {
 public:
  Engine::Handle<Image> flower;
  Engine::Handle<Image> word;
  std::vector<Engine::Handle<Engine::GameObject>> hide;

  // White at alpha 0.58 and `hide` deactivated; Resume: opaque white and `hide` active.
  void onMainBoardCover();
  void onMainBoardResume();
};

class UVMove : public Engine::Component {
 public:
  Engine::Vec2 Speed{0.0f, 0.0f};  // texture fractions per second
  void Update() override;
};

class TextPro : public BaseMeshEffect {
 public:
  bool m_Virtical = false;
  int fontSize = 36;
  float lineSpacing = 1.0f;
  Engine::Vec2 size{100.0f, 100.0f};     // the element's rectangle
  Engine::Vec2 centre{0.0f, 0.0f};       // its centre in the vertices' space
  std::vector<int> lineCharacterCounts;  // visible characters per line (6 vertices each)
  void ModifyMesh(std::vector<SDL_Vertex>& vertices, bool simpleImage) override;
  // On a text element: its own column layout (Text::vertical).
  bool ApplyTo(Graphic& graphic) override;
};

}  // namespace UI
