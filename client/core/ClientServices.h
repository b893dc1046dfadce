#pragma once
// What the client layer needs from the layers above it. Each service is an interface declared
// here, implemented above (platform, battle, progression) and installed on the Client instance
// by the composition in app/. An empty slot means the service is not there: callers skip it,
// exactly as they skip a module that was not created.
//
//   // app/: after the modules exist
//   client.Services.analytics = client.Analytcs;      // AnalytcsModule is an AnalyticsService
//   // client code
//   if (AnalyticsService* analytics = client->Services.analytics) analytics->Event("Ad_Finish");
//
// A service that lives shorter than the client (the open battle's save) installs itself and
// clears its slot when it goes away.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/rewards/Reward.h"
#include "client/rows/GameTypes.h"
#include "framework/json/JToken.h"

namespace GameClient {

// Analytics events and the play-statistics session.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void Event(const std::string& id,
                     const std::optional<Framework::JObject>& parameters = {}) = 0;
  // The session resumes (application back in front) or pauses.
  virtual void OnStart() {}
  virtual void OnEnd() {}
};

// Rewarded videos, interstitials and the banner. The two pacing fields are kept by the service
// and updated by the client's ad calls (client/utility/Utility.cpp).
class AdService {
 public:
  using AdCallback = std::function<void(const std::optional<Framework::JObject>&)>;

  virtual ~AdService() = default;
  virtual bool IsVideoReady(const std::string& placement) = 0;
  // `onFinish` receives {"Status": true} when the video was watched to its end.
  virtual void ShowVideo(const std::string& placement, AdCallback onStart, AdCallback onFinish) = 0;
  // False (and `cb` called) while the pacing or the player's state forbid an interstitial.
  virtual bool CanShowInterInGame(const std::function<void()>& cb) = 0;
  virtual void ShowInter(const std::string& placement, AdCallback onStart, AdCallback onFinish) = 0;
  virtual void ShowBanner(const std::string& placement, AdCallback onStart, AdCallback onFinish,
                          bool isTop) = 0;
  virtual void HideBanner() = 0;

  bool IsLastShowRewardAds = false;
  std::int64_t LastShowInterAdsTime = 0;  // second stamp
};

// What the client asks of the host application: its identity and the vibrator.
class HostService {
 public:
  virtual ~HostService() = default;
  virtual std::string GetPkgType() = 0;
  virtual std::string GetDeviceID() = 0;
  virtual void Vibrator(int duration, int amplitude) = 0;
};

// Local notifications: scheduled when the game goes to the background, cancelled on return.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void Register() = 0;
  virtual void Clean() = 0;
};

// The season pass, which rewards of type PassPoint feed.
class SeasonPassService {
 public:
  virtual ~SeasonPassService() = default;
  virtual void AddPassPoint(int num) = 0;
};

// The open battle's save object (member "GameData" of the game module's save); nullopt when the
// battle has nothing to keep.
class BattleSaveProvider {
 public:
  virtual ~BattleSaveProvider() = default;
  virtual std::optional<Framework::JObject> BattleSave() = 0;
};

// Ways in from the home page to the screens of the layers above (tasks, newcomer tasks, the
// season pass, the fund, the growth bundle): the home page's battle tab draws one side button
// per entry with its red dot, in two columns, and tells the providers when it shows, so the
// completion banners waiting since a battle play then. A provider answers only the entries
// that are visible now; the tab asks again whenever it refreshes.
//
//   client.Services.homeEntries.Add(client.Task);     // app/, once the modules exist
class NotifyMark;
struct HomeEntry {
  enum class Side { Left, Right };
  std::string name;      // the button's object name ("BtnTask")
  std::string labelKey;  // its text key
  std::string icon;      // its picture ("Atlas/Home/Task"); empty: the label only
  NotifyMark* mark = nullptr;  // its red dot; may be null
  std::function<void()> open;
  Side side = Side::Left;
  int order = 0;  // top to bottom within its column
};
class HomeEntryProvider {
 public:
  virtual ~HomeEntryProvider() = default;
  virtual std::vector<HomeEntry> HomeEntries() = 0;
  virtual void OnHomeShown() {}
};
// Every provider of home entries, in registration order. Providers outlive the client's use
// of them (modules of the client) or remove themselves.
class HomeEntryList {
 public:
  void Add(HomeEntryProvider* provider) {
    if (provider && std::find(providers_.begin(), providers_.end(), provider) == providers_.end()) {
      providers_.push_back(provider);
    }
  }
  void Remove(HomeEntryProvider* provider) {
    providers_.erase(std::remove(providers_.begin(), providers_.end(), provider), providers_.end());
  }
  const std::vector<HomeEntryProvider*>& Providers() const { return providers_; }
  // Every provider's visible entries, the left column first, each column by `order`
  // (registration order among equals).
  std::vector<HomeEntry> Entries() const {
    std::vector<HomeEntry> all;
    for (HomeEntryProvider* provider : providers_) {
      for (HomeEntry& entry : provider->HomeEntries()) all.push_back(std::move(entry));
    }
    std::stable_sort(all.begin(), all.end(), [](const HomeEntry& a, const HomeEntry& b) {
      return a.side != b.side ? a.side < b.side : a.order < b.order;
    });
    return all;
  }
  void OnHomeShown() const {
    for (HomeEntryProvider* provider : std::vector<HomeEntryProvider*>(providers_)) provider->OnHomeShown();
  }

