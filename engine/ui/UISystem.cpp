/*
 * Turns the registered canvases into one flat list of graphics, sorted back to front, and serves
 * both drawing and hit tests from it. Three phase hooks drive a frame: input goes to the event
 * system, the layout hook rebuilds or postpones the list, and the draw hook paints it. In a
 * rebuild, Walk descends from each root canvas, handing fade, raycast and clip state down by value
 * and gathering entries into one batch per sorting canvas. Draw reads the joined batches forwards
 * and the raycasts read them backwards. These readers call EnsureLayout first, so a postponed pass
 * runs before its results are used.
 */
#include "engine/ui/UISystem.h"

// Index: 1. service and hooks  2. canvases  3. layout pass and drawing list  4. drawing
//        5. hit tests

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/App.h"
#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace UI {

// ---- 1. service and hooks -----------------------------------------------------------------

UISystem::UISystem(Engine::Runtime& runtime)
    : runtime_(runtime), events_(std::make_unique<EventSystem>(*this)) {
  inputHook_ = Engine::PhaseHook(Engine::FramePhase::Input, [this] {
    if (Engine::App::Current()) events_->ProcessEngineInput();
  });
  layoutHook_ = Engine::PhaseHook(Engine::FramePhase::Layout, [this] {
    // A Runtime whose reader asks for its passes (RequestLayout: the headless player) lays out
    // its undrawn frames only when asked; any other lays out every frame, drawn or not (screen
    // tests read sizes that the pass fits between frames they leave undrawn).
    layoutOnRequest_ = layoutOnRequest_ || layoutRequested_;
    // The exchange is reached only in an undrawn frame with layoutOnRequest_ set, and it uses up
    // the request: one RequestLayout buys one undrawn pass. When skipping, the old list stays and
    // is marked stale.
    if (!runtime_.DrawEnabled() && layoutOnRequest_ && !std::exchange(layoutRequested_, false)) {
      layoutPending_ = true;
      return;
    }
    // A drawn frame serves a waiting request too; left set, it would buy a second pass in a later
    // undrawn frame.
    layoutRequested_ = false;
    UpdateLayout();
    // Whatever would be drawn under a picture covering the screen is painted over: the App
    // need not clear the canvas first.
    Engine::App* app = Engine::App::Current();
    // CoveringEntry reads drawList_ as it stands, so this test has to follow UpdateLayout.
    if (autoDraw_ && runtime_.DrawEnabled() && app && app->Renderer() && CoveringEntry()) app->SkipNextClear();
  });
  drawHook_ = Engine::PhaseHook(
      Engine::FramePhase::Draw,
      [this] {
        Engine::App* app = Engine::App::Current();
        if (!autoDraw_ || !app || !app->Renderer()) return;
        if (appRenderer_ != app->Renderer()) {
          SDL_Renderer* renderer = app->Renderer();
          // The callback compares the captured renderer with the current App's, so it turns false
          // once the App is gone or has switched renderers.
          appContext_ = std::make_unique<Engine::DrawContext>(renderer, [renderer] {
            Engine::App* current = Engine::App::Current();
            return current && current->Renderer() == renderer;
          });
          appRenderer_ = app->Renderer();
        }
        // Recorded, then drawn only as far as it differs from the frame shown.
        Engine::FrameKeeper& frames = appContext_->Frames();
        frames.Begin(*appContext_);
        Draw(*appContext_);
        frames.End(*appContext_, app->KeptFrameCanvas());
      },
      kDrawOrder);
}

// Defined here because the header only forward-declares EventSystem, and unique_ptr needs the
// complete type to delete it.
UISystem::~UISystem() = default;

UISystem& UISystem::Get() { return Engine::Runtime::Get().Service<UISystem>(); }

UISystem* UISystem::Find() {
  Engine::Runtime* runtime = Engine::Runtime::Current();
  return runtime ? runtime->FindService<UISystem>() : nullptr;
}

// Zero or any negative value counts as unset, so SetPixelsPerUnit(0) goes back to the App's scale.
float UISystem::PixelsPerUnit() const {
  if (pixelsPerUnit_ > 0) return pixelsPerUnit_;
  if (Engine::App* app = Engine::App::Current()) return app->GetViewport().Scale();
  return 1.0f;
}

// ---- 2. canvases --------------------------------------------------------------------------

void UISystem::RegisterCanvas(Canvas* canvas) {
  // A canvas held twice would be walked twice and its graphics listed twice.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) {
    canvases_.push_back(canvas);
  }
}

