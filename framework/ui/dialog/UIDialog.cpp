/*
 * Plays a dialog's scale animations and takes it off the stack once the closing one has finished.
 * Showing starts the pop-in; Close and BackToHome set closing_ and hand PopOut the stack operation
 * as a continuation. pop_ holds the current sequence, which is killed before another starts, and
 * OnLeftStack resets both fields so that the object can be shown again.
 */
#include "framework/ui/dialog/UIDialog.h"

#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "framework/ui/dialog/UIQueueDialog.h"
#include "framework/ui/stack/UIStack.h"

namespace UI {
namespace {

// The two steps play one after the other: the pop-in takes 0.3 + 0.2 = 0.5 s and the pop-out 0.1 +
// 0.3 = 0.4 s.
Engine::SequencePtr ScaleSequence(Engine::GameObject* content, Engine::GameObject* owner,
                                  float firstScale, float firstTime, float secondScale,
                                  float secondTime) {
  auto sequence = Engine::Tweens::MakeSequence();
  sequence->Append(Engine::Tweens::Scale(content, firstScale, firstTime));
  sequence->Append(Engine::Tweens::Scale(content, secondScale, secondTime));
  sequence->SetUnscaled(true);
  Engine::Tweens::Link(*sequence, owner);
  return sequence;
}

}  // namespace

Engine::GameObject* UIDialog::Content() const {
  return gameObject()->ChildCount() > 0 ? gameObject()->GetChild(0) : nullptr;
}

void UIDialog::OnUISpawned() {
  UIBehaviour::OnUISpawned();
  closing_ = false;
}

void UIDialog::OnUIShow(const UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  closing_ = false;
  Engine::GameObject* content = Content();
  if (content == nullptr) return;
  // An earlier sequence has to stop first, or it would go on scaling the same content against the
  // new one. The scale is then put to 0 by hand, because the tweens are given only their end
  // values.
  if (pop_) pop_->Kill();
  content->transform().SetLocalScale({0.0f, 0.0f});
  pop_ = ScaleSequence(content, gameObject(), kOvershoot, kPopInGrow, 1.0f, kPopInSettle);
}

void UIDialog::PopOut(std::function<void()> then) {
  if (pop_) pop_->Kill();
  Engine::GameObject* content = Content();
  // With nothing to animate the continuation runs at once, so the group may already be off the
  // stack when Close returns.
  if (content == nullptr) {
    then();
    return;
  }
  pop_ = ScaleSequence(content, gameObject(), kOvershoot, kPopOutGrow, 0.0f, kPopOutShrink);
  pop_->OnComplete(std::move(then));
}

void UIDialog::Close() {
  UIGroupPtr group = Group();
  if (closing_ || !group || !group->IsOnStack()) return;  // a double tap, or already gone
  closing_ = true;
  // The continuation waits for the whole animation. A weak pointer keeps it from prolonging the
  // group's life, and the checks inside it cover a group that left the stack by other means
  // meanwhile.
  std::weak_ptr<UIGroup> weakGroup = group;
  PopOut([weakGroup] {
    UIGroupPtr own = weakGroup.lock();
    if (!own || !own->IsOnStack()) return;
    if (UIStack* stack = own->Stack.Get()) stack->Remove(own, true);
  });
}

void UIDialog::BackToHome() {
  UIGroupPtr group = Group();
  if (closing_ || !group || !group->IsOnStack()) return;
  closing_ = true;
  std::weak_ptr<UIGroup> weakGroup = group;
  PopOut([weakGroup] {
    UIGroupPtr own = weakGroup.lock();
    if (!own || !own->IsOnStack()) return;
    UIStack* stack = own->Stack.Get();
    if (stack == nullptr) return;
    UIGroupPtr home = stack->HomeGroup();
    // A dialog that is itself in the home group would otherwise ask to return to the very group it
    // wants to close.
    if (home && home != own) {
      stack->BackTo(home, true);
    } else {
      Engine::Log::Warning("UIDialog: no home group to return to; closing the dialog only");
      stack->Remove(own, true);
    }
  });
}

void UIDialog::OnLeftStack() {
  closing_ = false;
  // Other code can remove the group in the middle of an animation, so the sequence is stopped here
  // as well.
  if (pop_) pop_->Kill();
  pop_.reset();
  // Whoever closed the dialog, a queued popup reports that it has finished.
  if (auto* queued = dynamic_cast<UIQueueDialog*>(this)) queued->InvokeQueueCallBack();
}

}  // namespace UI
