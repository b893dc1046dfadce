/*
 * Runs the battle page: binds its template once, creates a GameManager for a showing and carries
 * events between that battle and the widgets. Awake must have bound the parts before OnUIShow
 * resets the view and starts the battle; OnUIClose destroys the manager, so the button and panel
 * callbacks test manager_ first. Player input goes to the manager's Flow, and the battle, which
 * gets the page in Init, answers through methods that redraw the widgets. Pause, revive and
 * results open as dialogs, with plain panels of the template as fallback.
 */
#include "battle/page/GameBoard.h"

#include <SDL.h>

#include <algorithm>

#include "battle/page/ArmsLayers.h"
#include "battle/board/model/BoardResourcePaths.h"
#include "battle/board/view/BoardSpace.h"
#include "battle/board/view/MapController.h"
#include "battle/guide/BattleGuide.h"
#include "battle/guide/GuideBoard.h"
#include "battle/page/BossMask.h"
#include "battle/page/DayContent.h"
#include "battle/page/GameManager.h"
#include "battle/page/MonsterIllustrate.h"
#include "battle/page/MonsterLayer.h"
#include "battle/page/SkillContent.h"
#include "battle/dialogs/pause/GamePauseDialog.h"
#include "battle/dialogs/result/GameFailDialog.h"
#include "battle/dialogs/result/GameWinDialog.h"
#include "battle/dialogs/revive/ReviveDialog.h"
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
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/components/TextFit.h"
#include "framework/ui/focus/ScreenKeys.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace Game {
namespace {

using Framework::LocalizedUtil::T;

// ResultText returns a reference, so its fallback has to outlive the call.
const std::string kEmpty;

GameClient::GameModule* Game() {
  return GameClient::Client::Need<GameClient::GameModule>();
}

void SetLabel(UI::Binder& bind, const std::string& path, const std::string& text) {
  if (auto* label = bind.Get<UI::Text>(path)) label->text = text;
}

// The read-outs keep their box in every language: the font shrinks from the template's size.
void FitText(UI::Text* text) {
  // Takes the current font size as the upper limit, so it belongs in Awake, before any text has
  // been fitted. A second call would add a second component.
  if (text) text->gameObject()->AddComponent<UI::AutoWrapText>()->maxFontSize = text->fontSize;
}

// An unchanged value returns early, which spares a refit when the battle reports the same numbers
// again. Texts prepared by FitText go through Refresh; others are assigned directly.
void SetFitted(UI::Text* text, const std::string& value) {
  if (!text || text->text == value) return;
  if (auto* fit = text->gameObject()->GetComponent<UI::AutoWrapText>()) {
    fit->Refresh(value);
  } else {
    text->text = value;
  }
}

}  // namespace

// The static's initialiser runs once per process, so repeated calls register the type only once.
void GameBoard::Register() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<GameBoard>("GameBoard");
    return true;
  }();
  (void)registered;
}

