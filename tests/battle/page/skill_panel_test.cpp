// The skill panel in the real game: an offer opens it over a running fight (screenshot), a card
// is pressed through the UI routing, and the refresh by video changes the offer only when the
// video was watched to its end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "battle/page/GameBoard.h"
#include "battle/page/GameManager.h"
#include "battle/page/BossMask.h"
#include "battle/page/DayContent.h"
#include "battle/page/SkillContent.h"
#include "client/boot/MenuScene.h"
#include "engine/app/App.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/battle/page/OpenBattlePage.h"
#include "tests/client/core/ClientTestFixture.h"
#include "tests/client/data/GameDataFiles.h"
#include "tests/engine/support/Screenshot.h"

namespace Game {
namespace {

using GameClient::Client;

// Rewarded videos that are refused (not ready), abandoned, or watched.
struct StandInAds : GameClient::AdService {
  enum class Answer { NotReady, Abandoned, Watched } answer = Answer::NotReady;
  int shown = 0;
  bool IsVideoReady(const std::string&) override { return answer != Answer::NotReady; }
  // Finishes inside the call, so a test sees the outcome as soon as its click returns. Status is
  // true for Watched alone; an abandoned video still counts in shown.
  void ShowVideo(const std::string&, AdCallback, AdCallback onFinish) override {
    ++shown;
    Framework::JObject status;
    status.Set("Status", Framework::JToken(answer == Answer::Watched));
    onFinish(status);
  }
  // Runs the callback at once and reports false, so whatever waits on it goes on without an ad.
  bool CanShowInterInGame(const std::function<void()>& cb) override {
    cb();
    return false;
  }
  void ShowInter(const std::string&, AdCallback, AdCallback) override {}
  void ShowBanner(const std::string&, AdCallback, AdCallback, bool) override {}
  void HideBanner() override {}
};

class SkillPanelTest : public GameClient::Testing::ClientTest {
 protected:
  // BuildMenuScene takes setup in StartBattle, so the tables and flags have to be filled in here,
  // before any test body runs.
  void SetUp() override {
    ClientTest::SetUp();
    hostInit = R"({"Config":{},"LoginData":{"uid":"7"}})";
    setup.data = GameClient::Testing::AuthoredDataText();
    setup.partialData = false;
    GameBoard::Register();
  }
  // Steps whichever loop drives the test: the headless app once a test has set it, otherwise the
  // fixture's own runtime.
  void Frames(int n) {
    if (app) {
      app->RunFrames(n, kFrame);
    } else {
      runtime.StepFrames(n, kFrame);
    }
  }
  // Layout is brought up to date first, because the click goes to the middle of the object's world
  // rectangle and a stale one would miss. The press passes through the event system, so something
  // covering the button can make a test fail. One frame follows to let the result settle.
  void Click(Engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    UI::UISystem::Get().UpdateLayout();
    const Engine::Rect area = object->GetComponent<UI::RectTransform>()->WorldRect();
    UI::UISystem::Get().Events().Click({area.x + area.w / 2, area.y + area.h / 2});
    Frames(1);
  }
  // The save is written before the menu scene is built, so that start-up loads it. The ads service
  // can be replaced only once the client exists, hence the check for IsInited first. A failed
  // ASSERT here leaves this helper, not the calling test.
  void StartBattle() {
    store->files["SaveData"] = R"({"ModGame":{"GuideIDs":[1,2,3,4,5,6,7,8]}})";  // the tutorial was played
    GameClient::BuildMenuScene(setup);
    Frames(6);
    ASSERT_TRUE(Client::IsInited());
    Client::Ins()->Services.ads = &ads;
    ASSERT_TRUE(Testing::OpenBattlePage());
    Frames(60);
    ASSERT_NE(GameBoard::Ins(), nullptr);
    ASSERT_NE(GameBoard::Ins()->SkillPanel(), nullptr);
  }
  BattleFlow& Flow() { return GameBoard::Ins()->Manager()->Flow(); }
  SkillContent& Panel() { return *GameBoard::Ins()->SkillPanel(); }
  Engine::GameObject* Part(const std::string& path) { return Panel().gameObject()->Find(path); }

