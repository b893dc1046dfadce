/*
 * Builds the battle page in code and links the battle flow to what the player sees and taps.
 * OnUIShow calls Build, which makes the whole object tree under content_, then the GameManager,
 * whose Init receives this page as its BattleView. From then on the flow reports through the
 * Update, Show and Hide methods, while buttons, Escape and the skill panel send the player's
 * choices back through manager_->Flow(). Listeners check manager_ because OnUIClose destroys
 * content_ and clears the pointer. Pause, revive and result prefer their dialogs and fall back to
 * panels built here.
 */
#include "battle/screen/GameBoard.h"

#include <SDL.h>

#include "battle/board/model/BoardResourcePaths.h"
#include "battle/guide/BattleGuide.h"
#include "battle/guide/GuideBoard.h"
#include "battle/board/view/BoardSpace.h"
#include "battle/board/view/MapController.h"
#include "battle/screen/GameManager.h"
#include "battle/screen/BossMask.h"
#include "battle/screen/DayContent.h"
#include "battle/arms/ArmsLayers.h"
#include "battle/screen/MonsterIllustrate.h"
#include "battle/screen/MonsterLayer.h"
#include "battle/screen/SkillContent.h"
#include "battle/screens/pause/GamePauseDialog.h"
#include "battle/screens/result/GameFailDialog.h"
#include "battle/screens/result/GameWinDialog.h"
#include "battle/screens/revive/ReviveDialog.h"
#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/components/TextFit.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace Game {
namespace {

using Framework::LocalizedUtil::T;

// ResultText returns a reference, so it needs a string that outlives the call when there is no
// result label.
const std::string kEmpty;

UI::Image* AddDecor(Engine::GameObject* object, const std::string& sprite) {
  UI::Image* image = UI::Factory::AddImage(object, sprite);
  image->raycastTarget = false;
  return image;
}

// An element centred on the top (edge 0) or bottom (edge 1) side of its parent.
Engine::GameObject* EdgeElement(const std::string& name, Engine::GameObject* parent, Engine::Vec2 size, float edge,
                                float offset = 0) {
  auto* object = UI::Factory::Element(name, parent, size);
  auto* rect = object->GetComponent<UI::RectTransform>();
  rect->SetAnchors({0.5f, edge}, {0.5f, edge});
  // The pivot shares the anchored edge, so the element lies inside its parent. The Hud, with edge
  // 0 and offset 20, has its top 20 units below the parent's top.
  rect->pivot = {0.5f, edge};
  rect->anchoredPosition = {0, offset};
  return object;
}

// The text starts empty: callers fill fixed titles, and the Update methods fill the read-outs.
// Touches pass through, so the speed labels do not take the taps meant for the button beneath
// them.
UI::Text* Label(const std::string& name, Engine::GameObject* parent, Engine::Vec2 size, Engine::Vec2 at, int fontSize) {
  auto* object = UI::Factory::Element(name, parent, size);
  object->GetComponent<UI::RectTransform>()->anchoredPosition = at;
  UI::Text* text = UI::Factory::AddText(object, "", fontSize, Engine::Palette::TextLight);
  text->outlineWidth = 3;
  text->raycastTarget = false;
  return text;
}

// Returns the full-size shade, not the box. Callers add their titles and buttons to the shade, so
// one SetActive on it shows or hides the whole panel.
Engine::GameObject* Panel(const std::string& name, Engine::GameObject* parent, Engine::Vec2 size) {
  auto* shade = UI::Factory::Stretched(name, parent);
  UI::Factory::AddImage(shade, "Atlas/Common/Panel")->color = Engine::Color{0, 0, 0, 150};
  auto* box = UI::Factory::Element("Box", shade, size);
  UI::Factory::AddImage(box, UI::Factory::kPanelWood, UI::Image::Type::Sliced);
  shade->SetActive(false);
  return shade;
}

UI::Button* PanelButton(Engine::GameObject* panel, const std::string& name, const std::string& label, float y,
                        const std::string& sprite = UI::Factory::kButtonGreen) {
  UI::Button* button = UI::Factory::MakeButton(panel, name, label, sprite, {760, 140});
  button->gameObject()->GetComponent<UI::RectTransform>()->anchoredPosition = {0, y};
  return button;
}

}  // namespace