// Binds every part before judging the result, so one run logs all misses. The two click listeners
// are added here and not in OnUIShow, since a page shown again would otherwise collect a second
// set.
void GameBoard::Awake() {
  UI::Binder bind(gameObject(), kTemplate);
  bind.Bind(content_, "Battle");
  bind.Bind(scenery_, "Battle/Background");
  bind.Bind(trGame_, "Battle/Board");
  bind.Bind(hud_, "Battle/Hud");
  bind.Bind(imgBg_, "Battle/Board/BoardBg");
  bind.Bind(mapLayer_, "Battle/Board/MapLayer");
  bind.Bind(blockLayer_, "Battle/Board/MoveBlockLayer");
  bind.Bind(shade_, "Battle/Board/MaskLayer");
  bind.Bind(monsterLayerObject_, "Battle/Board/MonsterLayer");
  bind.Bind(armsLayer_, "Battle/Board/AttackLayer");
  bind.Bind(effectLayer_, "Battle/Board/EffectLayer");
  bind.Bind(floatLayer_, "Battle/Board/FloatLayer");
  bind.Bind(soundLayer_, "Battle/SoundLayer");
  bind.Bind(castle_, "Battle/Castle");
  bind.Bind(touchMask_, "Battle/TouchMask");
  bind.Bind(txtDay_, "Battle/Hud/DayPlate/TxtDay");
  bind.Bind(txtStep_, "Battle/Hud/TxtStep");
  bind.Bind(hpSlider_, "Battle/Hud/HpSlider");
  bind.Bind(txtHp_, "Battle/Hud/HpSlider/TxtHp");
  bind.Bind(expSlider_, "Battle/Hud/ExpSlider");
  bind.Bind(txtExp_, "Battle/Hud/ExpSlider/TxtExp");
  bind.Bind(txtBanner_, "Battle/TxtBanner");
  bind.Bind(trSpeed_, "Battle/BtnSpeed");
  bind.Bind(speedShown_[0], "Battle/BtnSpeed/Speed1");
  bind.Bind(speedShown_[1], "Battle/BtnSpeed/Speed2");
  bind.Bind(sword_, "Battle/AniSword");
  bind.Bind(hurt_, "Battle/AniHurt");
  bind.Bind(black_, "Battle/ImgBlack");
  bind.Bind(failExplosion_, "Battle/FailExplosion");
  bind.Bind(canvasTips_, "Battle/Tips");
  bind.Bind(txtTips_, "Battle/Tips/TxtTips");
  Engine::GameObject* top = bind.Get<Engine::GameObject>("Battle/Top");
  Engine::GameObject* badCastle = bind.Get<Engine::GameObject>("Battle/Castle/BadCastle");
  Engine::GameObject* bossMask = bind.Get<Engine::GameObject>("Battle/Board/BossMask");
  Engine::GameObject* dayBar = bind.Get<Engine::GameObject>("Battle/DayContent");
  Engine::GameObject* illustrate = bind.Get<Engine::GameObject>("Battle/MonsterIllustrate");
  Engine::GameObject* skills = bind.Get<Engine::GameObject>("Battle/SkillContent");
  // The result is dropped: the lookup serves only the binder's check that the node exists.
  bind.Get<Engine::GameObject>("Battle/GuideAnchors");
  UI::Button* pause = bind.Get<UI::Button>("Battle/BtnPause");
  UI::Button* speed = bind.Get<UI::Button>("Battle/BtnSpeed");
  BindPanels(bind);
  // On this exit map_ stays null, which OnUIShow checks before it resets the view or starts a
  // battle. Past this line the locals fetched above are used without null checks.
  if (!bind.Ok()) return;  // each miss was logged; the page stays empty

  // The chapter's pictures are dressed once the battle knows its chapter (a saved one may name another).
  map_ = content_->AddComponent<MapController>();
  map_->imgBg = scenery_;
  map_->imgTop = top->GetComponent<UI::Image>();
  map_->imgCastle = castle_;
  map_->imgBadCastle = badCastle->GetComponent<UI::Image>();
  bossMask_ = BossMask::Attach(bossMask);
  dayContent_ = DayContent::Attach(dayBar);
  // Looks the module up again at each request instead of keeping a pointer, and answers null when
  // there is none.
  monsterIllustrate_ = MonsterIllustrate::Attach(illustrate, [](int id) -> const GameClient::MonsterData* {
    GameClient::GameModule* game = Game();
    return game ? game->GetMonsterByID(id) : nullptr;
  });
  skillContent_ = SkillContent::Attach(skills);
  BindSkillPanel();
  for (UI::Text* text : {txtTips_, txtDay_, txtHp_, txtExp_}) FitText(text);
  monsterLayer_ = monsterLayerObject_->AddComponent<MonsterLayer>();
  pause->onClick.AddListener([this] { OpenPause(); });
  speed->onClick.AddListener([this] { OnSpeedClick(); });
}

