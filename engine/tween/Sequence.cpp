/*
 * Plays child tweens and callbacks by turning the sequence's own time into a Goto on each child.
 * Tweens and callbacks enter through Add, which keeps items_ sorted and stretches the duration.
 * The base timeline then calls ApplyPass, which walks the items forwards or backwards from shown_.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

void Sequence::Add(float time, TweenPtr tween, Callback cb) {
  time = std::max(0.0f, time);
  float end = time;
  if (tween) {
    if (tween.get() == this || tween->IsNested()) {
      Log::Error("Sequence: a tween can be nested only once (and not in itself)");
      return;
    }
    if (tween->Loops() < 0) {
      Log::Warning("Sequence: an endless tween cannot be nested; it will play once");
      tween->SetLoops(1);
    }
    tween->MarkNested();
    if (Target() == nullptr && tween->alive_) SetLink(tween->alive_, tween->Target());
    // Includes the child's delay and loops: start 1, delay 0.5 and two 1 s passes end at 3.5.
    end = time + tween->FullDuration();
  }
  Item item{time, std::move(tween), std::move(cb)};
  // Equal starts go after existing ones, keeping insertion order.
  auto at = std::upper_bound(items_.begin(), items_.end(), time,
                             [](float t, const Item& i) { return t < i.start; });
  items_.insert(at, std::move(item));
  lastStart_ = time;
  SetDuration(std::max(Duration(), end));
}

Sequence& Sequence::Append(TweenPtr tween) {
  Add(Duration(), std::move(tween), {});
  return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
  Add(lastStart_, std::move(tween), {});
  return *this;
}

Sequence& Sequence::Insert(float time, TweenPtr tween) {
  Add(time, std::move(tween), {});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  SetDuration(Duration() + std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
  // Add overwrites lastStart_; restoring it keeps Join aligned with the last tween, not this
  // callback.
  const float last = lastStart_;
  Add(Duration(), nullptr, std::move(cb));
  lastStart_ = last;
  return *this;
}

Sequence& Sequence::InsertCallback(float time, Callback cb) {
  const float last = lastStart_;
  Add(time, nullptr, std::move(cb));
  lastStart_ = last;
  return *this;
}

void Sequence::ApplyPass(float /*from*/, float time, bool fire, bool restarted) {
  if (restarted) {
    // Rewinds in reverse, so where children share a value the earliest one's start is written
    // last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      if (it->tween && it->tween->Started()) it->tween->Goto(0.0f);
    }
    // Below zero, so callbacks at time 0 pass the start > before test again.
    shown_ = -1.0f;
    return;
  }
  const float before = shown_;
  if (time >= before) {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].start > time) break;
      if (items_[i].tween) {
        const TweenPtr child = items_[i].tween;  // a callback may clear the sequence
        child->Goto(time - items_[i].start);
      } else if (fire && items_[i].start > before && items_[i].callback) {
        const Callback cb = items_[i].callback;
        cb();
      }
      if (!IsActive()) return;
    }
  } else {
    for (size_t i = items_.size(); i-- > 0;) {
      const Item& item = items_[i];
      if (item.tween && item.tween->Started()) item.tween->Goto(std::max(0.0f, time - item.start));
    }
  }
  shown_ = time;
}

}  // namespace Engine
