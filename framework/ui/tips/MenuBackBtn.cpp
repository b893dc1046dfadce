/*
 * Turns a click or the back key into one step back on a stack. Enabled buttons keep themselves in
 * a shared list, and the first Update that sees the key searches that list for the button that
 * should answer. A shared frame number marks the press as handled, so the other buttons' Updates
 * in that frame return early. Clicks skip the search and go straight to GoBack, which holds the
 * refusal rules for both routes.
 */
#include "framework/ui/tips/MenuBackBtn.h"

#include <algorithm>
#include <vector>

#include <SDL.h>

#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "framework/ui/focus/FocusManager.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIStack.h"

namespace UI {
namespace {

std::vector<Engine::Handle<MenuBackBtn>>& LiveButtons() {
  static std::vector<Engine::Handle<MenuBackBtn>> buttons;
  return buttons;
}

// The page count is tested first, so an empty stack gives false and TopPage is not touched.
bool IsLastGroupOfStack(const UIStack& stack) {
  return stack.PageCount() == 1 && stack.TopPage()->Groups.size() == 1;
}

}  // namespace

std::int64_t& MenuBackBtn::HandledFrame() {
  static std::int64_t frame = -1;
  return frame;
}

std::int64_t& MenuBackBtn::TakenFrame() {
  static std::int64_t frame = -1;
  return frame;
}

bool MenuBackBtn::BackKeyTaken() { return TakenFrame() == Engine::Time::FrameCount(); }

bool MenuBackBtn::BackKeyDown() {
  return Engine::Input::KeyDown(SDL_SCANCODE_ESCAPE) || Engine::Input::KeyDown(SDL_SCANCODE_AC_BACK);
}

void MenuBackBtn::OnEnable() { LiveButtons().emplace_back(this); }

void MenuBackBtn::OnDisable() {
  // Erases by value: a handle made from this equals the one OnEnable stored.
  std::erase(LiveButtons(), Engine::Handle<MenuBackBtn>(this));
}

UIGroupPtr MenuBackBtn::OwnGroup() const { return ScreenGroupOf(gameObject()); }

bool MenuBackBtn::GoBack() {
  UIGroupPtr group = OwnGroup();
  if (!group || !group->IsOnStack()) return false;
  UIStack* stack = group->Stack.Get();
  if (stack == nullptr || IsLastGroupOfStack(*stack)) return false;
  // A clicked button may sit on a covered group; that group is then taken out by itself instead of
  // the top one.
  if (stack->TopGroup() == group) {
    stack->Back(destroy);
  } else {
    stack->Remove(group, destroy);
  }
  return true;
}

void MenuBackBtn::OnPointerClick(PointerEvent& /*event*/) { GoBack(); }

void MenuBackBtn::Update() {
  // With the focus layer on, the back key is its back rule's (a cancel item on the button).
  if (!BackKeyDown() || Framework::FocusManager::Ins().Enable()) return;
  const std::int64_t frame = Engine::Time::FrameCount();
  if (HandledFrame() == frame) return;  // this press was answered already
  // Marked before the search, so the press counts as handled even when no button qualifies or
  // GoBack refuses. TakenFrame is set only after a real Back.
  HandledFrame() = frame;
  // The answering button: one on the top group of its stack. Copy: Back changes the list.
  const std::vector<Engine::Handle<MenuBackBtn>> buttons = LiveButtons();
  for (const auto& handle : buttons) {
    MenuBackBtn* button = handle.Get();
    if (button == nullptr || !button->IsActiveAndEnabled()) continue;
    UIGroupPtr group = button->OwnGroup();
    UIStack* stack = group ? group->Stack.Get() : nullptr;
    if (stack != nullptr && stack->TopGroup() == group) {
      if (button->GoBack()) TakenFrame() = frame;
      return;
    }
  }
}

}  // namespace UI
