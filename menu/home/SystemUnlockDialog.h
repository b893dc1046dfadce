#pragma once
// "New: <feature>": the notice of a newly unlocked feature (tasks, newcomer tasks, the growth
// fund, idle rewards, the growth bundle), one of the home page's queued popups. Opening it
// marks the feature's notice as shown (and saves), so it is never queued again even when the
// player leaves the game while it is open; leaving the stack any way calls the queue's
// continuation once.
//
//   queue.InQueue({UI::QueueEnumType::UnlockTask,
//                  [](auto done) { SystemUnlockDialog::Show(UI::QueueEnumType::UnlockTask, done); }});

#include <functional>

#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/dialog/UIQueue.h"
#include "framework/ui/dialog/UIQueueDialog.h"

namespace UI {
class Image;
class Text;
}  // namespace UI

namespace GameClient {

class SystemUnlockDialog final : public UI::UIDialog, public UI::UIQueueDialog {
 public:
  static constexpr const char* kTemplate = "UI/SystemUnlockDialog";

  // Null (the callback runs at once) when no menu stack is up.
  static SystemUnlockDialog* Show(UI::QueueEnumType type, std::function<void()> callback = {});
  static void RegisterType();
  // The feature's name key and icon, or empty for a type that is no feature notice.
  static const char* NameKey(UI::QueueEnumType type);
  static const char* Icon(UI::QueueEnumType type);
  // Sets the feature's notice-shown flag; false for a type that is no feature notice.
  static bool MarkShown(UI::QueueEnumType type);

  void Awake() override;
  void Fill(UI::QueueEnumType type);
  UI::QueueEnumType Shown() const { return type_; }

 private:
  UI::QueueEnumType type_ = UI::QueueEnumType::UnlockTask;
  UI::Image* imgIcon_ = nullptr;
  UI::Text* txtUnlock_ = nullptr;
};

}  // namespace GameClient
