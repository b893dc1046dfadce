/*
 * Opens a dialog over a backdrop and draws the given address as a QR code. Show registers the
 * type, then hands the address to the menu's overlay as a show argument; it comes back through
 * OnUIShowArgs into SetData, which draws into the image that Awake has bound.
 */
#include "platform/screens/QRCodeDialog.h"

#include "client/boot/ModMenu.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/qr/QRGenerator.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace GameClient {

using Framework::LocalizedUtil::T;

void QRCodeDialog::RegisterType() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<QRCodeDialog>("QRCodeDialog");
    return true;
  }();
  (void)registered;
}

QRCodeDialog* QRCodeDialog::Show(const std::string& url) {
  RegisterType();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  UI::UIGroupPtr group = menu ? menu->Overlay({kBackdrop, kTemplate}, UI::MakeArgs(url)) : nullptr;
  return group ? group->GetScreen<QRCodeDialog>() : nullptr;
}

void QRCodeDialog::Awake() {
  UI::Binder bind(gameObject(), kTemplate, UI::Binder::Lookup::Path);
  bind.Bind(imgQRCode, "Content/Frame/ImgQRCode");
  for (const char* path : {"Content/Ribbon/TxtTitle", "Content/TxtHint", "Content/BtnBack/Label"}) {
    // The template's texts serve as localization keys and are replaced in place, so a second pass
    // would look up translated text.
    if (auto* label = bind.Get<UI::Text>(path)) label->text = T(label->text);
  }
  bind.OnClick("Content/BtnBack", [this] {
    // A second click while the dialog is closing is ignored.
    if (!IsClosing()) Close();
  });
}

void QRCodeDialog::OnUIShowArgs(std::string url) { SetData(url); }

void QRCodeDialog::SetData(const std::string& url) {
  url_ = url;
  // The address is kept even without an image, so Url() still reports it.
  if (!imgQRCode) return;
  imgQRCode->texture = Framework::QRGenerator::EncodeString(url, Engine::Color::Hex(0x000000),
                                                            Engine::Color::Hex(0xFFFFFF));
}

}  // namespace GameClient
