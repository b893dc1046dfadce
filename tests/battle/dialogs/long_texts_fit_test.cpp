// The longest texts of each language fit the battle screens' boxes. Every text a box can be
// given (every skill's description, every monster's tip, the labels as the dialogs open) is put
// into the real box on the real screen the way the screen puts it there (a box that shrinks its
// font does so), and then fits: its lines no taller than the box, no word broken across lines,
// a line that does not wrap no wider, and a shrunk font still readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/page/BossMask.h"
#include "battle/page/DayContent.h"
#include "battle/page/GameBoard.h"
#include "battle/page/MonsterIllustrate.h"
#include "battle/page/SkillContent.h"
#include "battle/dialogs/pause/GamePauseDialog.h"
#include "battle/dialogs/pause/PauseSkillItem.h"
#include "battle/dialogs/pause/PauseSkillTips.h"
#include "battle/dialogs/reserve/ReserveSkillBoard.h"
#include "battle/dialogs/result/GameFailDialog.h"
#include "battle/dialogs/result/GameWinDialog.h"
#include "battle/dialogs/revive/ReviveDialog.h"
#include "client/modules/GameModule.h"
#include "client/rows/LevelData.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LString.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/components/TextFit.h"
#include "tests/battle/dialogs/BattleDialogFixture.h"
#include "tests/engine/support/ScreenLayout.h"
#include "units/skills/SkillText.h"

