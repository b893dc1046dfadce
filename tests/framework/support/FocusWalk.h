#pragma once
// Walks a screen with the arrow keys' rule: from the focus, every item reached by Left, Right,
// Up or Down, and from those again, until nothing new is found. The items the focus could take
// but the walk never reaches are the screen's dead ends for a keyboard or game-pad player.
//
//   const Framework::Testing::FocusWalk walk = Framework::Testing::WalkFocus();
//   EXPECT_TRUE(walk.unreached.empty()) << walk.Names(walk.unreached);
//
// The walk moves the manager's focus (as the keys would, without stepping frames) and puts it
// back where it was.

#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/ui/focus/FocusItem.h"
#include "framework/ui/focus/FocusManager.h"

namespace Framework::Testing {

struct FocusWalk {
  std::vector<FocusItem*> reached;    // in the order found, the start first
  std::vector<FocusItem*> unreached;  // focusable, never reached

  static std::string Path(const Engine::GameObject* object) {
    std::string path;
    for (const Engine::GameObject* o = object; o != nullptr; o = o->Parent()) path = "/" + o->Name() + path;
    return path;
  }
  static std::string Names(const std::vector<FocusItem*>& items) {
    std::string names;
    for (const FocusItem* item : items) names += Path(item->gameObject()) + " ";
    return names;
  }
};

inline FocusWalk WalkFocus() {
  FocusManager& manager = FocusManager::Ins();
  FocusWalk walk;
  FocusItem* start = manager.CurrentFocus();
  const std::vector<FocusItem*> all = manager.Focusables();
  if (start == nullptr) {
    walk.unreached = all;
    return walk;
  }
  std::set<FocusItem*> seen{start};
  walk.reached.push_back(start);
  for (std::size_t i = 0; i < walk.reached.size(); ++i) {
    for (FocusDirType dir : {FocusDirType::Left, FocusDirType::Right, FocusDirType::Up, FocusDirType::Down}) {
      FocusItem* from = walk.reached[i];
      const bool first = from->FirstFocus;
      manager.Focus(from);
      manager.Move(dir);
      from->FirstFocus = first;  // a walk leaves the first-focus places as they were
      FocusItem* to = manager.CurrentFocus();
      if (to != nullptr && seen.insert(to).second) walk.reached.push_back(to);
    }
  }
  for (FocusItem* item : all) {
    if (!seen.count(item)) walk.unreached.push_back(item);
  }
  manager.Focus(start);
  return walk;
}

}  // namespace Framework::Testing
