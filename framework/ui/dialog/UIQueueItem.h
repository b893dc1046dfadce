#pragma once
// One waiting popup: its kind and the action that shows it. The action receives "done", the
// continuation to call once the popup has finished (closing it calls it for a UIQueueDialog).

#include <functional>

#include "framework/ui/dialog/QueueEnumType.h"

namespace UI {

class UIQueueItem {
 public:
  using Done = std::function<void()>;
  using Action = std::function<void(Done done)>;

  UIQueueItem(QueueEnumType queueEnumType, Action action)
      : _queueEnumType(queueEnumType), _action(std::move(action)) {}

  QueueEnumType _queueEnumType;
  Action _action;
};

}  // namespace UI
