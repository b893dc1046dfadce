/*
 * Decides whether a screen may read the keyboard, first ruling out a selection in the event
 * system, then checking that the object's group is the top one of its stack.
 */
#include "framework/ui/focus/ScreenKeys.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/stack/UIStack.h"

namespace Framework {

bool TextFieldTyping() {
  UI::UISystem* ui = UI::UISystem::Find();
  return ui != nullptr && ui->Events().Selected() != nullptr;
}

bool ScreenHasKeys(const Engine::GameObject& object) {
  if (TextFieldTyping()) return false;
  const UI::UIGroupPtr group = UI::ScreenGroupOf(&object);
  // An object without a group has no screen that could cover it.
  if (!group) return true;
  const UI::UIStack* stack = group->Stack.Get();
  return group->IsOnStack() && stack != nullptr && stack->TopGroup() == group;
}

}  // namespace Framework