void GameBoard::Register() {
  // The initialiser of a function-local static runs once, so repeated calls to Register do nothing
  // more. The template holds only the root and this component; the content is made at each
  // showing.
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<GameBoard>("GameBoard");
    UI::UIPrefabs::Register(kTemplate, [](Engine::GameObject* parent) {
      Engine::GameObject* root = UI::Factory::Stretched("GameBoard", parent);
      root->AddComponent<GameBoard>();
      return root;
    });
    return true;
  }();
  (void)registered;
}

void GameBoard::OnUIShow(const UI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  // The flags must be cleared before Build hands the page to the flow: with isOver_ left over from
  // an earlier defeat, OnOfferChanged would ignore the new battle's offers, and closing_ would
  // keep Close from working.
  closing_ = false;
  isOver_ = false;
  isHurtPlaying_ = false;
  Build();
}

void GameBoard::OnUIClose() {
  GuideBoard::DropOwner(gameObject());  // the battle's tutorial steps reach into this page
  if (content_) Engine::GameObject::Destroy(content_);
  // These pointers lead into the tree just destroyed. Methods such as UpdateHp or ShowTips can
  // still be called, and those that test for null then do nothing.
  content_ = nullptr;
  manager_ = nullptr;
  monsterLayer_ = nullptr;
  scenery_ = nullptr;
  monsterIllustrate_ = nullptr;
  touchMask_ = sword_ = hurt_ = failExplosion_ = nullptr;
  black_ = nullptr;
  speedShown_[0] = speedShown_[1] = nullptr;
  skillContent_ = nullptr;
  bossMask_ = nullptr;
  dayContent_ = nullptr;
  canvasTips_ = nullptr;
  txtTips_ = nullptr;
  // The time scale is global, so whatever the battle left set would otherwise carry over to the
  // next screen.
  Engine::Time::SetTimeScale(1);
  SingleUiBehaviour::OnUIClose();
}

