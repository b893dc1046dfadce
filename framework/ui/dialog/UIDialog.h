#pragma once
// The common base of dialogs: the content (the dialog object's first child) pops in when
// shown and pops out before the dialog leaves the stack. Both run on the unscaled clock, so
// they play at normal speed while the battle clock is slowed or stopped.
//
//   pop-in   scale 0 -> 1.05 in 0.3 s -> 1 in 0.2 s
//   pop-out  scale -> 1.05 in 0.1 s -> 0 in 0.3 s, then the dialog's own group leaves:
//            Close() removes it, BackToHome() returns to the stack's home group.
//
// Opening convention (a dialog's static Show): Overlay({"UI/BlackBg", "UI/<Class>"}, args) on
// the menu stack, so the backdrop and the dialog leave together.
// Close and BackToHome act once: a second tap while closing is ignored, and a dialog only
// ever removes its own group (never whatever happens to be on top).

#include <functional>

#include "engine/tween/Sequence.h"
#include "framework/ui/stack/UIBehaviour.h"

namespace UI {

class UIDialog : public UIBehaviour {
 public:
  static constexpr float kPopInGrow = 0.3f;
  static constexpr float kPopInSettle = 0.2f;
  static constexpr float kPopOutGrow = 0.1f;
  static constexpr float kPopOutShrink = 0.3f;
  static constexpr float kOvershoot = 1.05f;

  void OnUISpawned() override;
  void OnUIShow(const UIArgs& args) override;
  virtual void Close();
  virtual void BackToHome();

  bool IsClosing() const { return closing_; }
  // The animated content: the first child of the dialog object (none: nothing animates).
  Engine::GameObject* Content() const;

 protected:
  void OnLeftStack() override;

 private:
  void PopOut(std::function<void()> then);

  bool closing_ = false;
  Engine::SequencePtr pop_;
};

}  // namespace UI
