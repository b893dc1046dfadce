// The reserved-skill roll: the pool (once per time taken, no castle repairs), the pick, the
// strip that always stops on it, and the screen after a result pressed through the routing:
// the skill kept (and saved) on opening, the roll, the confirm button home, the empty pool's
// confirm at once, the defeat's ten-day rule, and the kept skill taken at the next start.
#include <map>
#include <ostream>
#include <set>
#include <utility>

#include "battle/dialogs/reserve/ReserveSkillBoard.h"
#include "battle/dialogs/reserve/ReserveSkillRoll.h"
#include "battle/dialogs/reserve/SkillIcon.h"
#include "battle/dialogs/result/GameFailDialog.h"
#include "battle/dialogs/result/GameWinDialog.h"
#include "client/modules/GameModule.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/localization/LString.h"
#include "framework/localization/LanguageEnum.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "tests/battle/dialogs/BattleDialogFixture.h"
#include "tests/engine/support/ScreenLayout.h"

namespace Game {
namespace {

using GameClient::Client;
using GameClient::SkillData;

// Rows by id: type 9 for ids from 900 on, else a common type.
class Rows {
 public:
  const SkillData* operator()(int id) {
    SkillData& row = rows_[id];
    row.SkillID = id;
    row.SkillType = id >= 900 ? ReserveSkillRoll::kCastleRepairType : 3;
    return &row;
  }

