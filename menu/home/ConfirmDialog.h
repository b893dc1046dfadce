#pragma once
// A question with two answers ("UI/ConfirmDialog"): a title, a text and two buttons, each named
// by its text key. The callback hears the answer once: Yes, No, or Dismissed when the dialog
// left the stack some other way (a back key, another screen's BackTo).
//
//   ConfirmDialog::Show({"UI_RESUME_BATTLE_TITLE", "UI_RESUME_BATTLE_BODY", "UI_RESUME_BATTLE_YES",
//                        "UI_RESUME_BATTLE_NO"}, [](ConfirmDialog::Answer answer) { ... });

#include <functional>
#include <string>

#include "framework/ui/dialog/UIDialog.h"

namespace UI {
class Image;
class Text;
}

namespace GameClient {

class ConfirmDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/ConfirmDialog";
  static constexpr const char* kYesButton = "Content/BtnYes";
  static constexpr const char* kNoButton = "Content/BtnNo";

  enum class Answer { Yes, No, Dismissed };
  struct Texts {
    std::string title, body, yes, no;  // text keys
    // Yes cannot be undone (deleting the account): it takes the warning colour and No the
    // neutral one, in place of the usual green yes and red no.
    bool destructive = false;
  };
  using Callback = std::function<void(Answer)>;

  // Null (the callback hears Dismissed at once) when no menu stack is up.
  static ConfirmDialog* Show(const Texts& texts, Callback callback);
  static void RegisterType();

  void Awake() override;

 protected:
  void OnLeftStack() override;

 private:
  UI::Text* txtTitle_ = nullptr;
  UI::Text* txtBody_ = nullptr;
  UI::Text* txtYes_ = nullptr;
  UI::Text* txtNo_ = nullptr;
  UI::Image* imgYes_ = nullptr;  // the buttons' pictures: the destructive form repaints them
  UI::Image* imgNo_ = nullptr;
  void Reply(Answer answer);

  Callback callback_;
};

}  // namespace GameClient