namespace Game {
namespace {

using Framework::LanguageEnum;
using Framework::LocalizedUtil::T;
using GameClient::Client;

// The smallest font, reference units, a box may shrink a text to and still be read on a phone.
constexpr int kSmallestFont = 26;

// Why `text` does not fit its rectangle as it stands ("" when it does): the shared fit, and a
// shrunk font still readable.
std::string Misfit(const UI::Text& text) {
  if (text.text.empty()) return "";
  std::ostringstream why;
  why << UI::Testing::TextMisfit(text);
  const bool shrinks = text.gameObject()->GetComponent<UI::AutoWrapText>() != nullptr;
  if (shrinks && text.fontSize < kSmallestFont) why << "shrunk to " << text.fontSize << "; ";
  const std::string s = why.str();
  return s.empty() ? "" : s + "text \"" + text.text + "\" at " + std::to_string(text.fontSize);
}

// Puts `value` into the box as the screens do: through its font fitting when it has one.
void Put(UI::Text& text, const std::string& value) {
  if (auto* fit = text.gameObject()->GetComponent<UI::AutoWrapText>()) {
    fit->Refresh(value);
  } else {
    text.text = value;
  }
}

// The first element called `name` under `root`, depth first (screens move their parts about).
Engine::GameObject* FindNamed(Engine::GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (int i = 0; i < root->ChildCount(); ++i) {
    Engine::GameObject* child = root->GetChild(i);
    if (child->Name() == name) return child;
    if (Engine::GameObject* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

// The text of `path` under `root` ("" for root itself).
UI::Text* TextAt(Engine::GameObject* root, const std::string& path) {
  Engine::GameObject* object = root && !path.empty() ? root->Find(path) : root;
  return object ? object->GetComponent<UI::Text>() : nullptr;
}

class LongTextsFitTest : public Testing::BattleDialogTest, public ::testing::WithParamInterface<LanguageEnum> {
 protected:
  void SetUp() override {
    BattleDialogTest::SetUp();
    // The language the player picked in the settings, then a battle built in it.
    beforeBattlePage = [] {
      Framework::Localization::SetLanguage(GetParam());
      Framework::LocalizedDict::Instance().UnLoad();
      Framework::LString::LoadAll();
    };
    StartBattle();
  }
  GameClient::GameModule& Game() { return *Client::Ins()->Game; }

  // Every text of a kind that a box can show in the current language.
  std::vector<std::string> SkillDescriptions() {
    std::vector<std::string> texts;
    for (const auto& [id, row] : Game().skills) {
      if (row->SkillType != 0) texts.push_back(Utils::GetSkillDsc(*row));
    }
    return texts;
  }
  std::vector<std::string> BattleTips() {
    std::vector<std::string> texts = SkillDescriptions();
    // The sums a skill's tip reports once it has been taken many times.
    for (int hero = 200001; hero <= 200010; ++hero) {
      texts.push_back(T("UI_COMMON_SKILL_INTRO_TYPE_2", Utils::HeroName(hero), "1000"));
      texts.push_back(T("UI_COMMON_SKILL_INTRO_TYPE_12", Utils::HeroElementName(hero), Utils::HeroName(hero)));
    }
    for (int type : {3, 4, 5, 8}) texts.push_back(T("UI_COMMON_SKILL_INTRO_TYPE_" + std::to_string(type), "1000"));
    return texts;
  }
  std::vector<std::string> MonsterTips() {
    std::vector<std::string> texts;
    for (const auto& [id, row] : Game().monsterDatas) texts.push_back(T("MONSTER_TIPS_" + std::to_string(id)));
    return texts;
  }
  int LongestChapter() {
    int most = 1;
    for (const auto& [chapter, row] : Game().ChapterDatas) {
      int days = 0;
      while (Game().GetLevelDataByID(GameClient::LevelData::LevelKey(chapter, days + 1))) ++days;
      most = std::max(most, days);
    }
    return most;
  }

  // Every text of `texts` put into `box`; the misfits, the longest first.
  void ExpectAllFit(const std::string& kind, UI::Text* box, const std::vector<std::string>& texts) {
    ASSERT_NE(box, nullptr) << kind << ": no box";
    ASSERT_FALSE(texts.empty()) << kind;
    std::vector<std::string> misfits;
    size_t longest = 0;
    for (const std::string& text : texts) {
      Put(*box, text);
      if (std::string why = Misfit(*box); !why.empty()) misfits.push_back(why);
      longest = std::max(longest, text.size());
    }
    EXPECT_TRUE(misfits.empty()) << kind << ": " << misfits.size() << " of " << texts.size()
                                 << " texts do not fit (the longest has " << longest << " bytes), e.g. "
                                 << misfits.front();
  }
  // Every label shown under `root` fits as the screen set it.
  void ExpectLabelsFit(const std::string& screen, Engine::GameObject* root) {
    ASSERT_NE(root, nullptr) << screen;
    std::vector<UI::Text*> labels;
    root->GetComponentsInChildren<UI::Text>(labels);
    EXPECT_FALSE(labels.empty()) << screen;
    for (UI::Text* label : labels) {
      EXPECT_EQ(Misfit(*label), "") << screen << ": " << label->gameObject()->Name();
    }
  }
};

TEST_P(LongTextsFitTest, EveryTextOfTheBattleScreensFitsItsBox) {
  GameBoard& board = *GameBoard::Ins();
  Engine::GameObject* page = board.gameObject();

  // The three cards of an offer, the tip banner and the monster introduction.
  for (int card = 0; card < 3; ++card) {
    ExpectAllFit("skill card " + std::to_string(card),
                 TextAt(board.SkillPanel()->gameObject(), "Cards/Card" + std::to_string(card) + "/TxtDsc"),
                 SkillDescriptions());
  }
  ExpectAllFit("tip banner", TextAt(FindNamed(page, "Tips"), "TxtTips"), BattleTips());
  ExpectAllFit("monster introduction", TextAt(board.Illustrate()->gameObject(), "TxtTips"), MonsterTips());

  // The day bar and the head-up labels at their longest: the last day of the longest chapter.
  const int days = LongestChapter();
  board.DayBar()->Show(days, days);
  ExpectLabelsFit("day bar", board.DayBar()->gameObject());
  board.UpdateDay(days, days);
  board.UpdateStep(99);
  board.UpdateHp(99999, 99999);
  board.UpdateExp(99999, 99999);
  Frames(1);
  ExpectLabelsFit("head-up display", FindNamed(page, "Hud"));
  ExpectAllFit("fight banner", TextAt(FindNamed(page, "TxtBanner"), ""), {T("UI_BATTLE_FIGHT")});
  board.ShowBossWarning(1);
  ExpectLabelsFit("boss warning", board.BossWarning()->gameObject());

  // The pause dialog's tooltip over a cell of its top row stays on the dialog.
  GamePauseDialog* pause = GamePauseDialog::Show([] {});
  Frames(40);
  ASSERT_NE(pause, nullptr);
  ExpectLabelsFit("pause dialog", pause->gameObject());
  Engine::GameObject* grid = pause->gameObject()->Find("Content/SkillScroll/Viewport/Content");
  ASSERT_NE(grid, nullptr);
  ASSERT_GT(grid->ChildCount(), 0);
  PauseSkillItem* cell = PauseSkillItem::Create(grid->GetChild(0));
  const Engine::Rect area = pause->gameObject()->GetComponent<UI::RectTransform>()->WorldRect();
  std::vector<std::string> leaving;
  PauseSkillTips::Owned owned;
  for (const auto& [id, row] : Game().skills) {
    if (row->SkillType == 0) continue;
    owned = {{row.get(), 1}};
    cell->Show({row.get()}, "Atlas/SkillCard/Bg_1", owned);
    pause->ShowTips(*cell);
    Frames(1);
    const Engine::Rect shown = pause->gameObject()->Find("ObjTips")->GetComponent<UI::RectTransform>()->WorldRect();
    if (shown.y < area.y || shown.x < area.x || shown.x + shown.w > area.x + area.w + 0.5f) {
      leaving.push_back(cell->GetTips());
    }
    ASSERT_EQ(Misfit(*TextAt(pause->gameObject(), "ObjTips/TxtTips")), "");
  }
  EXPECT_TRUE(leaving.empty()) << leaving.size() << " tooltips leave the dialog, e.g. \"" << leaving.front() << "\"";
  pause->HideTips();

  // The revive offer, both result dialogs (every chapter's title) and the reserved skill.
  ReviveDialog* revive = ReviveDialog::Show(false);
  Frames(40);
  ASSERT_NE(revive, nullptr);
  ExpectLabelsFit("revive dialog", revive->gameObject());
  Flow().SetCurDay(days + 1);
  GameWinDialog* win = GameWinDialog::Show(1, true);
  Frames(40);
  ASSERT_NE(win, nullptr);
  ExpectLabelsFit("victory dialog", win->gameObject());
  std::vector<std::string> titles;
  for (const auto& [chapter, row] : Game().ChapterDatas) titles.push_back(T("UI_CHAPTER_TITLE_" + std::to_string(chapter)));
  ExpectAllFit("chapter title", TextAt(win->gameObject(), "Content/TxtLevelName"), titles);
  GameFailDialog* fail = GameFailDialog::Show(true);
  Frames(40);
  ASSERT_NE(fail, nullptr);
  ExpectLabelsFit("defeat dialog", fail->gameObject());
  UI::Testing::ScreenDriver(fail->gameObject()).Click("Content/BtnDetails");
  Frames(2);
  ExpectLabelsFit("defeat dialog's details", fail->gameObject());

  ReserveSkillBoard* reserve = ReserveSkillBoard::Show();
  Frames(40);
  ASSERT_NE(reserve, nullptr);
  ExpectLabelsFit("reserved skill", reserve->gameObject());
  std::vector<std::string> kept = SkillDescriptions();
  kept.push_back(T("UI_RESERVE_NONE"));
  ExpectAllFit("reserved skill's description", TextAt(reserve->gameObject(), "ObjCloseMask/ObjTxtSkill"), kept);
}

}  // namespace
}  // namespace Game

namespace Framework {
void PrintTo(LanguageEnum lang, std::ostream* out) { *out << LanguageName(lang); }
}  // namespace Framework

namespace Game {
namespace {

INSTANTIATE_TEST_SUITE_P(Languages, LongTextsFitTest,
                         ::testing::Values(LanguageEnum::en, LanguageEnum::zh, LanguageEnum::zht),
                         [](const auto& info) { return std::string(Framework::LanguageName(info.param)); });

}  // namespace
}  // namespace Game
