#pragma once
// Sequence: a tween made of other tweens and callbacks placed on one timeline.
//
//   auto seq = Engine::Tweens::MakeSequence();
//   seq->Append(Engine::Tweens::Scale(node, {1.2f, 1.2f}, 0.1f));
//   seq->AppendInterval(0.5f);
//   seq->Insert(0.0f, Engine::Tweens::Alpha(image, 0.0f, 0.3f));
//   seq->AppendCallback([] { ... });
//   seq->SetLoops(-1, Engine::LoopType::Yoyo);
//
// A tween added to a sequence leaves the manager and is driven only by the sequence; its
// start value is read when the sequence reaches it, so appended moves chain naturally. A
// sequence bound to nothing takes the binding of the first bound tween added to it. Endless
// tweens cannot be nested (they are made to play once, with a warning). The sequence's own
// ease is ignored: each nested tween keeps its own.

#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public Tween {
 public:
  Sequence() : Tween(0.0f) { SetEase(Ease::Linear); }

  // At the end of the sequence so far.
  Sequence& Append(TweenPtr tween);
  // At the start time of the last tween appended or inserted.
  Sequence& Join(TweenPtr tween);
  // At `time` seconds from the sequence's start.
  Sequence& Insert(float time, TweenPtr tween);
  // Extends the end by `seconds`.
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback cb);
  Sequence& InsertCallback(float time, Callback cb);

  size_t ItemCount() const { return items_.size(); }

 protected:
  void ApplyPass(float from, float time, bool fire, bool restarted) override;

 private:
  struct Item {
    float start = 0.0f;
    TweenPtr tween;     // or
    Callback callback;  // fired when the forward walk passes `start`
  };
  void Add(float time, TweenPtr tween, Callback cb);

  std::vector<Item> items_;  // by start time, then insertion order
  float lastStart_ = 0.0f;
  float shown_ = -1.0f;      // sequence time shown last; < 0 before the pass began
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace Engine
