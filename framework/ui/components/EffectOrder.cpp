/*
 * Small components that set how things are drawn, greyed, moved and removed. The two sorting
 * helpers find a canvas higher in the hierarchy and derive the orders of other canvases from its
 * sortingOrder: one numbers a list of slots once, the other adds an offset to recorded orders, by
 * default every frame. The remaining components act on their own object, either once at start or
 * by frame time. Callbacks that run later hold handles, because the object may be gone by then.
 */
#include "framework/ui/components/EffectOrder.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace UI {

void UGUIGrey::SetGreyMaterail(Graphic* graphic, bool grey) {
  if (graphic != nullptr) graphic->SetGrey(grey);
}

bool UGUIGrey::IsGrey(const Graphic* graphic) { return graphic != nullptr && graphic->IsGrey(); }

void UGUIGrey::SetBtnDisableGrey(Button* button, bool enable) {
  if (button == nullptr) return;
  button->SetInteractable(enable);
  std::vector<Graphic*> graphics;
  button->gameObject()->GetComponentsInChildren<Graphic>(graphics, true);
  for (Graphic* g : graphics) g->SetGrey(!enable);
}

int AutoGetCanvasLayerIndex::Index() { return ++index; }

void AutoGetCanvasLayerIndex::Start() {
  Engine::Handle<AutoGetCanvasLayerIndex> self(this);
  // The handle is passed as a parameter because a coroutine keeps its parameters in its own frame,
  // while captures would die with this temporary lambda before the routine resumes.
  StartRoutine([](Engine::Handle<AutoGetCanvasLayerIndex> h) -> Engine::Routine {
    co_await Engine::WaitFrames(1);
    if (AutoGetCanvasLayerIndex* c = h.Get()) c->Assign();
  }(self));
}

void AutoGetCanvasLayerIndex::Assign() {
  Engine::GameObject* from = TransF ? TransF.Get() : gameObject();
  index = 0;
  // The nearest canvas above TransF (its own canvas counts only when it is not one we set).
  for (Engine::GameObject* o = from ? from->Parent() : nullptr; o; o = o->Parent()) {
    if (Canvas* c = o->GetComponent<Canvas>()) {
      index = c->sortingOrder;
      break;
    }
  }
  if (from) {
    if (Canvas* own = from->GetComponent<Canvas>()) {
      bool listed = false;
      for (const auto& h : Canvases) listed = listed || h.Get() == own;
      // An own canvas listed in Canvases would hold an order from an earlier Assign, and starting
      // from it would push the numbers up on each call.
      if (!listed) index = own->sortingOrder;
    }
  }
  auto place = [this](Engine::GameObject* obj) {
    Canvas* canvas = obj->GetComponent<Canvas>();
    if (canvas == nullptr) canvas = obj->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = Index();
  };
  // Slots are numbered in pairs and empty ones use no number. From a base of 10 with all slots
  // filled, the first canvas gets 11, the first particle system 12 and the second canvas 13.
  for (size_t i = 0; i < Canvases.size(); ++i) {
    if (Canvas* c = Canvases[i].Get()) place(c->gameObject());
    // A particle system sorts through a canvas of its own.
    if (Engine::ParticleSystem* p = Particles[i].Get()) place(p->gameObject());
  }
}

// Records the orders as authored, before Apply overwrites them. Canvases added below this object
// later are not in the list and keep their own order.
void UIEffectOrder::Awake() {
  std::vector<Canvas*> canvases;
  gameObject()->GetComponentsInChildren<Canvas>(canvases, true);
  Canvas* own = gameObject()->GetComponent<Canvas>();
  for (Canvas* c : canvases) {
    if (c == own) ownRecorded_ = c->sortingOrder;
    else recorded_.emplace_back(c, c->sortingOrder);
  }
}

void UIEffectOrder::LateUpdate() {
  if (once && applied_) return;
  Apply();
}

void UIEffectOrder::Apply() {
  Canvas* parent = nullptr;
  for (Engine::GameObject* o = gameObject()->Parent(); o; o = o->Parent()) {
    if ((parent = o->GetComponent<Canvas>())) break;
  }
  if (parent == nullptr) {
    Engine::Log::Error("canvas not found in parent");
    return;
  }
  // Set after a parent canvas has been found, so with `once` the search is repeated each frame
  // until it succeeds.
  applied_ = true;
  for (auto& [handle, order] : recorded_) {
    if (Canvas* c = handle.Get()) {
      c->overrideSorting = true;
      c->sortingLayer = parent->sortingLayer;
      // Computed from the recorded order, not the current one, so repeated calls do not add up.
      // Parent 10, addSortingOrder 1 and recorded 2 give 13 every time.
      c->sortingOrder = parent->sortingOrder + addSortingOrder + order;
    }
  }
  if (Canvas* own = gameObject()->GetComponent<Canvas>()) {
    own->overrideSorting = true;
    own->sortingLayer = parent->sortingLayer;
    own->sortingOrder = ownRecorded_ + parent->sortingOrder + addSortingOrder;
  }
}

void AutoDestroyParticle::Start() {
  Engine::ParticleSystem* ps = gameObject()->GetComponent<Engine::ParticleSystem>();
  if (ps == nullptr) return;
  // A looping system would not stop by itself, and the destruction below hangs on onStopped.
  ps->looping = false;
  Engine::Handle<Engine::GameObject> self(gameObject());
  const float delay = DelayTime;
  ps->onStopped = [self, delay] {
    Engine::GameObject* obj = self.Get();
    if (obj == nullptr) return;
    auto call = Engine::Tweens::DelayedCall(delay, [self] { Engine::GameObject::Destroy(self.Get()); });
    // Ties the delayed call to the object, which may be destroyed by other means during the delay.
    Engine::Tweens::Link(*call, obj);
  };
}

void ParticalSystemIgnoreTimeScale::Awake() {
  if (auto* ps = gameObject()->GetComponent<Engine::ParticleSystem>()) ps->unscaledTime = true;
}

void Move::Update() {
  auto& t = transform();
  t.SetLocalPosition(t.LocalPosition() + speed * Engine::Time::DeltaTime());
}

void Rotate::Update() {
  const float dt = timeScale ? Engine::Time::DeltaTime() : Engine::Time::UnscaledDeltaTime();
  auto& t = transform();
  t.SetLocalRotation(t.LocalRotation() + eulerAngle * dt);
}

}  // namespace UI