 private:
  std::vector<HomeEntryProvider*> providers_;
};

// The completion banners of the tasks finished during a battle: the battle's result dialogs
// ask for them once they have reported the battle's task events.
class TaskBannerService {
 public:
  virtual ~TaskBannerService() = default;
  virtual void ShowCompletedTasks() = 0;
};

// The list of heroes a random hero-piece reward (types 31 to 34) can give: the info buttons of the
// reward cells open it; the shop's hero-pool dialog answers.
class HeroPoolService {
 public:
  virtual ~HeroPoolService() = default;
  virtual void ShowHeroPool(RewardType heroPoolType) = 0;
};

// The reward-box opening and the shortage dialog of the shop, for the screens below the menu
// layer (the battle's victory dialog, the task dialog, the season pass board); the shop answers.
//
//   RewardList granted = GrantRewards(row->Reward);                  // granted first
//   if (RewardBoxService* boxes = client->Services.rewardBoxes) boxes->OpenRewardBox(row->Type, granted);
class RewardBoxService {
 public:
  virtual ~RewardBoxService() = default;
  // Shows the opening of a box of `boxType` whose rewards are already granted: `granted` joins
  // GameModule::BoxRewardToShowList and the opening takes it from there. `ac` runs once when the
  // opening has closed, or at once (and `granted` is dropped) when no opening can show.
  virtual void OpenRewardBox(RewardBoxType boxType, const RewardList& granted, std::function<void()> ac = {}) = 0;
  // Too few diamonds (`unenoughtDiamond`) or hero pieces (`puzzle`), else gold; its button leads
  // to the shop.
  virtual void ShowResourceLack(bool unenoughtDiamond, bool puzzle) = 0;
  // The home board's hero cards after granted pieces were shown (the rewards popup's continue).
  virtual void RefreshHomeCards() = 0;
};

// The home page, for the screens it shows (its tabs and their dialogs), so they need not reach
// up to it. Set by the home page while it exists.
class HomeService {
 public:
  virtual ~HomeService() = default;
  // Every tab's hero cards and the shop's offers (after a purchase, a level or granted pieces).
  virtual void RefreshAllCards() = 0;
  // The battle tab's four hero cards (after the hero tab changed a slot).
  virtual void RefreshBattleHero() = 0;
  // The tab bar's red dots.
  virtual void RefreshBottomUI() = 0;
  // Back to the home page with its shop tab shown.
  virtual void OpenShopTab() = 0;
};

struct ClientServices {
  AnalyticsService* analytics = nullptr;
  AdService* ads = nullptr;
  HostService* host = nullptr;
  NotificationService* notifications = nullptr;
  SeasonPassService* seasonPass = nullptr;
  BattleSaveProvider* battleSave = nullptr;  // set by the battle while one is open
  HomeEntryList homeEntries;
  TaskBannerService* taskBanner = nullptr;
  HeroPoolService* heroPools = nullptr;
  RewardBoxService* rewardBoxes = nullptr;
  HomeService* home = nullptr;  // set by the home page while it exists

  // A battle is open (from its start to its page's close, its result included).
  bool BattleOpen() const { return battleSave != nullptr; }
};

// The enciphered preferences the game module keeps outside the save ("IsNewPlayer",
// "FirstInEachTime"). The default is the framework's PlayerPrefsAES.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual bool GetBool(const std::string& key, bool fallback) = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
};

// In memory (tests, fuzzing).
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  bool GetBool(const std::string& key, bool fallback) override {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
  }
  void SetBool(const std::string& key, bool value) override { values[key] = value; }
  std::map<std::string, bool> values;
};

}  // namespace GameClient