  StandInAds ads;
  // Not owned: it points at an App local to the test body, which sets it back to null before that
  // App is destroyed.
  Engine::App* app = nullptr;
};

TEST_F(SkillPanelTest, AnOfferOverAFightIsChosenThroughThePanel) {
  namespace fs = std::filesystem;
  const fs::path png = fs::temp_directory_path() / ("skill_panel_" + std::to_string(::getpid()) + ".png");
  Engine::AppConfig config;
  config.headless = true;
  Engine::App headless(config);
  ASSERT_TRUE(headless.Init());
  app = &headless;
  UI::Testing::DrawOnlyWhenRead(headless);
  // Seeded before the battle is built, so the draws made from the shared generator start from the
  // same state in each run.
  Engine::Random::Shared().Seed(7);
  StartBattle();
  BoardModel& board = GameBoard::Ins()->Manager()->Blocks().Model();
  for (CellPos cell : board.GetAllHeroBlocks()) board.AddBlockLevel(cell, 2);  // heroes fight from level 2
  while (Flow().CurStep() > 0) Flow().SubStep();
  auto answerOffers = [this] {
    while (Flow().CurrentOffer()) Flow().ChooseOffer(-1);  // boxes the merges made
  };
  // The frame limit turns a fight that never starts into a failed ASSERT below instead of a hang.
  // Offers are answered before each frame because an open panel holds the time scale at 0, and the
  // wait would use up its frames with nothing moving.
  for (int i = 0; i < 900 && Flow().Phase() != BattlePhase::Fighting; ++i) {
    answerOffers();
    while (Flow().CurStep() > 0) Flow().SubStep();  // combo bonus steps
    Frames(1);
  }
  ASSERT_EQ(Flow().Phase(), BattlePhase::Fighting);
  FloatManager* floats = GameBoard::Ins()->Manager()->Floats();
  ASSERT_NE(floats, nullptr);
  for (int i = 0; i < 1200 && floats->ShownDamage() == 0; ++i) {  // monsters walk in and are hit
    answerOffers();
    Frames(1);
  }
  ASSERT_GT(floats->ShownDamage(), 0u) << "damage numbers over the monsters";
  EffectManager& effects = GameBoard::Ins()->Manager()->Effects();
  GameSoundManager& sounds = GameBoard::Ins()->Manager()->Sounds();
  // These effects come and go, so each flag is gathered with |= over many frames and stays set
  // once seen. The portal's starts from the present state, since one may already be showing after
  // the loops above.
  bool portal = effects.Showing(EffectType::Portal) > 0, death = false, attackSound = false;
  // Runs at least 200 frames to give all three flags a chance, then stops at the first frame with
  // a damage number showing, so that the picture has one; 600 frames is the limit.
  for (int i = 0; i < 600 && (i < 200 || floats->ShownDamage() == 0); ++i) {  // further down the board
    answerOffers();
    Frames(1);
    portal |= effects.Showing(EffectType::Portal) > 0;
    death |= effects.Showing(EffectType::MonsterDeath) > 0;
    for (int id : GameBoard::Ins()->Manager()->Heroes().HeroID()) attackSound |= sounds.IsHeroSounding(id);
  }
  EXPECT_TRUE(portal) << "monsters come out of portals";
  EXPECT_TRUE(death) << "a killed monster leaves its puff";
  EXPECT_TRUE(attackSound) << "an attacking hero is heard";
  Flow().ShowHeroSkill();
  Frames(10);
  ASSERT_TRUE(Panel().IsOpen());
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Part("Cards/Good")->ActiveSelf()) << "chapter 1 marks a card";
  UI::Testing::DrawOneFrame(headless);
  EXPECT_TRUE(headless.SaveScreenshot(png.string()));
  // A blank picture compresses to far less than this, so the size tells a drawn scene from an
  // empty one.
  EXPECT_GT(fs::file_size(png), 100000u);
  if (!std::getenv("GAME_KEEP_SCREENSHOT")) fs::remove(png);

