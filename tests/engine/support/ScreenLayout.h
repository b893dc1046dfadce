#pragma once
// Layout checks for screen tests, on what the last layout pass placed (world units, y down):
//
//   UI::Testing::TextsCovered(dialog)            // "TxtDamage under BtnDetails", ... ("" when clear)
//   UI::Testing::TextsCoveredBy(panel, overlay)  // the same, by an overlay drawn over the screen
//   UI::Testing::OutsideOf(content, 24)          // parts reaching over the panel's rim
//   UI::Testing::LargestEmptyBand(content)       // the tallest stretch with nothing shown
//   UI::Testing::TextMisfit(label)               // "2 lines 96 tall in a box 60 tall; ..."
//   UI::Testing::MisfitsUnder(dialog)            // every shown text of a screen that does not fit
//
// A text's ink is the part of its box its lines fill (as measured, placed by its alignment); an
// element covers a text when it is drawn after it (later in the tree's drawing order, not one of
// its own parts) and shows a picture or a text over part of that ink. A picture that holds the
// whole ink does not cover it (a badge drawn over a label is still caught by its edge).
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI::Testing {

inline bool Shown(Engine::GameObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  if (auto* text = object.GetComponent<UI::Text>()) return !text->text.empty() && text->color.a > 0;
  if (auto* image = object.GetComponent<UI::Image>()) return image->sprite != nullptr && image->color.a > 0;
  return false;
}

// How `text` is measured in a box `width` wide (wrapping there when it wraps).
inline Engine::TextStyle StyleOf(const UI::Text& text, float width) {
  Engine::TextStyle style;
  style.pixelSize = text.fontSize;
  style.bold = text.bold;
  style.lineSpacing = text.lineSpacing;
  style.richText = text.richText;
  style.letterSpacing = static_cast<int>(text.letterSpacing);
  style.wrapWidth = text.wrap ? static_cast<int>(width) : 0;
  return style;
}

// The part of the text's box its lines fill.
inline Engine::Rect InkRect(const UI::Text& text) {
  const Engine::Rect box = text.rectTransform().WorldRect();
  const Engine::TextMetrics size = Engine::MeasureText(text.text, StyleOf(text, box.w));
  const float w = std::min<float>(size.width, box.w), h = std::min<float>(size.height, box.h);
  const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
  const float x = box.x + (box.w - w) * 0.5f * static_cast<float>(column);
  const float y = box.y + (box.h - h) * 0.5f * static_cast<float>(row);
  return {x, y, w, h};
}

inline bool Intersect(const Engine::Rect& a, const Engine::Rect& b, float margin = 1.0f) {
  return a.x + margin < b.x + b.w && b.x + margin < a.x + a.w && a.y + margin < b.y + b.h && b.y + margin < a.y + a.h;
}

inline bool Holds(const Engine::Rect& outer, const Engine::Rect& inner) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.w <= outer.x + outer.w + 0.5f &&
         inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

// The shown elements under `root` in drawing order; what a mask (a scroll view's viewport)
// hides wholly is left out.
inline void ShownUnder(Engine::GameObject& root, std::vector<Engine::GameObject*>& out,
                       const Engine::Rect* clip = nullptr) {
  if (!root.ActiveInHierarchy()) return;
  const Engine::Rect rect = root.GetComponent<UI::RectTransform>()->WorldRect();
  if (clip && !Intersect(*clip, rect, 0)) return;
  if (Shown(root)) out.push_back(&root);
  Engine::Rect masked;
  if (root.GetComponent<UI::Mask>()) {
    masked = rect;
    if (clip) {
      const float x0 = std::max(rect.x, clip->x), y0 = std::max(rect.y, clip->y);
      masked = {x0, y0, std::min(rect.x + rect.w, clip->x + clip->w) - x0, std::min(rect.y + rect.h, clip->y + clip->h) - y0};
    }
    clip = &masked;
  }
  for (int i = 0; i < root.ChildCount(); ++i) ShownUnder(*root.GetChild(i), out, clip);
}

inline bool IsAncestor(const Engine::GameObject& maybe, const Engine::GameObject* of) {
  for (const Engine::GameObject* p = of ? of->Parent() : nullptr; p; p = p->Parent())
    if (p == &maybe) return true;
  return false;
}

inline std::string PathOf(const Engine::GameObject& object, const Engine::GameObject& root) {
  std::string path = object.Name();
  for (const Engine::GameObject* p = object.Parent(); p && p != &root; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

// Why `text` does not fit its box as it stands ("" when it does): its lines taller than the box,
// a line that does not wrap wider, or a Latin word, number or percentage that wrapping cuts.
inline std::string TextMisfit(const UI::Text& text) {
  if (text.text.empty()) return "";
  const Engine::Vec2 box = text.rectTransform().Size();
  const Engine::TextStyle style = StyleOf(text, box.x);
  const Engine::TextMetrics all = Engine::MeasureText(text.text, style);
  std::ostringstream why;
  if (all.height > box.y + 0.5f) why << all.lineCount << " lines " << all.height << " tall in a box " << box.y << " tall; ";
  if (all.width > box.x + 0.5f) why << "a line " << all.width << " wide in a box " << box.x << " wide; ";
  if (text.wrap) {
    auto isWordChar = [](unsigned char c) { return c >= 0x21 && c < 0x7F; };
    Engine::TextStyle word = style;
    word.wrapWidth = 0;
    const std::string plain = Engine::StripRichTags(text.text);
    for (size_t i = 0; i < plain.size();) {
      size_t j = i;
      while (j < plain.size() && isWordChar(static_cast<unsigned char>(plain[j]))) ++j;
      if (j > i && Engine::MeasureText(plain.substr(i, j - i), word).width > box.x + 0.5f)
        why << "the word \"" << plain.substr(i, j - i) << "\" is cut; ";
      i = j + 1;
    }
  }
  return why.str();
}

// Every shown text under `root` that does not fit its box, as "path "text": why; ".
inline std::string MisfitsUnder(Engine::GameObject* root) {
  if (!root) return "no screen";
  std::vector<Engine::GameObject*> shown;
  ShownUnder(*root, shown);
  std::string out;
  for (Engine::GameObject* object : shown) {
    auto* text = object->GetComponent<UI::Text>();
    if (!text) continue;
    if (std::string why = TextMisfit(*text); !why.empty()) out += PathOf(*object, *root) + " \"" + text->text + "\": " + why;
  }
  return out;
}

// Every text under `root` that another shown element covers, as "text under element; ".
inline std::string TextsCovered(Engine::GameObject* root) {
  if (!root) return "no screen";
  std::vector<Engine::GameObject*> shown;
  ShownUnder(*root, shown);
  std::string out;
  for (size_t i = 0; i < shown.size(); ++i) {
    Engine::GameObject* object = shown[i];
    auto* text = object->GetComponent<UI::Text>();
    if (!text) continue;
    const Engine::Rect ink = InkRect(*text);
    for (size_t j = i + 1; j < shown.size(); ++j) {  // drawn after the text, so over it
      Engine::GameObject* other = shown[j];
      if (IsAncestor(*object, other)) continue;
      auto* otherText = other->GetComponent<UI::Text>();
      const Engine::Rect rect = otherText ? InkRect(*otherText) : other->GetComponent<UI::RectTransform>()->WorldRect();
      if (!Intersect(ink, rect)) continue;
      if (!otherText && Holds(rect, ink)) continue;  // the plate the text sits on
      out += PathOf(*object, *root) + " \"" + text->text + "\" under " + PathOf(*other, *root) + "; ";
    }
  }
  return out;
}

// Every text under `root` that a shown part of `overlay` (a screen drawn after it: a guide's
// hand, a toast) covers, as "text under element; ".
inline std::string TextsCoveredBy(Engine::GameObject* root, Engine::GameObject* overlay) {
  if (!root || !overlay) return "no screen";
  std::vector<Engine::GameObject*> texts, over;
  ShownUnder(*root, texts);
  ShownUnder(*overlay, over);
  std::string out;
  for (Engine::GameObject* object : texts) {
    auto* text = object->GetComponent<UI::Text>();
    if (!text) continue;
    const Engine::Rect ink = InkRect(*text);
    for (Engine::GameObject* other : over) {
      auto* otherText = other->GetComponent<UI::Text>();
      const Engine::Rect rect = otherText ? InkRect(*otherText) : other->GetComponent<UI::RectTransform>()->WorldRect();
      if (Intersect(ink, rect)) out += PathOf(*object, *root) + " \"" + text->text + "\" under " + PathOf(*other, *overlay) + "; ";
    }
  }
  return out;
}

// The shown parts under `panel` that reach closer than `rim` to its edge, or over it; the
// children named in `over` (a ribbon across the top) may.
inline std::string OutsideOf(Engine::GameObject* panel, float rim, const std::vector<std::string>& over = {}) {
  if (!panel) return "no panel";
  Engine::Rect inner = panel->GetComponent<UI::RectTransform>()->WorldRect();
  inner = {inner.x + rim, inner.y + rim, inner.w - 2 * rim, inner.h - 2 * rim};
  std::vector<Engine::GameObject*> shown;
  for (int i = 0; i < panel->ChildCount(); ++i) {
    Engine::GameObject* child = panel->GetChild(i);
    if (std::find(over.begin(), over.end(), child->Name()) == over.end()) ShownUnder(*child, shown);
  }
  std::string out;
  for (Engine::GameObject* object : shown) {
    auto* text = object->GetComponent<UI::Text>();
    const Engine::Rect rect = text ? InkRect(*text) : object->GetComponent<UI::RectTransform>()->WorldRect();
    if (!Holds(inner, rect)) out += PathOf(*object, *panel) + "; ";
  }
  return out;
}

// The tallest horizontal band inside `panel` (between its rim of `rim` units) where none of its
// shown parts is, in world units; parts that fill the panel (its background) do not count.
inline float LargestEmptyBand(Engine::GameObject* panel, float rim = 24) {
  if (!panel) return 0;
  const Engine::Rect area = panel->GetComponent<UI::RectTransform>()->WorldRect();
  std::vector<Engine::GameObject*> shown;
  for (int i = 0; i < panel->ChildCount(); ++i) ShownUnder(*panel->GetChild(i), shown);
  std::vector<std::pair<float, float>> spans;
  for (Engine::GameObject* object : shown) {
    auto* text = object->GetComponent<UI::Text>();
    const Engine::Rect rect = text ? InkRect(*text) : object->GetComponent<UI::RectTransform>()->WorldRect();
    if (rect.h >= area.h * 0.9f) continue;
    spans.emplace_back(rect.y, rect.y + rect.h);
  }
  std::sort(spans.begin(), spans.end());
  float reached = area.y + rim, largest = 0;
  for (const auto& [top, bottom] : spans) {
    largest = std::max(largest, top - reached);
    reached = std::max(reached, bottom);
  }
  return std::max(largest, area.y + area.h - rim - reached);
}

// The pictures drawn before `viewport` (under it) that show an edge inside it: a background
// that ends within a scroll view draws a line across what scrolls. A picture that holds the
// whole viewport hides what was drawn before it.
inline std::string SeamsBehind(Engine::GameObject* root, Engine::GameObject* viewport) {
  if (!root || !viewport) return "no screen";
  std::vector<Engine::GameObject*> shown;
  ShownUnder(*root, shown);
  const Engine::Rect view = viewport->GetComponent<UI::RectTransform>()->WorldRect();
  std::vector<Engine::GameObject*> seams;
  for (Engine::GameObject* object : shown) {
    if (object == viewport || IsAncestor(*viewport, object)) break;  // the viewport's own drawing starts
    auto* image = object->GetComponent<UI::Image>();
    if (!image) continue;
    const Engine::Rect rect = object->GetComponent<UI::RectTransform>()->WorldRect();
    if (!Intersect(rect, view)) continue;
    if (Holds(rect, view)) {
      if (image->color.a == 255) seams.clear();
      continue;
    }
    seams.push_back(object);
  }
  std::string out;
  for (Engine::GameObject* seam : seams) out += PathOf(*seam, *root) + "; ";
  return out;
}

}  // namespace UI::Testing
