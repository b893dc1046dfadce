#pragma once
// The home screen's popup queue: one first-in-first-out queue per kind, the lowest kind
// first, 0.2 s of scaled game time between one popup's "done" and the next popup.
//
//   auto& queue = UI::UIQueue::Ins();
//   queue.InQueue({UI::QueueEnumType::LevelUp, [](UI::UIQueueItem::Done done) { ...; }});
//   if (!queue.IsProcessing) queue.Trigger();
//
// Every kind except HeroUnlock, OpenRewardBox and BoxLevelUp holds at most one waiting item:
// a second one is dropped while the first waits (once taken out, the kind accepts again).
// Robustness: an item without an action is skipped (logged); "done" acts only on its first
// call, so a popup that reports twice cannot start two chains. While the hold says so (the home
// page is covered by another page, e.g. a battle started in the gap between two popups) a
// Trigger shows nothing and keeps what waits; the next Trigger goes on.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "framework/ui/dialog/UIQueueItem.h"

namespace UI {

class UIQueue {
 public:
  static constexpr float kGapSeconds = 0.2f;
  using Delay = std::function<void(float seconds, std::function<void()> action)>;

  // The process-wide queue, made on first use.
  static UIQueue& Ins();

  bool IsProcessing = false;
  std::vector<QueueEnumType> _noRepeatTypes;
  std::map<QueueEnumType, std::deque<UIQueueItem>> uiQueueItemDic;
  // Called once when a Trigger finds the queue empty, then cleared.
  std::function<void()> UIQueueClearCallBack;

  UIQueue();

  void InQueue(UIQueueItem item);
  std::optional<UIQueueItem> OutQueue();
  bool IsContainsType(QueueEnumType type) const;
  void ClearQueue();
  void Trigger();

  // Asked at every Trigger; true keeps the queue waiting (none: never held).
  void SetHold(std::function<bool()> hold) { hold_ = std::move(hold); }

  // How the gap is waited (default: a delayed call on the scaled clock of the frame loop).
  void SetDelay(Delay delay) { delay_ = std::move(delay); }

 private:
  Delay delay_;
  std::function<bool()> hold_;
};

}  // namespace UI
