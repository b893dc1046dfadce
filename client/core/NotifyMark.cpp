/*
 * Passes a boolean mark up a graph of parents and tells listeners about it. A change goes through
 * ChangeNotify, which informs the parents; each parent adjusts its count of switched-on children
 * and derives its own flag from that count.
 */
#include "client/core/NotifyMark.h"

#include <algorithm>

namespace GameClient {

void NotifyMark::Notify(bool value) {
  // A copy: a listener may remove itself or others while being told.
  const auto listeners = onChange_;
  for (const auto& entry : listeners) {
    if (entry.second) entry.second(value);
  }
}

void NotifyMark::ChangeNotify(bool isNotify) {
  if (isNotify_ == isNotify) return;
  isNotify_ = isNotify;
  const auto parents = parentMarks_;
  // Parents come before this mark's own listeners, so a listener that reads a parent finds it
  // already updated.
  for (NotifyMark* parent : parents) parent->OnSubNotifyChange(isNotify);
  Notify(isNotify_);
}

void NotifyMark::OnSubNotifyChange(bool notify) {
  subNotifyCount_ += notify ? 1 : -1;
  // With the flag already on, ChangeNotify below returns early; this call tells listeners that the
  // count moved, say from 1 to 2.
  if (subNotifyCount_ > 0 && isNotify_) Notify(true);
  ChangeNotify(subNotifyCount_ > 0);
}

void NotifyMark::SetParentNotify(NotifyMark* parent) {
  if (parent == nullptr || parent == this) return;
  if (std::find(parentMarks_.begin(), parentMarks_.end(), parent) != parentMarks_.end()) return;
  parentMarks_.push_back(parent);
  // Parents otherwise hear only of changes, so a mark that is already on must be counted when
  // linked.
  if (isNotify_) parent->OnSubNotifyChange(true);
}

int NotifyMark::AddOnChange(Listener listener) {
  const int id = nextListenerId_++;
  onChange_.emplace_back(id, listener);
  if (listener) listener(isNotify_);
  return id;
}

void NotifyMark::RemoveOnChange(int id) {
  std::erase_if(onChange_, [id](const auto& entry) { return entry.first == id; });
}

void NotifyMark::Reset() {
  subNotifyCount_ = 0;
  // Runs before the lists are cleared, so parents still take this mark off their count and
  // listeners get a last false.
  ChangeNotify(false);
  parentMarks_.clear();
  onChange_.clear();
}

void NotifyMark::CleanSub() {
  subNotifyCount_ = 0;
  ChangeNotify(false);
}

void NotifyMark::ChangeNotifyCount() { Notify(isNotify_); }

}  // namespace GameClient
