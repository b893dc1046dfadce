#pragma once
// The battle page (template "UI/GameBoard", on the menu stack): the chapter scenery, the board,
// the monster layer, the heads-up display (day, steps left, the castle's hit points and the
// battle experience as bars), the speed and pause buttons, the fight transition, the boss
// warning, the skill panel, the day bar, the monster introductions, and plain panels for pause,
// revive and the result that stand in when their dialogs cannot open (no menu stack). It shows
// what the battle flow tells it (BattleView) and owns the GameManager while it is shown; Escape
// (or the window losing the app) pauses and saves.
//
//   UI::UIMod<GameClient::ModMenu>::Ins()->Cover({Game::GameBoard::kTemplate});
//
// The template holds every fixed element; opening the page starts a battle, which fills the
// board's layers (blocks, monsters, weapons, effects, numbers). One page instance holds one
// battle: the menu stack destroys the page when it closes.
//
// Parts by path under "Battle/": "Hud/DayPlate/TxtDay", "Hud/TxtStep", "Hud/HpSlider" (its
// "TxtHp" and "IconHp"), "Hud/ExpSlider" (its "TxtExp"; shown in a fight that is not a boss's),
// "Board" (the group that shrinks for the fight; its "BoardBg", "MoveBlockLayer", "BossMask"
// (see BossMask.h), ...), "SkillContent" (see SkillContent.h; its cards
// "SkillContent/Cards/Card0".."2"), "Tips", "DayContent" (see DayContent.h),
// "MonsterIllustrate" (see MonsterIllustrate.h), "AniSword", "AniHurt", "ImgBlack", "FailExplosion", the
// tutorial's anchors "GuideAnchors/GuideStep", "GuideMonster", "GuideSpeed", "GuideBossHero".
// Buttons: "BtnPause", "BtnSpeed" (its marks "Speed1", "Speed2"; shown once tutorial step 7 is
// done or while it teaches the button), "PausePanel/BtnResume", "PausePanel/BtnGiveUp",
// "RevivePanel/BtnRevive", "RevivePanel/BtnGiveUp", "ResultPanel/BtnHome".

#include <functional>
#include <memory>
#include <string>

#include "battle/flow/BattlePorts.h"
#include "framework/ui/stack/UIBehaviour.h"

namespace Engine {
class GameObject;
class Tween;
}

namespace UI {
class Binder;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
}

namespace Game {

class GameManager;
class MapController;
class MonsterLayer;
class BossMask;
class DayContent;
class SkillContent;
class MonsterIllustrate;

class GameBoard final : public UI::SingleUiBehaviour<GameBoard>, public BattleView {
 public:
  static constexpr const char* kTemplate = "UI/GameBoard";
  // The fight transition (scaled seconds): a pause, the zoom out, then the sword.
  static constexpr float kFightZoomDelay = 0.5f;
  static constexpr float kFightZoomTime = 1.0f;
  static constexpr float kSwordTime = 1.0f;
  static constexpr float kFightExitTime = 0.5f;  // the zoom back in
  static constexpr float kBoardFightScale = 0.7f;
  static constexpr float kHudClearance = 12;      // between the display and the board's picture
  static constexpr float kRowFitTime = 0.25f;     // real seconds of the shrink as a row is added
  static constexpr float kSceneryStepScale = 1.5f;  // the chapter picture outside the fight
  static constexpr float kHurtTime = 0.5f;          // real seconds of the castle-hurt flash
  static constexpr float kFailBoomDelay = 0.6f;     // real seconds until the castle falls
  static constexpr float kFailTime = 3.0f;          // real seconds before the defeat dialog
  static constexpr float kBlackFadeTime = 2.0f;     // scaled seconds of the carry-over's fade
  static constexpr float kExpTweenTime = 0.3f;      // real seconds of the experience bar's move

  // Registers the screen type of the template's root (once per process).
  static void Register();

  void Awake() override;
  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIClose() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  GameManager* Manager() const { return manager_; }
  SkillContent* SkillPanel() const { return skillContent_; }
  BossMask* BossWarning() const { return bossMask_; }
  DayContent* DayBar() const { return dayContent_; }
  MonsterIllustrate* Illustrate() const { return monsterIllustrate_; }
  // A monster kind's first appearance in this battle: its introduction is queued.
  void PushMonsterTips(int monsterId, bool isBoss);
  // Pauses the battle, shows the pause panel and writes the save (Escape, the app hidden).
  void OpenPause();
  // Continues from the pause; the battle resumes unless an offer is open.
  void ClosePause();
  void ResumeAfterPause();
  bool IsPauseOpen() const;
  // Blocks every touch on the board (the board rise, the fight, an open offer).
  void SetTouchMask(bool on);
  bool IsTouchMasked() const;
  // The skill panel and the castle's hit-point bar leave the page (the battle was given up).
  void HideSkill();
  void HideHpSlider();
  bool IsHpSliderShown() const;
  void PlayHurtEffect();
  bool IsHurtPlaying() const { return isHurtPlaying_; }
  // The castle falls (real time, also while paused), then `done`; skill offers are dropped.
  void ShowFailExplosion(std::function<void()> done);
  bool IsOver() const { return isOver_; }
  bool IsCastleFalling() const;  // the explosion before the defeat dialog runs
  void PlayBlackAni();
  // The indicator of the stored speed (1 or 2) is the one shown.
  void ShowSpeed(int speed);
  int ShownSpeed() const;
  // Whether the speed button shows (tutorial step 7 done, or teaching it now).
  bool IsSpeedShown() const;
  void OnSpeedClick();
  const std::string& ResultText() const;