  // A negative BestIndex means no card is marked, and the first card is taken instead. The card's
  // id and the number of earlier picks are read before the click, because the choice changes both
  // the offer and the list.
  const int pick = Panel().BestIndex() >= 0 ? Panel().BestIndex() : 0;
  const int id = Panel().Datas()[static_cast<size_t>(pick)]->SkillID;
  const size_t picks = Flow().SaveSkillID().size();
  Click(Part("Cards/Card" + std::to_string(pick)));
  EXPECT_FALSE(Panel().IsOpen());
  ASSERT_EQ(Flow().SaveSkillID().size(), picks + 1);
  EXPECT_EQ(Flow().SaveSkillID().back(), id);
  EXPECT_GT(Engine::Time::TimeScale(), 1.0f) << "the fight runs on";
  EXPECT_EQ(GameBoard::Ins()->Manager()->Skills().HaveSkill().at(id), 1);
  app = nullptr;
}

TEST_F(SkillPanelTest, OnlyAWatchedVideoRefreshesTheOfferOncePerOpening) {
  StartBattle();
  Flow().ShowBossSkill();
  Frames(2);
  ASSERT_TRUE(Panel().IsOpen());
  // A copy, not a reference, so the cards shown at opening can still be compared after the panel
  // changes its own.
  const SkillContent::Offer first = Panel().Datas();
  // Neither refusal may use up the refresh: the cards stay the same and the button stays, ready
  // for the watched video that follows.
  for (StandInAds::Answer refused : {StandInAds::Answer::NotReady, StandInAds::Answer::Abandoned}) {
    ads.answer = refused;
    Click(Part("BtnVideo"));
    EXPECT_EQ(Panel().Datas(), first);
    EXPECT_TRUE(Part("BtnVideo")->ActiveSelf());
  }
  EXPECT_EQ(ads.shown, 1) << "a video that is not ready is never shown";
  ads.answer = StandInAds::Answer::Watched;
  Click(Part("BtnVideo"));
  EXPECT_EQ(ads.shown, 2);
  EXPECT_FALSE(Part("BtnVideo")->ActiveSelf()) << "one refresh per opening";
  // The panel and the flow must hold the same cards after a refresh; otherwise a tap on a new card
  // would pick a skill from the old offer.
  EXPECT_EQ(Flow().CurrentOffer()->skills, Panel().Datas()) << "the choice takes the new cards";
  Click(Part("Cards/Card1"));
  Flow().ShowHeroSkill();
  Frames(1);
  EXPECT_TRUE(Part("BtnVideo")->ActiveSelf()) << "the next opening may refresh again";
}

TEST_F(SkillPanelTest, TheBossWarningAndTheDayBarShowOnTheBattlePage) {
  StartBattle();
  BossMask& mask = *GameBoard::Ins()->BossWarning();
  GameBoard::Ins()->ShowBossWarning(4);
  EXPECT_TRUE(mask.gameObject()->ActiveSelf());
  EXPECT_EQ(mask.ShownLane(), 4);
  // The marker moves with the lane: 239 is the offset that BossLaneOf gives for lane 4.
  EXPECT_FLOAT_EQ(mask.gameObject()->Find("Boss1")->GetComponent<UI::RectTransform>()->anchoredPosition.x, 239);
  GameBoard::Ins()->HideBossWarning();
  EXPECT_FALSE(mask.gameObject()->ActiveSelf());

  DayContent& bar = *GameBoard::Ins()->DayBar();
  EXPECT_FALSE(bar.gameObject()->ActiveSelf()) << "hidden until the first day ends";
  bar.Show(2, 20);
  EXPECT_TRUE(bar.gameObject()->ActiveSelf());
  // The mask is left out for the first bar of a page and used from the second on, so the order of
  // the two Show calls in this test matters.
  EXPECT_FALSE(bar.IsShowingMask()) << "the first bar of a battle page";
  for (int i = 0; i < 200; ++i) {  // fade in, move, wait, fade out; a box the board made pauses it
    while (Flow().CurrentOffer()) Flow().ChooseOffer(-1);
    Frames(1);
  }
  EXPECT_FALSE(bar.gameObject()->ActiveSelf());
  bar.Show(3, 20);
  EXPECT_TRUE(bar.IsShowingMask());
  EXPECT_EQ(bar.CurDay(), 3);
}

}  // namespace
}  // namespace Game
