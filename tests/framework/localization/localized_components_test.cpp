// TextHelper and ShowByLang on scene objects.

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"

namespace Framework {
namespace {

using Engine::GameObject;

// The language setting and the dictionary are reached through static calls and outlive a single
// test, so both are reset before and after each one. gtest builds the Runtime member before SetUp
// and destroys it after TearDown.
class LocalizedComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Localization::ResetForTests();
    LocalizedDict::Instance().UnLoad();
  }
  void TearDown() override {
    Localization::ResetForTests();
    LocalizedDict::Instance().UnLoad();
  }
  Engine::Runtime runtime_;
};

TEST_F(LocalizedComponentsTest, TextHelperShowsTheKeyTextAndRefreshesOnRequest) {
  LocalizedDict::Instance().Set("UI_TITLE", "城堡");
  GameObject* label = GameObject::Create("Title");
  // Inactive while it is put together, so the designed text and Key are in place before
  // SetActive(true). The checks after that call expect the swap at once, with no Step between.
  label->SetActive(false);
  auto* text = label->AddComponent<UI::Text>();
  text->text = "Designed";
  auto* helper = label->AddComponent<TextHelper>();
  helper->Key = "UI_TITLE";
  label->SetActive(true);
  EXPECT_EQ(text->text, "城堡");
  EXPECT_EQ(helper->OriginStringValue, "Designed");

  // DebugRecover must bring back "Designed", not "城堡": a refresh may replace the shown text but
  // not the saved original.
  LocalizedDict::Instance().Set("UI_TITLE", "Castle");
  Localization::RaiseRefreshAllText();
  EXPECT_EQ(text->text, "Castle");
  helper->DebugClean();
  helper->DebugRecover();
  EXPECT_EQ(text->text, "Designed");

  GameObject::Destroy(label);
  runtime_.Step(0.016);
  Localization::RaiseRefreshAllText();  // the destroyed helper is no longer called
}

TEST_F(LocalizedComponentsTest, ShowByLangComparesTheLanguageWithShow) {
  Localization::Init(LanguageEnum::zh);
  GameObject* target = GameObject::Create("QQGroup");
  GameObject* holder = GameObject::Create("Holder");
  holder->SetActive(false);
  auto* byLang = holder->AddComponent<ShowByLang>();
  // The current language zh is in the list, and show is false, so a match hides the target.
  byLang->langs = {LanguageEnum::zh, LanguageEnum::zht};
  byLang->show = false;
  byLang->Targets = {target};
  holder->SetActive(true);
  EXPECT_FALSE(target->ActiveSelf());

  GameObject* self = GameObject::Create("EnglishOnly");
  self->SetActive(false);
  // The language is still zh, so the list does not match; show keeps its default, and the mismatch
  // hides the object.
  self->AddComponent<ShowByLang>()->langs = {LanguageEnum::en};
  self->SetActive(true);
  EXPECT_FALSE(self->ActiveSelf());  // no targets: itself
}

}  // namespace
}  // namespace Framework
