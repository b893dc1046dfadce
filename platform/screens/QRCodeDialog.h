#pragma once
// An address shown as a QR code for the player's phone ("UI/QRCodeDialog" over the backdrop
// "UI/AlphaBg"): the account service's user centre and other pages a television cannot open.
// The template's button (and Escape) goes back; the dialog has no closing operation of its own.
//
//   QRCodeDialog::Show("https://accounts.example/center?data=...");

#include <string>

#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/stack/UIShowArgs.h"

namespace UI {
class RawImage;
}

namespace GameClient {

class QRCodeDialog final : public UI::UIDialog, public UI::UIShowArgs<std::string> {
 public:
  static constexpr const char* kTemplate = "UI/QRCodeDialog";
  static constexpr const char* kBackdrop = "UI/AlphaBg";

  // Null when no menu stack is up.
  static QRCodeDialog* Show(const std::string& url);
  static void RegisterType();

  void Awake() override;
  void OnUIShowArgs(std::string url) override;
  // Puts the code of `url`, black on white, into `imgQRCode` (none when the text fits no code).
  void SetData(const std::string& url);

  const std::string& Url() const { return url_; }

  UI::RawImage* imgQRCode = nullptr;

 private:
  std::string url_;
};

}  // namespace GameClient
