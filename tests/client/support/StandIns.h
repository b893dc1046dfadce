#pragma once
// Stand-ins for the modules and services of the layers above the client, for the client
// layer's tests: the same module names and save keys as the game's, and only what the client
// itself relies on.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/core/Client.h"
#include "client/core/ClientServices.h"
#include "client/core/ModuleShell.h"
#include "engine/time/Time.h"

namespace GameClient::Testing {

// A module that keeps its save member (if it has a key) and calls back at once.
class StandInModule final : public ModuleShell {
 public:
  explicit StandInModule(std::string name, std::string saveKey = {})
      : ModuleShell(std::move(saveKey)), name_(std::move(name)) {}
  std::string Name() const override { return name_; }

 private:
  std::string name_;
};

// Slot 1 ("NativeModule"): answers "init" the frame after Init asked, like the host bridge,
// feeding the host layer of the client's configuration; records what is asked of the host.
class StandInHost final : public BaseModule, public HostService {
 public:
  StandInHost(std::string initAnswer, bool answers)
      : initAnswer_(std::move(initAnswer)), answers_(answers) {}
  std::string Name() const override { return "NativeModule"; }
  void Init(Framework::JsonLiteDB&, const Framework::JObject&, std::function<void()> cb) override {
    done_ = std::move(cb);
    askedAt_ = Engine::Time::FrameCount();
  }
  void OnUpdate() override {
    if (answers_ && done_ && Engine::Time::FrameCount() > askedAt_) AnswerInit(initAnswer_);
  }
  // Delivers the host's answer to "init" now (a JSON object with "Config").
  void AnswerInit(const std::string& answer) {
    if (!done_) return;
    const std::optional<Framework::JObject> parsed = Framework::JObject::OptParse(answer, std::nullopt);
    if (Client* client = Client::Ins()) {
      client->Config.UpdateNativeConfig(parsed ? (*parsed)["Config"].OptObject() : Framework::JObject());
    }
    auto done = std::exchange(done_, nullptr);
    done();
  }

  std::string GetPkgType() override { return "test"; }
  std::string GetDeviceID() override { return "test-device"; }
  void Vibrator(int duration, int amplitude) override { vibrations.emplace_back(duration, amplitude); }
  std::vector<std::pair<int, int>> vibrations;

 private:
  std::string initAnswer_;
  bool answers_ = true;
  std::function<void()> done_;
  std::int64_t askedAt_ = 0;
};

// Slot 4 ("AnalytcsModule", save key "ModAnalytcs"): records every event with its parameters.
class RecordingAnalytics final : public ModuleShell, public AnalyticsService {
 public:
  RecordingAnalytics() : ModuleShell("ModAnalytcs") {}
  std::string Name() const override { return "AnalytcsModule"; }
  void Event(const std::string& id, const std::optional<Framework::JObject>& parameters) override {
    events.push_back(id + (parameters ? parameters->ToString() : std::string()));
  }
  std::vector<std::string> events;  // "name{parameters}"
};

// The hero list of a random-piece pool: records the pools asked for. `Install` puts it in the
// booted client's slot until it goes.
class RecordingHeroPools final : public HeroPoolService {
 public:
  ~RecordingHeroPools() override {
    if (Client* client = Client::Ins(); client && client->Services.heroPools == this) client->Services.heroPools = nullptr;
  }
  void Install() { Client::Ins()->Services.heroPools = this; }
  void ShowHeroPool(RewardType heroPoolType) override { shown.push_back(heroPoolType); }
  std::vector<RewardType> shown;
};

// The box opening and the shortage dialog of the menu: records what was asked. `Install` puts
// it in the booted client's slot until it goes.
class RecordingRewardBoxes final : public RewardBoxService {
 public:
  struct Opening {
    RewardBoxType type;
    RewardList granted;
  };
  ~RecordingRewardBoxes() override {
    if (Client* client = Client::Ins(); client && client->Services.rewardBoxes == this) client->Services.rewardBoxes = nullptr;
  }
  void Install() { Client::Ins()->Services.rewardBoxes = this; }
  void OpenRewardBox(RewardBoxType boxType, const RewardList& granted, std::function<void()> ac) override {
    openings.push_back({boxType, granted});
    if (ac) ac();
  }
  void ShowResourceLack(bool unenoughtDiamond, bool puzzle) override { shortages.emplace_back(unenoughtDiamond, puzzle); }
  void RefreshHomeCards() override { ++cardRefreshes; }
  std::vector<Opening> openings;
  std::vector<std::pair<bool, bool>> shortages;  // (diamonds, pieces)
  int cardRefreshes = 0;
};

// The enciphered preferences, in memory.
using MemoryPrefs = MemoryPreferenceStore;

}  // namespace GameClient::Testing
