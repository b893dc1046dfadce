/*
 * Opens the demo's pages and dialogs on one menu stack and wires their buttons. Each screen's
 * static Show asks that stack to Cover or Overlay a list of templates, and returns null when there
 * is no stack. Each Awake binds the template's named elements and attaches click actions, many of
 * which call another screen's Show. The home page's group is the shared point of return for the
 * dialogs and the covering page.
 */
#include "framework/ui/demo/StackDemoScreens.h"

#include <functional>

#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/template/Template.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/tips/CommonTip.h"
#include "framework/ui/tips/WaitTip.h"

namespace UI {
namespace {

constexpr const char* kBlackBg = "UI/BlackBg";

// The action is attached only when Get finds a Button under that name; a null result is passed
// over and the rest of the screen is still wired.
void OnClick(Binder& bind, const char* name, std::function<void()> action) {
  if (Button* button = bind.Get<Button>(name)) button->onClick.AddListener(std::move(action));
}

StackDemoMenu* Menu() { return StackDemoMenu::Ins(); }

}  // namespace

// ---- home

UIGroupPtr StackDemoHome::Group;

UIGroupPtr StackDemoHome::Show() {
  if (Menu() == nullptr) return nullptr;
  // The static and the stack's home group are replaced together, so the covering page's BackTo and
  // the dialogs' BackToHome aim at the same group.
  Group = Menu()->Cover({"UI/StackDemoHome"});
  Menu()->SetHomeGroup(Group);
  return Group;
}

void StackDemoHome::Awake() {
  Binder bind(gameObject(), "UI/StackDemoHome");
  bind.Bind(txtStatus_, "TxtStatus");
  OnClick(bind, "BtnDialog", [this] {
    // Counted before the call, so the first dialog is number 1. The status line is not rewritten
    // here; it picks up the new count at the next OnUIShow or OnUIResume.
    ++openedDialogs_;
    StackDemoDialog::Show(openedDialogs_, "Opened from the home page");
  });
  OnClick(bind, "BtnToast", [] { CommonTip::Show("A toast on the tip stack"); });
  OnClick(bind, "BtnPage", [] { StackDemoPage::Show(); });
  OnClick(bind, "BtnWait", [] {
    WaitTip::Show();
    // Hidden again after two seconds of real time (the overlay shows after the first).
    Engine::Tweens::DelayedCall(2.0f, [] { WaitTip::Hide(); })->SetUnscaled(true);
  });
}

void StackDemoHome::OnUIShow(const UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  if (AudioManager* audio = AudioManager::Ins()) audio->PlayMainBGM();
  RefreshStatus();
}

void StackDemoHome::OnUIResume(bool fromCover) {
  SingleUiBehaviour::OnUIResume(fromCover);
  // With fromCover false only the status text is refreshed and the music is left as it is.
  if (fromCover)
    if (AudioManager* audio = AudioManager::Ins()) audio->PlayMainBGM();
  RefreshStatus();
}

void StackDemoHome::RefreshStatus() {
  // With one page and two opened dialogs the line reads "Pages: 1   dialogs opened: 2".
  if (txtStatus_ == nullptr || Menu() == nullptr) return;
  txtStatus_->text = "Pages: " + std::to_string(Menu()->PageCount()) +
                     "   dialogs opened: " + std::to_string(openedDialogs_);
}

// ---- dialog

StackDemoDialog* StackDemoDialog::Show(int number, const std::string& text) {
  if (Menu() == nullptr) return nullptr;
  // The arguments arrive in OnUIShowArgs, so their types and order must stay in step with the
  // UIShowArgs<int, std::string> base.
  UIGroupPtr group = Menu()->Overlay({kBlackBg, "UI/StackDemoDialog"}, MakeArgs(number, text));
  return group->GetScreen<StackDemoDialog>();
}

void StackDemoDialog::Awake() {
  Binder bind(gameObject(), "UI/StackDemoDialog");
  bind.Bind(txtTitle_, "TxtTitle");
  bind.Bind(txtBody_, "TxtBody");
  OnClick(bind, "BtnSecond", [] { StackDemoSecond::Show(); });
  OnClick(bind, "BtnHome", [this] { BackToHome(); });
  OnClick(bind, "BtnClose", [this] { Close(); });
}

void StackDemoDialog::OnUIShowArgs(int number, std::string text) {
  number_ = number;
  if (txtTitle_ != nullptr) txtTitle_->text = "Dialog #" + std::to_string(number);
  if (txtBody_ != nullptr) txtBody_->text = text;
}

// ---- second dialog

StackDemoSecond* StackDemoSecond::Show() {
  if (Menu() == nullptr) return nullptr;
  return Menu()->Overlay({kBlackBg, "UI/StackDemoSecond"})->GetScreen<StackDemoSecond>();
}

void StackDemoSecond::Awake() {
  Binder bind(gameObject(), "UI/StackDemoSecond");
  OnClick(bind, "BtnToast", [] { CommonTip::Show("Toasts stay above every dialog"); });
}

// ---- covering page

UIGroupPtr StackDemoPage::Show() {
  if (Menu() == nullptr) return nullptr;
  return Menu()->Cover({"UI/StackDemoPage"});
}

void StackDemoPage::Awake() {
  Binder bind(gameObject(), "UI/StackDemoPage");
  // Number 0 gives the title "Dialog #0" and leaves the home page's count alone, since only the
  // home page's own button raises it.
  OnClick(bind, "BtnDialog", [] { StackDemoDialog::Show(0, "Opened over the covering page"); });
  OnClick(bind, "BtnHome", [] {
    // Uses the group stored by the latest StackDemoHome::Show, so the home page has to be opened
    // before this button is of use.
    if (Menu() != nullptr) Menu()->BackTo(StackDemoHome::Group, true);
  });
}

}  // namespace UI
