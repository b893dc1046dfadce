#pragma once
// A popup run by the popup queue. The queue's action stores its "done" in UIQueueCallBack;
// a UIDialog that is a UIQueueDialog calls it (once) whenever it leaves the stack, by Close,
// BackToHome or any Back/BackTo of other code, so the queue always moves on.
//
//   class LevelUpDialog : public UI::UIDialog, public UI::UIQueueDialog { ... };
//   queue.InQueue({UI::QueueEnumType::LevelUp, [](auto done) {
//     if (auto* dialog = LevelUpDialog::Show()) dialog->UIQueueCallBack = done; else done();
//   }});

#include <functional>
#include <utility>

namespace UI {

class UIQueueDialog {
 public:
  virtual ~UIQueueDialog() = default;

  std::function<void()> UIQueueCallBack;

  // Calls and clears the continuation; later calls do nothing.
  void InvokeQueueCallBack() {
    std::function<void()> callback = std::exchange(UIQueueCallBack, nullptr);
    if (callback) callback();
  }
};

}  // namespace UI
