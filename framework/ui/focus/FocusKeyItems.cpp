/*
 * Enters key components in the FocusManager's lists while they are enabled, and answers their key
 * by clicking the object they sit on. The lists are given the component's own pointer, so each
 * OnEnable needs its matching OnDisable. The last two components set their object's active state
 * from the manager's switch.
 */
#include "framework/ui/focus/FocusKeyItems.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/focus/FocusClick.h"
#include "framework/ui/focus/FocusItem.h"
#include "framework/ui/focus/FocusManager.h"

namespace Framework {

void FocusCancelItem::OnEnable() { FocusManager::Ins().AddKeyItem(this); }
void FocusCancelItem::OnDisable() { FocusManager::Ins().RemoveKeyItem(this); }
FocusRoot* FocusCancelItem::Root() const { return gameObject()->GetComponentInParent<FocusRoot>(); }
void FocusCancelItem::OnBackUp() {
  if (FocusManager::Ins().ClickEnable) FocusClick(gameObject());
}

void FocusShieldCancelItem::OnEnable() { FocusManager::Ins().AddKeyItem(this); }
void FocusShieldCancelItem::OnDisable() { FocusManager::Ins().RemoveKeyItem(this); }

void FocusMenuItem::OnEnable() { FocusManager::Ins().AddKeyItem(this); }
void FocusMenuItem::OnDisable() { FocusManager::Ins().RemoveKeyItem(this); }
// Menu and home click without consulting ClickEnable, unlike the back key above.
void FocusMenuItem::OnMenu() { FocusClick(gameObject()); }

void FocusHomeItem::OnEnable() { FocusManager::Ins().AddKeyItem(this); }
void FocusHomeItem::OnDisable() { FocusManager::Ins().RemoveKeyItem(this); }
void FocusHomeItem::OnHome() { FocusClick(gameObject()); }

// Deactivating the object from its own OnEnable is allowed: it only disables it again.
void EnableOnFocusable::OnEnable() { gameObject()->SetActive(FocusManager::Ins().Enable()); }
void DisableOnFocusable::OnEnable() { gameObject()->SetActive(!FocusManager::Ins().Enable()); }

}  // namespace Framework
