// The battle page's transitions in the real game: the way into the fight (zoom out, sword,
// then the fight), the castle-hurt flash, the defeat explosion, the speed marks, the day bar,
// the boss warning and the monster introductions. Buttons are pressed through the UI routing.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "battle/autoplay/AutoPlayer.h"
#include "battle/board/view/MapController.h"
#include "battle/feedback/FloatManager.h"
#include "battle/guide/GuideBoard.h"
#include "battle/page/BossMask.h"
#include "battle/page/DayContent.h"
#include "battle/page/GameBoard.h"
#include "battle/page/GameManager.h"
#include "battle/page/MonsterIllustrate.h"
#include "battle/page/MonsterLayer.h"
#include "battle/page/SkillContent.h"
#include "units/heroes/HeroManager.h"
#include "units/skills/SkillManager.h"
#include "client/modules/GameModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/localization/LString.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/sound/AudioPlayer.h"
#include "tests/battle/dialogs/BattleDialogFixture.h"
#include "tests/engine/support/ErrorLines.h"
#include "tests/battle/autoplay/QuietAutoPlayer.h"

namespace Game {
namespace {

using GameClient::Client;

class BattleStageTest : public Testing::BattleDialogTest {
 protected:
  void SetUp() override {
    BattleDialogTest::SetUp();
    Engine::Random::Shared().Seed(1);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  void Click(const std::string& path) {
    UI::Testing::ScreenDriver screen(GameBoard::Ins()->gameObject());
    ASSERT_TRUE(screen.Click("Battle/" + path));
    Frames(1);
  }
  GameBoard& Board() { return *GameBoard::Ins(); }
  BattleFlow& Flow() { return Board().Manager()->Flow(); }
  Engine::GameObject* Part(const std::string& path) {
    Engine::GameObject* part = Board().gameObject()->Find("Battle/" + path);
    EXPECT_NE(part, nullptr) << path;
    if (!part) throw std::runtime_error("no part " + path);
    return part;
  }
  float BoardScale() { return Part("Board")->transform().LocalScale().x; }
  std::string Music() {
    UI::AudioManager* audio = UI::AudioManager::Ins();
    const auto& clip = audio ? audio->MusicPlayer->Source().Clip() : nullptr;
    return clip ? clip->Name() : "";
  }
  // Spends the day's steps and answers the offers the board makes, until the fight begins.
  void SpendSteps(BattlePhase until) {
    for (int i = 0; i < 900 && Flow().Phase() != until; ++i) {
      while (Flow().CurrentOffer()) Flow().ChooseOffer(-1);
      while (Flow().CurStep() > 0) Flow().SubStep();
      Frames(1);
    }
    ASSERT_EQ(Flow().Phase(), until);
  }
};

TEST_F(BattleStageTest, TheBlocksRiseIntoPlaceBehindTheTouchMaskAtTheStart) {
  StartBattle();
  auto* blocks = Part("Board/MoveBlockLayer")->GetComponent<UI::RectTransform>();
  EXPECT_FLOAT_EQ(blocks->anchoredPosition.y, BattleFlow::kRiseDistance);
  EXPECT_TRUE(Board().IsTouchMasked());
  EXPECT_EQ(Flow().Phase(), BattlePhase::Starting);
  Seconds(0.8);
  EXPECT_FLOAT_EQ(blocks->anchoredPosition.y, 0.0f);
  EXPECT_FALSE(Board().IsTouchMasked());
}

TEST_F(BattleStageTest, TheFightBeginsAfterTheZoomOutAndTheSword) {
  StartBattle();
  Seconds(1);  // the board's rise
  EXPECT_FALSE(Board().IsTouchMasked());
  EXPECT_FLOAT_EQ(BoardScale(), 1.0f);
  EXPECT_FALSE(Part("Hud/ExpSlider")->ActiveSelf()) << "the experience shows only in a fight";
  EXPECT_EQ(Music(), "SoundEffect/Bgm") << "the day's music from the start";
  SpendSteps(BattlePhase::FightStart);
  EXPECT_TRUE(Board().IsTouchMasked());
  EXPECT_TRUE(Part("Hud/ExpSlider")->ActiveSelf());
  Seconds(0.4);
  EXPECT_FLOAT_EQ(BoardScale(), 1.0f) << "half a second before the zoom";
  Seconds(1.2);  // the zoom out has ended
  EXPECT_NEAR(BoardScale(), GameBoard::kBoardFightScale, 1e-3);
  EXPECT_TRUE(Part("AniSword")->ActiveSelf());
  EXPECT_EQ(Flow().Phase(), BattlePhase::FightStart);
  Seconds(1.1);
  EXPECT_FALSE(Part("AniSword")->ActiveSelf());
  EXPECT_EQ(Flow().Phase(), BattlePhase::Fighting);
  EXPECT_EQ(Music(), "SoundEffect/BgmFight");
  EXPECT_TRUE(Board().IsTouchMasked()) << "the whole fight";
}

TEST_F(BattleStageTest, HurtFlashesOnceForHitsInQuickSuccessionAlsoWhilePaused) {
  StartBattle();
  Engine::GameObject* hurt = Part("AniHurt");
  Flow().Pause();
  Board().PlayHurtEffect();
  Seconds(0.2);
  Board().PlayHurtEffect();
  EXPECT_TRUE(hurt->ActiveSelf());
  Seconds(0.35);  // 0.55 s after the first: real seconds pass in a pause
  EXPECT_FALSE(hurt->ActiveSelf()) << "the second call made no flash of its own";
  EXPECT_FALSE(Board().IsHurtPlaying());
  Board().PlayHurtEffect();
  EXPECT_TRUE(hurt->ActiveSelf());
}

TEST_F(BattleStageTest, TheCastleFallsInRealTimeAndLaterOffersShowNothing) {
  StartBattle();
  Flow().Pause();
  int done = 0;
  Board().ShowFailExplosion([&] { ++done; });
  EXPECT_TRUE(Board().IsOver());
  EXPECT_TRUE(Part("ImgBlack")->ActiveSelf());
  EXPECT_TRUE(Part("FailExplosion")->ActiveSelf());
  auto* map = Board().gameObject()->Find("Battle")->GetComponent<MapController>();
  ASSERT_NE(map, nullptr);
  Seconds(0.5);
  EXPECT_FALSE(map->imgBadCastle->gameObject()->ActiveSelf());
  Seconds(0.2);
  EXPECT_TRUE(map->imgBadCastle->gameObject()->ActiveSelf()) << "the castle falls 0.6 s in";
  Flow().ShowHeroSkill();
  Seconds(2.0);
  EXPECT_FALSE(Board().SkillPanel()->IsOpen()) << "no offer after the explosion began";
  EXPECT_EQ(done, 0);
  Seconds(0.4);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Part("ImgBlack")->ActiveSelf());
  EXPECT_FALSE(Part("FailExplosion")->ActiveSelf());
}

// A hero skill taken shows its own tip, with the running total of its picks, in place of the
// banner's last common-skill text.
TEST_F(BattleStageTest, TakingAHeroSkillShowsItsTipWithTheRunningTotal) {
  StartBattle();
  GameManager& manager = *Board().Manager();
  const GameClient::SkillData* skill = nullptr;
  for (int id = 100000; id < 100200 && !skill; ++id) {
    const GameClient::SkillData* row = Client::Ins()->Game->GetSkillByID(id);
    if (row && row->Accumulate == GameClient::SkillAccumulateType::Percentage && row->MaxLevel >= 3 &&
        std::abs(row->P(0) - 0.1f) < 1e-6f && manager.Heroes().IsBattleHero(row->SkillType)) {
      skill = row;
    }
  }
  ASSERT_NE(skill, nullptr) << "a hero skill of 10% a pick for one of the battle's heroes";
  Framework::LocalizedDict::Instance().Set("UI_HERO_SKILL_INTRO_ID_" + std::to_string(skill->SkillID), "hero +{0}%");
  auto* tips = Part("Tips/TxtTips")->GetComponent<UI::Text>();
  Board().ShowTips("common skill");
  for (const char* text : {"hero +10%", "hero +20%", "hero +30%"}) {
    manager.Skills().AddSkill(*skill, false);
    EXPECT_EQ(tips->text, text);
  }
}

// The battle's sound sources follow the effects volume by design: nothing warns of it.
TEST_F(BattleStageTest, TheSoundSourcesOfABattleWarnOfNoSharedVolume) {
  Engine::Log::Capture log;
  StartBattle();
  SpendSteps(BattlePhase::Fighting);
  Seconds(3);
  EXPECT_EQ(log.Count("volume key"), 0) << log.Text();
}

TEST_F(BattleStageTest, TheSpeedButtonTogglesOneTwoOneAndItsMarkFollows) {
  StartBattle();
  EXPECT_EQ(Board().ShownSpeed(), 1);
  Click("BtnSpeed");
  EXPECT_EQ(Flow().Speed(), 2);
  EXPECT_EQ(Board().ShownSpeed(), 2);
  EXPECT_EQ(Client::Ins()->Game->GameSpeed, 2) << "stored";
  Click("BtnSpeed");
  EXPECT_EQ(Flow().Speed(), 1);
  EXPECT_EQ(Board().ShownSpeed(), 1);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "outside a fight the battle runs at 1";
}

// The step counter is the plain number; the castle's hit points and the experience are bars
// with their numbers, the experience moving to its value in real seconds (also while paused).
TEST_F(BattleStageTest, TheHudShowsTheStepsAndBarsOfTheCastleAndTheExperience) {
  StartBattle();
  auto* steps = Part("Hud/TxtStep")->GetComponent<UI::Text>();
  auto* hp = Part("Hud/HpSlider")->GetComponent<UI::Slider>();
  auto* hpText = Part("Hud/HpSlider/TxtHp")->GetComponent<UI::Text>();
  auto* exp = Part("Hud/ExpSlider")->GetComponent<UI::Slider>();
  EXPECT_EQ(steps->text, "10");
  Flow().SubStep();
  EXPECT_EQ(steps->text, "9");
  Flow().SubHp(300);
  EXPECT_FLOAT_EQ(hp->Value(), 700);
  EXPECT_FLOAT_EQ(hp->maxValue(), 1000);
  EXPECT_EQ(hpText->text, "700/1000");
  Board().UpdateHp(1200, 1000);
  EXPECT_EQ(hpText->text, "1200/1000") << "the last maximum, also when the value exceeds it";

  Flow().Pause();
  Flow().AddExp(20);
  EXPECT_FLOAT_EQ(exp->maxValue(), static_cast<float>(Flow().MaxExp()));
  Seconds(0.15);
  EXPECT_GT(exp->Value(), 0.0f);
  EXPECT_LT(exp->Value(), 20.0f) << "on its way";
  Flow().AddExp(5);  // a new value drops the running move and heads for the new one
  Seconds(0.35);
  EXPECT_FLOAT_EQ(exp->Value(), 25.0f);

  // Past the top the bar waits full for its offer; the remainder shows once a skill is taken.
  Framework::LocalizedDict::Instance().Set("UI_BATTLE_EXP", "EXP {0}/{1}");
  auto* expText = Part("Hud/ExpSlider/TxtExp")->GetComponent<UI::Text>();
  const int max = Flow().MaxExp();
  Flow().AddExp(max - 25 + 1);
  ASSERT_NE(Flow().CurrentOffer(), nullptr);
  Seconds(0.35);
  EXPECT_EQ(expText->text, "EXP " + std::to_string(max) + "/" + std::to_string(max));
  EXPECT_FLOAT_EQ(exp->Value(), static_cast<float>(max));
  Flow().ChooseOffer(-1);
  Seconds(0.35);
  EXPECT_EQ(expText->text, "EXP 1/" + std::to_string(max));
}

// The widest day, hit points and experience of each language stay on one line in their boxes
// at a readable size.
TEST_F(BattleStageTest, TheLongestReadOutsFitTheirBoxesInEveryLanguage) {
  StartBattle();
  using Framework::LanguageEnum;
  for (const LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en}) {
    SCOPED_TRACE(Framework::LanguageName(lang));
    Framework::Localization::SetLanguage(lang);
    Framework::LString::Load_ScriptText();
    Board().UpdateDay(30, 30);
    Board().UpdateHp(99999, 99999);
    Board().UpdateExp(9999, 9999);
    for (const char* path : {"Hud/DayPlate/TxtDay", "Hud/HpSlider/TxtHp", "Hud/ExpSlider/TxtExp"}) {
      auto* text = Part(path)->GetComponent<UI::Text>();
      const Engine::Vec2 box = text->rectTransform().Size();
      EXPECT_LE(text->PreferredWidth(), box.x) << path << ": " << text->text;
      EXPECT_LE(text->PreferredHeight(box.x), box.y) << path;
      EXPECT_GE(text->fontSize, 26) << path << ": " << text->text;
    }
  }
  Framework::Localization::SetLanguage(LanguageEnum::en);
  Framework::LString::Load_ScriptText();
}

// A fight played by the headless player through the input routing, then an offer over it: the
// frames hold monsters, damage numbers and the HUD with both bars, then the open skill panel
// over them (kept with GAME_KEEP_SCREENSHOT=1).
TEST_F(BattleStageTest, AFightWithAnOpenOfferDrawsTheWholePage) {
  StartDrawing();
  StartBattle();
  AutoPlayer* player = Testing::StartQuietAutoPlayer();
  Engine::GameObject* holder = player->gameObject();
  app->GetRuntime().SetDrawEnabled(false);  // drawn from the offer on
  for (int i = 0; i < 60 * 120 && !(Flow().Phase() == BattlePhase::Fighting && Board().Manager()->Floats()->ShownDamage() >= 3);
       ++i) {
    Frames(1);
  }
  Engine::GameObject::Destroy(holder);
  app->GetRuntime().SetDrawEnabled(true);
  Frames(1);
  ASSERT_EQ(Flow().Phase(), BattlePhase::Fighting);
  EXPECT_GT(Board().Manager()->Floats()->ShownDamage(), 0u);
  EXPECT_GT(Board().gameObject()->Find("Battle/Board/MonsterLayer")->GetComponent<MonsterLayer>()->Shown(), 0u);
  EXPECT_TRUE(Part("Hud/ExpSlider")->ActiveInHierarchy());
  Shoot("battle_fight");
  Flow().ShowHeroSkill();
  Frames(30);
  ASSERT_TRUE(Board().SkillPanel()->IsOpen());
  Shoot("battle_fight_offer");
}

// The day bar, the boss warning and a monster's introduction drawn over the board, then the
// boss warning alone once the bar has left (kept with GAME_KEEP_SCREENSHOT=1). The bar's cells
// of day 2: day 1 past, day 2 current (the larger picture), days 3 to 5 to come.
TEST_F(BattleStageTest, TheDayBarTheBossWarningAndAnIntroductionDrawOverTheBoard) {
  StartDrawing();
  StartBattle();
  Seconds(1.5);  // the board has risen
  Board().ShowBossWarning(2);
  Board().PushMonsterTips(301002, false);
  DayContent& bar = *Board().DayBar();
  ASSERT_TRUE(bar.Show(2, 20));
  for (int i = 0; i < 5; ++i) {
    const DayItem& cell = bar.Item(i);
    EXPECT_EQ(cell.txtDay->text, "Day " + std::to_string(i + 1));
    EXPECT_FLOAT_EQ(cell.imgBg->rectTransform().Size().x, i == 1 ? 84 : 64) << "cell " << i;
    EXPECT_EQ(cell.txtDay->color.b, i == 1 ? 207 : 231) << "cell " << i;
  }
  EXPECT_FLOAT_EQ(bar.SliderValue(), 1.3f);
  Seconds(1.2);  // the bar has faded in, the panel slid in
  ASSERT_TRUE(bar.gameObject()->ActiveSelf());
  ASSERT_EQ(Board().Illustrate()->PanelX(), 0.0f);
  Shoot("battle_panels");
  Seconds(1.6);
  EXPECT_FALSE(bar.gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(bar.SliderValue(), 2.0f);
  ASSERT_TRUE(Board().BossWarning()->gameObject()->Find("Boss1")->ActiveInHierarchy());
  Shoot("battle_boss_warning");
}

// While the tutorial teaches the day bar it stays up, its slider moved, until the step is
// tapped away; then it leaves at once.
TEST_F(BattleStageTest, TheTaughtDayBarStaysUntilItsTutorialStepCloses) {
  store->files["SaveData"] = R"({"ModGame":{"GuideIDs":[1,2,3,4,5,7,8]}})";
  StartBattle();
  Seconds(1.5);
  Flow().SetCurDay(2);
  Board().HideFighting(false);
  Seconds(0.6);  // the zoom back in
  DayContent& bar = *Board().DayBar();
  ASSERT_NE(GuideBoard::Ins(), nullptr);
  EXPECT_EQ(GuideBoard::Ins()->ID(), 6);
  Seconds(4);
  ASSERT_TRUE(bar.gameObject()->ActiveSelf());
  EXPECT_EQ(bar.gameObject()->GetComponent<UI::CanvasGroup>()->alpha, 1.0f);
  EXPECT_FLOAT_EQ(bar.SliderValue(), 2.0f);
  UI::UISystem::Get().Events().Click(UI::Testing::ScreenDriver::Centre(GuideBoard::Ins()->gameObject()));
  Frames(2);
  EXPECT_EQ(GuideBoard::Ins(), nullptr);
  EXPECT_FALSE(bar.gameObject()->ActiveSelf());
  EXPECT_TRUE(Client::Ins()->Game->CheckGuide(6));
}

// Two new kinds in one wave: the second panel slides in once the first has been up three seconds
// and parked; a kind pushed again while it waits is queued once; a pause holds the panel.
TEST_F(BattleStageTest, NewMonsterKindsAreIntroducedOneAfterAnother) {
  StartBattle();
  MonsterIllustrate& panel = *Board().Illustrate();
  panel.Push(301001, false);
  panel.Push(301002, false);
  panel.Push(301002, false);
  Frames(1);
  EXPECT_EQ(panel.ShownMonster(), 301001);
  EXPECT_EQ(panel.Waiting(), 1u);
  EXPECT_GT(panel.PanelX(), 1000.0f) << "it comes from the right";
  auto* tips = panel.gameObject()->Find("TxtTips")->GetComponent<UI::Text>();
  EXPECT_NE(tips->text.find("Slime"), std::string::npos) << tips->text;
  EXPECT_TRUE(panel.gameObject()->Find("ImgMonsterIcon")->ActiveSelf()) << "its picture";
  EXPECT_TRUE(panel.gameObject()->Find("ImgMonsterIcon")->GetComponent<UI::Image>()->sprite);
  Seconds(0.5);
  EXPECT_EQ(panel.PanelX(), 0.0f) << "slid in";
  Flow().Pause();
  Seconds(5);
  EXPECT_EQ(panel.ShownMonster(), 301001) << "the battle's clock holds it";
  Flow().Recover();
  Seconds(2.8);
  EXPECT_EQ(panel.ShownMonster(), 301001);
  Seconds(0.3);
  EXPECT_EQ(panel.ShownMonster(), 301002);
  EXPECT_EQ(panel.Waiting(), 0u);
  Seconds(3.5);
  EXPECT_FALSE(panel.IsShowing());
  EXPECT_EQ(panel.PanelX(), MonsterIllustrate::kParkedX);
}

// A chapter's new kind through the real battle: chapter 10 opened as a player who cleared nine,
// its day 2 sends the golem first, and the page introduces it with its picture and tip, then the
// day's other kind, each once however many of them walk.
TEST_F(BattleStageTest, AChaptersNewKindIsIntroducedOnceWhenItFirstWalks) {
  beforeBattlePage = [] {
    GameClient::GameModule* game = Client::Ins()->Game;
    game->CompletedChapterCount = 9;
    game->CurSelectChapterID = 10;
    GameClient::GameModule::EventOnUpdateMaxChapter.Trigger();
  };
  StartBattle();
  ASSERT_EQ(Flow().ChapterId(), 10);
  Flow().SetCurDay(2);
  SpendSteps(BattlePhase::Fighting);
  MonsterIllustrate& panel = *Board().Illustrate();
  auto* tips = panel.gameObject()->Find("TxtTips")->GetComponent<UI::Text>();
  std::vector<int> introduced;
  std::string golemTip;
  bool wasShowing = false;
  for (int i = 0; i < 60 * 300 && Flow().Phase() == BattlePhase::Fighting; ++i) {
    while (Flow().CurrentOffer()) Flow().ChooseOffer(-1);
    Frames(1);
    if (panel.IsShowing() && !wasShowing) {
      introduced.push_back(panel.ShownMonster());
      if (panel.ShownMonster() == 301012) golemTip = tips->text;
      EXPECT_TRUE(panel.gameObject()->Find("ImgMonsterIcon")->GetComponent<UI::Image>()->sprite);
    }
    wasShowing = panel.IsShowing();
  }
  EXPECT_NE(Flow().Phase(), BattlePhase::Fighting) << "the day's fight ends";
  EXPECT_EQ(introduced, (std::vector<int>{301012, 301003})) << "the golem, then the bats";
  EXPECT_EQ(golemTip, Framework::LocalizedUtil::T("MONSTER_TIPS_301012"));
  EXPECT_NE(golemTip.find("Golem"), std::string::npos) << golemTip;
}

// A monster row whose picture name reaches out of its folder (the table may come from a
// download): its walkers and its introduction show their stand-ins, and the refusal is
// logged once for the battle however many of them walk.
TEST_F(BattleStageTest, AMonsterPictureNameThatIsNotPlainShowsTheStandIns) {
  ::Testing::ExpectErrorLines({"column Src: is not a plain name",
                               "resource name refused (not a plain name): \"../Hero/200001\""});
  const std::string slime = "\"Slime\"";
  std::string& data = *setup.data;
  ASSERT_NE(data.find(slime), std::string::npos);
  data.replace(data.find(slime), slime.size(), "\"../Hero/200001\"");
  Engine::Log::Capture log;
  StartBattle();
  MonsterIllustrate& panel = *Board().Illustrate();
  panel.Push(301001, false);
  Frames(1);
  EXPECT_FALSE(panel.gameObject()->Find("ImgMonsterIcon")->ActiveSelf()) << "no icon, not the last one";
  SpendSteps(BattlePhase::Fighting);
  auto* layer = Board().gameObject()->GetComponentInChildren<MonsterLayer>();
  ASSERT_NE(layer, nullptr);
  for (int i = 0; i < 1200 && layer->Shown() < 2; ++i) Frames(1);
  ASSERT_GE(layer->Shown(), 2u) << "slimes walk on day 1";
  int standIns = 0;
  for (int i = 0; i < layer->gameObject()->ChildCount(); ++i) {
    Engine::GameObject* view = layer->gameObject()->GetChild(i);
    if (!view->ActiveSelf()) continue;
    EXPECT_FALSE(view->Find("Picture")->ActiveSelf());
    standIns += view->Find("Placeholder")->ActiveSelf() ? 1 : 0;
  }
  EXPECT_EQ(standIns, static_cast<int>(layer->Shown()));
  EXPECT_EQ(log.Count("\"../Hero/200001\" under Monster\n"), 1) << log.Text();
  EXPECT_EQ(log.Count("\"../Hero/200001\" under Atlas/MonsterIcon"), 1) << log.Text();
}

TEST_F(BattleStageTest, AnAddedRowGrowsTheBossWarningAndTheBoardPicture) {
  StartBattle();
  auto* mask = Board().BossWarning()->gameObject()->GetComponent<UI::RectTransform>();
  auto* picture = Part("Board/BoardBg")->GetComponent<UI::RectTransform>();
  const float maskHeight = mask->sizeDelta.y;
  const float pictureHeight = picture->sizeDelta.y;
  ASSERT_TRUE(Board().Manager()->Blocks().AddLine(false));
  EXPECT_FLOAT_EQ(mask->sizeDelta.y, maskHeight + 148);
  EXPECT_FLOAT_EQ(picture->sizeDelta.y, pictureHeight + 148);
}

}  // namespace
}  // namespace Game
