#include "menu/home/BottomMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"

namespace GameClient {

namespace {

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
  for (int tab = 0; tab < TabCount; ++tab) {
    BottomMenuBtn& btn = Buttons[tab];
    btn.root = gameObject()->Find(kButtons[tab]);
    if (!btn.root) continue;
    btn.button = btn.root->GetComponent<UI::Button>();
    btn.ObjSelectBG = btn.root->Find("SelectBG");
    btn.ObjIconSelect = btn.root->Find("IconSelect");
    btn.ObjIconUnSelect = btn.root->Find("IconUnSelect");
    btn.ObjCaption = btn.root->Find("Caption");
    btn.TxtCaption = btn.ObjCaption ? btn.ObjCaption->GetComponent<UI::Text>() : nullptr;
    btn.ObjRedPoint = btn.root->Find("RedPoint");
  }
  RefreshTexts();
}

void BottomMenu::Select(int tab) {
  selected_ = tab;
  for (int i = 0; i < TabCount; ++i) Buttons[i].SetState(i == tab);
}

void BottomMenu::RefreshTexts() {
  for (int tab = 0; tab < TabCount; ++tab) {
    if (Buttons[tab].TxtCaption) Buttons[tab].TxtCaption->text = Framework::LocalizedUtil::T(kCaptionKeys[tab]);
  }
}

}  // namespace GameClient
