#include "framework/ui/stack/UIGroup.h"

namespace UI {

const UIItem* UIGroup::FindItem(const std::string& prefabName) const {
  for (const UIItem& item : Items) {
    if (item.Prefab && item.Prefab->name == prefabName) return &item;
  }
  return nullptr;
}

}  // namespace UI
