/*
 * Keeps two columns of buttons in step with the client's list of home entries. Refresh compares
 * the entries' keys with the last ones and calls Build only when they differ. Build clears the old
 * buttons, makes new ones and ends with RefreshTexts for the labels. Call Bind before the first
 * Refresh: entries of a null column are skipped, and unchanged keys bring no later rebuild.
 */
#include "menu/home/SideButtons.h"

#include "client/core/Client.h"
#include "client/core/NotifyMark.h"
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"

namespace GameClient {

namespace {

std::string KeyOf(const HomeEntry& entry) {
  return std::to_string(static_cast<int>(entry.side)) + ":" + entry.name;
}

}  // namespace

void SideButtons::Bind(Engine::GameObject* left, Engine::GameObject* right) {
  columns_[0] = left;
  columns_[1] = right;
}

void SideButtons::Refresh() {
  Client* client = Client::Ins();
  std::vector<HomeEntry> entries;
  if (client) entries = client->Services.homeEntries.Entries();
  std::vector<std::string> key;
  for (const HomeEntry& entry : entries) {
    key.push_back(KeyOf(entry));
    // Replaced even when nothing is rebuilt: a button looks its action up by name at the tap, so
    // one made earlier still runs the latest action.
    actions_[entry.name] = entry.open;
  }
  if (key != key_) {
    key_ = std::move(key);
    Build(entries);
  }
}

void SideButtons::Build(const std::vector<HomeEntry>& entries) {
  Clear();
  for (const HomeEntry& entry : entries) {
    Engine::GameObject* column = columns_[entry.side == HomeEntry::Side::Left ? 0 : 1];
    if (!column) continue;
    Engine::GameObject* object = UI::Template::Instantiate(kTemplate, column);
    if (!object) continue;
    object->SetName(entry.name);
    Shown shown{entry.name, entry.labelKey, entry.mark, 0, Engine::Handle<Engine::GameObject>(object)};
    UI::Binder bind(object, kTemplate, UI::Binder::Lookup::Path);
    bind.OnClick(".", [this, name = entry.name] {
      auto it = actions_.find(name);
      if (it != actions_.end() && it->second) it->second();
    });
    if (auto* icon = bind.Get<UI::Image>("Icon")) {
      icon->gameObject()->SetActive(!entry.icon.empty());
      if (!entry.icon.empty()) icon->SetSprite(entry.icon);
    }
    bind.Bind(shown.label, "Label");
    if (Engine::GameObject* dot = bind.Get<Engine::GameObject>("RedPoint"); dot && entry.mark) {
      Engine::Handle<Engine::GameObject> handle(dot);
      // The listener holds a handle, not the pointer: the mark can outlive the dot, and a change
      // after that must find null.
      shown.listener = entry.mark->AddOnChange([handle](bool on) {
        if (Engine::GameObject* d = handle.Get()) d->SetActive(on);
      });
    }
    shown_.push_back(shown);
  }
  RefreshTexts();
}

void SideButtons::RefreshTexts() {
  for (const Shown& shown : shown_) {
    // The label is used only after the handle shows that its object is alive, since the pointer
    // dies with it.
    if (UI::Text* label = shown.object.Get() ? shown.label : nullptr) label->text = Framework::LocalizedUtil::T(shown.labelKey);
  }
}

void SideButtons::Clear() {
  // The marks belong to the client's modules: gone with a client destroyed first.
  const bool marksAlive = Client::Ins() != nullptr;
  for (Shown& shown : shown_) {
    // Listener 0 stands for a button that registered nothing with its mark, such as one without a
    // red dot.
    if (marksAlive && shown.mark && shown.listener) shown.mark->RemoveOnChange(shown.listener);
    Engine::GameObject* object = shown.object.Get();
    if (!object) continue;  // went with the tab
    // Destroyed at the frame's end: out of the layout and of name look-ups at once.
    object->SetActive(false);
    object->SetName(shown.name + "(gone)");
    Engine::GameObject::Destroy(object);
  }
  shown_.clear();
}

Engine::GameObject* SideButtons::Button(const std::string& name) const {
  for (const Shown& shown : shown_) {
    if (shown.name == name) return shown.object.Get();
  }
  return nullptr;
}

}  // namespace GameClient
