// The battle in the real game: the battle page opens the selected chapter, Escape pauses and writes the battle into the save, a saved battle is resumed
// and consumed, and a finished battle leaves none. Buttons are pressed through the UI routing.
#include <gtest/gtest.h>

#include <algorithm>

#include <SDL.h>

#include "battle/page/GameBoard.h"
#include "battle/dialogs/pause/GamePauseDialog.h"
#include "battle/page/GameManager.h"
#include "battle/dialogs/result/GameFailDialog.h"
#include "client/boot/MenuScene.h"
#include "client/boot/ModMenu.h"
#include "client/core/TaskEvents.h"
#include "client/modules/GameModule.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Factory.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/client/core/ClientTestFixture.h"
#include "tests/battle/page/OpenBattlePage.h"
#include "tests/client/data/GameDataFiles.h"
#include "tests/engine/support/SdlEvents.h"

namespace Game {
namespace {

using GameClient::Client;

// A seed whose first two seconds of chapter 1 open no offer (offers depend on the draws).
constexpr std::uint64_t kCalmSeed = 1;

class BattleScreenTest : public GameClient::Testing::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    hostInit = R"({"Config":{},"LoginData":{"uid":"7"}})";
    setup.data = GameClient::Testing::AuthoredDataText();
    setup.partialData = false;
    GameBoard::Register();
    // One board for every run: a first fill that opens an offer would keep the pause.
    Engine::Random::Shared().Seed(3);
  }
  // A player past the battle's tutorial: no tutorial step over the page takes its keys.
  void SkipTutorial() { store->files["SaveData"] = R"({"ModGame":{"GuideIDs":[1,2,3,4,5,6,7,8]}})"; }
  void BootMenu() {
    GameClient::BuildMenuScene(setup);
    runtime.StepFrames(6, kFrame);
    ASSERT_TRUE(Client::IsInited());
  }
  void Click(Engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    auto* rect = object->GetComponent<UI::RectTransform>();
    UI::UISystem::Get().UpdateLayout();
    const Engine::Rect area = rect->WorldRect();
    UI::UISystem::Get().Events().Click({area.x + area.w / 2, area.y + area.h / 2});
  }
  void PressBattle() {
    ASSERT_TRUE(Testing::OpenBattlePage());
    runtime.StepFrames(3, kFrame);
  }
  void PressEscape() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Engine::Input::HandleEvent(key);
    runtime.StepFrames(40, kFrame);  // the pause dialog pops in or out
  }
  Framework::JToken SavedGame() { return Framework::JToken::Parse(store->files["SaveData"])["ModGame"]; }
  GameManager& Manager() { return *GameBoard::Ins()->Manager(); }
};

TEST_F(BattleScreenTest, TheBattlePageOpensTheSelectedChapterOnItsFirstDay) {
  BootMenu();
  Client* client = Client::Ins();
  PressBattle();
  ASSERT_NE(GameBoard::Ins(), nullptr) << "the battle page opened";
  ASSERT_NE(GameBoard::Ins()->Manager(), nullptr);
  EXPECT_EQ(client->Game->CurSelectChapterID, 1);
  EXPECT_EQ(Manager().Flow().ChapterId(), 1);
  EXPECT_EQ(Manager().Flow().CurDay(), 1);
  EXPECT_EQ(Manager().Flow().CurStep(), 10);
  EXPECT_EQ(Manager().Blocks().GetAllBlocks().size(), 36u);
}