void GameBoard::Build() {
  GameClient::Client* client = GameClient::Client::Ins();
  GameClient::GameModule* game = client ? client->Game : nullptr;
  if (!game) {
    Engine::Log::Error("battle: no game module; the battle page stays empty");
    return;
  }
  content_ = UI::Factory::Stretched("Battle", gameObject());
  // The pictures are dressed once the battle knows its chapter (a saved battle may name another).
  auto* scenery = content_->AddComponent<MapController>();
  scenery->imgBg = AddDecor(UI::Factory::Stretched("Background", content_), "");
  scenery->imgTop = AddDecor(EdgeElement("Top", content_, {1080, 260}, 0), "");

  scenery_ = scenery->imgBg;
  scenery_->transform().SetLocalScale({kSceneryStepScale, kSceneryStepScale});
  // The board group shrinks towards the castle for the fight: its pivot is the grid's bottom edge.
  boardLayer_ = UI::Factory::Element("Board", content_, {1480, 2220});
  boardLayer_->GetComponent<UI::RectTransform>()->pivot = {0.5f, 1.0f};
  // Positive y points down. The group is 2220 high with its pivot at the bottom, so a pivot at 830
  // puts its centre at 830 - 1110 = -280, above the middle of the page.
  boardLayer_->GetComponent<UI::RectTransform>()->anchoredPosition = {0, -280 + 1110};
  // The picture is 40 larger than the 888 grid, a border of 20 on each side, and shares the grid's
  // centre, 370 below the centre of the group.
  auto* boardBg = UI::Factory::Element("BoardBg", boardLayer_, {888 + 40, 888 + 40});
  boardBg->GetComponent<UI::RectTransform>()->anchoredPosition = {0, 370};
  UI::Image* boardPicture = AddDecor(boardBg, "");
  BattleLayers layers;
  layers.map = UI::Factory::Element("MapLayer", boardLayer_, {1480, 2220});
  layers.blocks = UI::Factory::Element("MoveBlockLayer", boardLayer_, {1480, 2220});
  shade_ = UI::Factory::Element("MaskLayer", boardLayer_, {888, 888});
  shade_->GetComponent<UI::RectTransform>()->anchoredPosition = {0, 370};
  auto* shadeImage = AddDecor(shade_, "Atlas/Common/Panel");
  shadeImage->color = Engine::Color{0, 0, 0, 90};
  shade_->SetActive(false);
  // The boss warning grows upwards with each added row: its pivot is the area's bottom edge.
  auto* bossMask = UI::Factory::Element("BossMask", boardLayer_, {960, 888});
  bossMask->GetComponent<UI::RectTransform>()->pivot = {0.5f, 1.0f};
  // 370 is the grid's centre and 444 half its height, so the pivot lies at 814, the same bottom
  // edge as the shade's. Changing the grid size or place means changing all of these numbers
  // together.
  bossMask->GetComponent<UI::RectTransform>()->anchoredPosition = {0, 370 + 444};
  bossMask_ = bossMask->AddComponent<BossMask>();
  bossMask_->Build();
  layers.monsters = UI::Factory::Element("MonsterLayer", boardLayer_, {1480, 2220});
  auto* armsLayer = UI::Factory::Element("AttackLayer", boardLayer_, {1480, 2220});  // weapons, effect icons
  layers.effects = UI::Factory::Element("EffectLayer", boardLayer_, {1480, 2220});
  layers.floats = UI::Factory::Element("FloatLayer", boardLayer_, {1480, 2220});
  layers.sounds = Engine::GameObject::Create("SoundLayer", content_);
  auto* castle = EdgeElement("Castle", content_, {1080, 360}, 1);
  // castle_ and the scenery share this image: the scenery dresses it for the chapter, and Update
  // tints it when the castle is hit.
  scenery->imgCastle = castle_ = AddDecor(castle, "");
  scenery->imgBadCastle = AddDecor(UI::Factory::Element("BadCastle", castle, {1080, 360}), "");

  touchMask_ = UI::Factory::Stretched("TouchMask", content_);
  touchMask_->AddComponent<UI::EmptyGraphic>();
  touchMask_->SetActive(false);

  // Read-outs along the top.
  auto* top = EdgeElement("Hud", content_, {1080, 200}, 0, 20);
  txtDay_ = Label("TxtDay", top, {500, 70}, {-260, -40}, 44);
  txtStep_ = Label("TxtStep", top, {500, 70}, {260, -40}, 44);
  txtHp_ = Label("TxtHp", top, {500, 70}, {-260, 40}, 40);
  txtExp_ = Label("TxtExp", top, {500, 70}, {260, 40}, 40);
  txtBanner_ = Label("TxtBanner", content_, {900, 160}, {0, 90}, 96);
  txtBanner_->gameObject()->SetActive(false);
  txtExp_->gameObject()->SetActive(false);  // shown during a fight that is not a boss's

  auto* pause = UI::Factory::MakeButton(content_, "BtnPause", T("UI_BATTLE_PAUSE"), UI::Factory::kButtonBlue, {220, 100});
  auto* pauseRect = pause->gameObject()->GetComponent<UI::RectTransform>();
  pauseRect->SetAnchors({1, 0}, {1, 0});
  pauseRect->pivot = {1, 0};
  pauseRect->anchoredPosition = {-20, 230};
  pause->onClick.AddListener([this] { OpenPause(); });
  auto* speed = UI::Factory::MakeButton(content_, "BtnSpeed", "x1", UI::Factory::kButtonYellow, {160, 100});
  auto* speedRect = speed->gameObject()->GetComponent<UI::RectTransform>();
  speedRect->SetAnchors({0, 0}, {0, 0});
  speedRect->pivot = {0, 0};
  speedRect->anchoredPosition = {20, 230};
  // The button's own label is hidden because two separate labels, one for each speed, take its
  // place and ShowSpeed picks between them. Both have to exist before ShowSpeed is called further
  // down.
  if (auto* label = speed->gameObject()->Find("Label")) label->SetActive(false);
  for (int i = 0; i < 2; ++i) {
    speedShown_[i] = Label("Speed" + std::to_string(i + 1), speed->gameObject(), {160, 100}, {0, 0}, 48)->gameObject();
    speedShown_[i]->GetComponent<UI::Text>()->text = i == 0 ? "x1" : "x2";
  }
  speed->gameObject()->SetActive(BattleGuide::IsDone(7));  // shown by its tutorial step
  speed->onClick.AddListener([this] {
    // Tapping the button is what tutorial step 7 asks for, so the tap closes that step. Other open
    // steps are left alone.
    if (GuideBoard* guide = GuideBoard::Ins(); guide && guide->ID() == 7) GuideBoard::Close();
    if (!manager_) return;
    BattleFlow& flow = manager_->Flow();
    // Cycles between the two speeds: 1 gives 2, while 2 would give 3 and so wraps to 1. The second
    // argument is false while an offer is open, since the offer is holding the battle at that
    // moment. The label is then read back from the flow, not from the value passed in.
    flow.SetSpeed(flow.Speed() + 1 >= 3 ? 1 : flow.Speed() + 1, flow.CurrentOffer() == nullptr);
    ShowSpeed(flow.Speed());
  });

  auto* dayBar = UI::Factory::Element("DayContent", content_, {960, 240});
  dayBar->GetComponent<UI::RectTransform>()->anchoredPosition = {0, -470};
  dayContent_ = dayBar->AddComponent<DayContent>();
  dayContent_->Build();

  auto* illustrate = UI::Factory::Element("MonsterIllustrate", content_, {900, 240});
  monsterIllustrate_ = illustrate->AddComponent<MonsterIllustrate>();
  monsterIllustrate_->Build([game](int id) { return game->GetMonsterByID(id); });
  // The stage and the panels come before the manager because Init already receives this page as
  // its view. Anything the flow reports to a part not yet built would be dropped by the null
  // checks.
  BuildStage(content_);
  BuildPanels(content_);

  auto* managerObject = Engine::GameObject::Create("GameManager", content_);
  manager_ = managerObject->AddComponent<GameManager>();
  monsterLayer_ = layers.monsters->AddComponent<MonsterLayer>();
  if (!manager_->Init(*game, *this, layers)) {
    Engine::GameObject::Destroy(content_);
    content_ = nullptr;
    manager_ = nullptr;
    return;
  }
  RiseBoard(layers.blocks);
  monsterLayer_->Bind(manager_->Monsters());
  manager_->Monsters().OnFirstAppear.Register({this, [this](int id, bool isBoss) { PushMonsterTips(id, isBoss); }});
  // One added row changes two things together: the board picture is refitted to the new minY, and
  // the boss warning grows by one cell. Without the second step the warning would stop short of
  // the top row.
  manager_->Blocks().Model().OnRowAdded.Register({this, [this, boardBg](int minY) {
                                                    BlockManager::FitBoardPicture(boardBg, minY);
                                                    if (bossMask_) bossMask_->AddHeight(BoardGrid::kCellSize);
                                                  }});
  BindArmsLayers(*armsLayer, manager_->Arms(), manager_->Monsters());
  ShowSpeed(manager_->Flow().Speed());
  const int chapter = manager_->Flow().ChapterId();
  const std::string atlas = BoardResourcePaths::ChapterAtlas(chapter);
  scenery->imgBg->SetSprite(atlas + "/bg_3");
  scenery->imgTop->SetSprite(atlas + "/bg_1");
  boardPicture->SetSprite(atlas + "/bg_4");
  scenery->imgCastle->SetSprite(atlas + "/castle");
  scenery->imgBadCastle->SetSprite(atlas + "/castle_2");
  scenery->Show(chapter);
  Engine::Log::Info("[战斗]battle of chapter ", manager_->Flow().ChapterId(), manager_->Resumed() ? " resumed" : " started");
}

