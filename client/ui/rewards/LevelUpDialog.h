#pragma once
// "Level up!": the new player level and what the level-ups since the last popup paid (the
// diamonds and stamina were granted when the experience came in). Two level-ups before the
// popup shows make one popup with both levels' pay. Closing it by its button clears the count;
// leaving the stack any way calls the popup queue's continuation once.
//
//   queue.InQueue({UI::QueueEnumType::LevelUp, [](auto done) { LevelUpDialog::Show(done); }});

#include <functional>

#include "engine/ui/template/Parts.h"
#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/dialog/UIQueueDialog.h"

namespace GameClient {

class LevelUpDialog final : public UI::UIDialog, public UI::UIQueueDialog {
 public:
  static constexpr const char* kTemplate = "UI/LevelUpDialog";

  // Null (the callback runs at once) when no menu stack is up.
  static LevelUpDialog* Show(std::function<void()> callback = {});
  static void RegisterType();

  void Awake() override;
  void Refresh();
  void OnClickClose();

 private:
  UI::Parts parts_;
};

}  // namespace GameClient