// Runs before Awake tests the binder, so a missing panel also keeps the page from starting.
void GameBoard::BindPanels(UI::Binder& bind) {
  bind.Bind(pausePanel_, "Battle/PausePanel");
  bind.Bind(revivePanel_, "Battle/RevivePanel");
  bind.Bind(resultPanel_, "Battle/ResultPanel");
  bind.Bind(txtResult_, "Battle/ResultPanel/TxtTitle");
  SetLabel(bind, "Battle/PausePanel/TxtTitle", T("UI_BATTLE_PAUSED"));
  SetLabel(bind, "Battle/PausePanel/BtnResume/Label", T("UI_BATTLE_RESUME"));
  SetLabel(bind, "Battle/PausePanel/BtnGiveUp/Label", T("UI_BATTLE_GIVE_UP"));
  SetLabel(bind, "Battle/RevivePanel/TxtTitle", T("UI_BATTLE_REVIVE_TITLE"));
  SetLabel(bind, "Battle/RevivePanel/BtnRevive/Label", T("UI_BATTLE_REVIVE"));
  SetLabel(bind, "Battle/RevivePanel/BtnGiveUp/Label", T("UI_BATTLE_GIVE_UP"));
  SetLabel(bind, "Battle/ResultPanel/BtnHome/Label", T("UI_BATTLE_HOME"));
  // Holds the binder by reference and so must not outlive this method; the click actions
  // themselves capture only the page.
  const auto onClick = [&bind](const char* path, std::function<void()> action) {
    if (auto* button = bind.Get<UI::Button>(path)) button->onClick.AddListener(std::move(action));
  };
  onClick("Battle/PausePanel/BtnResume", [this] { ClosePause(); });
  // Giving up from the pause clears the panel, the skill offer and the health bar first, then lets
  // the flow end the battle as a loss.
  onClick("Battle/PausePanel/BtnGiveUp", [this] {
    pausePanel_->SetActive(false);
    HideSkill();
    HideHpSlider();
    if (manager_) manager_->Flow().OnGameFail(false);
  });
  onClick("Battle/RevivePanel/BtnRevive", [this] {
    revivePanel_->SetActive(false);
    if (manager_) manager_->Flow().Revive(false);
  });
  onClick("Battle/RevivePanel/BtnGiveUp", [this] {
    revivePanel_->SetActive(false);
    if (manager_) manager_->Flow().DeclineRevive();
  });
  onClick("Battle/ResultPanel/BtnHome", [this] { Close(); });
}

// Clears the flags of an earlier showing first: with closing_ still true, Close would do nothing
// on a reused page. ResetView comes before StartBattle so that it cannot hide what the new battle
// puts on the page.
void GameBoard::OnUIShow(const UI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  closing_ = false;
  isOver_ = false;
  isHurtPlaying_ = false;
  if (!content_ || !map_) return;  // the template did not bind (logged)
  PlayMusic("SoundEffect/Bgm");
  ResetView();
  StartBattle();
}

// Tutorial steps are dropped while the page and its battle still exist. Clearing manager_ makes
// late callbacks do nothing, and the running experience tween is killed because it writes to this
// page's slider. The time scale is shared by the whole engine, so it returns to 1 for the screens
// that follow.
void GameBoard::OnUIClose() {
  GuideBoard::DropOwner(gameObject());  // the battle's tutorial steps reach into this page
  if (manager_) Engine::GameObject::Destroy(manager_->gameObject());
  manager_ = nullptr;
  if (expTween_) expTween_->Kill();
  expTween_ = nullptr;
  Engine::Time::SetTimeScale(1);
  SingleUiBehaviour::OnUIClose();
}