 private:
  std::map<int, SkillData> rows_;
};

TEST(ReserveSkillRoll, ThePoolHoldsEachSkillOncePerTimeTakenWithoutCastleRepairs) {
  Rows rows;
  const std::vector<int> pool = ReserveSkillRoll::Pool({{5, 3}, {7, 1}, {901, 2}}, std::ref(rows));
  EXPECT_EQ(pool, (std::vector<int>{5, 5, 5, 7}));
  // Every draw of the pick is as likely: the skill taken three times is kept three times as often.
  int fives = 0;
  for (int i = 0; i < 4; ++i) {
    bool first = true;  // the pick draws i, the strip's fill the first left
    fives += ReserveSkillRoll::Make(pool, [&](int) { return std::exchange(first, false) ? i : 0; }).reserved == 5;
  }
  EXPECT_EQ(fives, 3);
}

TEST(ReserveSkillRoll, TheStripStopsOnTheKeptSkillWhateverItsFill) {
  const std::vector<int> pool = {1, 2, 3, 4, 4};
  for (unsigned seed = 1; seed <= 50; ++seed) {
    Engine::Random random(seed);
    const ReserveSkillRoll roll =
        ReserveSkillRoll::Make(pool, [&](int n) { return random.RangeExclusive(0, n); });
    ASSERT_EQ(roll.strip.size(), 20u);
    EXPECT_EQ(roll.strip[ReserveSkillRoll::kReservedAt], roll.reserved);
    // The first five other places draw the whole pool without putting back.
    std::multiset<int> first(roll.strip.begin(), roll.strip.begin() + 5);
    EXPECT_EQ(first, std::multiset<int>(pool.begin(), pool.end())) << "seed " << seed;
  }
  for (const float step : {150.0f, 210.0f}) {
    EXPECT_FLOAT_EQ(ReserveSkillRoll::IconX(ReserveSkillRoll::kReservedAt, step) + ReserveSkillRoll::StopX(step), 0);
  }
  const std::pair<float, float> scales[] = {{0, 1}, {-150, 0.9f}, {450, 0.7f}, {3000, 0.7f}};
  for (const auto& [x, scale] : scales) EXPECT_FLOAT_EQ(ReserveSkillRoll::ScaleAt(x), scale) << x;
}

TEST(ReserveSkillRoll, AnEmptyPoolKeepsNothing) {
  Rows rows;
  bool drawn = false;
  const ReserveSkillRoll roll =
      ReserveSkillRoll::Make(ReserveSkillRoll::Pool({{901, 2}}, std::ref(rows)), [&](int) { drawn = true; return 0; });
  EXPECT_EQ(roll.reserved, 0);
  EXPECT_TRUE(roll.strip.empty());
  EXPECT_FALSE(drawn) << "no pick from an empty list";
}

class ReserveSkillBoardTest : public Testing::BattleDialogTest {
 protected:
  void Take(std::initializer_list<int> ids) {
    for (int id : ids) Flow().AddSkill(*Client::Ins()->Game->GetSkillByID(id));
  }
  void WinAndContinue() {
    Flow().SetCurDay(21);
    Flow().OnGameWin();
    PopIn();
    ASSERT_NE(GameWinDialog::Shown(), nullptr);
    ASSERT_TRUE(UI::Testing::ScreenDriver(GameWinDialog::Shown()->gameObject()).Click("Content/BtnContinue"));
    Frames(2);
  }
  UI::Testing::ScreenDriver Board() { return UI::Testing::ScreenDriver(ReserveSkillBoard::Shown()->gameObject()); }
  // A drawn battle won with six skills taken, and its roll started.
  void StartRollOverADrawnBattle() {
    StartDrawing();
    StartBattle();
    Take({100032, 100006, 100060, 100033, 100020, 100088});
    WinAndContinue();
    ASSERT_NE(ReserveSkillBoard::Shown(), nullptr);
    Frames(30);
    ASSERT_TRUE(Board().Click("ObjMain/BtnStart"));
  }
};

TEST_F(ReserveSkillBoardTest, AVictoryKeepsOneOfItsSkillsRollsOntoItAndTheNextBattleTakesIt) {
  StartBattle();
  Take({100032, 100032, 100033, 100045});  // the castle repair is never kept
  WinAndContinue();
  ASSERT_NE(ReserveSkillBoard::Shown(), nullptr);
  ReserveSkillBoard& board = *ReserveSkillBoard::Shown();
  const int kept = board.ReservedSkill();
  EXPECT_TRUE(kept == 100032 || kept == 100033) << kept;
  EXPECT_EQ(Client::Ins()->Game->ReserveSkillID, kept) << "kept before the roll";
  Frames(70);  // the write at the end of a frame, at most one a second
  const Framework::JToken saved = Framework::JToken::Parse(store->files["SaveData"])["ModGame"];
  EXPECT_EQ(saved["ReserveSkillID"].OptInt(0), kept) << "and saved";
  ASSERT_EQ(board.Icons().size(), 20u);
  EXPECT_FALSE(Board().Find("ObjCloseMask")->ActiveSelf());

  ASSERT_TRUE(Board().Click("ObjMain/BtnStart"));
  Frames(60 * 4 + 6);  // the slide is over
  ASSERT_NE(board.CentreIcon(), nullptr);
  EXPECT_EQ(board.CentreIcon(), board.Icons()[ReserveSkillRoll::kReservedAt]) << "the strip stops on the kept skill";
  EXPECT_EQ(board.CentreIcon()->SkillID(), kept);
  const auto& medal = board.CentreIcon()->gameObject()->Find("ImgIcon")->GetComponent<UI::Image>()->sprite;
  ASSERT_TRUE(medal);
  EXPECT_EQ(medal->atlasPath + "/" + medal->name, "Atlas/OtherSkill/3") << "the box skills' medal";
  Frames(60 * 3);
  EXPECT_FALSE(Board().Find("ObjMain")->ActiveSelf());
  ASSERT_TRUE(Board().Click("ObjCloseMask/BtnGet"));
  Frames(2);
  EXPECT_EQ(ReserveSkillBoard::Shown(), nullptr);
  EXPECT_EQ(GameBoard::Ins(), nullptr) << "back home";

  ASSERT_TRUE(Testing::OpenBattlePage());
  Frames(3);
  ASSERT_NE(GameBoard::Ins(), nullptr);
  EXPECT_EQ(Flow().SaveSkillID(), std::vector<int>{kept}) << "the next battle starts with it";
  EXPECT_EQ(Client::Ins()->Game->ReserveSkillID, 0);
}

TEST_F(ReserveSkillBoardTest, ABattleWithoutSkillsToKeepOffersTheConfirmButtonAtOnce) {
  StartBattle();
  Take({100045});
  WinAndContinue();
  ASSERT_NE(ReserveSkillBoard::Shown(), nullptr);
  EXPECT_EQ(ReserveSkillBoard::Shown()->ReservedSkill(), 0);
  EXPECT_EQ(Client::Ins()->Game->ReserveSkillID, 0);
  EXPECT_TRUE(ReserveSkillBoard::Shown()->Icons().empty());
  ASSERT_TRUE(Board().Click("ObjCloseMask/BtnGet"));
  Frames(2);
  EXPECT_EQ(GameBoard::Ins(), nullptr);
}

TEST_F(ReserveSkillBoardTest, ADefeatKeepsASkillFromTenDaysSurvived) {
  for (const auto& [day, rolls] : {std::pair{10, false}, std::pair{11, true}}) {
    SCOPED_TRACE(day - 1);
    StartBattle();
    Flow().SetCurDay(day);
    Flow().OnGameFail(false);
    AwaitCastleFall();
    PopIn();
    ASSERT_NE(GameFailDialog::Shown(), nullptr);
    ASSERT_TRUE(UI::Testing::ScreenDriver(GameFailDialog::Shown()->gameObject()).Click("Content/BtnContinue"));
    Frames(40);
    EXPECT_EQ(ReserveSkillBoard::Shown() != nullptr, rolls);
    EXPECT_EQ(GameBoard::Ins() != nullptr, rolls) << "a short battle goes straight home";
    TearDown();
    SetUp();
  }
}

// The strip rolling (kept with GAME_KEEP_SCREENSHOT=1).
TEST_F(ReserveSkillBoardTest, TheRollDraws) {
  ASSERT_NO_FATAL_FAILURE(StartRollOverADrawnBattle());
  Frames(150);
  Shoot("reserve_roll");
}

}  // namespace
}  // namespace Game

