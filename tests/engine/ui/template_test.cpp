/*
 * Checks how JSON templates become trees of UI objects, and how code then finds, reuses and
 * diagnoses those objects. Most tests instantiate a template under a root canvas, capture the log
 * and compare both the resulting components and the messages. Mistakes inside a well-formed
 * template are logged while the tree is still built, whereas malformed JSON or an unknown template
 * path yields null. Binder looks up nodes in a finished tree by name, and ObjectPool parks
 * instances of one template for later use. World rectangles need an UpdateLayout call before they
 * are read.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ObjectPool.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/template/Template.h"
#include "tests/engine/support/ErrorLines.h"

namespace {

const char* kDialog = R"({
  "name": "Dialog",
  "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [800, 600] },
  "components": [ { "type": "Image", "sprite": "Atlas/Common/Panel", "imageType": "Sliced" } ],
  "children": [
    { "name": "TxtTitle", "stretch": [20, 20, 20, 500],
      "components": [ { "type": "Text", "text": "标题 \u00e9", "fontSize": 48, "alignment": "MiddleCenter" } ] },
    { "name": "Tabs", "components": [ { "type": "ToggleGroup" } ] },
    { "name": "TabA", "components": [ { "type": "Image" },
        { "type": "Toggle", "group": "../Tabs", "graphic": "Mark", "isOn": true } ],
      "children": [ { "name": "Mark", "components": [ { "type": "Image" } ] } ] },
    { "name": "Hp", "rect": { "size": [400, 40] },
      "components": [ { "type": "Slider", "fill": "Fill", "min": 0, "max": 200, "value": 50, "interactable": false } ],
      "children": [ { "name": "Fill", "components": [ { "type": "Image" } ] } ] },
    { "name": "BtnClose", "active": false,
      "components": [ { "type": "Image" }, { "type": "Button", "target": "/Dialog" } ] }
  ]
})";

class TemplateTest : public ::testing::Test {
 protected:
  // Declared before canvas because members are initialised in this order and the root canvas needs
  // a running engine.
  Engine::Runtime runtime;
  Engine::GameObject* canvas = UI::Factory::RootCanvas("Canvas");
};

TEST_F(TemplateTest, BuildsTheTreeWithPropertiesAndResolvesReferences) {
  Engine::Log::Capture capture;
  Engine::GameObject* dialog = UI::Template::InstantiateText(kDialog, "UI/TestDialog", canvas);
  ASSERT_NE(dialog, nullptr);
  // Template messages begin with the template's name, so its absence from the log means that
  // nothing was reported for this dialog.
  EXPECT_FALSE(capture.Contains("UI/TestDialog")) << capture.Text();
  UI::UISystem::Get().UpdateLayout();
  // A dialog 800 wide centred on a canvas 1080 wide starts at 540 - 400 = 140.
  EXPECT_EQ(dialog->GetComponent<UI::RectTransform>()->WorldRect().x, 140);
  EXPECT_EQ(dialog->Find("TxtTitle")->GetComponent<UI::Text>()->text, "标题 é");
  auto* toggle = dialog->Find("TabA")->GetComponent<UI::Toggle>();
  // References are compared by identity: each must point at the very component on the named node,
  // not merely be set.
  EXPECT_EQ(toggle->group.Get(), dialog->Find("Tabs")->GetComponent<UI::ToggleGroup>());
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(toggle->graphic.Get(), dialog->Find("TabA/Mark")->GetComponent<UI::Image>());
  auto* hp = dialog->Find("Hp")->GetComponent<UI::Slider>();
  EXPECT_FLOAT_EQ(hp->Value(), 50);
  EXPECT_FALSE(hp->interactable());
  // The slider shows its value through the fill's right anchor: 50 in the range 0 to 200 is a
  // quarter, so 0.25.
  EXPECT_FLOAT_EQ(hp->fillRect->anchorMax.x, 0.25f);
  // Find also returns inactive nodes, which is how the hidden button can be inspected here.
  EXPECT_FALSE(dialog->Find("BtnClose")->ActiveSelf());
  EXPECT_EQ(dialog->Find("BtnClose")->GetComponent<UI::Button>()->targetGraphic.Get(),
            dialog->GetComponent<UI::Image>());
}

TEST_F(TemplateTest, MistakesAreReportedWithTheTemplateAndNodePath) {
  ::Testing::ExpectErrorLines({"unknown component type 'Imag'", "'alignment' has an unknown value 'Sideways'",
                               "reference 'Nowhere' names no node", "UI/Bad: line 2", "UI/DoesNotExist"});
  Engine::Log::Capture capture;
  // Valid JSON with three separate mistakes on one node. Each is logged and loading goes on, so
  // one run reports all three and the root is still returned.
  const char* broken = R"({ "name": "Root", "children": [
      { "name": "Box", "components": [ { "type": "Imag" },
          { "type": "ScrollRect", "content": "Nowhere" },
          { "type": "Text", "alignment": "Sideways" } ] } ] })";
  ASSERT_NE(UI::Template::InstantiateText(broken, "UI/Broken", canvas), nullptr);
  // The node path in the message starts at the parent in the scene, hence Canvas/Root/Box rather
  // than Root/Box.
  EXPECT_TRUE(capture.Contains("UI/Broken: node 'Canvas/Root/Box': unknown component type 'Imag'"));
  EXPECT_TRUE(capture.Contains("reference 'Nowhere' names no node"));
  EXPECT_TRUE(capture.Contains("'alignment' has an unknown value 'Sideways'"));

  // Drops the messages of the first template, so the checks below see only what the two failed
  // loads write.
  capture.Clear();
  EXPECT_EQ(UI::Template::InstantiateText("{ \"name\": \"A\",\n  \"children\": [ }", "UI/Bad"), nullptr);
  EXPECT_TRUE(capture.Contains("UI/Bad: line 2")) << capture.Text();
  EXPECT_EQ(UI::Template::Instantiate("UI/DoesNotExist", canvas), nullptr);
  EXPECT_TRUE(capture.Contains("UI/DoesNotExist"));
}

TEST_F(TemplateTest, WholeNumbersOutOfRangeAreClampedAndNamed) {
  ::Testing::ExpectErrorLines({"'fontSize' is outside 1..1024", "'sortingOrder' is outside",
                               "'constraintCount' is outside"});
  struct Case {
    const char* component;
    const char* number;
    int expected;
    const char* logLine;  // "" for none
  };
  // Values beyond a limit take the nearest limit, even when they are far too large for an int,
  // such as 1e17. A fraction within range is cut off without a message, so 31.7 becomes 31.
  const Case cases[] = {
      {"Text", "1e17", 1024, "'fontSize' is outside 1..1024; 1024 is used"},
      {"Text", "-1e300", 1, "'fontSize' is outside 1..1024; 1 is used"},
      {"Text", "31.7", 31, ""},
      {"Canvas", "1e10", 32767, "'sortingOrder' is outside -32768..32767; 32767 is used"},
      {"GridLayoutGroup", "-4", 0, "'constraintCount' is outside 0..4096; 0 is used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.component) + " " + c.number);
    const std::string key = std::string(c.component) == "Text"       ? "fontSize"
                            : std::string(c.component) == "Canvas"    ? "sortingOrder"
                                                                      : "constraintCount";
    // Assembles a template with a single component and a single property. The first case gives {
    // "name": "N", "components": [ { "type": "Text", "fontSize": 1e17 } ] }.
    const std::string json = std::string(R"({ "name": "N", "components": [ { "type": ")") +
                             c.component + R"(", ")" + key + "\": " + c.number + " } ] }";
    Engine::Log::Capture capture;
    Engine::GameObject* node = UI::Template::InstantiateText(json, "UI/Numbers", canvas);
    ASSERT_NE(node, nullptr);
    int value = 0;
    // The node carries just one of these three components, so only the matching lookup succeeds
    // and sets the value.
    if (auto* text = node->GetComponent<UI::Text>()) value = text->fontSize;
    if (auto* group = node->GetComponent<UI::Canvas>()) value = group->sortingOrder;
    if (auto* grid = node->GetComponent<UI::GridLayoutGroup>()) value = grid->constraintCount;
    EXPECT_EQ(value, c.expected);
    // An empty logLine marks a case that must pass without any range message.
    if (*c.logLine) {
      EXPECT_TRUE(capture.Contains(std::string("UI/Numbers: node 'Canvas/N': property ") + c.logLine))
          << capture.Text();
    } else {
      EXPECT_FALSE(capture.Contains("is outside"));
    }
    Engine::GameObject::Destroy(node);
  }
}

TEST_F(TemplateTest, BinderFindsChildrenByNameAndNamesWhatIsMissing) {
  ::Testing::ExpectErrorLines({"UI/TestDialog: missing child 'TxtStep' under Canvas/Dialog ",
                               "child 'TxtTitle' under Canvas/Dialog has no UI::Button"});
  Engine::GameObject* dialog = UI::Template::InstantiateText(kDialog, "UI/TestDialog", canvas);
  // Started after the dialog is built, so it holds only what the Binder logs.
  Engine::Log::Capture capture;
  UI::Binder bind(dialog, "UI/TestDialog");
  UI::Text* title = nullptr;
  UI::Slider* hp = nullptr;
  Engine::GameObject* mark = nullptr;
  UI::Text* missing = nullptr;
  UI::Button* wrongType = nullptr;
  EXPECT_TRUE(bind.Bind(title, "TxtTitle"));
  EXPECT_TRUE(bind.Bind(hp, "Hp"));
  EXPECT_TRUE(bind.Bind(mark, "Mark"));  // found at any depth
  // Checked before the failing calls on purpose: a failed Bind turns Ok false, and the successful
  // ones so far must have left it true.
  EXPECT_TRUE(bind.Ok());
  EXPECT_FALSE(bind.Bind(missing, "TxtStep"));
  // The node exists but has no Button. That counts as a failure like a missing node, so its name
  // joins MissingNames, with a message of its own.
  EXPECT_FALSE(bind.Bind(wrongType, "TxtTitle"));
  EXPECT_FALSE(bind.Ok());
  // Names are listed in the order in which the Bind calls failed.
  EXPECT_EQ(bind.MissingNames(), (std::vector<std::string>{"TxtStep", "TxtTitle"}));
  EXPECT_TRUE(capture.Contains("UI/TestDialog: missing child 'TxtStep' under Canvas/Dialog "
                               "(expected UI::Text)"))
      << capture.Text();
  EXPECT_TRUE(capture.Contains("child 'TxtTitle' under Canvas/Dialog has no UI::Button"));
}

TEST_F(TemplateTest, TheToolkitsTemplatesLoadWithoutErrors) {
  const char* paths[] = {"UI/Gallery", "UI/Common/ButtonGreen", "UI/Common/ButtonYellow",
                         "UI/Common/ButtonRed", "UI/Common/ButtonBlue", "UI/Common/Panel",
                         "UI/Common/Toggle", "UI/Common/Slider", "UI/Common/ProgressBar",
                         "UI/Common/ScrollView", "UI/Common/InputField", "UI/Common/Dropdown"};
  for (const char* path : paths) {
    // A new capture for each path ties any logged line to the template that caused it; even one
    // line of output fails the check.
    Engine::Log::Capture capture;
    EXPECT_TRUE(UI::Template::Exists(path)) << path;
    EXPECT_NE(UI::Template::Instantiate(path, canvas), nullptr) << path;
    EXPECT_TRUE(capture.Text().empty()) << path << ": " << capture.Text();
  }
}

TEST_F(TemplateTest, IncludedTemplatesTakeTheIncludingNodesNameRectAndExtras) {
  // BtnStart gives a rect without a size, so the anchors, pivot and position come from here while
  // the size comes from the included template. RedDot is added beside the children that
  // ButtonGreen brings along.
  const char* screen = R"({ "name": "Screen", "stretch": [0, 0, 0, 0], "children": [
      { "name": "BtnStart", "template": "UI/Common/ButtonGreen",
        "rect": { "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "pos": [0, -40] },
        "children": [ { "name": "RedDot", "components": [ { "type": "Image" } ] } ] },
      { "name": "Sound", "template": "UI/Common/Toggle" } ] })";
  Engine::GameObject* root = UI::Template::InstantiateText(screen, "UI/TestScreen", canvas);
  // The layout pass has to run before WorldRect is read below.
  UI::UISystem::Get().UpdateLayout();
  UI::Binder bind(root, "UI/TestScreen");
  UI::Button* start = bind.Get<UI::Button>("BtnStart");
  ASSERT_NE(start, nullptr);
  auto rect = start->gameObject()->GetComponent<UI::RectTransform>()->WorldRect();
  // The bottom-centre pivot sits on the canvas's bottom edge moved up by 40, so the button's lower
  // edge is at 1880 whatever its height.
  EXPECT_FLOAT_EQ(rect.y + rect.h, 1920 - 40);  // kept the included size 360x120
  EXPECT_FLOAT_EQ(rect.w, 360);
  // A name may also be a path. Label comes from the included template and RedDot from the
  // including node, so together they show that both sets of children are present.
  EXPECT_NE(bind.Get<UI::Text>("BtnStart/Label"), nullptr);
  EXPECT_NE(bind.Get<Engine::GameObject>("BtnStart/RedDot"), nullptr);
  UI::Toggle* sound = bind.Get<UI::Toggle>("Sound");
  ASSERT_NE(sound, nullptr);
  // The toggle's graphic is a reference set within the included template, so it must still resolve
  // after being placed in another tree.
  EXPECT_NE(sound->graphic.Get(), nullptr);
  EXPECT_TRUE(bind.Ok());
}

TEST_F(TemplateTest, PoolReusesDespawnedObjectsAndSkipsOnesDestroyedElsewhere) {
  ::Testing::ExpectErrorLines({"Pool UI/Gallery: a parked object was destroyed"});
  UI::ObjectPool pool("UI/Gallery");
  Engine::GameObject* first = pool.Spawn(canvas);
  ASSERT_NE(first, nullptr);
  // Despawn deactivates the object and parks it without destroying it, so the next Spawn can
  // return the same pointer, active again and under the given parent.
  pool.Despawn(first);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(pool.ParkedCount(), 1u);
  Engine::GameObject* again = pool.Spawn(canvas);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->ActiveSelf());
  EXPECT_EQ(again->Parent(), canvas);

  // Parks the object and then destroys it behind the pool's back, which leaves the pool holding an
  // entry for something that is gone by the next Spawn.
  pool.Despawn(again);
  Engine::GameObject::Destroy(again);
  runtime.Step(1.0 / 60);  // the destroy happens at the end of the frame
  Engine::Log::Capture capture;
  // Spawn must notice the dead entry, log it and still deliver a usable object instead of
  // returning the destroyed one or null.
  Engine::GameObject* fresh = pool.Spawn(canvas);
  EXPECT_NE(fresh, nullptr);
  EXPECT_TRUE(capture.Contains("Pool UI/Gallery: a parked object was destroyed"));
}

}  // namespace
