#pragma once
// Small input components of screen templates.
//
//   ImageAlphaRaycastFilter  a raw image hit only where its texture is opaque enough
//   Empty4Raycast            an invisible rectangle that still takes hits
//   YToggleSet / SettingToggle  show onNode or offNode with a toggle's value (the second
//                               also plays the click sound)
//   ShowByFunc               shows or hides targets by a named bool function
//   DisableAllChild          hides or shows a list of objects

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace UI {

class Toggle;

class ImageAlphaRaycastFilter : public RawImage {
 public:
  // 0..1; <= 0 accepts the whole rectangle, > 1 rejects everything.
  float alphaHitTestMinimumThreshold = 1.0f;
  bool HitTest(Engine::Vec2 worldPoint) const override;
};

using Empty4Raycast = EmptyGraphic;

class YToggleSet : public Engine::Component {
 public:
  Engine::Handle<Engine::GameObject> onNode;
  Engine::Handle<Engine::GameObject> offNode;
  void Awake() override;
  void OnDestroy() override;

 protected:
  virtual void OnValueChanged(bool on);

 private:
  Engine::Handle<Toggle> toggle_;
  int listener_ = 0;
};

class SettingToggle : public YToggleSet {
 public:
  static constexpr const char* kClickSound = "Audio/Click_1";

 protected:
  void OnValueChanged(bool on) override;
};

class ShowByFunc : public Engine::Component {
 public:
  // Functions are found by "<InvokeTarget>.<FuncName>"; screens register theirs.
  using Func = std::function<bool()>;
  static void Register(const std::string& target, const std::string& name, Func func);
  static void Unregister(const std::string& target, const std::string& name);

  std::string InvokeTarget;
  std::string FuncName;
  bool Show = true;
  std::vector<Engine::Handle<Engine::GameObject>> Targets;

  void Awake() override;
};

class DisableAllChild : public Engine::Component {
 public:
  std::vector<Engine::Handle<Engine::GameObject>> HideObjects;
  void HideAllObjects();
  void ShowAllObjects();
};

}  // namespace UI
