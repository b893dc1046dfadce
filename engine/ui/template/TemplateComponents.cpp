// Readers of the built-in component types of screen templates (property names: docs/ui.md).

#include <cmath>
#include <string>

#include "engine/core/NumberCast.h"
#include "engine/render/Atlas.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"

namespace UI {
namespace {

// The index of the matching name is cast to the enum, so `names` must follow the enumerators in
// order, starting at value 0: "Sliced" in {"Simple", "Sliced", "Filled"} becomes 1. Matching is
// case-sensitive. An absent property gives the fallback silently; an unknown one is logged first.
template <typename E, size_t N>
E ReadEnum(TemplateContext& c, const std::string& key, const char* const (&names)[N], E fallback) {
  const TemplateJson& value = c[key];
  if (value.IsNull()) return fallback;
  for (size_t i = 0; i < N; ++i) {
    if (value.String("") == names[i]) return static_cast<E>(i);
  }
  c.Error("property '" + key + "' has an unknown value '" + value.String("") + "'");
  return fallback;
}

// A whole-number property kept within [lo, hi]; a value outside (or not a number) is logged
// with the node and the nearest bound used.
int ReadWhole(TemplateContext& c, const std::string& key, int fallback, int lo, int hi) {
  const TemplateJson& value = c[key];
  if (value.IsNull()) return fallback;
  const double number = value.Number(fallback);
  const int result = Engine::ClampedCast<int>(number, lo, hi, fallback);
  // NaN needs its own test, since both comparisons are false for it.
  if (std::isnan(number) || number < lo || number > hi) {
    c.Error("property '" + key + "' is outside " + std::to_string(lo) + ".." + std::to_string(hi) +
            "; " + std::to_string(result) + " is used");
  }
  return result;
}

// Row by row, so the index is row * 3 + column: "MiddleRight" is 1 * 3 + 2 = 5. Both
// childAlignment and the text alignment cast this index, so their enums must keep the same order.
const char* const kAnchors[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
                                "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter",
                                "LowerRight"};

// `out` comes in holding the default and is written only when the colour parses; an absent
// property changes nothing and a bad one is logged.
void ReadColor(TemplateContext& c, const std::string& key, Engine::Color& out) {
  const TemplateJson& value = c[key];
  if (value.IsNull()) return;
  if (auto parsed = Engine::ParseColor(value.String(""))) {
    out = *parsed;
  } else {
    c.Error("property '" + key + "' is not a colour: '" + value.String("") + "'");
  }
}

// There is no fallback: an absent path and a failed load both return null, and callers assign that
// to their field. Only the failed load is logged.
std::shared_ptr<const Engine::Sprite> ReadSprite(TemplateContext& c, const std::string& key) {
  std::string path = c[key].String("");
  if (path.empty()) return nullptr;
  auto sprite = Engine::Sprites::Load(path);
  if (!sprite) c.Error("sprite '" + path + "' not found");
  return sprite;
}

// Stores where the result goes and looks the node up after the tree is built, because the target
// may come later in the template. `out` must therefore be a field of a component that stays in
// place until then, not a local.
template <typename T>
void ReadRef(TemplateContext& c, const std::string& key, Engine::Handle<T>& out) {
  std::string path = c[key].String("");
  // An absent key leaves the field as it is, whereas a key with an empty path goes on and resolves
  // to the node itself.
  if (path.empty() && !c.props->Has(key)) return;
  Engine::GameObject* object = c.object;
  auto* field = &out;
  // AddComponents destroys its context before the deferred actions run, so the closure carries a
  // copy. Its props pointer stays valid because the builder keeps the parsed tree until they are
  // done.
  TemplateContext copy = c;
  c.Defer([copy, path, key, field, object]() mutable {
    (void)object;
    Engine::GameObject* target = copy.Resolve(path);
    if (!target) return;
    // A node without the wanted component is logged, and the field keeps its earlier value.
    T* component = target->GetComponent<T>();
    if (!component) {
      copy.Error("reference '" + key + "' = '" + path + "' has no " + TypeName<T>());
      return;
    }
    *field = component;
  });
}

void ReadGraphic(TemplateContext& c, Graphic& g) {
  ReadColor(c, "color", g.color);
  g.raycastTarget = c["raycastTarget"].Bool(g.raycastTarget);
  // Only true has an effect; "grey": false makes no call.
  if (c["grey"].Bool(false)) g.SetGrey(true);
}

// Shared by Button, Toggle, Slider, Dropdown and InputField, which call it before reading their
// own properties. The three sprites become null when not given, while the other properties keep
// the component's defaults.
void ReadSelectable(TemplateContext& c, Selectable& s) {
  static const char* const kTransitions[] = {"None", "ColorTint", "SpriteSwap"};
  s.transition = ReadEnum(c, "transition", kTransitions, s.transition);
  ReadColor(c, "pressedColor", s.pressedColor);
  ReadColor(c, "highlightedColor", s.highlightedColor);
  s.pressedSprite = ReadSprite(c, "pressedSprite");
  s.highlightedSprite = ReadSprite(c, "highlightedSprite");
  s.disabledSprite = ReadSprite(c, "disabledSprite");
  s.greyWhenDisabled = c["greyWhenDisabled"].Bool(s.greyWhenDisabled);
  // The setter runs only if the template names the property, so a component's initial state is
  // otherwise left alone.
  if (c.props->Has("interactable")) s.SetInteractable(c["interactable"].Bool(true));
  ReadRef(c, "target", s.targetGraphic);
}

// One number is used for all four sides, so 8 gives {8, 8, 8, 8}; four numbers fill Padding's
// fields in order. Anything else returns a default Padding, which replaces the group's own.
Padding ReadPadding(const TemplateJson& value) {
  Padding p;
  if (value.IsArray() && value.Items().size() == 4) {
    p = {static_cast<float>(value.Items()[0].Number()), static_cast<float>(value.Items()[1].Number()),
         static_cast<float>(value.Items()[2].Number()), static_cast<float>(value.Items()[3].Number())};
  } else if (value.IsNumber()) {
    float v = static_cast<float>(value.Number());
    p = {v, v, v, v};
  }
  return p;
}

// Spacing is not read here because its form differs: one number in ReadLinear, a pair in
// GridLayoutGroup.
void ReadLayoutGroup(TemplateContext& c, LayoutGroup& g) {
  g.padding = ReadPadding(c["padding"]);
  g.childAlignment = ReadEnum(c, "childAlignment", kAnchors, g.childAlignment);
  g.fitContent = c["fitContent"].Bool(g.fitContent);
}

void ReadLinear(TemplateContext& c, LinearLayoutGroup& g) {
  ReadLayoutGroup(c, g);
  g.spacing = static_cast<float>(c["spacing"].Number(g.spacing));
  g.childControlWidth = c["childControlWidth"].Bool(g.childControlWidth);
  g.childControlHeight = c["childControlHeight"].Bool(g.childControlHeight);
  g.reverseArrangement = c["reverseArrangement"].Bool(g.reverseArrangement);
}

}  // namespace

// Readers() calls this once, on first use. A reader adds its component to the node and then copies
// properties, often with the component's current value as fallback. The registered names are what
// templates write as "type", so renaming one breaks the templates that use it.
void RegisterBuiltInComponents() {
  Template::RegisterComponent("Canvas", [](TemplateContext& c) {
    auto* canvas = c.object->AddComponent<Canvas>();
    canvas->sortingLayer = c["sortingLayer"].String(canvas->sortingLayer);
    // A larger order such as 40000 is logged and becomes 32767.
    canvas->sortingOrder = ReadWhole(c, "sortingOrder", canvas->sortingOrder, -32768, 32767);
    canvas->overrideSorting = c["overrideSorting"].Bool(canvas->overrideSorting);
  });
  Template::RegisterComponent("CanvasScaler", [](TemplateContext& c) {
    auto* scaler = c.object->AddComponent<CanvasScaler>();
    static const char* const kModes[] = {"Expand", "MatchWidthOrHeight", "ConstantPixelSize"};
    scaler->referenceResolution = c["referenceResolution"].Vec2(scaler->referenceResolution);
    scaler->mode = ReadEnum(c, "mode", kModes, scaler->mode);
    scaler->matchWidthOrHeight = static_cast<float>(c["match"].Number(scaler->matchWidthOrHeight));
  });
  Template::RegisterComponent("CanvasGroup", [](TemplateContext& c) {
    auto* group = c.object->AddComponent<CanvasGroup>();
    // These fallbacks are fixed here instead of taken from the component, so changing the class
    // defaults does not alter what templates get.
    group->alpha = static_cast<float>(c["alpha"].Number(1));
    group->interactable = c["interactable"].Bool(true);
    group->blocksRaycasts = c["blocksRaycasts"].Bool(true);
    group->ignoreParentGroups = c["ignoreParentGroups"].Bool(false);
  });
  Template::RegisterComponent("Mask", [](TemplateContext& c) { c.object->AddComponent<Mask>(); });
  Template::RegisterComponent("Image", [](TemplateContext& c) {
    auto* image = c.object->AddComponent<Image>();
    ReadGraphic(c, *image);
    image->sprite = ReadSprite(c, "sprite");
    static const char* const kTypes[] = {"Simple", "Sliced", "Filled"};
    static const char* const kMethods[] = {"Horizontal", "Vertical", "Radial360"};
    image->type = ReadEnum(c, "imageType", kTypes, image->type);
    image->fillMethod = ReadEnum(c, "fillMethod", kMethods, image->fillMethod);
    image->fillOrigin = ReadWhole(c, "fillOrigin", image->fillOrigin, 0, 3);
    image->fillAmount = static_cast<float>(c["fillAmount"].Number(image->fillAmount));
    image->fillClockwise = c["fillClockwise"].Bool(image->fillClockwise);
    image->fillCenter = c["fillCenter"].Bool(image->fillCenter);
    image->preserveAspect = c["preserveAspect"].Bool(image->preserveAspect);
    image->alphaHitTestMinimumThreshold =
        static_cast<float>(c["alphaHitThreshold"].Number(image->alphaHitTestMinimumThreshold));
    // Has to follow the sprite assignment. The node's rect was applied before its components, so a
    // size set by this call comes after "size" from the template.
    if (c["nativeSize"].Bool(false)) image->SetNativeSize();
  });
  Template::RegisterComponent("RawImage", [](TemplateContext& c) {
    auto* raw = c.object->AddComponent<RawImage>();
    ReadGraphic(c, *raw);
    std::string path = c["texture"].String("");
    // Without a path the load is skipped and `texture` keeps its initial value.
    if (!path.empty()) raw->texture = Engine::Sprites::LoadTexture(path);
  });
  Template::RegisterComponent("EmptyGraphic", [](TemplateContext& c) {
    ReadGraphic(c, *c.object->AddComponent<EmptyGraphic>());
  });
  Template::RegisterComponent("Text", [](TemplateContext& c) {
    auto* text = c.object->AddComponent<Text>();
    ReadGraphic(c, *text);
    text->text = c["text"].String("");
    text->fontSize = ReadWhole(c, "fontSize", text->fontSize, 1, 1024);
    text->bold = c["bold"].Bool(text->bold);
    text->alignment = ReadEnum(c, "alignment", kAnchors, text->alignment);
    text->lineSpacing = static_cast<float>(c["lineSpacing"].Number(text->lineSpacing));
    text->wrap = c["wrap"].Bool(text->wrap);
    text->richText = c["richText"].Bool(text->richText);
    // The property "outline" is the width; the colour has its own property, "outlineColor".
    text->outlineWidth = static_cast<float>(c["outline"].Number(text->outlineWidth));
    text->letterSpacing = static_cast<float>(c["letterSpacing"].Number(text->letterSpacing));
    text->vertical = c["vertical"].Bool(text->vertical);
    ReadColor(c, "outlineColor", text->outlineColor);
  });
  Template::RegisterComponent("Button", [](TemplateContext& c) {
    ReadSelectable(c, *c.object->AddComponent<Button>());
  });
  Template::RegisterComponent("Toggle", [](TemplateContext& c) {
    auto* toggle = c.object->AddComponent<Toggle>();
    ReadSelectable(c, *toggle);
    ReadRef(c, "graphic", toggle->graphic);
    ReadRef(c, "group", toggle->group);
    bool on = c["isOn"].Bool(false);
    // Queued after the two references above, and actions run in queue order, so graphic and group
    // have been resolved when the state is set. No change is notified.
    c.Defer([toggle, on] { toggle->SetIsOnWithoutNotify(on); });
  });
  Template::RegisterComponent("ToggleGroup", [](TemplateContext& c) {
    c.object->AddComponent<ToggleGroup>()->allowSwitchOff = c["allowSwitchOff"].Bool(false);
  });
  Template::RegisterComponent("Slider", [](TemplateContext& c) {
    auto* slider = c.object->AddComponent<Slider>();
    ReadSelectable(c, *slider);
    static const char* const kDirections[] = {"LeftToRight", "RightToLeft", "TopToBottom",
                                              "BottomToTop"};
    slider->direction = ReadEnum(c, "direction", kDirections, slider->direction);
    slider->wholeNumbers = c["wholeNumbers"].Bool(false);
    slider->SetRange(static_cast<float>(c["min"].Number(0)), static_cast<float>(c["max"].Number(1)));
    ReadRef(c, "fill", slider->fillRect);
    ReadRef(c, "handle", slider->handleRect);
    float value = static_cast<float>(c["value"].Number(0));
    // Range and whole-number mode are in place by now, and the fill and handle references are
    // queued ahead, so the value is set after those rects have been looked up.
    c.Defer([slider, value] { slider->SetValueWithoutNotify(value); });
  });
  Template::RegisterComponent("ScrollRect", [](TemplateContext& c) {
    auto* scroll = c.object->AddComponent<ScrollRect>();
    scroll->vertical = c["vertical"].Bool(scroll->vertical);
    scroll->horizontal = c["horizontal"].Bool(scroll->horizontal);
    scroll->inertia = c["inertia"].Bool(scroll->inertia);
    ReadRef(c, "content", scroll->content);
    ReadRef(c, "viewport", scroll->viewport);
    ReadRef(c, "verticalBar", scroll->verticalBarHandle);
    ReadRef(c, "horizontalBar", scroll->horizontalBarHandle);
  });
  Template::RegisterComponent("Dropdown", [](TemplateContext& c) {
    auto* dropdown = c.object->AddComponent<Dropdown>();
    ReadSelectable(c, *dropdown);
    for (const TemplateJson& option : c["options"].Items()) dropdown->options.push_back(option.String(""));
    ReadRef(c, "caption", dropdown->captionText);
    int value = ReadWhole(c, "value", 0, 0, 1 << 20);
    // Waits for the caption reference queued above, so that captionText has been resolved when the
    // value is set.
    c.Defer([dropdown, value] { dropdown->SetValueWithoutNotify(value); });
  });
  Template::RegisterComponent("InputField", [](TemplateContext& c) {
    auto* field = c.object->AddComponent<InputField>();
    ReadSelectable(c, *field);
    static const char* const kTypes[] = {"Standard", "Password", "IntegerNumber"};
    field->contentType = ReadEnum(c, "contentType", kTypes, field->contentType);
    field->characterLimit = ReadWhole(c, "characterLimit", 0, 0, 1 << 20);
    // Here "text" is a path to a node, not the string itself as in the Text component.
    ReadRef(c, "text", field->textComponent);
    ReadRef(c, "placeholder", field->placeholder);
  });
  Template::RegisterComponent("VerticalLayoutGroup", [](TemplateContext& c) {
    ReadLinear(c, *c.object->AddComponent<VerticalLayoutGroup>());
  });
  Template::RegisterComponent("HorizontalLayoutGroup", [](TemplateContext& c) {
    ReadLinear(c, *c.object->AddComponent<HorizontalLayoutGroup>());
  });
  Template::RegisterComponent("GridLayoutGroup", [](TemplateContext& c) {
    auto* grid = c.object->AddComponent<GridLayoutGroup>();
    ReadLayoutGroup(c, *grid);
    grid->cellSize = c["cellSize"].Vec2(grid->cellSize);
    grid->spacing = c["spacing"].Vec2(grid->spacing);
    grid->constraintCount = ReadWhole(c, "constraintCount", 0, 0, 4096);
  });
  Template::RegisterComponent("LayoutElement", [](TemplateContext& c) {
    auto* element = c.object->AddComponent<LayoutElement>();
    element->ignoreLayout = c["ignoreLayout"].Bool(false);
    // -1 stands for a size the template leaves out, which keeps it apart from an explicit 0.
    element->preferredWidth = static_cast<float>(c["preferredWidth"].Number(-1));
    element->preferredHeight = static_cast<float>(c["preferredHeight"].Number(-1));
  });
}

}  // namespace UI
