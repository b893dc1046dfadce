#pragma once
// Text and layout helpers that screen templates attach to elements.
//
//   AutoWrapText           shrinks the font from maxFontSize until the text fits the box, and
//                          again whenever the text changes
//   AutoText               middle-left when the element grew past one line, else centred
//   LayoutRefreshAutoSize  re-runs its layout group one frame after enabling / on request
//   UIFontDirty            one per scene; glyphs never vanish here, so it only keeps the rule
//   RawImagePot            collapses the anchors and sets OriginSize
//   FullScreen             stretches an element inside the safe area out to the game area

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace UI {

class Text;

class AutoWrapText : public Engine::Component {
 public:
  int maxFontSize = 40;
  Engine::Handle<Text> textField;
  float fixedWidth = 0.0f;
  float fixedHeight = 0.0f;
  // Canvas units per measured unit. Our text measures in canvas units already, so 1.
  float size = 1.0f;

  void Awake() override;
  void OnEnable() override;
  // A text set straight on the Text element is fitted before it is drawn.
  void LateUpdate() override;
  // Sets the text and shrinks the font size until it fits (never below 2): wrapped lines no
  // taller than the box; a text that does not wrap also no wider.
  void Refresh(const std::string& text);

 private:
  std::string fitted_;  // the text the font size was last chosen for
};

// Makes a button's caption one line inside `inset` units of the button's ends, as large as
// `maxFontSize` and shrunk below it to fit; the caption stays fitted when its text changes.
void FitCaptionOnOneLine(Text& caption, float inset, int maxFontSize);

class AutoText : public Engine::Component {
 public:
  int minHeight = 0;
  void Awake() override;
  void OnEnable() override;
};

class LayoutRefreshAutoSize : public Engine::Component {
 public:
  bool needAutoRefresh = true;
  void OnEnable() override;
  void RefreshLayout();
};

class UIFontDirty : public Engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
};

class RawImagePot : public Engine::Component {
 public:
  Engine::Vec2 OriginSize{100.0f, 100.0f};
  void SetOriginSize();
};

class FullScreen : public Engine::Component {
 public:
  bool ExtendToTop = true;
  bool ExtendToBottom = true;
  bool ExtendToLeft = true;
  bool ExtendToRight = true;
  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }
  // Places the element from the current ScreenFit; false when there is none.
  bool Apply();
};

}  // namespace UI