void GameBoard::BuildSkillPanel(Engine::GameObject* canvas) {
  skillContent_ = SkillContent::Create(canvas);
  if (!skillContent_) return;
  // Choices travel as an index into the current offer. That is why onRefreshed below must hand
  // redrawn skills back to the flow: otherwise the index would select from the old set.
  skillContent_->onSelect = [this](int index) {
    if (manager_) manager_->Flow().ChooseOffer(index);
    GuideBoard::Close();  // a choice ends whatever step is open
  };
  // Redraws from the pool the offer came from. Hero and Boss ignore the level; any other pool is
  // treated as a box, the only case that uses it. With no manager the result is an empty offer.
  skillContent_->redraw = [this](GameClient::PoolType pool, int level) -> SkillContent::Offer {
    if (!manager_) return {};
    SkillManager& skills = manager_->Skills();
    switch (pool) {
      case GameClient::PoolType::Hero: return skills.GetHeroSkill();
      case GameClient::PoolType::Boss: return skills.GetBossSkill();
      default: return skills.GetBoxSkill(level);
    }
  };
  skillContent_->onRefreshed = [this](const SkillContent::Offer& offer) {
    if (manager_) manager_->Flow().ReplaceOfferSkills(offer);
  };
}

// The tip banner: fades in 0.2 s, holds 1.2 s, fades out 0.6 s on the battle's clock.
void GameBoard::BuildTips(Engine::GameObject* canvas) {
  canvasTips_ = UI::Factory::Element("Tips", canvas, {940, 150});
  canvasTips_->GetComponent<UI::RectTransform>()->anchoredPosition = {0, -560};
  // The banner is hidden by alpha and stays active, so ShowTips only has to fade it.
  canvasTips_->AddComponent<UI::CanvasGroup>()->alpha = 0;
  UI::Factory::AddImage(canvasTips_, UI::Factory::kPanelWood, UI::Image::Type::Sliced)->raycastTarget = false;
  auto* text = UI::Factory::Element("TxtTips", canvasTips_, {880, 120});
  txtTips_ = UI::Factory::AddText(text, "", 44, Engine::Palette::TextLight);
  txtTips_->outlineWidth = 3;
  txtTips_->raycastTarget = false;
  text->AddComponent<UI::AutoWrapText>()->maxFontSize = 44;
}

