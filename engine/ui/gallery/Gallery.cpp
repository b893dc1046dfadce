/*
 * Builds a scrolling page of sample widgets from a list of titled sections, each filled in by a
 * builder function. Built-in and added sections share one process-wide list; Build puts the
 * built-ins there on its first call, instantiates the page template under a new canvas, and gives
 * each chosen section a framed panel in sorted order. A panel is a column of header and body that
 * fits its content. Builders place widgets by fixed offsets from the body's top-left corner, so
 * each built-in ends by setting the body height that the column then stacks by.
 */
#include "engine/ui/gallery/Gallery.h"

// Index: 1. registry and page  2. built-in sections

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Factory.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/template/Template.h"

namespace UI::Gallery {
namespace {

using Engine::GameObject;
using Engine::Vec2;
namespace P = Engine::Palette;

// The builtIn flag is what lets Build leave out sections added through RegisterSection.
struct Section {
  std::string title;
  int order;
  SectionBuilder builder;
  bool builtIn = false;
};

// A function-local static is created on first use, so RegisterSection also works from static
// initialisers in other source files, whatever their order.
std::vector<Section>& Sections() {
  static std::vector<Section> sections;
  return sections;
}

// A child placed by its top-left corner inside the section body.
GameObject* At(GameObject* parent, const std::string& name, Vec2 topLeft, Vec2 size) {
  GameObject* object = Factory::Element(name, parent, size);
  auto* rect = object->GetComponent<RectTransform>();
  // With both anchors and the pivot at {0, 0}, anchoredPosition is the distance between the two
  // top-left corners, and larger y values lie lower.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  rect->anchoredPosition = topLeft;
  return object;
}

// Does for a widget the factory has already built what At does for a new object, and hands the
// widget back so that creation and placing fit in one expression.
template <typename T>
T* Place(T* widget, Vec2 topLeft) {
  auto* rect = widget->gameObject()->template GetComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  rect->anchoredPosition = topLeft;
  return widget;
}

// Widgets placed by offset don't enlarge the body, so a builder that adds a row has to raise this
// number too, or the row runs past the panel.
void SetHeight(GameObject* body, float height) {
  body->GetComponent<RectTransform>()->sizeDelta.y = height;
}

Text* Caption(GameObject* parent, const std::string& text, Vec2 topLeft, Vec2 size = {300, 40}) {
  Text* label = Factory::AddText(At(parent, "Caption", topLeft, size), text, 28, P::DeepWood,
                                 Text::Anchor::MiddleCenter);
  return label;
}

// ---- 2. built-in sections -----------------------------------------------------------------

void ButtonsSection(GameObject* body) {
  const char* sprites[] = {Factory::kButtonGreen, Factory::kButtonYellow, Factory::kButtonRed,
                           Factory::kButtonBlue};
  const char* labels[] = {"Start", "购买", "Quit", "Info"};
  for (int i = 0; i < 4; ++i) {
    // Each step of 240 is a 220 wide button and a gap of 20; the fourth ends at 940, inside the
    // 960 wide body.
    Place(Factory::MakeButton(body, std::string("Btn") + labels[i], labels[i], sprites[i],
                              {220, 110}),
          {i * 240.0f, 0});
  }
  Button* disabled = Place(Factory::MakeButton(body, "BtnDisabled", "Disabled", Factory::kButtonGreen,
                                               {300, 110}),
                           {0, 140});
  disabled->SetInteractable(false);
  Button* wide = Place(Factory::MakeButton(body, "BtnWide", "Collect x2", Factory::kButtonYellow,
                                           {440, 110}),
                       {330, 140});
  // Centred by hand: (110 - 80) / 2 = 15 from the top of the button.
  GameObject* icon = At(wide->gameObject(), "Icon", {24, 15}, {80, 80});
  // With raycastTarget off, a hit test over the coin passes through to what lies beneath it.
  Factory::AddImage(icon, "Atlas/Common/IconCoin")->raycastTarget = false;
  // Relies on the name that MakeButton gives its text child; the two have to change together.
  wide->gameObject()->Find("Label")->GetComponent<RectTransform>()->Stretch(100, 8, 8, 8);
  SetHeight(body, 260);
}

void TextSection(GameObject* body) {
  Text* latin = Factory::AddText(At(body, "Paragraph", {0, 0}, {960, 130}),
                                 "Heroes stand on stone blocks; three equal blocks in a row merge "
                                 "into a higher level. Text wraps at the box width.",
                                 32, P::TextDark, Text::Anchor::UpperLeft);
  latin->lineSpacing = 1.15f;
  Text* cjk = Factory::AddText(At(body, "CjkLabel", {0, 140}, {960, 60}),
                               "第<color=#E5484D>1</color>天 · 中文文本渲染：英雄与怪物", 40,
                               P::TextDark, Text::Anchor::MiddleLeft);
  cjk->bold = true;
  Factory::AddText(At(body, "RichText", {0, 210}, {960, 50}),
                   "Gold <color=#D99E1C>+1200</color>  Water <color=#3FA9F5>x2</color>  "
                   "Poison <color=#5E9E2C>8</color>",
                   32, P::TextDark, Text::Anchor::MiddleLeft);
  const Text::Anchor anchors[] = {Text::Anchor::MiddleLeft, Text::Anchor::MiddleCenter,
                                  Text::Anchor::MiddleRight};
  const char* names[] = {"Left", "Centre", "Right"};
  for (int i = 0; i < 3; ++i) {
    // Boxes 310 wide at steps of 325 leave gaps of 15, and the third ends exactly at 960.
    GameObject* box = At(body, std::string("Align") + names[i], {i * 325.0f, 270}, {310, 64});
    Factory::AddImage(box, "Atlas/Common/InputField", Image::Type::Sliced);
    GameObject* inner = Factory::Stretched("Text", box, 16);
    Factory::AddText(inner, names[i], 32, P::TextDark, anchors[i]);
  }
  Text* title = Factory::AddText(At(body, "Title", {0, 350}, {960, 80}), "Victory! 胜利", 60,
                                 P::Gold, Text::Anchor::MiddleCenter);
  title->bold = true;
  title->outlineWidth = 4;
  SetHeight(body, 440);
}

void ImagesSection(GameObject* body) {
  const char* icons[] = {"IconCoin", "IconStar", "IconHeart", "IconGem"};
  for (int i = 0; i < 4; ++i) {
    GameObject* icon = At(body, icons[i], {i * 150.0f, 0}, {128, 128});
    Factory::AddImage(icon, std::string("Atlas/Common/") + icons[i]);
  }
  GameObject* grey = At(body, "GreyGem", {620, 0}, {128, 128});
  Factory::AddImage(grey, "Atlas/Common/IconGem")->SetGrey(true);
  Caption(body, "grey", {620, 130}, {128, 30});
  GameObject* tinted = At(body, "Tinted", {780, 0}, {128, 128});
  Factory::AddImage(tinted, "Atlas/Common/IconStar")->color = Engine::Color::Hex(0x8A5CF6, 200);
  Caption(body, "tint", {780, 130}, {128, 30});
  // 9-slices at three sizes.
  Vec2 sizes[] = {{160, 160}, {300, 120}, {440, 200}};
  // Widths differ, so the position is accumulated: the panels start at 0, 180 and 500, and the
  // last ends at 940.
  float x = 0;
  for (int i = 0; i < 3; ++i) {
    GameObject* panel = At(body, "Sliced" + std::to_string(i), {x, 180}, sizes[i]);
    Factory::AddImage(panel, i == 1 ? Factory::kPanelWood : Factory::kPanel, Image::Type::Sliced);
    x += sizes[i].x + 20;
  }
  // Fills: horizontal, vertical, radial.
  GameObject* barBack = At(body, "FillBack", {0, 410}, {400, 48});
  Factory::AddImage(barBack, "Atlas/Common/SliderTrack", Image::Type::Sliced);
  // Same rectangle as the track and created after it: siblings are drawn in child order, so the
  // fill lands on top.
  GameObject* bar = At(body, "FillHorizontal", {0, 410}, {400, 48});
  Image* barImage = Factory::AddImage(bar, "Atlas/Common/SliderFill");
  barImage->type = Image::Type::Filled;
  barImage->fillAmount = 0.65f;
  GameObject* vertical = At(body, "FillVertical", {440, 380}, {128, 128});
  Image* verticalImage = Factory::AddImage(vertical, "Atlas/Common/IconHeart");
  verticalImage->type = Image::Type::Filled;
  verticalImage->fillMethod = Image::FillMethod::Vertical;
  verticalImage->fillAmount = 0.5f;
  const float amounts[] = {0.25f, 0.6f, 0.9f};
  for (int i = 0; i < 3; ++i) {
    // Starts at 610, 730 and 850; with a width of 110 the last coin ends at 960.
    GameObject* radial = At(body, "Radial" + std::to_string(i), {610 + i * 120.0f, 390}, {110, 110});
    Image* image = Factory::AddImage(radial, "Atlas/Common/IconCoin");
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = 2;
    image->fillAmount = amounts[i];
  }
  // The lowest element is the vertical heart, which ends at 380 + 128 = 508.
  SetHeight(body, 520);
}

void TogglesSection(GameObject* body) {
  // The group sits on the body and is shared by the three tabs below. Music and Locked never join
  // it, so they switch independently of the tabs.
  auto* group = body->AddComponent<ToggleGroup>();
  const char* labels[] = {"Shop 商店", "Battle 战斗", "Heroes 英雄"};
  for (int i = 0; i < 3; ++i) {
    Toggle* toggle = Place(Factory::MakeToggle(body, std::string("Tab") + std::to_string(i),
                                               labels[i], {300, 72}),
                           {i * 320.0f, 0});
    toggle->SetGroup(group);
    // Switched on after joining the group, and the only one of the three tabs that this code turns
    // on.
    if (i == 1) toggle->SetIsOnWithoutNotify(true);
  }
  Toggle* music = Place(Factory::MakeToggle(body, "Music", "Music on", {300, 72}), {0, 100});
  music->SetIsOnWithoutNotify(true);
  Toggle* locked = Place(Factory::MakeToggle(body, "Locked", "Locked", {300, 72}), {320, 100});
  locked->SetInteractable(false);
  SetHeight(body, 180);
}

void SlidersSection(GameObject* body) {
  Slider* volume = Place(Factory::MakeSlider(body, "Volume", {600, 44}), {20, 20});
  volume->SetValueWithoutNotify(0.4f);
  // The slider's value is set before the listener below exists, so the starting text is written by
  // hand and has to match the 0.4 above.
  Text* readout = Factory::AddText(At(body, "VolumeValue", {660, 10}, {280, 64}), "40%", 36,
                                   P::TextDark, Text::Anchor::MiddleLeft);
  // The lambda keeps a plain pointer to the readout. Slider and readout are both children of this
  // body; removing the text alone would leave the pointer dangling.
  volume->onValueChanged.AddListener([readout](float v) {
    // Adding 0.5 before the cast rounds to the nearest percent: 0.256 gives 26.1 and shows 26%,
    // where the cast alone would show 25%.
    readout->text = std::to_string(static_cast<int>(v * 100 + 0.5f)) + "%";
  });
  Slider* hp = Place(Factory::MakeSlider(body, "HpBar", {600, 44}, false), {20, 100});
  // The range comes first, since 180 is meant on a scale of 0 to 250, which is 72% of the bar. The
  // label beside it is fixed text and doesn't follow the slider.
  hp->SetRange(0, 250);
  hp->SetValueWithoutNotify(180);
  hp->fillRect->gameObject()->GetComponent<Image>()->color = Engine::Color::Hex(0xFF8A8D);
  Factory::AddText(At(body, "HpText", {660, 90}, {280, 64}), "180/250", 36, P::TextDark,
                   Text::Anchor::MiddleLeft);
  SetHeight(body, 170);
}

void FieldsSection(GameObject* body) {
  // The dropdown takes the left side up to 440; both input fields start at 470 and end at 950, the
  // second one 24 below the first.
  Dropdown* language = Place(Factory::MakeDropdown(body, "Language",
                                                   {"简体中文", "繁體中文", "English"}, {440, 96}),
                             {0, 0});
  language->SetValueWithoutNotify(0);
  Place(Factory::MakeInputField(body, "Account", "Account name", false, {480, 96}), {470, 0});
  InputField* password = Place(Factory::MakeInputField(body, "Password", "Password 密码", true,
                                                       {480, 96}),
                               {470, 120});
  password->SetTextWithoutNotify("hunter2");
  SetHeight(body, 230);
}

void ScrollSection(GameObject* body) {
  ScrollRect* strip = Place(Factory::MakeScrollView(body, "Strip", {960, 170}, false), {0, 0});
  GameObject* content = strip->content->gameObject();
  auto* row = content->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 16;
  row->padding = {10, 10, 10, 10};
  // Fitting makes the content wider than its view, so there is something to scroll: ten cells of
  // 150, nine gaps of 16 and 20 of padding come to 1664 against 960.
  row->fitContent = true;
  const char* icons[] = {"IconCoin", "IconStar", "IconHeart", "IconGem"};
  for (int i = 0; i < 10; ++i) {
    GameObject* cell = Factory::Element("Cell" + std::to_string(i), content, {150, 150});
    Factory::AddImage(cell, Factory::kPanel, Image::Type::Sliced);
    GameObject* icon = Factory::Stretched("Icon", cell, 22);
    Factory::AddImage(icon, std::string("Atlas/Common/") + icons[i % 4])->raycastTarget = false;
  }
  // The height of 10 is only a start, as the fitting grid sets its own: eight cells in rows of
  // four make two rows, 2 * 110 + 20 = 240, ending at 440. Across, 4 * 225 + 3 * 20 fills the 960
  // exactly.
  GameObject* grid = At(body, "Grid", {0, 200}, {960, 10});
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = {225, 110};
  layout->spacing = {20, 20};
  layout->constraintCount = 4;
  layout->fitContent = true;
  for (int i = 0; i < 8; ++i) {
    // Created without a size, because the grid's cellSize supplies it.
    GameObject* cell = Factory::Element("GridCell" + std::to_string(i), grid);
    Factory::AddImage(cell, i % 2 ? Factory::kPanelWood : Factory::kPanel, Image::Type::Sliced);
    GameObject* label = Factory::Stretched("Label", cell, 10);
    Factory::AddText(label, "x" + std::to_string((i + 1) * 10), 36,
                     i % 2 ? P::TextLight : P::TextDark);
  }
  SetHeight(body, 460);
}

void GroupsSection(GameObject* body) {
  const float alphas[] = {1.0f, 0.6f, 0.3f};
  for (int i = 0; i < 3; ++i) {
    GameObject* panel = At(body, "Faded" + std::to_string(i), {i * 330.0f, 0}, {300, 140});
    Factory::AddImage(panel, Factory::kPanelWood, Image::Type::Sliced);
    // The layout walk applies an object's canvas group before recording its graphics and passes it
    // on to the children, so panel and label fade together.
    panel->AddComponent<CanvasGroup>()->alpha = alphas[i];
    GameObject* label = Factory::Stretched("Label", panel, 10);
    // The cast truncates, which suits these values: 0.6f and 0.3f are stored slightly above the
    // decimal figures and give 60 and 30.
    Text* text = Factory::AddText(label, "alpha " + std::to_string(static_cast<int>(alphas[i] * 100)) + "%",
                                  36, P::TextLight);
    text->outlineWidth = 3;
  }
  SetHeight(body, 160);
}

bool RegisterBuiltIns() {
  // Build calls this each time; without the flag a second gallery would list every built-in
  // section twice.
  static bool done = false;
  if (done) return true;
  done = true;
  auto add = [](const char* title, int order, SectionBuilder builder) {
    Sections().push_back({title, order, std::move(builder), true});
  };
  // Orders go up in tens, so an added section can slot in between: 15 lands after the buttons and
  // before the text.
  add("Buttons 按钮", 10, ButtonsSection);
  add("Text 文字", 20, TextSection);
  add("Images 图片", 30, ImagesSection);
  add("Toggles 开关", 40, TogglesSection);
  add("Sliders 滑块", 50, SlidersSection);
  add("Dropdown and fields 下拉与输入", 60, FieldsSection);
  add("Scroll views and grid 滚动与网格", 70, ScrollSection);
  add("Canvas groups 透明度", 80, GroupsSection);
  return true;
}

// ---- 1. registry and page -----------------------------------------------------------------

GameObject* BuildSection(GameObject* content, const Section& section) {
  // The height of 100 is replaced once the column fits. For the buttons section it becomes 20 + 64
  // + 16 + 260 + 28 = 388: padding, header, spacing, body, padding.
  GameObject* panel = Factory::Element("Section " + section.title, content, {1000, 100});
  Factory::AddImage(panel, Factory::kPanel, Image::Type::Sliced);
  auto* column = panel->AddComponent<VerticalLayoutGroup>();
  column->padding = {20, 20, 20, 28};
  column->spacing = 16;
  column->fitContent = true;
  GameObject* header = Factory::Element("Header", panel, {960, 64});
  Factory::AddImage(header, Factory::kPanelWood, Image::Type::Sliced);
  GameObject* title = Factory::Stretched("Title", header, 8);
  Text* text = Factory::AddText(title, section.title, 36, P::TextLight, Text::Anchor::MiddleCenter);
  text->bold = true;
  text->outlineWidth = 2;
  // A builder that never sets a height keeps this 300.
  GameObject* body = Factory::Element("Body", panel, {960, 300});
  // Called without a check; RegisterSection has already turned away empty builders.
  section.builder(body);
  return panel;
}

}  // namespace

// Titles aren't checked for duplicates, so registering one twice gives two panels. A section shows
// up in pages built afterwards; those already built don't change.
bool RegisterSection(const std::string& title, int order, SectionBuilder builder) {
  if (!builder) {
    Engine::Log::Error("Gallery: section ", title, " has no builder");
    return false;
  }
  // Leaving out the fourth value keeps builtIn false.
  Sections().push_back({title, order, std::move(builder)});
  return true;
}

GameObject* Build(bool withAddedSections) {
  RegisterBuiltIns();
  GameObject* canvas = Factory::RootCanvas("Gallery Canvas");
  GameObject* page = Template::Instantiate(kTemplate, canvas);
  // If the template or one of its two named parts can't be had, the caller still gets the canvas,
  // only without sections, so a non-null result doesn't prove that the page was built.
  if (!page) return canvas;
  Binder bind(page, kTemplate);
  ScrollRect* scroll = bind.Get<ScrollRect>("Scroll");
  GameObject* content = bind.Get<GameObject>("Content");
  if (!scroll || !content) return canvas;
  // Works on a copy, so the shared list keeps its registration order, and a builder that registers
  // another section can't invalidate the loop below.
  std::vector<Section> sections = Sections();
  // Equal orders fall back to the title, and equal titles keep their registration order because
  // the sort is stable.
  std::stable_sort(sections.begin(), sections.end(), [](const Section& a, const Section& b) {
    return a.order != b.order ? a.order < b.order : a.title < b.title;
  });
  for (const Section& section : sections) {
    if (section.builtIn || withAddedSections) BuildSection(content, section);
  }
  return canvas;
}

}  // namespace UI::Gallery