// Brings the widgets back to their state before a battle. It uses most parts without null checks,
// so it may run only after a complete Awake.
void GameBoard::ResetView() {
  if (skillContent_) skillContent_->Hide();
  canvasTips_->alpha = 0;
  scenery_->transform().SetLocalScale({kSceneryStepScale, kSceneryStepScale});
  trGame_->transform().SetLocalScale({1, 1});
  trSpeed_->SetActive(BattleGuide::IsDone(7));  // else shown by its tutorial step
  expSlider_->gameObject()->SetActive(false);   // shown during a fight that is not a boss's
  hurt_->SetActive(false);
  sword_->SetActive(false);
  txtBanner_->gameObject()->SetActive(false);
  shade_->SetActive(false);
  touchMask_->SetActive(false);
  black_->gameObject()->SetActive(false);
  failExplosion_->SetActive(false);
  for (Engine::GameObject* panel : {pausePanel_, revivePanel_, resultPanel_}) panel->SetActive(false);
}

// Returns false with manager_ null when there is no game module or Init fails; the page then stays
// open without a battle. Layers are handed to Init, and the listeners, speed and chapter pictures
// follow it because they need the manager's parts.
bool GameBoard::StartBattle() {
  GameClient::GameModule* game = Game();
  if (!game) {
    Engine::Log::Error("battle: no game module; the battle page stays empty");
    return false;
  }
  BattleLayers layers;
  layers.map = mapLayer_;
  layers.blocks = blockLayer_;
  layers.monsters = monsterLayerObject_;
  layers.effects = effectLayer_;
  layers.floats = floatLayer_;
  layers.sounds = soundLayer_;
  auto* managerObject = Engine::GameObject::Create("GameManager", content_);
  manager_ = managerObject->AddComponent<GameManager>();
  if (!manager_->Init(*game, *this, layers)) {
    // A manager that failed to start is removed at once, so that the null tests elsewhere see no
    // battle.
    Engine::GameObject::Destroy(managerObject);
    manager_ = nullptr;
    return false;
  }
  RiseBoard(layers.blocks);
  monsterLayer_->Bind(manager_->Monsters());
  manager_->Monsters().OnFirstAppear.Register({this, [this](int id, bool isBoss) { PushMonsterTips(id, isBoss); }});
  manager_->Blocks().Model().OnRowAdded.Register({this, [this](int minY) { OnBoardRowAdded(minY); }});
  BindArmsLayers(*armsLayer_, manager_->Arms(), manager_->Monsters());
  ShowSpeed(manager_->Flow().Speed());
  // The chapter is asked of the flow after Init, since a resumed battle brings its own.
  const int chapter = manager_->Flow().ChapterId();
  const std::string atlas = BoardResourcePaths::ChapterAtlas(chapter);
  map_->imgBg->SetSprite(atlas + "/bg_3");
  map_->imgTop->SetSprite(atlas + "/bg_1");
  imgBg_->SetSprite(atlas + "/bg_4");
  map_->imgCastle->SetSprite(atlas + "/castle");
  map_->imgBadCastle->SetSprite(atlas + "/castle_2");
  map_->Show(chapter);
  Engine::Log::Info("[战斗]battle of chapter ", chapter, manager_->Resumed() ? " resumed" : " started");
  return true;
}

// Connects the skill panel to the battle through three callbacks: a choice, a redraw and the
// report of a redrawn offer. They look manager_ up when called, so they can be set once in Awake
// and serve each later battle.
void GameBoard::BindSkillPanel() {
  if (!skillContent_) return;
  skillContent_->onSelect = [this](int index) {
    if (manager_) manager_->Flow().ChooseOffer(index);
    GuideBoard::Close();  // a choice ends whatever step is open
  };
  // Without a battle the offer is empty. Hero and boss pools ignore the level; any other pool is
  // drawn as a box of that level.
  skillContent_->redraw = [this](GameClient::PoolType pool, int level) -> SkillContent::Offer {
    if (!manager_) return {};
    SkillManager& skills = manager_->Skills();
    switch (pool) {
      case GameClient::PoolType::Hero: return skills.GetHeroSkill();
      case GameClient::PoolType::Boss: return skills.GetBossSkill();
      default: return skills.GetBoxSkill(level);
    }
  };
  // Stores the redrawn skills in the flow, so that the index passed later to ChooseOffer refers to
  // the skills now on display.
  skillContent_->onRefreshed = [this](const SkillContent::Offer& offer) {
    if (manager_) manager_->Flow().ReplaceOfferSkills(offer);
  };
}