void GameBoard::ShowTips(const std::string& text) {
  if (!canvasTips_ || !txtTips_ || text.empty()) return;
  // The wrapping component sets the text itself and fits it to the banner, up to size 44. Plain
  // assignment is the fallback when it is absent.
  if (auto* fit = txtTips_->gameObject()->GetComponent<UI::AutoWrapText>()) {
    fit->Refresh(text);
  } else {
    txtTips_->text = text;
  }
  auto* group = canvasTips_->GetComponent<UI::CanvasGroup>();
  group->alpha = 0;
  auto seq = Engine::Tweens::MakeSequence();
  seq->Append(Engine::Tweens::Fade(group, 1.0f, 0.2f)).AppendInterval(1.2f).Append(Engine::Tweens::Fade(group, 0.0f, 0.6f));
}

void GameBoard::PlaySound(std::string_view path) {
  if (manager_) manager_->Sounds().PlayAudio(std::string(path));
}

void GameBoard::ShowStep(int steps, BoardVec2 at) {
  if (manager_ && manager_->Floats()) manager_->Floats()->ShowStep(ToLayer(at), steps);
}

void GameBoard::BuildPanels(Engine::GameObject* canvas) {
  // The tips and the skill panel are attached before the pause, revive and result panels, all
  // under the same parent.
  BuildTips(canvas);
  BuildSkillPanel(canvas);
  pausePanel_ = Panel("PausePanel", canvas, {900, 600});
  Label("TxtTitle", pausePanel_, {800, 100}, {0, -200}, 64)->text = T("UI_BATTLE_PAUSED");
  PanelButton(pausePanel_, "BtnResume", T("UI_BATTLE_RESUME"), -20)->onClick.AddListener([this] { ClosePause(); });
  PanelButton(pausePanel_, "BtnGiveUp", T("UI_BATTLE_GIVE_UP"), 170, UI::Factory::kButtonRed)->onClick.AddListener([this] {
    // The panel is hidden first because ending the battle can bring up the next panel or dialog.
    pausePanel_->SetActive(false);
    if (manager_) manager_->Flow().OnGameFail(false);
  });
  revivePanel_ = Panel("RevivePanel", canvas, {900, 600});
  Label("TxtTitle", revivePanel_, {800, 100}, {0, -200}, 64)->text = T("UI_BATTLE_REVIVE_TITLE");
  PanelButton(revivePanel_, "BtnRevive", T("UI_BATTLE_REVIVE"), -20)->onClick.AddListener([this] {
    revivePanel_->SetActive(false);
    if (manager_) manager_->Flow().Revive(false);
  });
  PanelButton(revivePanel_, "BtnGiveUp", T("UI_BATTLE_GIVE_UP"), 170, UI::Factory::kButtonRed)->onClick.AddListener([this] {
    revivePanel_->SetActive(false);
    if (manager_) manager_->Flow().DeclineRevive();
  });
  resultPanel_ = Panel("ResultPanel", canvas, {900, 600});
  txtResult_ = Label("TxtTitle", resultPanel_, {800, 160}, {0, -150}, 80);
  PanelButton(resultPanel_, "BtnHome", T("UI_BATTLE_HOME"), 150)->onClick.AddListener([this] { Close(); });
}

void GameBoard::Close() {
  // Back pops a page from the menu stack, so a second tap on the home button must not reach it.
  // The flag stays set until the next OnUIShow.
  if (closing_) return;
  closing_ = true;
  if (auto* menu = UI::UIMod<GameClient::ModMenu>::Ins()) menu->Back(true);
}