void UISystem::UnregisterCanvas(Canvas* canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

// ---- 3. layout pass and drawing list ------------------------------------------------------

struct UISystem::WalkState {
  // Walk takes this by value, so what one object changes reaches its descendants but not its
  // siblings.
  float alpha = 1.0f;
  bool blocks = true;
  bool interactable = true;
  bool clipped = false;
  Engine::Rect clip{};
};

// Entries keep walk order inside a batch; sorting moves whole batches, never single graphics.
struct UISystem::Batch {
  int layer = 0;
  int order = 0;
  long long sequence = 0;
  std::vector<DrawEntry> entries;
};

namespace {
// Rectangles that don't meet give a zero size, not a negative one: x 0 to 10 against x 20 to 30
// gives x0 = 20, x1 = 10 and width 0, which Draw then skips.
Engine::Rect Intersect(const Engine::Rect& a, const Engine::Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

void UISystem::UpdateLayout() {
  // Cleared before the work starts, so code that reads results during the pass doesn't start a
  // nested one through EnsureLayout.
  layoutPending_ = false;
  drawList_.clear();
  walkSequence_ = 0;
  std::vector<Canvas*> roots;
  for (Canvas* canvas : canvases_) {
    if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) roots.push_back(canvas);
  }
  // Walk order sets the batch sequence, so among roots with equal layer and order the lower
  // Sequence() is drawn underneath.
  std::sort(roots.begin(), roots.end(),
            [](Canvas* a, Canvas* b) { return a->Sequence() < b->Sequence(); });
  std::vector<Batch> batches;
  for (Canvas* canvas : roots) {
    Engine::GameObject* object = canvas->gameObject();
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) rect = object->AddComponent<RectTransform>();
    float factor = 1.0f;
    if (auto* scaler = object->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
      factor = scaler->ScaleFor(screenSize_);
    }
    // Size and scale cancel out to fill the screen: with 1080x1920 and a factor of 1.5 the root is
    // 720x1280 units, scaled by 1.5.
    rect->isRootCanvas_ = true;
    rect->rootSize_ = screenSize_ / factor;
    rect->pivot = {0, 0};
    Engine::Transform& t = object->transform();
    if (!(t.LocalScale() == Engine::Vec2{factor, factor})) t.SetLocalScale({factor, factor});
    if (!(t.LocalPosition() == Engine::Vec2{})) t.SetLocalPosition({});
    // Fitted sizes must be settled first, because Walk goes parent first and arranges a group
    // before it visits the children.
    FitContent(*object);
    // The index -1 makes the root open a batch even without overrideSorting, so graphics below it
    // have a batch to go to.
    Walk(*object, WalkState{}, batches, -1);
  }
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  for (Batch& batch : batches) {
    drawList_.insert(drawList_.end(), batch.entries.begin(), batch.entries.end());
  }
}

// Children first: a group that fits its content needs its children's final sizes, and those
// children may be fitting groups themselves (a list of panels that each fit their rows).
void UISystem::FitContent(Engine::GameObject& object) {
  if (!object.ActiveInHierarchy()) return;
  for (int i = 0; i < object.ChildCount(); ++i) FitContent(*object.GetChild(i));
  auto* group = object.GetComponent<LayoutGroup>();
  if (group && group->enabled() && group->fitContent) {
    if (auto* rect = object.GetComponent<RectTransform>()) group->Arrange(*rect);
  }
}

// The batch is passed as an index because a nested canvas may grow the vector, which would
// invalidate a reference.
void UISystem::Walk(Engine::GameObject& object, WalkState state, std::vector<Batch>& batches,
                    int batchIndex) {
  if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
  auto* rect = object.GetComponent<RectTransform>();
  if (rect) rect->ApplyLayout();
  // A nested canvas without overrideSorting keeps adding to its parent's batch. One that opens its
  // own still inherits alpha, raycast switches and clip.
  if (auto* canvas = object.GetComponent<Canvas>();
      canvas && canvas->enabled() && (batchIndex < 0 || canvas->overrideSorting)) {
    Batch batch;
    batch.layer = SortingLayers::IndexOf(canvas->sortingLayer);
    batch.order = canvas->sortingOrder;
    batch.sequence = walkSequence_++;
    batches.push_back(std::move(batch));
    batchIndex = static_cast<int>(batches.size()) - 1;
  }
  object.ForEachComponent<CanvasGroup>([&state](CanvasGroup* group) {
    if (!group->enabled()) return;
    // A group of alpha 0.8 under one of 0.5 gives 0.4, or 0.8 when it ignores its parents. The
    // mask clip is inherited either way.
    if (group->ignoreParentGroups) {
      state.alpha = group->alpha;
      state.blocks = group->blocksRaycasts;
      state.interactable = group->interactable;
    } else {
      state.alpha *= group->alpha;
      state.blocks = state.blocks && group->blocksRaycasts;
      state.interactable = state.interactable && group->interactable;
    }
  });
  if (rect) {
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) {
      group->Arrange(*rect);
    }
  }
  object.ForEachComponent<Graphic>([&](Graphic* graphic) {
    if (!graphic->enabled()) return;
    batches[batchIndex].entries.push_back(
        {graphic, state.alpha, state.blocks, state.interactable, state.clipped, state.clip});
  });
  if (rect) {
    // Handled after the object's own graphics are recorded, so a mask clips its descendants and
    // not the graphic beside it. Nested masks intersect.
    if (auto* mask = object.GetComponent<Mask>(); mask && mask->enabled()) {
      Engine::Rect bounds = rect->WorldRect();
      state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
      state.clipped = true;
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    Walk(*object.GetChild(i), state, batches, batchIndex);
  }
}

// ---- 4. drawing ---------------------------------------------------------------------------

std::optional<std::size_t> UISystem::CoveringEntry() const {
  const Engine::Rect screen{0, 0, screenSize_.x, screenSize_.y};
  for (std::size_t i = drawList_.size(); i-- > 0;) {
    const DrawEntry& entry = drawList_[i];
    // A clipped entry is passed over even if its mask spans the screen; that costs some
    // overdrawing but never hides anything.
    if (entry.alpha <= 0.0f || entry.clipped) continue;
    if (entry.graphic->CoversOpaquely(screen, entry.alpha)) return i;
  }
  return std::nullopt;
}

void UISystem::Draw(Engine::DrawContext& context) {
  EnsureLayout();
  drawnLastFrame_ = 0;
  bool clipActive = false;
  Engine::Rect activeClip{};
  float ppu = PixelsPerUnit();
  for (std::size_t i = CoveringEntry().value_or(0); i < drawList_.size(); ++i) {
    const DrawEntry& entry = drawList_[i];
    if (entry.alpha <= 0.0f) continue;
    // Neighbouring entries with the same clip share one push, and the old clip is popped before a
    // new one, so this loop holds at most one at a time.
    if (entry.clipped != clipActive || (entry.clipped && !(entry.clip == activeClip))) {
      if (clipActive) context.PopClip();
      clipActive = entry.clipped;
      activeClip = entry.clip;
      if (clipActive) {
        // Rounds outwards so that partly covered edges stay visible: x 10.4 with width 20.2
        // becomes 10 to 31.
        int x0 = static_cast<int>(std::floor(activeClip.x));
        int y0 = static_cast<int>(std::floor(activeClip.y));
        int x1 = static_cast<int>(std::ceil(activeClip.x + activeClip.w));
        int y1 = static_cast<int>(std::ceil(activeClip.y + activeClip.h));
        context.PushClip({x0, y0, x1 - x0, y1 - y0});
      }
    }
    if (entry.clipped && (entry.clip.w <= 0 || entry.clip.h <= 0)) continue;
    DrawArgs args{context, entry.alpha, ppu};
    entry.graphic->Draw(args);
    ++drawnLastFrame_;
  }
  if (clipActive) context.PopClip();
}

// ---- 5. hit tests -------------------------------------------------------------------------

bool UISystem::EntryHits(const DrawEntry& entry, Engine::Vec2 p) const {
  const Graphic* graphic = entry.graphic;
  // The active state is asked now, not taken from the pass, so a graphic switched off since then
  // is not hit. Entry alpha isn't tested: a fully faded group still takes hits unless
  // blocksRaycasts is off.
  if (!graphic->raycastTarget || !entry.blocksRaycasts || !graphic->IsActiveAndEnabled()) {
    return false;
  }
  if (entry.clipped) {
    const Engine::Rect& c = entry.clip;
    if (p.x < c.x || p.y < c.y || p.x > c.x + c.w || p.y > c.y + c.h) return false;
  }
  return graphic->HitTest(p);
}

Graphic* UISystem::Raycast(Engine::Vec2 worldPoint) const {
  EnsureLayout();
  for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it) {
    if (EntryHits(*it, worldPoint)) return it->graphic;
  }
  return nullptr;
}

std::vector<Graphic*> UISystem::RaycastAll(Engine::Vec2 worldPoint) const {
  EnsureLayout();
  std::vector<Graphic*> hits;
  for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it) {
    if (EntryHits(*it, worldPoint)) hits.push_back(it->graphic);
  }
  return hits;
}

bool UISystem::IsInteractable(const Graphic* graphic) const {
  // A graphic with no entry, such as one disabled during the last pass, counts as interactable.
  EnsureLayout();
  for (const DrawEntry& entry : drawList_) {
    if (entry.graphic == graphic) return entry.interactable;
  }
  return true;
}

}  // namespace UI