namespace Framework {
// The language's name in the cases' descriptions.
static void PrintTo(LanguageEnum lang, std::ostream* out) { *out << LanguageName(lang); }
}  // namespace Framework

namespace Game {
namespace {

// The reveal at its end in each language: the kept skill on its card, no text covered nor
// outside its box, the description and the button inside the card, and the picture kept.
class ReserveRevealTest : public ReserveSkillBoardTest, public ::testing::WithParamInterface<Framework::LanguageEnum> {
 protected:
  void TearDown() override {
    ReserveSkillBoardTest::TearDown();
    Framework::Localization::SetLanguage(Framework::LanguageEnum::en);
    Framework::LocalizedDict::Instance().UnLoad();
    Framework::LString::LoadAll();
  }
};

TEST_P(ReserveRevealTest, TheKeptSkillShowsOnItsCardWithItsTextInside) {
  beforeBattlePage = [] {
    Framework::Localization::SetLanguage(GetParam());
    Framework::LocalizedDict::Instance().UnLoad();
    Framework::LString::LoadAll();
  };
  ASSERT_NO_FATAL_FAILURE(StartRollOverADrawnBattle());
  Frames(static_cast<int>((ReserveSkillBoard::kShowAt + ReserveSkillBoard::kTextFade) * 60) + 10);
  ASSERT_TRUE(ReserveSkillBoard::Shown()->Finished());
  Engine::GameObject* end = ReserveSkillBoard::Shown()->gameObject()->Find("ObjCloseMask");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(UI::Testing::TextsCovered(end), "");
  EXPECT_EQ(UI::Testing::MisfitsUnder(end), "");
  const Engine::Rect card = end->Find("ObjCard")->GetComponent<UI::RectTransform>()->WorldRect();
  const Engine::Rect inner{card.x + 24, card.y + 24, card.w - 48, card.h - 48};
  for (const char* part : {"TransTitle/SkillIcon", "ObjTxtSkill", "BtnGet", "ObjPlate"}) {
    Engine::GameObject* shown = end->Find(part);
    ASSERT_NE(shown, nullptr) << part;
    EXPECT_TRUE(UI::Testing::Holds(inner, shown->GetComponent<UI::RectTransform>()->WorldRect())) << part;
  }
  Shoot(std::string("reserve_kept_") + Framework::LanguageName(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, ReserveRevealTest,
                         ::testing::Values(Framework::LanguageEnum::en, Framework::LanguageEnum::zh,
                                           Framework::LanguageEnum::zht),
                         [](const auto& info) { return std::string(Framework::LanguageName(info.param)); });

}  // namespace
}  // namespace Game