void GameBoard::Update() {
  if (castleFlash_ > 0) {
    // Counts in unscaled time, so the tint lasts equally long at either speed and runs out during
    // a pause. Clamping at 0 matters: the frame that reaches it is the last to enter this block
    // and must put the white back.
    castleFlash_ = std::max(0.0f, castleFlash_ - Engine::Time::UnscaledDeltaTime());
    if (castle_) castle_->color = castleFlash_ > 0 ? Engine::Color::Hex(0xFF9090) : Engine::Color::Hex(0xFFFFFF);
  }
  if (Engine::Input::KeyDown(SDL_SCANCODE_ESCAPE)) {
    if (IsPauseOpen()) {
      ClosePause();
    } else {
      OpenPause();
    }
  }
}

void GameBoard::OnApplicationPause(bool paused) {
  if (paused) OpenPause();
}

void GameBoard::OpenPause() {
  // Does nothing before a manager exists or once the battle is over, so Escape cannot lay a pause
  // over the result.
  if (!manager_ || manager_->Flow().IsOver() || !pausePanel_) return;
  // The flow stops before the dialog opens. A repeated call, for instance when the app is hidden
  // during a pause, opens no second dialog but still saves below. The resume callback holds a
  // handle, because the page may be gone by the time the dialog answers.
  manager_->Flow().Pause();
  // The plain panel only stands in when no dialog can open (no menu stack).
  if (!IsPauseOpen() && !GamePauseDialog::Show([self = Engine::Handle<GameBoard>(this)] {
        if (GameBoard* board = self.Get()) board->ResumeAfterPause();
      })) {
    pausePanel_->SetActive(true);
  }
  if (GameClient::Client* client = GameClient::Client::Ins()) client->Save();
}

void GameBoard::ClosePause() {
  // With a dialog present, control passes to it and ResumeAfterPause arrives later through the
  // callback given in OpenPause. Calling it here as well would restart the battle behind a dialog
  // still on screen.
  if (GamePauseDialog* dialog = GamePauseDialog::Ins()) {
    dialog->OnBtnGoOnClick();  // the dialog resumes once it has popped out
    return;
  }
  pausePanel_->SetActive(false);
  ResumeAfterPause();
}

// An offer opened before the pause still holds the battle: its answer resumes it.
void GameBoard::ResumeAfterPause() {
  if (manager_ && !manager_->Flow().IsOver() && manager_->Flow().CurrentOffer() == nullptr) manager_->Flow().Recover();
}

bool GameBoard::IsPauseOpen() const {
  const GamePauseDialog* dialog = GamePauseDialog::Ins();
  // A dialog on its way out counts as closed, so Escape pressed during that time takes the
  // OpenPause branch in Update.
  return (dialog && !dialog->IsClosing()) || (pausePanel_ && pausePanel_->ActiveSelf());
}

const std::string& GameBoard::ResultText() const { return txtResult_ ? txtResult_->text : kEmpty; }

void GameBoard::UpdateHp(int hp, int maxHp) {
  if (txtHp_) txtHp_->text = T("UI_BATTLE_HP", hp, maxHp);
}

void GameBoard::UpdateExp(int exp, int maxExp) {
  if (txtExp_) txtExp_->text = T("UI_BATTLE_EXP", exp, maxExp);
}

void GameBoard::UpdateStep(int step) {
  if (txtStep_) txtStep_->text = T("UI_BATTLE_STEP", step);
}

void GameBoard::UpdateDay(int shownDay, int totalDay) {
  if (txtDay_) txtDay_->text = T("UI_BATTLE_DAY", shownDay, totalDay);
}

