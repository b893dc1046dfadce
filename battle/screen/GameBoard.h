#pragma once
// The battle page (template "UI/GameBoard", on the menu stack): the chapter scenery, the board,
// the monster layer, the day, step, hit-point and experience read-outs, the fight transition,
// the boss warning, and plain panels for skill offers, pause, revive and the result until
// their own dialogs exist (the pause dialog: GamePauseDialog). It shows what the battle flow tells it (BattleView) and owns the
// GameManager while it is shown; Escape (or the window losing the app) pauses and saves.
//
//   UI::UIMod<GameClient::ModMenu>::Ins()->Cover({Game::GameBoard::kTemplate});
//
// The skill offers open the skill panel ("SkillContent", see SkillContent.h); tips show on
// the banner "Tips".
// Buttons by name: "SkillContent/Cards/Card0".."2", "PausePanel/BtnResume", "PausePanel/BtnGiveUp",
// "RevivePanel/BtnRevive", "RevivePanel/BtnGiveUp", "ResultPanel/BtnHome", "BtnPause", "BtnSpeed".

#include <functional>
#include <string>

#include "battle/flow/BattlePorts.h"
#include "framework/ui/stack/UIBehaviour.h"

namespace Engine {
class GameObject;
}

namespace UI {
class Image;
class Text;
}

namespace Game {

class GameManager;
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
  static constexpr float kSceneryStepScale = 1.5f;  // the chapter picture outside the fight
  static constexpr float kHurtTime = 0.5f;          // real seconds of the castle-hurt flash
  static constexpr float kFailBoomDelay = 0.6f;     // real seconds until the castle falls
  static constexpr float kFailTime = 3.0f;          // real seconds before the defeat dialog
  static constexpr float kBlackFadeTime = 2.0f;     // scaled seconds of the carry-over's fade

  // Registers the screen type and its code-built template (once per process).
  static void Register();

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
  void Build();
  void BuildPanels(Engine::GameObject* canvas);
  void BuildSkillPanel(Engine::GameObject* canvas);
  void BuildTips(Engine::GameObject* canvas);
  void BuildStage(Engine::GameObject* canvas);  // sword, hurt flash, black, explosion
  // The chapter picture and the board group to their fight (or step) scales.
  void Zoom(bool fight, float seconds, bool unscaled, std::function<void()> done);
  // The blocks rise into place at the start (the flow's timings), touches masked meanwhile.
  void RiseBoard(Engine::GameObject* blocks);
  void PlayMusic(const std::string& path);
  void PlaySfx(const std::string& path);
  void Close();
  void ShowResult(const std::string& text);

  Engine::GameObject* content_ = nullptr;  // everything of one battle; made on show
  GameManager* manager_ = nullptr;
  MonsterLayer* monsterLayer_ = nullptr;
  UI::Text* txtDay_ = nullptr;
  UI::Text* txtStep_ = nullptr;
  UI::Text* txtHp_ = nullptr;
  UI::Text* txtExp_ = nullptr;
  UI::Text* txtBanner_ = nullptr;
  UI::Text* txtResult_ = nullptr;
  SkillContent* skillContent_ = nullptr;
  BossMask* bossMask_ = nullptr;
  DayContent* dayContent_ = nullptr;
  Engine::GameObject* canvasTips_ = nullptr;
  UI::Text* txtTips_ = nullptr;
  Engine::GameObject* pausePanel_ = nullptr;
  Engine::GameObject* revivePanel_ = nullptr;
  Engine::GameObject* resultPanel_ = nullptr;
  Engine::GameObject* shade_ = nullptr;
  Engine::GameObject* boardLayer_ = nullptr;
  UI::Image* castle_ = nullptr;
  UI::Image* scenery_ = nullptr;
  MonsterIllustrate* monsterIllustrate_ = nullptr;  // the chapter picture, zoomed in outside the fight
  Engine::GameObject* touchMask_ = nullptr;
  Engine::GameObject* sword_ = nullptr;
  Engine::GameObject* hurt_ = nullptr;
  UI::Image* black_ = nullptr;
  Engine::GameObject* failExplosion_ = nullptr;
  Engine::GameObject* speedShown_[2] = {nullptr, nullptr};
  bool isOver_ = false;
  bool isHurtPlaying_ = false;
  float castleFlash_ = 0;
  bool closing_ = false;
};

}  // namespace Game
