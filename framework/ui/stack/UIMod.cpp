/*
 * Adds loading by template name to the screen stack. Cover and Overlay share one sequence: resolve
 * the names, pause what is on top, build the group, recompute the sorting orders and enter the
 * group with its arguments. They differ in whether a new page is pushed or the current one is
 * extended.
 */
#include "framework/ui/stack/UIMod.h"

#include "engine/core/Log.h"

namespace UI {

UIPrefabPtr UIMod<void>::GetPrefab(const std::string& name) {
  UIPrefabPtr prefab = UIPrefabs::Find(name);
  if (!prefab) Engine::Log::Error("UIMod: no screen template \"", name, "\" (", DebugName(), ")");
  return prefab;
}

std::vector<UIPrefabPtr> UIMod<void>::LoadAll(const std::vector<std::string>& names) {
  std::vector<UIPrefabPtr> prefabs;
  prefabs.reserve(names.size());
  for (const std::string& name : names) {
    // A missing template only shortens the list: two names with one unknown give a group of one
    // item.
    if (UIPrefabPtr prefab = GetPrefab(name)) prefabs.push_back(std::move(prefab));
  }
  return prefabs;
}

Engine::GameObject* UIMod<void>::Spawn(const std::string& name) {
  // An unknown name passes a null template on, and the pool answers with nullptr.
  return UIPool::Spawn(GetPrefab(name));
}

UIGroupPtr UIMod<void>::Cover(const std::vector<std::string>& names, bool /*destroyBefore*/,
                              const UIArgs& args) {
  std::vector<UIPrefabPtr> prefabs = LoadAll(names);
  // The page below has to be fetched before the push, since afterwards the new page is the top
  // one.
  if (UIPage* below = TopPage()) PausePage(*below);
  Pages.push_back(std::make_unique<UIPage>());
  UIGroupPtr group = MakeGroup(prefabs);
  Pages.back()->Groups.push_back(group);
  RecomputeSortingOrders();
  EnterGroup(*group, args);
  return group;
}

UIGroupPtr UIMod<void>::Overlay(const std::vector<std::string>& names, const UIArgs& args) {
  std::vector<UIPrefabPtr> prefabs = LoadAll(names);
  if (Pages.empty()) Pages.push_back(std::make_unique<UIPage>());
  // false tells the paused screens that a group was laid over them, not a whole page.
  if (UIGroupPtr top = TopGroup()) PauseGroup(*top, false);
  UIGroupPtr group = MakeGroup(prefabs);
  Pages.back()->Groups.push_back(group);
  RecomputeSortingOrders();
  EnterGroup(*group, args);
  return group;
}

}  // namespace UI
