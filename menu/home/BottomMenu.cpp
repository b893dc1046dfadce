/*
 * Binds the tab buttons' parts by path and shows one tab as selected by switching those parts on
 * and off. Awake has to fill the button table before a selection or a caption can show, since both
 * work through its pointers. Selecting here changes the bar's looks and the remembered index; it
 * does not switch pages.
 */
#include "menu/home/BottomMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"

namespace GameClient {

namespace {

// Indexed by BottomMenu::Tab, so the order must match that enum and kButtons.
constexpr const char* kCaptionKeys[BottomMenu::TabCount] = {"UI_MAIN_TAB_SHOP", "UI_MAIN_TAB_BATTLE",
                                                            "UI_MAIN_TAB_HERO"};

}  // namespace

void BottomMenuBtn::SetState(bool isSelect) {
  if (ObjSelectBG) ObjSelectBG->SetActive(isSelect);
  if (ObjIconSelect) ObjIconSelect->SetActive(isSelect);
  if (ObjIconUnSelect) ObjIconUnSelect->SetActive(!isSelect);
  if (ObjCaption) ObjCaption->SetActive(isSelect);
}

void BottomMenu::Awake() {
  UI::Binder bind(gameObject(), "UI/MainBoard#BottomMenu", UI::Binder::Lookup::Path);
  for (int tab = 0; tab < TabCount; ++tab) {
    BottomMenuBtn& btn = Buttons[tab];
    // A button that fails to bind keeps its null parts, which SetState and RefreshTexts skip, and
    // the other tabs still bind.
    if (!bind.Bind(btn.root, kButtons[tab])) continue;
    UI::Binder parts = bind.Under(btn.root);
    parts.Bind(btn.button, ".");
    parts.Bind(btn.ObjSelectBG, "SelectBG");
    parts.Bind(btn.ObjIconSelect, "IconSelect");
    parts.Bind(btn.ObjIconUnSelect, "IconUnSelect");
    // The caption is bound twice: as an object to show or hide, and below as the text to write.
    parts.Bind(btn.ObjCaption, "Caption");
    parts.Bind(btn.TxtCaption, "Caption");
    parts.Bind(btn.ObjRedPoint, "RedPoint");
  }
  RefreshTexts();
}

void BottomMenu::Select(int tab) {
  selected_ = tab;
  // All tabs are redrawn, so the previous selection need not be known.
  for (int i = 0; i < TabCount; ++i) Buttons[i].SetState(i == tab);
}

void BottomMenu::RefreshTexts() {
  for (int tab = 0; tab < TabCount; ++tab) {
    if (Buttons[tab].TxtCaption) Buttons[tab].TxtCaption->text = Framework::LocalizedUtil::T(kCaptionKeys[tab]);
  }
}

}  // namespace GameClient