TEST_F(BattleScreenTest, EscapePausesAndTheSaveHoldsTheRunningBattle) {
  Engine::Random::Shared().Seed(kCalmSeed);
  SkipTutorial();
  BootMenu();
  PressBattle();
  runtime.StepFrames(120, kFrame);
  ASSERT_EQ(Manager().Flow().CurrentOffer(), nullptr) << "the seed opens no offer in the first seconds";
  PressEscape();
  EXPECT_TRUE(GameBoard::Ins()->IsPauseOpen());
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  const Framework::JToken game = SavedGame();
  ASSERT_EQ(game["GameData"].Type(), Framework::JType::Object) << store->files["SaveData"];
  EXPECT_EQ(game["GameData"]["CurSelectChapterID"].OptInt(0), 1);
  EXPECT_EQ(game["GameData"]["Hp"].OptInt(0), 1000);
  EXPECT_EQ(game["GameData"]["BlockInfo"]["HeroInfo"].AsArray().Count(), 72);
  PressEscape();  // a second press resumes
  EXPECT_FALSE(GameBoard::Ins()->IsPauseOpen());
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// Lifting the pause over an open offer leaves the battle stopped until the offer is answered,
// whether the pause is lifted by Escape or by the panel's resume button.
TEST_F(BattleScreenTest, AnOpenOfferKeepsTheBattleStoppedWhenThePauseIsLifted) {
  Engine::Random::Shared().Seed(kCalmSeed);
  SkipTutorial();
  BootMenu();
  PressBattle();
  BattleFlow& flow = Manager().Flow();
  for (const bool byButton : {false, true}) {
    SCOPED_TRACE(byButton ? "resume button" : "Escape");
    flow.ShowHeroSkill();
    ASSERT_NE(flow.CurrentOffer(), nullptr);
    PressEscape();
    ASSERT_TRUE(GameBoard::Ins()->IsPauseOpen());
    if (byButton) {
      Click(GamePauseDialog::Shown()->gameObject()->Find("Content/BtnGoOn"));
      runtime.StepFrames(40, kFrame);
    } else {
      PressEscape();
    }
    EXPECT_FALSE(GameBoard::Ins()->IsPauseOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the offer still holds the battle";
    ASSERT_TRUE(flow.ChooseOffer(-1));
    runtime.StepFrames(2, kFrame);
    EXPECT_EQ(flow.CurrentOffer(), nullptr);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  }
}

TEST_F(BattleScreenTest, ASavedBattleIsResumedAndConsumedAndAFinishedOneLeavesNone) {
  store->files["SaveData"] = R"({"ModGame":{"CurSelectChapterID":1,"GameData":{
      "ResurrectionCount":1,"CurSelectChapterID":1,"Day":7,"Step":4,"Hp":640,"MaxHp":1000,"CurExp":35,
      "BossX":1,"SkillInfo":{"SkillID":[]},"BlockInfo":{"AddLineCount":0,"HeroInfo":[200003,2,1,1]}}}})";
  BootMenu();
  Client* client = Client::Ins();
  ASSERT_TRUE(client->Game->SaveGameData.has_value());
  const int stamina = client->Player->GetStamina();
  PressBattle();
  ASSERT_NE(GameBoard::Ins(), nullptr);
  BattleFlow& flow = Manager().Flow();
  EXPECT_EQ(flow.CurDay(), 7);
  EXPECT_EQ(flow.CurStep(), 4);
  EXPECT_EQ(flow.Hp(), 640);
  EXPECT_EQ(flow.CurExp(), 35);
  EXPECT_EQ(flow.ResurrectionCount(), 1);
  EXPECT_EQ(Manager().Monsters().BossX(), 4) << "no column drawn yet reads as the first";
  EXPECT_EQ(Manager().Blocks().Model().At({3, 13}).id, 200003);
  EXPECT_EQ(client->Player->GetStamina(), stamina) << "resuming costs no stamina";
  EXPECT_FALSE(client->Game->SaveGameData.has_value()) << "consumed";

  // Giving up from the pause dialog: lost, no revive (it was used), and no battle in the save.
  PressEscape();
  Click(GamePauseDialog::Shown()->gameObject()->Find("Content/BtnHome"));
  runtime.StepFrames(static_cast<int>(GameBoard::kFailTime * 60) + 2, kFrame);  // the castle falls
  EXPECT_EQ(flow.Outcome(), BattleOutcome::Lost);
  client->NewSave();
  EXPECT_TRUE(SavedGame()["GameData"].IsNone()) << store->files["SaveData"];
  ASSERT_NE(GameFailDialog::Shown(), nullptr) << "the defeat dialog opened";
  runtime.StepFrames(40, kFrame);  // its pop-in
  Click(GameFailDialog::Shown()->gameObject()->Find("Content/BtnContinue"));
  runtime.StepFrames(40, kFrame);
  EXPECT_EQ(GameBoard::Ins(), nullptr);
  EXPECT_EQ(client->Services.battleSave, nullptr);
  client->NewSave();
  EXPECT_TRUE(SavedGame()["GameData"].IsNone());
}

