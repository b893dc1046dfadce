/*
 * Shows waiting popups one at a time. InQueue only stores an item; Trigger takes the next one out
 * and hands its action a "done" callback, which waits the gap and calls Trigger again, so the
 * chain runs itself until the queue is empty or the hold stops it. IsProcessing stays true while a
 * popup is up and during the gap, and callers must test it before a Trigger of their own, or two
 * chains would run side by side.
 */
#include "framework/ui/dialog/UIQueue.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace UI {

const char* ToString(QueueEnumType type) {
  // Indexed by enum value, 0 to 17: a new kind needs its name at the matching place and the bound
  // of 18 raised. A value outside the range gives "?".
  static const char* const kNames[] = {
      "RewardGet",      "LevelUp",         "HeroUnlock",     "OpenRewardBox",
      "BoxLevelUp",     "CommonPassEnd",   "UnlockTask",     "UnlockBeginTask",
      "GuideBeginTask", "UnlockFund",      "GuideHero",      "GuideBattleHero",
      "UnlockAfk",      "GuideAfk",        "GuideCommonPassDetail", "GuideCommonGoldPass",
      "GuideCommonPass", "UnlockGrowPack"};
  const int index = static_cast<int>(type);
  return index >= 0 && index < 18 ? kNames[index] : "?";
}

UIQueue& UIQueue::Ins() {
  static UIQueue queue;
  return queue;
}

UIQueue::UIQueue()
    : _noRepeatTypes{QueueEnumType::RewardGet,       QueueEnumType::LevelUp,
                     QueueEnumType::CommonPassEnd,   QueueEnumType::UnlockBeginTask,
                     QueueEnumType::UnlockTask,      QueueEnumType::UnlockFund,
                     QueueEnumType::UnlockAfk,       QueueEnumType::UnlockGrowPack,
                     QueueEnumType::GuideBeginTask,  QueueEnumType::GuideAfk,
                     QueueEnumType::GuideHero,       QueueEnumType::GuideBattleHero,
                     QueueEnumType::GuideCommonPassDetail, QueueEnumType::GuideCommonGoldPass,
                     QueueEnumType::GuideCommonPass},
      delay_([](float seconds, std::function<void()> action) {
        Engine::Tweens::DelayedCall(seconds, std::move(action));  // scaled clock
      }) {}

void UIQueue::InQueue(UIQueueItem item) {
  // Finding the kind is taken to mean that one is waiting, which relies on OutQueue erasing a kind
  // as soon as its deque runs empty.
  auto found = uiQueueItemDic.find(item._queueEnumType);
  if (found == uiQueueItemDic.end()) {
    uiQueueItemDic[item._queueEnumType].push_back(std::move(item));
    return;
  }
  const bool noRepeat = std::find(_noRepeatTypes.begin(), _noRepeatTypes.end(),
                                  item._queueEnumType) != _noRepeatTypes.end();
  if (noRepeat) return;  // one waiting popup of this kind is enough
  found->second.push_back(std::move(item));
}

std::optional<UIQueueItem> UIQueue::OutQueue() {
  if (uiQueueItemDic.empty()) return std::nullopt;
  // With one LevelUp (1) and two HeroUnlock (2) waiting, LevelUp comes out first, then the two
  // HeroUnlock items in the order they arrived.
  auto lowest = uiQueueItemDic.begin();  // ordered by kind value
  UIQueueItem item = std::move(lowest->second.front());
  lowest->second.pop_front();
  if (lowest->second.empty()) uiQueueItemDic.erase(lowest);
  return item;
}

bool UIQueue::IsContainsType(QueueEnumType type) const {
  auto found = uiQueueItemDic.find(type);
  return found != uiQueueItemDic.end() && !found->second.empty();
}

// Drops only what waits. A popup already on screen still reports done, and the Trigger after its
// gap then finds the queue empty and runs the clear callback, unless new items came in.
void UIQueue::ClearQueue() { uiQueueItemDic.clear(); }

void UIQueue::Trigger() {
  // Asked before anything is taken out, so a held queue loses no item.
  if (hold_ && hold_()) {
    IsProcessing = false;  // the next Trigger (the home page showing again) goes on
    return;
  }
  std::optional<UIQueueItem> item;
  while ((item = OutQueue())) {
    if (item->_action) break;
    // An item that cannot show anything would otherwise stall the queue for good.
    Engine::Log::Warning("UIQueue: skipped a ", ToString(item->_queueEnumType), " popup with no action");
  }
  if (!item) {
    IsProcessing = false;
    // The callback is moved out of the member before it runs, so it may set a new one or call
    // Trigger without being run twice.
    if (std::function<void()> callback = std::exchange(UIQueueClearCallBack, nullptr)) callback();
    return;
  }
  // Set before the action runs, because an action may call "done" straight away, and a delay that
  // does not wait would then run the next Trigger inside this one.
  IsProcessing = true;
  // Shared, because copies of "done" must see the same flag; a bool captured by value would be
  // copied along with each.
  auto reported = std::make_shared<bool>(false);
  const QueueEnumType type = item->_queueEnumType;
  item->_action([this, reported, type] {
    if (*reported) {
      Engine::Log::Warning("UIQueue: the ", ToString(type), " popup reported done twice; ignored");
      return;
    }
    *reported = true;
    delay_(kGapSeconds, [this] { Trigger(); });
  });
}

}  // namespace UI
