#pragma once
// Daily and challenge tasks (module 15, save key "ModTask"), a component of the client's
// object. For now: keeps its save object, counts the rewarded videos watched and calls back at
// once. The events it counts are declared with their producers (client/core/TaskEvents.h) and
// reachable under this class's name too (TaskModule::EventOnGetGold); the task checkers that
// count the rest come with the task module.

#include "client/core/ClientEvent.h"
#include "client/core/ModuleShell.h"
#include "client/core/TaskEvents.h"
#include "engine/scene/Component.h"

namespace GameClient {

class TaskModule final : public Engine::Component, public ModuleShell, public TaskEvents {
 public:
  TaskModule() : ModuleShell("ModTask") {}
  std::string Name() const override { return "TaskModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  void Destroy() override;
  void CheckUnlock() {}

  int WatchVideoTimes = 0;  // rewarded videos watched to their end
  bool IsTaskUnlocked = false;

  // screens
  inline static ClientEvent EventOnRefreshDailyTaskList;
  inline static ClientEvent EventOnRefreshChallengeTaskList;

 private:
  void OnWatchedVideo(ClientEvent& evt, const EventArgs& args);
};

}  // namespace GameClient
