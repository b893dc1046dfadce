#pragma once
// A booted headless client with the progression layer's own modules (season pass, tasks,
// newcomer tasks, growth fund) in their slots, the authored data and a pinned clock.
//
//   class TaskTest : public ProgressionFixture {};
//   TEST_F(TaskTest, ...) { BootWith(); Tasks().ClaimTask(id); }

#include "client/utility/Utility.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "progression/begintask/BeginTaskModule.h"
#include "progression/commonpass/CommonPassModule.h"
#include "progression/fund/FundModule.h"
#include "platform/iap/IAPModule.h"
#include "progression/task/TaskModule.h"
#include "tests/client/modules/GameClientFixture.h"

namespace GameClient::Testing {

// The four slots after the shop's: this layer's modules, with their services.
inline void AddProgressionLayer(Client& client) {
  client.AddModule(client.CommonPass);
  client.AddModule(client.Task);
  client.AddModule(client.BeginTask);
  client.AddModule(client.Fund);
  client.Services.seasonPass = client.CommonPass;
  client.Services.homeEntries.Add(client.Task);
  client.Services.homeEntries.Add(client.BeginTask);
  client.Services.homeEntries.Add(client.CommonPass);
  client.Services.homeEntries.Add(client.Fund);
  client.Services.taskBanner = client.Task;
  if (client.IAP) client.IAP->SetPaidTracks(client.CommonPass);
}

// The five upper slots: a stand-in shop and this layer's modules.
inline void AddProgressionModules(Client& client) {
  client.AddModule(std::make_unique<StandInModule>("ShopModule", "ModShop"));
  AddProgressionLayer(client);
}

class ProgressionFixture : public GameClientFixture {
 protected:
  void AddUpperModules(Client& client) override { AddProgressionModules(client); }

  // Boots with the menu scene's utility object (timers, the day test) and a seeded draw.
  Client* BootTasks(const std::string& save = "", std::uint64_t seed = 7) {
    Engine::Random::Shared().Seed(seed);
    if (!Utility::Ins()) Engine::GameObject::Create("Utility")->AddComponent<Utility>();
    return BootWith(save);
  }

  TaskModule& Tasks() { return *Client::Ins()->Task; }
  // Fires the task's event until its count reaches its goal.
  static void Complete(const TaskData& row) {
    ClientEvent* event = TaskCounter::EventOf(row.Type);
    if (TaskCounter::AddsArgument(row.Type)) {
      event->Trigger({row.Goal});
    } else {
      for (int i = 0; i < row.Goal; ++i) event->Trigger();
    }
  }
  int Gold() { return Bag().AcquireItemInfo(ItemType::Gold)->Amount; }
  // Steps unscaled time in frames of 0.25 s.
  void Seconds(double seconds) { runtime.StepFrames(static_cast<int>(seconds * 4), 0.25); }
};

}  // namespace GameClient::Testing
