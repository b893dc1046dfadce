/*
 * Shows a two-button question over a dark background and passes the answer to the caller's
 * callback. Show puts the dialog on the menu stack, then stores the callback and fills in the
 * texts; the click handlers set up in Awake read the callback when pressed. Both the buttons and
 * the stack exit empty the callback before calling it, and that is what keeps the answer to one.
 */
#include "menu/home/ConfirmDialog.h"

#include <utility>

#include "client/boot/ModMenu.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace GameClient {

using Framework::LocalizedUtil::T;

void ConfirmDialog::RegisterType() {
  // The static's initializer runs once, so calling this before every Show registers the type a
  // single time.
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<ConfirmDialog>("ConfirmDialog");
    return true;
  }();
  (void)registered;
}

ConfirmDialog* ConfirmDialog::Show(const Texts& texts, Callback callback) {
  RegisterType();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  UI::UIGroupPtr group = menu ? menu->Overlay({"UI/BlackBg", kTemplate}) : nullptr;
  ConfirmDialog* dialog = group ? group->GetScreen<ConfirmDialog>() : nullptr;
  if (!dialog) {
    // The caller still gets an answer when the dialog cannot be shown, so a flow waiting on it
    // does not hang.
    if (callback) callback(Answer::Dismissed);
    return nullptr;
  }
  dialog->callback_ = std::move(callback);
  const std::pair<UI::Text*, const std::string*> labels[] = {
      {dialog->txtTitle_, &texts.title}, {dialog->txtBody_, &texts.body},
      {dialog->txtYes_, &texts.yes}, {dialog->txtNo_, &texts.no}};
  for (const auto& [label, key] : labels) {
    if (label) label->text = T(*key);
  }
  // Without the flag the template's own button pictures stay untouched.
  if (texts.destructive) {
    if (dialog->imgYes_) dialog->imgYes_->SetSprite(UI::Factory::kButtonRed);
    if (dialog->imgNo_) dialog->imgNo_->SetSprite(UI::Factory::kButtonBlue);
  }
  return dialog;
}

void ConfirmDialog::Awake() {
  UI::Binder bind(gameObject(), kTemplate, UI::Binder::Lookup::Path);
  for (auto [path, answer] : {std::pair{kYesButton, Answer::Yes}, std::pair{kNoButton, Answer::No}}) {
    // The init capture copies the answer, because a structured binding cannot be captured directly
    // before C++20.
    bind.OnClick(path, [this, answer = answer] {
      if (IsClosing()) return;
      // The callback is taken out before Close, so when OnLeftStack runs for this dialog it finds
      // nothing to call and Dismissed does not follow a Yes or No.
      Callback callback = std::exchange(callback_, nullptr);
      Close();
      if (callback) callback(answer);
    });
  }
  bind.Bind(txtTitle_, "Content/TxtTitle");
  bind.Bind(txtBody_, "Content/TxtBody");
  bind.Bind(txtYes_, "Content/BtnYes/Label");
  bind.Bind(txtNo_, "Content/BtnNo/Label");
  bind.Bind(imgYes_, kYesButton);
  bind.Bind(imgNo_, kNoButton);
}

void ConfirmDialog::OnLeftStack() {
  UI::UIDialog::OnLeftStack();
  Reply(Answer::Dismissed);
}

void ConfirmDialog::Reply(Answer answer) {
  // Empty after a button press; still set when the dialog left the stack without one, and then
  // Dismissed is sent.
  Callback callback = std::exchange(callback_, nullptr);
  if (callback) callback(answer);
}

}  // namespace GameClient