// The speed goes 1 -> 2 -> 1 (a stored speed above 2 counts as 1); with an offer open it is
// stored and takes effect when the offer is answered.
void GameBoard::OnSpeedClick() {
  // Step 7 teaches this button, so pressing it completes the step, even when no battle is running.
  if (GuideBoard* guide = GuideBoard::Ins(); guide && guide->ID() == 7) GuideBoard::Close();
  if (!manager_) return;
  BattleFlow& flow = manager_->Flow();
  // The second argument is true only with no offer open, which is when the new speed may apply at
  // once.
  flow.SetSpeed(flow.Speed() + 1 >= 3 ? 1 : flow.Speed() + 1, flow.CurrentOffer() == nullptr);
  ShowSpeed(flow.Speed());
}

bool GameBoard::IsSpeedShown() const { return trSpeed_ && trSpeed_->ActiveInHierarchy(); }

// The tip banner: fades in 0.2 s, holds 1.2 s, fades out 0.6 s on the battle's clock.
void GameBoard::ShowTips(const std::string& text) {
  // The alpha restarts from 0 below, so a new tip fades in from nothing even while an older one is
  // visible.
  if (!canvasTips_ || !txtTips_ || text.empty()) return;
  SetFitted(txtTips_, text);
  canvasTips_->alpha = 0;
  auto seq = Engine::Tweens::MakeSequence();
  seq->Append(Engine::Tweens::Fade(canvasTips_, 1.0f, 0.2f)).AppendInterval(1.2f).Append(Engine::Tweens::Fade(canvasTips_, 0.0f, 0.6f));
}

void GameBoard::PlaySound(std::string_view path) {
  if (manager_) manager_->Sounds().PlayAudio(std::string(path));
}

// Board coordinates are converted to layer coordinates here, so callers pass the board position as
// it is.
void GameBoard::ShowStep(int steps, BoardVec2 at) {
  if (manager_ && manager_->Floats()) manager_->Floats()->ShowStep(ToLayer(at), steps);
}

// closing_ lets only the first request go back through the menu, so a double press cannot leave
// two screens. OnUIShow clears it.
void GameBoard::Close() {
  if (closing_) return;
  closing_ = true;
  if (auto* menu = UI::UIMod<GameClient::ModMenu>::Ins()) menu->Back(true);
}

void GameBoard::Update() {
  if (castleFlash_ > 0) {
    // Unscaled time keeps the flash at 0.25 real seconds at any battle speed. The step that
    // reaches 0 writes white, and later frames leave the colour alone.
    castleFlash_ = std::max(0.0f, castleFlash_ - Engine::Time::UnscaledDeltaTime());
    if (castle_) castle_->color = castleFlash_ > 0 ? Engine::Color::Hex(0xFF9090) : Engine::Color::Hex(0xFFFFFF);
  }
  // Escape is the pause dialog's while it is open, else the page's; neither takes it under
  // another dialog or while a text field types.
  if (Engine::Input::KeyDown(SDL_SCANCODE_ESCAPE)) {
    const GamePauseDialog* dialog = GamePauseDialog::Shown();
    const bool pauseOpen = IsPauseOpen();
    // With the plain panel open there is no dialog to own the keys, so the page is asked instead.
    const Engine::GameObject* owner = pauseOpen && dialog ? dialog->gameObject() : gameObject();
    if (Framework::ScreenHasKeys(*owner)) {
      if (pauseOpen) {
        ClosePause();
      } else {
        OpenPause();
      }
    }
  }
}

