#pragma once
// Whether this frame's keys are a screen's to read. A screen reads its own keys (test aids,
// shortcuts) only while nothing above it takes them: its group is the top group of its stack
// (no dialog or page covers it) and no text field is typing. An object on no screen (a
// development scene) is reached unless a text field types. The debug console keeps the keys it
// uses from the input snapshot itself (Engine::Input::SubscribeCapture).
//
//   if (Framework::ScreenHasKeys(*gameObject()) && Engine::Input::KeyDown(SDL_SCANCODE_A)) ...

namespace Engine {
class GameObject;
}

namespace Framework {

// A text field has the keyboard (the event system's selection).
bool TextFieldTyping();
// The screen holding `object` is on top of its stack and no text field types.
bool ScreenHasKeys(const Engine::GameObject& object);

}  // namespace Framework