  // BattleView
  void UpdateHp(int hp, int maxHp) override;
  void UpdateExp(int exp, int maxExp) override;
  void UpdateStep(int step) override;
  void UpdateDay(int shownDay, int totalDay) override;
  void ShowFighting(std::function<void()> done) override;
  void HideFighting(bool isRevive) override;
  void ShowBossWarning(int lane) override;
  void HideBossWarning() override;
  void OnCastleHit() override;
  void OnOfferChanged() override;
  void ShowTips(const std::string& text) override;
  void PlaySound(std::string_view path) override;
  void ShowStep(int steps, BoardVec2 at) override;
  void ShowRevive(bool isNewRecord) override;
  void ShowFail(bool isNewRecord) override;
  void ShowWin(bool isNewRecord) override;
  void PlayCarryOver(std::function<void()> done) override;
  bool IsGuideDone(int step) const override;
  void ShowGuide(int step, std::function<void()> done) override;

 private:
  void BindPanels(UI::Binder& bind);
  void BindSkillPanel();
  // Makes the battle's controller and fills the board's layers; false when no battle can start.
  bool StartBattle();
  // The fixed elements as a battle starts: scales, hidden effects, the speed button and marks.
  void ResetView();
  // The chapter picture and the board group to their fight (or step) scales.
  void Zoom(bool fight, float seconds, bool unscaled, std::function<void()> done);
  // The board group's scale outside the fight: 1, or less once added rows would reach under
  // the heads-up display (the group shrinks towards its bottom edge, above the castle).
  float StepBoardScale() const;
  // A row was added: the picture grows, and outside the fight the board group takes its scale.
  void OnBoardRowAdded(int minY);
  // The blocks rise into place at the start (the flow's timings), touches masked meanwhile.
  void RiseBoard(Engine::GameObject* blocks);
  void PlayMusic(const std::string& path);
  void PlaySfx(const std::string& path);
  void Close();
  void ShowResult(const std::string& text);

  // Fixed elements of the template (bound once, in Awake).
  Engine::GameObject* content_ = nullptr;  // "Battle"
  // The board's layers that the battle fills ("Board/MapLayer", ... and "SoundLayer").
  Engine::GameObject* mapLayer_ = nullptr;
  Engine::GameObject* blockLayer_ = nullptr;
  Engine::GameObject* monsterLayerObject_ = nullptr;
  Engine::GameObject* armsLayer_ = nullptr;
  Engine::GameObject* effectLayer_ = nullptr;
  Engine::GameObject* floatLayer_ = nullptr;
  Engine::GameObject* soundLayer_ = nullptr;
  UI::Text* txtDay_ = nullptr;
  UI::Text* txtStep_ = nullptr;
  UI::Slider* hpSlider_ = nullptr;
  UI::Text* txtHp_ = nullptr;
  UI::Slider* expSlider_ = nullptr;
  UI::Text* txtExp_ = nullptr;
  UI::Text* txtBanner_ = nullptr;
  UI::Text* txtResult_ = nullptr;
  SkillContent* skillContent_ = nullptr;
  BossMask* bossMask_ = nullptr;
  DayContent* dayContent_ = nullptr;
  UI::CanvasGroup* canvasTips_ = nullptr;
  UI::Text* txtTips_ = nullptr;
  Engine::GameObject* pausePanel_ = nullptr;
  Engine::GameObject* revivePanel_ = nullptr;
  Engine::GameObject* resultPanel_ = nullptr;
  Engine::GameObject* shade_ = nullptr;
  Engine::GameObject* trGame_ = nullptr;  // the board group
  UI::RectTransform* hud_ = nullptr;      // the heads-up display along the top
  UI::Image* imgBg_ = nullptr;            // the board's picture, grown with each added row
  UI::Image* castle_ = nullptr;
  UI::Image* scenery_ = nullptr;          // the chapter picture, zoomed in outside the fight
  MapController* map_ = nullptr;
  MonsterIllustrate* monsterIllustrate_ = nullptr;
  Engine::GameObject* touchMask_ = nullptr;
  Engine::GameObject* trSpeed_ = nullptr;
  Engine::GameObject* sword_ = nullptr;
  Engine::GameObject* hurt_ = nullptr;
  UI::Image* black_ = nullptr;
  Engine::GameObject* failExplosion_ = nullptr;
  Engine::GameObject* speedShown_[2] = {nullptr, nullptr};
  // The battle of this showing.
  GameManager* manager_ = nullptr;
  MonsterLayer* monsterLayer_ = nullptr;
  std::shared_ptr<Engine::Tween> expTween_;
  bool isOver_ = false;
  bool isHurtPlaying_ = false;
  float castleFlash_ = 0;
  bool closing_ = false;
};

}  // namespace Game
