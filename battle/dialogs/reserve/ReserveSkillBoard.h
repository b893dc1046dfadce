#pragma once
// The reserved-skill roll after a won battle (or a lost one of ten days or more): a strip of
// the battle's skills rolls and stops on one, which is kept for the start of the next battle.
// The skill is recorded (and saved) when the screen opens, so leaving early keeps it; a battle
// that took no skill but castle repairs reserves nothing and offers the confirm button at once.
// The screen is a page over the battle page; confirming returns to the home page.
//
//   ReserveSkillBoard::Show();
//
// Objects by path: "ObjMain/BtnStart", "ObjMain/TransSkillAreaMask/TransSkillPool" (the
// "SkillIcon"s), "ObjCloseMask/ObjCard" (the end's card and its ribbon), "ObjCloseMask/TransTitle",
// "ObjCloseMask/ObjTxtSkill", "ObjCloseMask/Eff" (the burst and its sparkles), "BtnGet".

#include <vector>

#include "battle/dialogs/reserve/ReserveSkillRoll.h"
#include "engine/core/Handle.h"
#include "framework/ui/stack/UIBehaviour.h"

namespace Game {

class SkillIcon;

class ReserveSkillBoard final : public UI::UIBehaviour {
 public:
  static constexpr const char* kTemplate = "UI/ReserveSkillBoard";
  static constexpr float kSkillInterval = 30;  // gap between icons
  // The roll's timeline, unscaled seconds from the press.
  static constexpr float kSlideTime = 4.0f;
  static constexpr float kPulseTime = 0.3f;    // each way
  static constexpr float kLiftAt = 4.6f;
  static constexpr float kSettleAt = 5.6f;
  static constexpr float kShowAt = 6.6f;
  static constexpr float kTextFade = 1.0f;
  static constexpr float kEffectFade = 0.3f;

  static void Register();
  static ReserveSkillBoard* Show();
  // The one open on the menu stack, or null.
  static ReserveSkillBoard* Shown();

  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIClose() override;
  void Update() override;

  void OnClickBtnStart();
  void OnClickClose();

  int ReservedSkill() const { return roll_.reserved; }
  const std::vector<int>& Strip() const { return roll_.strip; }
  bool Rolling() const { return rolling_; }
  bool Finished() const { return animFlag_; }
  // The strip's icons in order, and the icon nearest the window's centre (none without icons).
  const std::vector<SkillIcon*>& Icons() const { return icons_; }
  SkillIcon* CentreIcon() const;

 private:
  void BuildStrip();
  void ScaleIcons();
  void StepRoll(float before, float now);
  void ShowEnd(bool withSkill);
  void Shine(float seconds);

  // The parts, bound at every showing: the roll's page (its start button and the icon strip) and
  // the end page (the title the kept icon flies into, its glow, text and button).
  Engine::GameObject* main_ = nullptr;
  Engine::GameObject* start_ = nullptr;
  Engine::GameObject* strip_ = nullptr;
  Engine::GameObject* end_ = nullptr;
  Engine::GameObject* title_ = nullptr;
  Engine::GameObject* glow_ = nullptr;
  Engine::GameObject* dsc_ = nullptr;
  Engine::GameObject* get_ = nullptr;
  ReserveSkillRoll roll_;
  std::vector<SkillIcon*> icons_;
  float step_ = 0;      // icon width + gap
  float elapsed_ = 0;   // unscaled seconds since the press
  float shine_ = 0;     // unscaled seconds the end page's light has shown
  bool rolling_ = false;
  bool animFlag_ = false;  // the slide has ended: the per-frame scaling stops
  bool closed_ = false;
};

}  // namespace Game
