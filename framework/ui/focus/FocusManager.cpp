#include "framework/ui/focus/FocusManager.h"

#include "engine/app/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace Framework {
namespace {

constexpr Engine::Color kFrameColor = Engine::Color::Hex(0xFFD54A);
constexpr float kFrameWidth = 6.0f;
constexpr float kFramePadding = 8.0f;

bool Pressed(const Engine::InputState& input, SDL_Scancode code) {
  return code < static_cast<int>(input.keysPressed.size()) && input.keysPressed[code];
}
bool Released(const Engine::InputState& input, SDL_Scancode code) {
  return code < static_cast<int>(input.keysReleased.size()) && input.keysReleased[code];
}

}  // namespace

FocusManager& FocusManager::Ins() { return Engine::Runtime::Get().Service<FocusManager>(); }

// Keys after the UI's own input hook (order 0); the focus check once the frame's changes are in.
FocusManager::FocusManager(Engine::Runtime& runtime)
    : inputHook_(runtime, Engine::FramePhase::Input, [this] { ReadKeys(); }, 100),
      lateHook_(runtime, Engine::FramePhase::LateUpdate, [this] { Refresh(); }, 100) {}

void FocusManager::SetEnable(bool enable) {
  if (enable == enable_) return;
  enable_ = enable;
  if (!enable) {
    current_ = {};
    frameVisible_ = false;
  }
}

