/*
 * Keeps the text of a one-line field and mirrors it into a text element, with a hint shown while
 * the field is empty and unfocused. Typed characters and Backspace build a new string and pass it
 * to SetText, which stores it, redraws and then notifies. Focus gates the keyboard hooks, and the
 * late update redraws every time, which keeps the caret blinking.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "engine/render/Utf8.h"
#include "engine/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace UI {

void InputField::SetText(const std::string& text) {
  // Compared before the text is overwritten; the listeners run last and find the field already up
  // to date.
  bool changed = text != text_;
  SetTextWithoutNotify(text);
  if (changed) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  text_ = text;
  Refresh();
}

std::string InputField::DisplayText() const {
  if (contentType != ContentType::Password) return text_;
  return std::string(static_cast<size_t>(Engine::Utf8::Length(text_)), '*');
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  focused_ = true;
  SDL_StartTextInput();
  Refresh();
}

void InputField::OnDeselect() {
  // Ending an edit by key can bring a second call through the event system; this check keeps
  // onEndEdit from firing twice.
  if (!focused_) return;
  focused_ = false;
  SDL_StopTextInput();
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
  if (!focused_) return;
  // Characters gather in a copy, so one input event notifies at most once, however many it
  // carries.
  std::string next = text_;
  size_t i = 0;
  while (i < utf8.size()) {
    size_t length = Engine::Utf8::SequenceLength(static_cast<unsigned char>(utf8[i]));
    std::string one = utf8.substr(i, length);
    i += length;
    if (one == "\n" || one == "\r") continue;
    // A minus is taken only as the first character, so "12-3" typed into an empty field becomes
    // "123". SetText itself applies neither this filter nor the limit.
    if (contentType == ContentType::IntegerNumber &&
        !(one.size() == 1 && (std::isdigit(static_cast<unsigned char>(one[0])) ||
                              (one == "-" && next.empty())))) {
      continue;
    }
    if (characterLimit > 0 && Engine::Utf8::Length(next) >= characterLimit) break;
    next += one;
  }
  SetText(next);
}

void InputField::OnKeyDown(SDL_Keycode key) {
  if (!focused_) return;
  if (key == SDLK_BACKSPACE && !text_.empty()) {
    std::string next = text_;
    Engine::Utf8::PopBack(next);
    SetText(next);
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
    // The edit ends and the field gives the keyboard back (the event system's selection), so
    // the keys are the screen's again without a click elsewhere.
    OnDeselect();
    // A listener of onEndEdit may already have moved the selection, so it is cleared only if it is
    // still this object.
    if (UISystem* ui = UISystem::Find(); ui && ui->Events().Selected() == gameObject()) ui->Events().SetSelected(nullptr);
  }
}

void InputField::Refresh() {
  if (Text* shown = textComponent.Get()) {
    shown->richText = false;
    std::string display = DisplayText();
    // The caret blinks twice a second while focused.
    if (focused_ && std::fmod(Engine::Time::UnscaledTime(), 1.0) < 0.5) display += "|";
    shown->text = display;
  }
  if (Text* hint = placeholder.Get()) hint->SetEnabled(text_.empty() && !focused_);
}

void InputField::LateUpdate() {
  Refresh();
  Selectable::LateUpdate();
}

}  // namespace UI