void GameBoard::HideFighting(bool isRevive) {
  if (shade_) shade_->SetActive(false);
  PlayMusic("SoundEffect/Bgm");
  // Zooms back over kFightExitTime in scaled time. The callback runs afterwards, so touches stay
  // masked and the experience label stays visible until the board is back in place. After a revive
  // the day bar and tutorial step 6 are skipped.
  Zoom(false, kFightExitTime, false, [this, isRevive] {
    SetTouchMask(false);
    if (txtExp_) txtExp_->gameObject()->SetActive(false);
    // The day bar follows the return from the fight, once the new day has begun.
    if (!isRevive && manager_ && dayContent_ && !manager_->Flow().IsOver()) {
      dayContent_->Show(manager_->Flow().CurDay(), manager_->Flow().TotalDay());
      BattleGuide::Show(*this, 6, {});
    }
  });
  if (manager_) {
    const BattleFlow& flow = manager_->Flow();
    Engine::Log::Info("[战斗]day ", flow.CurDay(), " over: castle ", flow.Hp(), "/", flow.MaxHp(), ", kills ",
                      manager_->Monsters().kills, ", heroes on the board ", manager_->Blocks().GetAllHeroBlocks().size());
  }
  // Runs straight away, without waiting for the zoom, so leaving during the transition does not
  // cost the finished day.
  if (GameClient::Client* client = GameClient::Client::Ins()) client->Save();  // a day is over
}

void GameBoard::PushMonsterTips(int monsterId, bool isBoss) {
  if (monsterIllustrate_) monsterIllustrate_->Push(monsterId, false);
  (void)isBoss;
}

void GameBoard::ShowBossWarning(int lane) {
  if (bossMask_) bossMask_->Show(lane);
}

void GameBoard::HideBossWarning() {
  if (bossMask_) bossMask_->Hide();
}

void GameBoard::OnCastleHit() {
  // Starts the 0.25 s tint that Update counts down. Another hit during that time sets it back to
  // the full length instead of adding to it.
  castleFlash_ = 0.25f;
  PlayHurtEffect();
}

void GameBoard::OnOfferChanged() {
  // After isOver_ is set, offers are ignored so that none can cover the falling castle or the
  // result.
  if (!skillContent_ || !manager_ || isOver_) return;
  const BattleFlow& flow = manager_->Flow();
  // The call carries no data: the page reads the flow's current offer, and null means it was
  // answered or withdrawn. Opening, replacing and closing an offer therefore all come through
  // here.
  const SkillOffer* offer = flow.CurrentOffer();
  if (!offer) {
    skillContent_->Hide();
    return;
  }
  skillContent_->Show(offer->skills, offer->pool, offer->level, flow.ChapterId(), flow.IsFullHp());
  BattleGuide::Show(*this, 4, {});
}

bool GameBoard::IsGuideDone(int step) const { return BattleGuide::IsDone(step); }

void GameBoard::ShowGuide(int step, std::function<void()> done) { BattleGuide::Show(*this, step, std::move(done)); }

// Prepares the end of a battle without opening the result panel, which ShowFail and ShowWin do
// themselves. The text is set even when a dialog will be used, because ResultText reads it from
// the label.
void GameBoard::ShowResult(const std::string& text) {
  if (skillContent_) skillContent_->Hide();
  if (pausePanel_) pausePanel_->SetActive(false);
  if (revivePanel_) revivePanel_->SetActive(false);
  if (txtResult_) txtResult_->text = text;
  if (GameClient::Client* client = GameClient::Client::Ins()) client->Save();  // no battle left to resume
}

void GameBoard::ShowRevive(bool isNewRecord) {
  // The offer panel goes first so that it does not compete with the revive question for taps.
  if (skillContent_) skillContent_->Hide();
  // The plain panel only stands in when no dialog can open (no menu stack).
  if (!ReviveDialog::Show(isNewRecord) && revivePanel_) revivePanel_->SetActive(true);
}

void GameBoard::ShowFail(bool isNewRecord) {
  // Text and save are settled before the explosion starts, so quitting while it plays leaves the
  // defeat recorded. The dialog, or the plain panel in its place, waits for the explosion's
  // callback.
  ShowResult(T("UI_BATTLE_FAIL"));
  ShowFailExplosion([this, isNewRecord] {
    // The plain panel only stands in when no dialog can open (no menu stack).
    if (!GameFailDialog::Show(isNewRecord) && resultPanel_) resultPanel_->SetActive(true);
  });
}

void GameBoard::ShowWin(bool isNewRecord) {
  ShowResult(T("UI_BATTLE_WIN"));
  // The chapter falls back to 0 when there is no manager. Unlike a defeat, a win has no animation
  // to wait for, so its dialog opens within this call.
  const int chapter = manager_ ? manager_->Flow().ChapterId() : 0;
  if (!GameWinDialog::Show(chapter, isNewRecord) && resultPanel_) resultPanel_->SetActive(true);
}

}  // namespace Game