TEST_F(BattleScreenTest, ASaveNamingAnUnknownChapterIsDroppedAndANewBattleStarts) {
  store->files["SaveData"] = R"({"ModGame":{"CurSelectChapterID":1,"GameData":{"CurSelectChapterID":99,"Day":5}}})";
  BootMenu();
  PressBattle();
  ASSERT_NE(GameBoard::Ins(), nullptr);
  EXPECT_EQ(Manager().Flow().ChapterId(), 1);
  EXPECT_EQ(Manager().Flow().CurDay(), 1);
  EXPECT_FALSE(Manager().Resumed());
}

// A chapter won for the first time is completed: the success and unlock statistics, the
// chapter task event, and the tries count starting again. Won again, only the success is sent.
TEST_F(BattleScreenTest, WinningAChapterSendsItsStatisticsAndCompletesItTheFirstTimeOnly) {
  for (const bool wonBefore : {false, true}) {
    SCOPED_TRACE(wonBefore ? "won before" : "first win");
    int levelUps = 0, maxChapters = 0;
    using GameClient::EventListener;
    const EventListener counter = EventListener::Make(this, 1, [&](auto&, const auto&) { ++levelUps; });
    const EventListener maxCounter = EventListener::Make(this, 2, [&](auto&, const auto&) { ++maxChapters; });
    BootMenu();
    GameClient::TaskEvents::EventOnChapterLevelUp.Register(counter);
    GameClient::GameModule::EventOnUpdateMaxChapter.Register(maxCounter);
    Client* client = Client::Ins();
    client->Game->CompletedChapterCount = wonBefore ? 1 : 0;
    client->Game->CurSelectChapterID = 1;
    client->Game->CurrentLevelNumberOfChallenges = 3;
    PressBattle();
    ASSERT_NE(GameBoard::Ins(), nullptr);
    analytics->events.clear();
    Manager().Flow().SetCurDay(21);
    Manager().Flow().OnGameWin();
    GameClient::TaskEvents::EventOnChapterLevelUp.Remove(counter);
    GameClient::GameModule::EventOnUpdateMaxChapter.Remove(maxCounter);
    const auto& events = analytics->events;
    EXPECT_EQ(std::count(events.begin(), events.end(), R"(Level_Success{"level_success_id":1})"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Chapter_1_Unclock"), wonBefore ? 0 : 1);
    EXPECT_EQ(client->Game->CompletedChapterCount, 1);
    EXPECT_EQ(client->Game->CurrentLevelNumberOfChallenges, wonBefore ? 3 : 0);
    EXPECT_EQ(levelUps, wonBefore ? 0 : 1);
    EXPECT_EQ(maxChapters, wonBefore ? 0 : 1) << "the modules listening for a new chapter hear it once";
  }
}

// The add-row key (a test aid) belongs to the battle page: a dialog laid over the page or a
// text field that types keeps it from the board.
TEST_F(BattleScreenTest, TheAddRowKeyActsOnlyWhileTheBattlePageHasTheKeyboard) {
  struct DebugKeys {
    DebugKeys() { BlockManager::debugKeys = true; }
    ~DebugKeys() { BlockManager::debugKeys = false; }
  } debugKeys;
  Engine::Random::Shared().Seed(kCalmSeed);
  BootMenu();
  PressBattle();
  const BoardModel& board = Manager().Blocks().Model();
  auto pressA = [&] {
    UI::Testing::TapKey(SDL_SCANCODE_A, [&] { runtime.StepFrames(1, kFrame); });
    return board.MINYIndex();
  };
  const int top = board.MINYIndex();

  PressEscape();
  ASSERT_NE(GamePauseDialog::Shown(), nullptr);
  EXPECT_EQ(pressA(), top) << "a row was added under the pause dialog";
  PressEscape();
  ASSERT_EQ(GamePauseDialog::Shown(), nullptr);

  Engine::GameObject* canvas = UI::Factory::RootCanvas("Typing");
  UI::InputField* field = UI::Factory::MakeInputField(canvas, "Name", "");
  UI::UISystem::Get().Events().SetSelected(field->gameObject());
  EXPECT_EQ(pressA(), top) << "a row was added while a text field typed";
  Engine::GameObject::Destroy(canvas);
  runtime.StepFrames(1, kFrame);

  EXPECT_EQ(pressA(), top - 1) << "the bare page adds a row";
}

}  // namespace
}  // namespace Game
