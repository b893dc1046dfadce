/*
 * Turns SDL events into a per-frame snapshot of mouse, keys, text and touches, and answers reads
 * of it. At the start of a frame BeginFrame drops the last frame's changes and then replays the
 * queued events through HandleEvent, which also takes events directly. An event passes the
 * captures first, then the raw listeners, and last the switch that updates the snapshot. Held
 * state lasts across frames, while pressed and released flags, deltas and text are cleared by the
 * next BeginFrame. The static readers look up the current Runtime's state and fall back to zero,
 * false or empty without one.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <exception>

#include "engine/app/Runtime.h"
#include "engine/core/Guarded.h"

namespace Engine {
namespace {

// Button 1 gives bit 0 (value 1) and button 3 gives bit 2 (value 4). A number outside 1 to 32
// gives 0, which changes nothing when or-ed into a mask and reads as false when tested; shifting
// by it would be undefined.
std::uint32_t ButtonBit(int button) {
  return (button >= 1 && button <= 32) ? (1u << (button - 1)) : 0u;
}

// A negative scancode becomes a huge index in the cast, so the one size check turns away both ends
// of the range.
bool Flag(const std::vector<std::uint8_t>& keys, SDL_Scancode key) {
  const auto i = static_cast<std::size_t>(key);
  return i < keys.size() && keys[i] != 0;
}

// Looks the state up without creating it, so reading input has no side effect; callers must handle
// null.
const InputState* Current() {
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->FindService<InputState>() : nullptr;
}

}  // namespace

InputState::InputState(Runtime& runtime)
    : beginFrame_(runtime, FramePhase::Input, [this] { BeginFrame(); }, kBeginFrameOrder) {
  // HandleEvent checks a scancode against keysHeld alone before it indexes all three arrays, so
  // they must keep the same size.
  keysHeld.assign(SDL_NUM_SCANCODES, 0);
  keysPressed.assign(SDL_NUM_SCANCODES, 0);
  keysReleased.assign(SDL_NUM_SCANCODES, 0);
  textInput.reserve(64);
  touches.reserve(10);
}

InputState::~InputState() = default;

// The clearing must come before the replay, or the flags set by queued events would be wiped
// before the frame could read them. An ended touch was kept through its last frame so that readers
// could see it, and goes here.
void InputState::BeginFrame() {
  mouseDelta = {};
  wheelY = 0.0f;
  buttonsPressed = 0;
  buttonsReleased = 0;
  std::fill(keysPressed.begin(), keysPressed.end(), 0);
  std::fill(keysReleased.begin(), keysReleased.end(), 0);
  textInput.clear();
  std::erase_if(touches, [](const TouchPoint& t) { return t.ended; });
  for (TouchPoint& t : touches) t.began = false;
  if (!queued_.empty()) {
    // Handlers run during the replay and may queue more events. Swapping the list out keeps this
    // loop's iterators valid and leaves such events for the next BeginFrame.
    std::vector<SDL_Event> events;
    events.swap(queued_);
    for (const SDL_Event& e : events) HandleEvent(e);
  }
}

// Asks the captures in the order they subscribed and stops at the first that returns true. Because
// the loop walks a copy, one unsubscribed during this event may still be asked about it.
bool InputState::Captured(const SDL_Event& event) {
  if (captures_.empty()) return false;
  auto captures = captures_;  // a capture may subscribe or unsubscribe
  for (auto& entry : captures) {
    const int id = entry.first;  // a lambda may not capture a structured binding (C++20, clang 14)
    auto& capture = entry.second;
    // Starts false, so the event goes on to the next capture unless this one returned true.
    bool taken = false;
    Guarded([&] { taken = capture(event); }, [&] { return "event capture " + std::to_string(id); });
    if (taken) return true;
  }
  return false;
}

void InputState::HandleEvent(const SDL_Event& event) {
  if (Captured(event)) return;
  // Raw listeners first, from a copy: a listener may subscribe or unsubscribe.
  if (!rawListeners_.empty()) {
    auto listeners = rawListeners_;
    for (auto& entry : listeners) {
      const int id = entry.first;
      auto& listener = entry.second;
      Guarded([&] { listener(event); }, [&] { return "raw event listener " + std::to_string(id); });
    }
  }
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      const Vec2 p = viewport_.WindowToReference({static_cast<float>(event.motion.x),
                                                  static_cast<float>(event.motion.y)});
      // Must run before mousePosition is overwritten. Several motions in a frame add up: x going
      // 100, 110, 105 gives 10 - 5 = 5.
      mouseDelta += p - mousePosition;
      mousePosition = p;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      mousePosition = viewport_.WindowToReference({static_cast<float>(event.button.x),
                                                   static_cast<float>(event.button.y)});
      // A press and release within one frame leave both the pressed and released bits set and the
      // held bit clear, so a quick click is not lost.
      const std::uint32_t bit = ButtonBit(event.button.button);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        buttonsHeld |= bit;
        buttonsPressed |= bit;
      } else {
        buttonsHeld &= ~bit;
        buttonsReleased |= bit;
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      wheelY += event.wheel.preciseY;
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Closed by SDL when the game-controller subsystem stops.
      if (SDL_GameControllerOpen(event.cdevice.which) == nullptr) {
        Log::Warning("game pad ", event.cdevice.which, " could not be opened: ", SDL_GetError());
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // The D-pad and the A and B buttons count as the arrow keys, Enter and Escape.
      SDL_Scancode code = SDL_SCANCODE_UNKNOWN;
      switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: code = SDL_SCANCODE_UP; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: code = SDL_SCANCODE_DOWN; break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: code = SDL_SCANCODE_LEFT; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: code = SDL_SCANCODE_RIGHT; break;
        case SDL_CONTROLLER_BUTTON_A: code = SDL_SCANCODE_RETURN; break;
        case SDL_CONTROLLER_BUTTON_B: code = SDL_SCANCODE_ESCAPE; break;
        default: break;
      }
      // Other pad buttons stop here; the captures and raw listeners have already had the event.
      if (code == SDL_SCANCODE_UNKNOWN) break;
      // Zeroed, so repeat is 0 and the press counts as a fresh one.
      SDL_Event key{};
      key.type = event.type == SDL_CONTROLLERBUTTONDOWN ? SDL_KEYDOWN : SDL_KEYUP;
      key.key.keysym.scancode = code;
      key.key.keysym.sym = SDL_GetKeyFromScancode(code);
      // Goes through the whole path again, so captures and raw listeners see the pad button first
      // and then the key made from it, and a capture may take either.
      HandleEvent(key);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const auto code = static_cast<std::size_t>(event.key.keysym.scancode);
      if (code >= keysHeld.size()) break;
      if (event.type == SDL_KEYDOWN) {
        // Auto-repeat keeps the key held but does not count as a new press, so holding a key gives
        // one KeyDown.
        if (!event.key.repeat) keysPressed[code] = 1;
        keysHeld[code] = 1;
      } else {
        keysHeld[code] = 0;
        keysReleased[code] = 1;
      }
      break;
    }
    case SDL_TEXTINPUT:
      // Appends, since one frame may bring several text events.
      textInput.append(event.text.text);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Vec2 p = viewport_.NormalizedToReference({event.tfinger.x, event.tfinger.y});
      auto it = std::find_if(touches.begin(), touches.end(),
                             [&](const TouchPoint& t) { return t.fingerId == event.tfinger.fingerId; });
      if (it == touches.end()) {
        // A finger that is not tracked starts a point on down or on motion; its release alone has
        // nothing to end.
        if (event.type == SDL_FINGERUP) break;
        touches.push_back({event.tfinger.fingerId, p, true, false});
      } else {
        it->position = p;
        // The point is marked, not erased, so a tap that starts and ends in one frame is still
        // seen, with began and ended both true.
        if (event.type == SDL_FINGERUP) it->ended = true;
      }
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Nothing stays held while the window cannot see the release.
        buttonsHeld = 0;
        std::fill(keysHeld.begin(), keysHeld.end(), 0);
      }
      break;
    default:
      break;
  }
}

// Listeners and captures draw ids from one counter, so an id belongs to one list at most and
// UnsubscribeRaw can search both.
int InputState::SubscribeRaw(std::function<void(const SDL_Event&)> listener) {
  const int id = nextListenerId_++;
  rawListeners_.emplace_back(id, std::move(listener));
  return id;
}

int InputState::SubscribeCapture(std::function<bool(const SDL_Event&)> capture) {
  const int id = nextListenerId_++;
  captures_.emplace_back(id, std::move(capture));
  return id;
}

void InputState::UnsubscribeRaw(int id) {
  std::erase_if(rawListeners_, [id](const auto& entry) { return entry.first == id; });
  std::erase_if(captures_, [id](const auto& entry) { return entry.first == id; });
}

Vec2 Input::MousePosition() { const InputState* s = Current(); return s ? s->mousePosition : Vec2{}; }
Vec2 Input::MouseDelta() { const InputState* s = Current(); return s ? s->mouseDelta : Vec2{}; }
float Input::WheelY() { const InputState* s = Current(); return s ? s->wheelY : 0.0f; }
bool Input::MouseButton(int b) { const InputState* s = Current(); return s && (s->buttonsHeld & ButtonBit(b)); }
bool Input::MouseButtonDown(int b) { const InputState* s = Current(); return s && (s->buttonsPressed & ButtonBit(b)); }
bool Input::MouseButtonUp(int b) { const InputState* s = Current(); return s && (s->buttonsReleased & ButtonBit(b)); }
bool Input::Key(SDL_Scancode k) { const InputState* s = Current(); return s && Flag(s->keysHeld, k); }
bool Input::KeyDown(SDL_Scancode k) { const InputState* s = Current(); return s && Flag(s->keysPressed, k); }
bool Input::KeyUp(SDL_Scancode k) { const InputState* s = Current(); return s && Flag(s->keysReleased, k); }

// The reference is to the live string, which the next BeginFrame clears; copy it to keep the text.
// The static empty string gives the reference something to point to without a state.
const std::string& Input::TextInput() {
  static const std::string kEmpty;
  const InputState* s = Current();
  return s ? s->textInput : kEmpty;
}

const std::vector<TouchPoint>& Input::Touches() {
  static const std::vector<TouchPoint> kNone;
  const InputState* s = Current();
  return s ? s->touches : kNone;
}

void Input::HandleEvent(const SDL_Event& event) { State().Queue(event); }
int Input::SubscribeRaw(std::function<void(const SDL_Event&)> listener) {
  return State().SubscribeRaw(std::move(listener));
}
int Input::SubscribeCapture(std::function<bool(const SDL_Event&)> capture) {
  return State().SubscribeCapture(std::move(capture));
}
// Finds the state instead of creating it, so a late unsubscribe, after the Runtime has gone, does
// nothing.
void Input::UnsubscribeRaw(int id) {
  if (Runtime* runtime = Runtime::Current()) {
    if (InputState* s = runtime->FindService<InputState>()) s->UnsubscribeRaw(id);
  }
}
InputState& Input::State() { return Runtime::Get().Service<InputState>(); }

}  // namespace Engine
