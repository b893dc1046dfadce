#pragma once
// Sorting orders, particle helpers, greying and simple motion.
//
//   UGUIGrey                 grey mode of graphics and whole buttons
//   AutoGetCanvasLayerIndex  gives up to six canvases / particle systems the next orders above
//                            the nearest canvas
//   UIEffectOrder            keeps the canvases below it above the canvas that holds it
//   AutoDestroyParticle      destroys its object DelayTime game seconds after its particle
//                            system stopped
//   ParticalSystemIgnoreTimeScale  plays its particle system on the unscaled clock
//   MulMatParticle           (materials are not used by our particles: keeps the field only)
//   Move, Rotate             move / turn every frame by value x frame time
//
// Particles are drawn by their canvas in hierarchy order, so an effect inside a screen is
// above what comes before it in that screen; a canvas of its own (override sorting) puts it
// above later siblings or other screens, which is what the order helpers set.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace UI {

class Button;
class Canvas;
class Graphic;

class UGUIGrey {
 public:
  // Nothing to create: grey mode draws from desaturated copies of the art.
  static void Init() {}
  // Leaving grey mode restores the normal look (no material is kept to go back to).
  static void SetGreyMaterail(Graphic* graphic, bool grey);
  static bool IsGrey(const Graphic* graphic);
  // Interactable = enable; every graphic below the button grey when !enable (the label's
  // colour is left as it is).
  static void SetBtnDisableGrey(Button* button, bool enable);
};

class AutoGetCanvasLayerIndex : public Engine::Component {
 public:
  Engine::Handle<Engine::GameObject> TransF;  // default: this object
  std::array<Engine::Handle<Canvas>, 6> Canvases;                    // Canvas1..Canvas6
  std::array<Engine::Handle<Engine::ParticleSystem>, 6> Particles;   // Particle1..Particle6
  int index = 0;

  // index + 1, stored.
  int Index();
  void Start() override;
  // What Start does one frame later (tests call it directly).
  void Assign();
};

class UIEffectOrder : public Engine::Component {
 public:
  int addSortingOrder = 1;
  bool once = false;

  void Awake() override;
  void LateUpdate() override;
  void Apply();

 private:
  std::vector<std::pair<Engine::Handle<Canvas>, int>> recorded_;
  int ownRecorded_ = 0;
  bool applied_ = false;
};

class AutoDestroyParticle : public Engine::Component {
 public:
  float DelayTime = 0.0f;
  void Start() override;
};

class ParticalSystemIgnoreTimeScale : public Engine::Component {
 public:
  void Awake() override;
};

class MulMatParticle : public Engine::Component {
 public:
  std::vector<std::string> mats;
};

class Move : public Engine::Component {
 public:
  Engine::Vec2 speed{0.0f, 0.0f};  // units per second, on the screen's two axes
  void Update() override;
};

class Rotate : public Engine::Component {
 public:
  float eulerAngle = 0.0f;  // degrees per second
  bool timeScale = true;    // false: unscaled frame time
  void Update() override;
};

}  // namespace UI