Engine::Vec2 FocusManager::Centre(const Engine::GameObject& object) const {
  const auto* rect = object.GetComponent<UI::RectTransform>();
  if (rect == nullptr) return object.transform().Position();
  const Engine::Rect r = rect->WorldRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

Engine::Rect FocusManager::FocusRect() const {
  const Engine::GameObject* object = current_.Get();
  const auto* rect = object ? object->GetComponent<UI::RectTransform>() : nullptr;
  return rect ? rect->WorldRect() : Engine::Rect{};
}

std::vector<UI::Selectable*> FocusManager::Focusables() const {
  std::vector<UI::Selectable*> found;
  UI::UISystem* ui = UI::UISystem::Find();
  if (ui == nullptr) return found;
  // Runs every frame: active objects depth first, each asked by type (a remembered lookup),
  // rather than a cast tried on every component of the scene.
  std::vector<Engine::GameObject*> stack;
  const Engine::World& world = Engine::Runtime::Get().GetWorld();
  for (int i = world.RootCount(); i-- > 0;) stack.push_back(world.GetRoot(i));
  while (!stack.empty()) {
    Engine::GameObject* object = stack.back();
    stack.pop_back();
    if (!object->ActiveInHierarchy()) continue;
    object->ForEachComponent<UI::Selectable>([&](UI::Selectable* selectable) {
      if (!selectable->enabled() || !selectable->IsInteractable()) return;
      const UI::Graphic* hit = ui->Raycast(Centre(*object));
      if (hit != nullptr && UI::EventSystem::FindReceiver(hit->gameObject(), UI::ReceiverKind::Pointer) == object) found.push_back(selectable);
    });
    for (int i = object->ChildCount(); i-- > 0;) stack.push_back(object->GetChild(i));
  }
  return found;
}

void FocusManager::Focus(Engine::GameObject* item) {
  if (item == current_.Get()) return;
  current_ = item ? Engine::Handle<Engine::GameObject>(item) : Engine::Handle<Engine::GameObject>();
}

void FocusManager::Move(FocusDirType dir) {
  frameVisible_ = true;
  const std::vector<UI::Selectable*> items = Focusables();
  std::vector<FocusCandidate> candidates;
  int from = -1;
  for (UI::Selectable* item : items) {
    Engine::GameObject* object = item->gameObject();
    if (object == current_.Get()) from = static_cast<int>(candidates.size());
    candidates.push_back({Centre(*object), object->Parent(), object, nullptr, true, object->Name()});
  }
  if (from < 0) {
    Focus(items.empty() ? nullptr : items.front()->gameObject());
    return;
  }
  const int next = SearchFocus(candidates, from, dir);
  if (next >= 0) Focus(items[static_cast<std::size_t>(next)]->gameObject());
}

void FocusManager::PointerDown() {
  Engine::GameObject* item = current_.Get();
  if (item == nullptr) return;
  frameVisible_ = true;
  pointerHeld_ = true;
  UI::UISystem::Get().Events().PointerDown(Centre(*item), kFocusPointerId);
}

void FocusManager::PointerUp() {
  if (!pointerHeld_) return;
  pointerHeld_ = false;
  Engine::GameObject* item = current_.Get();
  UI::EventSystem& events = UI::UISystem::Get().Events();
  // Released where it was pressed (a focus that moved meanwhile cancels the click).
  events.PointerUp(item ? Centre(*item) : Engine::Vec2{-1e6f, -1e6f}, kFocusPointerId);
}

void FocusManager::ReadKeys() {
  if (!enable_) return;
  const Engine::InputState& input = Engine::Input::State();
  if (input.buttonsPressed != 0 || !input.touches.empty()) frameVisible_ = false;
  UI::UISystem* ui = UI::UISystem::Find();
  if (ui == nullptr || ui->Events().Selected() != nullptr) return;  // a text field types
  static constexpr std::pair<SDL_Scancode, FocusDirType> kArrows[] = {
      {SDL_SCANCODE_RIGHT, FocusDirType::Right}, {SDL_SCANCODE_UP, FocusDirType::Up},
      {SDL_SCANCODE_LEFT, FocusDirType::Left}, {SDL_SCANCODE_DOWN, FocusDirType::Down}};
  for (const auto& [code, dir] : kArrows) {
    if (Pressed(input, code)) Move(dir);
  }
  if (Pressed(input, SDL_SCANCODE_RETURN) || Pressed(input, SDL_SCANCODE_KP_ENTER)) {
    if (current_.Get() == nullptr) Refresh();
    PointerDown();
  }
  if (Released(input, SDL_SCANCODE_RETURN) || Released(input, SDL_SCANCODE_KP_ENTER)) PointerUp();
}

void FocusManager::Refresh() {
  if (!enable_) return;
  Engine::GameObject* item = current_.Get();
  bool stillFocusable = false;
  const std::vector<UI::Selectable*> items = Focusables();
  for (UI::Selectable* candidate : items) stillFocusable |= candidate->gameObject() == item;
  if (!stillFocusable) Focus(items.empty() ? nullptr : items.front()->gameObject());
  if (frameVisible_) EnsureFrame();
}

void FocusManager::EnsureFrame() {
  if (frame_.Get() != nullptr) return;
  Engine::GameObject* canvas = UI::Factory::RootCanvas("FocusFrame", kFrameSortingOrder);
  Engine::GameObject::DontDestroyOnLoad(canvas);
  auto* graphic = UI::Factory::Stretched("Frame", canvas)->AddComponent<UI::CustomGraphic>();
  graphic->onDraw = [this](UI::DrawArgs& args) {
    if (!FrameVisible()) return;
    const Engine::Rect r = FocusRect();
    const float x0 = r.x - kFramePadding, y0 = r.y - kFramePadding;
    const float w = r.w + 2 * kFramePadding, h = r.h + 2 * kFramePadding;
    Engine::Color color = kFrameColor;
    color.a = static_cast<std::uint8_t>(color.a * args.alpha);
    args.context.FillRect({x0, y0, w, kFrameWidth}, color);
    args.context.FillRect({x0, y0 + h - kFrameWidth, w, kFrameWidth}, color);
    args.context.FillRect({x0, y0 + kFrameWidth, kFrameWidth, h - 2 * kFrameWidth}, color);
    args.context.FillRect({x0 + w - kFrameWidth, y0 + kFrameWidth, kFrameWidth, h - 2 * kFrameWidth}, color);
  };
  frame_ = canvas;
}

}  // namespace Framework
