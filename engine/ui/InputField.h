#pragma once
// A one-line text field. Clicking it takes the keyboard focus (SDL text input starts); typed
// text is appended, Backspace removes the last character, Return or a click elsewhere ends the
// edit (onEndEdit). Password fields show one '*' per character; the text itself is kept.
//
//   field->contentType = UI::InputField::ContentType::Password;
//   field->characterLimit = 16;
//   field->onEndEdit.AddListener([](const std::string& text) { ... });

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace UI {

class Text;

class InputField : public Selectable {
 public:
  enum class ContentType { Standard, Password, IntegerNumber };

  Engine::Handle<Text> textComponent;
  Engine::Handle<Text> placeholder;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // characters (code points); 0: no limit
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  bool IsFocused() const { return focused_; }
  // What the text element shows (masked for passwords, without the caret).
  std::string DisplayText() const;

  bool WantsSelect() const override { return true; }
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(const std::string& utf8) override;
  void OnKeyDown(SDL_Keycode key) override;
  void LateUpdate() override;

 private:
  void Refresh();
  std::string text_;
  bool focused_ = false;
};

}  // namespace UI
