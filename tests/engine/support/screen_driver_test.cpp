// The screen-test driver itself: it reaches objects by path through the real routing, and a
// press on an object that something covers fails instead of reaching it.
#include "tests/engine/support/ScreenDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace {

using Engine::GameObject;
using ::testing::HasSubstr;

class ScreenDriverTest : public ::testing::Test {
 protected:
  // The failures `run` reports, instead of failing this test.
  template <typename F>
  static std::vector<std::string> FailuresOf(F run) {
    ::testing::TestPartResultArray results;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      // While the reporter lives, failures of this thread land in `results` and not in the running
      // test. The inner scope ends it before the messages are read, so later assertions report
      // normally again.
      run();
    }
    // Copied into strings because the message text belongs to `results`, which is gone once this
    // returns.
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) messages.emplace_back(results.GetTestPartResult(i).message());
    return messages;
  }

  // Members are built in this order: the runtime before any object, the canvas before the panel
  // parented to it, and the driver last with the canvas as its root.
  Engine::Runtime runtime;
  GameObject* canvas = UI::Factory::RootCanvas("Screen");
  GameObject* panel = UI::Factory::Element("Panel", canvas, {800, 1200});
  UI::Testing::ScreenDriver screen{canvas};
};

TEST_F(ScreenDriverTest, ClicksDragsAndTypesByPathThroughTheRouting) {
  int clicks = 0;
  UI::Factory::MakeButton(panel, "Buy", "Buy")->onClick.AddListener([&clicks] { ++clicks; });
  UI::Slider* slider = UI::Factory::MakeSlider(panel, "Volume");
  // The slider and the field are moved apart so that the controls do not pile up; a press is
  // refused when something else is on top at the centre.
  slider->gameObject()->GetComponent<UI::RectTransform>()->anchoredPosition = {0, 300};
  UI::InputField* field = UI::Factory::MakeInputField(panel, "Name", "name");
  field->gameObject()->GetComponent<UI::RectTransform>()->anchoredPosition = {0, -300};

  EXPECT_TRUE(screen.Click("Panel/Buy"));
  EXPECT_TRUE(screen.Click("Buy"));  // a bare name is found below the root too
  EXPECT_EQ(clicks, 2);
  const float before = slider->Value();
  EXPECT_TRUE(screen.Drag("Panel/Volume", {250, 0}));
  EXPECT_GT(slider->Value(), before);
  EXPECT_TRUE(screen.Type("Panel/Name", "Knight"));
  EXPECT_EQ(field->GetText(), "Knight");
}

TEST_F(ScreenDriverTest, ACoveredHiddenOrMissingObjectFailsAndReceivesNothing) {
  int clicks = 0;
  UI::Factory::MakeButton(panel, "Buy", "Buy")->onClick.AddListener([&clicks] { ++clicks; });
  GameObject* overlay = UI::Factory::RootCanvas("Overlay", 100);
  UI::Factory::Stretched("Blocker", overlay)->AddComponent<UI::Image>();

  // The EXPECT_FALSE runs inside the capture too, so a click that got through would show up as a
  // failure with a different text.
  std::vector<std::string> failures = FailuresOf([&] { EXPECT_FALSE(screen.Click("Panel/Buy")); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_THAT(failures[0], HasSubstr("'Buy' is covered by 'Blocker'"));
  EXPECT_EQ(clicks, 0);

  // With the overlay off, the inactive button is the one reason left to refuse the press.
  overlay->SetActive(false);
  panel->Find("Buy")->SetActive(false);
  failures = FailuresOf([&] { screen.Click("Panel/Buy"); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_THAT(failures[0], HasSubstr("is not active"));
  // Find reports the missing object and returns nullptr, which Reachable turns down without a
  // second report, hence exactly one failure.
  failures = FailuresOf([&] { screen.Click("Panel/Sell"); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_THAT(failures[0], HasSubstr("no object 'Panel/Sell'"));
  EXPECT_EQ(clicks, 0);
}

}  // namespace
