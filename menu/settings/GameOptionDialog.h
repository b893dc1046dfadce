#pragma once
// The settings dialog from the battle tab's gear: music and sound switches, the language
// (simplified Chinese, traditional Chinese, English; every text switches at once), the privacy
// and terms pages, a folding account section with the local sign-in (saved as
// GameModule::IsLoginState; no account service is asked) that needs the agreement box ticked
// first, and deleting the account: after a confirmation every save and preference is cleared
// and the game starts again as on its first day.
//
//   GameOptionDialog::Show();
//
// The pages' web site is the setting "WebSiteURL" (http or https only; the desktop host opens
// it in the browser with an argument list, never through a shell). An install sets it; while it
// is unset the two page buttons are hidden.

#include <array>

#include "framework/ui/dialog/UIDialog.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Image;
class RectTransform;
class Text;
}  // namespace UI

namespace GameClient {

class GameOptionDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/GameOptionDialog";
  static constexpr const char* kWebSiteKey = "WebSiteURL";
  static constexpr const char* kDefaultWebSite = "";
  static constexpr std::size_t kLabelCount = 13;  // the fixed labels, each with its text key

  static GameOptionDialog* Show();
  static void RegisterType();
  // The page address for `path` ("/privacy"), or "" when the stored site is not http(s).
  static std::string PageURL(const std::string& path);
  static std::string PageURL(std::string site, const std::string& path);

  void Awake() override;
  void OnDestroy() override;
  void Refresh();

  void OnClickMusicSlider();
  void OnClickSoundSlider();
  void OnClickLanguage(int index);
  void OnPrivacy();
  void OnTerms();
  void OnBtnDel();
  // The agreement box: ticked sets LoginFlag, unticked clears it.
  void OnBtnClickAgree();
  void OnBtnClickUnAgree();
  // Sign-in needs the box ticked (else a toast) and unticks it; sign-out needs nothing.
  void OnBtnClickLogin();
  void OnBtnClickUnLogin();

  // The agreement box is ticked; each showing of the dialog starts unticked.
  bool LoginFlag = false;

 private:
  // A switch's parts: the green fill and the label show "on", the knob slides to its side.
  struct Switch {
    Engine::GameObject* fill = nullptr;
    UI::RectTransform* knob = nullptr;
    UI::Text* label = nullptr;
  };
  struct LanguageButton {
    UI::Image* image = nullptr;
    UI::Text* label = nullptr;
  };
  static void DrawSwitch(const Switch& sw, bool on);
  void DrawAccount();

  Switch music_, sound_;
  std::array<LanguageButton, 3> languages_{};
  std::array<UI::Text*, kLabelCount> labels_{};
  Engine::GameObject* objUnLogin_ = nullptr;
  Engine::GameObject* objLogin_ = nullptr;
  Engine::GameObject* objUnAgree_ = nullptr;
  Engine::GameObject* objAgree_ = nullptr;
  int languageHandler_ = 0;
};

}  // namespace GameClient
