#include "menu/home/ConfirmDialog.h"

#include <utility>

#include "client/boot/ModMenu.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace GameClient {

using Framework::LocalizedUtil::T;

void ConfirmDialog::RegisterType() {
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
    if (callback) callback(Answer::Dismissed);
    return nullptr;
  }
  dialog->callback_ = std::move(callback);
  Engine::GameObject* root = dialog->gameObject();
  auto set = [root](const char* path, const std::string& key) {
    Engine::GameObject* object = root->Find(path);
    if (auto* label = object ? object->GetComponent<UI::Text>() : nullptr) label->text = T(key);
  };
  set("Content/TxtTitle", texts.title);
  set("Content/TxtBody", texts.body);
  set("Content/BtnYes/Label", texts.yes);
  set("Content/BtnNo/Label", texts.no);
  return dialog;
}

void ConfirmDialog::Awake() {
  auto bind = [this](const char* path, Answer answer) {
    Engine::GameObject* object = gameObject()->Find(path);
    if (auto* button = object ? object->GetComponent<UI::Button>() : nullptr) {
      button->onClick.AddListener([this, answer] {
        if (IsClosing()) return;
        Callback callback = std::exchange(callback_, nullptr);
        Close();
        if (callback) callback(answer);
      });
    }
  };
  bind(kYesButton, Answer::Yes);
  bind(kNoButton, Answer::No);
}

void ConfirmDialog::OnLeftStack() {
  UI::UIDialog::OnLeftStack();
  Reply(Answer::Dismissed);
}

void ConfirmDialog::Reply(Answer answer) {
  Callback callback = std::exchange(callback_, nullptr);
  if (callback) callback(answer);
}

}  // namespace GameClient