// Only leaving the application acts; on return the pause stays until the player ends it.
void GameBoard::OnApplicationPause(bool paused) {
  if (paused) OpenPause();
}

// Does nothing once the battle is over. The flow is paused before a dialog is tried, so the battle
// stands still whichever view opens. If a pause is already open, no second one is opened, but the
// game is saved again.
void GameBoard::OpenPause() {
  if (!manager_ || manager_->Flow().IsOver() || !pausePanel_) return;
  manager_->Flow().Pause();
  // The plain panel only stands in when no dialog can open (no menu stack).
  if (!IsPauseOpen() && !GamePauseDialog::Show([self = Engine::Handle<GameBoard>(this)] {
        if (GameBoard* board = self.Get()) board->ResumeAfterPause();
      })) {
    pausePanel_->SetActive(true);
  }
  if (GameClient::Client* client = GameClient::Client::Ins()) client->Save();
}

// With a dialog the resume is not done here: it comes through the callback given in OpenPause.
// With the plain panel it follows at once.
void GameBoard::ClosePause() {
  if (GamePauseDialog* dialog = GamePauseDialog::Shown()) {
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

// A dialog that is already closing no longer counts as open, so Escape during its exit is treated
// as a request to pause.
bool GameBoard::IsPauseOpen() const {
  const GamePauseDialog* dialog = GamePauseDialog::Shown();
  return (dialog && !dialog->IsClosing()) || (pausePanel_ && pausePanel_->ActiveSelf());
}

void GameBoard::HideSkill() {
  if (skillContent_) skillContent_->Hide();
}

void GameBoard::HideHpSlider() {
  if (hpSlider_) hpSlider_->gameObject()->SetActive(false);
}

bool GameBoard::IsHpSliderShown() const { return hpSlider_ && hpSlider_->gameObject()->ActiveInHierarchy(); }

const std::string& GameBoard::ResultText() const { return txtResult_ ? txtResult_->text : kEmpty; }

// The text always names the last maximum, also when the value exceeds it.
void GameBoard::UpdateHp(int hp, int maxHp) {
  if (hpSlider_) {
    // The lower limit of 1 keeps the range from collapsing to 0..0 when the maximum is 0.
    hpSlider_->SetRange(0, static_cast<float>(std::max(1, maxHp)));
    hpSlider_->SetValueWithoutNotify(static_cast<float>(hp));
  }
  SetFitted(txtHp_, std::to_string(hp) + "/" + std::to_string(maxHp));
}

// The bar moves to the new value in real time (a running move is dropped, not finished).
void GameBoard::UpdateExp(int exp, int maxExp) {
  // A bar that filled waits full for its skill offer ("EXP 40/40", not "EXP 41/40"); the
  // remainder shows once a skill is taken.
  if (maxExp > 0) exp = std::min(exp, maxExp);
  SetFitted(txtExp_, T("UI_BATTLE_EXP", exp, maxExp));
  if (!expSlider_) return;
  // The old move must go first, or two tweens would write the same slider. The new one starts from
  // wherever the bar stands.
  if (expTween_) expTween_->Kill();
  expSlider_->SetRange(0, static_cast<float>(std::max(1, maxExp)));
  UI::Slider* slider = expSlider_;
  expTween_ = Engine::Tweens::FloatTo(slider->gameObject(),
                                      {[slider] { return slider->Value(); }, [slider](float v) { slider->SetValueWithoutNotify(v); }},
                                      static_cast<float>(exp), kExpTweenTime);
  expTween_->SetUnscaled(true);
}

void GameBoard::UpdateStep(int step) {
  if (txtStep_) txtStep_->text = std::to_string(step);
}

void GameBoard::UpdateDay(int shownDay, int totalDay) {
  SetFitted(txtDay_, T("UI_BATTLE_DAY", shownDay, totalDay));
}

// Leaves the fight view after a finished day or a revive. The callback holds what must wait for
// the zoom: releasing the touch mask, hiding the experience bar and, after a day, showing the day
// bar. The log and the save stand outside it and do not wait.
void GameBoard::HideFighting(bool isRevive) {
  if (shade_) shade_->SetActive(false);
  PlayMusic("SoundEffect/Bgm");
  Zoom(false, kFightExitTime, false, [this, isRevive] {
    SetTouchMask(false);
    if (expSlider_) expSlider_->gameObject()->SetActive(false);
    // The day bar follows the return from the fight, once the new day has begun.
    if (!isRevive && manager_ && dayContent_ && !manager_->Flow().IsOver()) {
      // While the tutorial teaches the bar it stays up until the step closes.
      const bool teaching = !BattleGuide::IsDone(6);
      // The step opens only if the bar really appeared. In teaching mode Show plays no closing
      // sequence, so the callback given to the step is what hides the bar.
      if (dayContent_->Show(manager_->Flow().CurDay(), manager_->Flow().TotalDay(), teaching) && teaching) {
        BattleGuide::Show(*this, 6, [bar = Engine::Handle<DayContent>(dayContent_)] {
          if (DayContent* shown = bar.Get()) shown->Hide();
        });
      }
    }
  });
  // A revive ends the fight, not the day: the fallen day is fought again and logged once, at its end.
  if (manager_ && !isRevive) {
    const BattleFlow& flow = manager_->Flow();
    Engine::Log::Info("[战斗]day ", flow.CurDay(), " over: castle ", flow.Hp(), "/", flow.MaxHp(), ", kills ",
                      manager_->Monsters().kills, ", heroes on the board ", manager_->Blocks().GetAllHeroBlocks().size());
  }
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

// Restarts the flash at its full time, so hits in quick succession keep the castle tinted. Update
// counts it down.
void GameBoard::OnCastleHit() {
  castleFlash_ = 0.25f;
  PlayHurtEffect();
}

// Redraws the panel from the flow's current offer, so the same call serves opening, replacing and
// ending an offer. Once isOver_ is set it leaves the panel alone.
void GameBoard::OnOfferChanged() {
  if (!skillContent_ || !manager_ || isOver_) return;
  const BattleFlow& flow = manager_->Flow();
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

// The part shared by winning and losing: clears the other panels and stores the text, but opens
// nothing. The text is set even when a dialog shows the result, so ResultText can report it.
void GameBoard::ShowResult(const std::string& text) {
  if (skillContent_) skillContent_->Hide();
  if (pausePanel_) pausePanel_->SetActive(false);
  if (revivePanel_) revivePanel_->SetActive(false);
  if (txtResult_) txtResult_->text = text;
  if (GameClient::Client* client = GameClient::Client::Ins()) client->Save();  // no battle left to resume
}

void GameBoard::ShowRevive(bool isNewRecord) {
  if (skillContent_) skillContent_->Hide();
  // The plain panel only stands in when no dialog can open (no menu stack).
  if (!ReviveDialog::Show(isNewRecord) && revivePanel_) revivePanel_->SetActive(true);
}

void GameBoard::ShowFail(bool isNewRecord) {
  ShowResult(T("UI_BATTLE_FAIL"));
  // The result waits for the explosion to end, while the text and the save are already done.
  ShowFailExplosion([this, isNewRecord] {
    // The plain panel only stands in when no dialog can open (no menu stack).
    if (!GameFailDialog::Show(isNewRecord) && resultPanel_) resultPanel_->SetActive(true);
  });
}

void GameBoard::ShowWin(bool isNewRecord) {
  ShowResult(T("UI_BATTLE_WIN"));
  // The chapter falls back to 0 when no battle is running.
  const int chapter = manager_ ? manager_->Flow().ChapterId() : 0;
  if (!GameWinDialog::Show(chapter, isNewRecord) && resultPanel_) resultPanel_->SetActive(true);
}

}  // namespace Game
