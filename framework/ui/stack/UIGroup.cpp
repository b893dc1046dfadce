/*
 * Looks up items within a group by template name, and finds the group an object belongs to by
 * climbing its parents.
 */
#include "framework/ui/stack/UIGroup.h"

#include "framework/ui/stack/UIBehaviour.h"

namespace UI {

const UIItem* UIGroup::FindItem(const std::string& prefabName) const {
  for (const UIItem& item : Items) {
    if (item.Prefab && item.Prefab->name == prefabName) return &item;
  }
  return nullptr;
}

UIGroupPtr ScreenGroupOf(const Engine::GameObject* object) {
  for (; object != nullptr; object = object->Parent()) {
    for (UIBehaviour* screen : object->GetComponents<UIBehaviour>()) {
      // A screen whose group has expired is passed over and the climb goes on.
      if (UIGroupPtr group = screen->Group()) return group;
    }
  }
  return nullptr;
}

}  // namespace UI
