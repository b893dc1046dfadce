#pragma once
// Scene components that re-apply language-dependent texts and pictures.
//
//   TextHelper            sets its text element to T(Key) when created and on every
//                         Localization::RaiseRefreshAllText()
//   ShowByLang            shows targets (or itself) when the language is / is not in `langs`
//   ImageSpriteReassign   takes its image's sprite from the language's atlas folder
//                         ("zh/Atlas/Title"), else the English one, else the bare one
//   TextFontReassign      gives its text the font of `onFontReq` when the application set one

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "framework/localization/LanguageEnum.h"

namespace UI {
class Image;
class Text;
}  // namespace UI

namespace Framework {

class TextHelper : public Engine::Component {
 public:
  std::string Key;
  std::string OriginStringValue;

  void Awake() override;
  void OnDestroy() override;
  void RefreshText();
  // Editing aids: clear the text; put the designed text back when empty.
  void DebugClean();
  void DebugRecover();

 private:
  UI::Text* Element() const;
  int subscription_ = 0;
};

class ShowByLang : public Engine::Component {
 public:
  std::vector<LanguageEnum> langs;
  bool show = true;
  std::vector<Engine::Handle<Engine::GameObject>> Targets;

  void Awake() override;
};

class ImageSpriteReassign : public Engine::Component {
 public:
  std::string atlasPath;   // "Atlas/Title"; empty: spriteName is a whole sprite path
  std::string spriteName;
  bool autoResize = false;
  Engine::Handle<UI::Image> image;

  void Awake() override;
};

class TextFontReassign : public Engine::Component {
 public:
  // Font provider; never set by the game itself (fonts are not swapped at run time).
  static inline std::function<std::string(const std::string& fontPath)> onFontReq;
  std::string fontPath;
  void Awake() override {}
};

}  // namespace Framework
