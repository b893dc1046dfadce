#pragma once
// The client: one object for the whole run of the process (it survives scene loads) that owns
// the modules, starts them in their fixed order and writes the save file. Which modules exist
// and which services are installed is the composition's business (app/ composes the game's
// seventeen); the client knows them only as BaseModule and through the typed fields below.
//
//   Client* client = Client::Create(setup);         // object "Client", kept across loads
//   client->Init([](std::exception_ptr) { ShowHome(); });
//   ...
//   if (BagModule* bag = Client::Need<BagModule>())   // a module the game always holds
//     bag->...;                                       // (a missing one is logged, see Need)
//   Client::Ins()->Save();                            // "my state changed": one write at the
//                                                     // end of the frame, at most ~1 per second
//   Client::Ins()->NewSave();                         // write now (bag amounts, purchases)
//
// Start-up: Init runs the setup's composer (once per client), then in the next frame loads "Data"
// into a JsonLiteDB, reads "SaveData" (or "{}"), and initialises the modules strictly one after
// another; then every Ready runs in module order, "[客户端]初始化完成" is logged, Inited
// becomes true and the completion callback runs. A module that does not call back within the
// setup's moduleTimeoutSeconds (on its moduleClock, the wall clock by default) is logged and skipped; an exception from Init or
// Ready is logged with the module's name and start-up goes on, except a RowError (a malformed table
// row) from Init: like a malformed "Data", it stops start-up with FatalError() set (naming the
// table and row), no further Init or Ready runs, nothing is saved, and the callback runs once
// with that error.
//
// Saving: the root is rebuilt from the modules in module order at every write and written
// through the save store (CacheFile by default); members of the read save that no module
// claims (written by a newer build) are carried through unchanged. A store that writes files
// does so on the save writer's thread (SaveWriter.h): the frame pays for the save's text only,
// and pause, quit, clearing and the client's end wait for the file. Nothing is written before
// start-up finished. A failed write is retried every kSaveRetrySeconds; when the retry fails
// too the player is told once per session (a toast, "UI_SAVE_FAILED", with the reason).
//
// Index: setup | life cycle | modules and services | saving

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/ClientConfig.h"
#include "client/core/ClientServices.h"
#include "client/core/SaveCarry.h"
#include "client/core/SaveStore.h"
#include "client/core/SaveWriter.h"
#include "engine/app/FramePhases.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Framework {
class JsonLiteDB;
}

namespace GameClient {

class NativeModule;
class EventModule;
class AdsModule;
class AnalytcsModule;
class ItemModule;
class LoginModule;
class IAPModule;
class NotificationModule;
class WordFilterModule;
class GameModule;
class BagModule;
class PlayerModule;
class ShopModule;
class CommonPassModule;
class TaskModule;
class BeginTaskModule;
class FundModule;
class Client;

// How one client is made and run, copied into it by Create: the composition and what tests and
// tools replace. Every member has a working default except `compose` (no composer: no modules).
struct ClientSetup {
  // Adds the modules (Client::AddModule, in module order) and installs the services.
  std::function<void(Client&)> compose;
  std::shared_ptr<ISaveStore> saveStore;   // where "SaveData" goes; empty: FileSaveStore
  std::shared_ptr<PreferenceStore> prefs;  // empty: the enciphered PlayerPrefsAES
  std::optional<std::string> data;         // the text of "Data"; nullopt: load the resource
  // The "Data" holds only the tables a test composition needs: the rules between tables (every
  // table present, default heroes, skills of each pool) are not checked and not logged.
  bool partialData = false;
  std::function<void()> restart;           // replaces the scene reload of RestartGame
  // Told the module name and "Init" / "Ready" just before each call (tests, diagnostics).
  std::function<void(const std::string& module, const char* step)> stepObserver;
  double moduleTimeoutSeconds = 12.0;      // seconds of `moduleClock` a module may take to call back
  // The clock of the module time-out, in seconds; empty: the wall clock, since a host answers
  // in real time however fast frames pass (headless frames count 1/60 s each, and on a busy
  // machine 720 of them pass in milliseconds). Tests give a clock they drive.
  std::function<double()> moduleClock;
};

class Client final : public Engine::Component {
 public:
  using InitCallback = std::function<void(std::exception_ptr)>;

  // ---- life cycle
  // Creates the object "Client" (kept across scene loads) with this component and returns it.
  static Client* Create(ClientSetup setup = {});
  // The current client, or nullptr.
  static Client* Ins();
  // A client exists and has finished start-up.
  static bool IsInited();
  // The current client's "Data" holds only the tables its composition needs (ClientSetup::
  // partialData, a test's): a missing table or a rule between tables is then no fault.
  static bool HoldsPartialData();

  Client();
  ~Client() override;

  // Logs "客户端开始初始化", composes the modules (only the first time) and, unless start-up has
  // finished already, starts it; `onDone` runs once when it finishes.
  void Init(InitCallback onDone);
  // Destroys every root object of the loaded scenes and the client, then loads "Menu" again
  // (at the end of the current frame), which boots a new client; the setup's `restart` runs
  // instead when it is set.
  static void RestartGame();
  // Destroys the client's object (every module's Destroy runs, in module order).
  void Destroy();

  // True once start-up has finished; false again after ClearData.
  bool Inited = false;
  ClientConfig Config;

  // ---- modules (filled by the composer; the game's order) and services
  // The types are declared, not included: the client never uses an upper layer's module.
  NativeModule* Native = nullptr;
  EventModule* Event = nullptr;
  AdsModule* Ads = nullptr;
  AnalytcsModule* Analytcs = nullptr;
  ItemModule* Item = nullptr;
  LoginModule* Login = nullptr;
  IAPModule* IAP = nullptr;
  NotificationModule* Notification = nullptr;
  WordFilterModule* WordFilter = nullptr;
  GameModule* Game = nullptr;
  BagModule* Bag = nullptr;
  PlayerModule* Player = nullptr;
  ShopModule* Shop = nullptr;
  CommonPassModule* CommonPass = nullptr;
  TaskModule* Task = nullptr;
  BeginTaskModule* BeginTask = nullptr;
  FundModule* Fund = nullptr;
  const std::vector<BaseModule*>& ModList() const { return modList_; }
  // The current client's module M, for code that runs only inside a composed game (screens,
  // rules, one module reading another): the game composes all seventeen, so a missing one is a
  // fault of the composition and logs an error naming M, once per client. A composition that
  // leaves M out on purpose fills its slot with a stand-in of M's name (tests): then nothing is
  // logged. Null as well when there is no client (before start-up, after the end).
  //   if (ShopModule* shop = Client::Need<ShopModule>()) shop->...;
  template <typename M>
  static M* Need();
  // Installed by the composer (and by services that live shorter than the client).
  ClientServices Services;
  const ClientSetup& Setup() const { return setup_; }
  ISaveStore& GetSaveStore();
  PreferenceStore& Prefs();

  // ---- saving
  // Writes the whole save file now when Inited; otherwise does nothing. A module whose
  // ToJsonKey/ToJsonValue throws aborts this write (the file keeps its previous content); the
  // error is logged and kept in LastError().
  void NewSave();
  // Waits until every posted write has reached the store, then handles its result.
  void FlushSaves();
  // Nothing changed since the last write and that write has reached the store.
  bool SaveSettled();
  // Marks the state changed: one NewSave at the end of a frame, at most once per
  // kSaveIntervalSeconds and never before start-up finished; `onDone` runs after that write.
  void Save(std::function<void()> onDone = {});
  // Holds every NewSave while one lives and writes once at the end of the outermost when any
  // was asked for: a purchase (mark, spend, grant) reaches the file as one write, never half.
  class SaveBatch {
   public:
    explicit SaveBatch(Client* client);
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

   private:
    Client* client_;
  };
  // Inited false, "{}" written as "SaveData", then the game restarts.
  void ClearData();
  // Failed writes since the last one that succeeded.
  int FailedSaveWrites() const { return failedWrites_; }
  // The last failure of a save write (or of a module's save object); none when fine.
  std::exception_ptr exception;
  std::string LastError() const { return lastError_; }
  // Set when start-up stopped because "Data" is unusable; names the table and row.
  const std::string& FatalError() const { return fatalError_; }
  // The table database loaded at start-up (empty before).
  Framework::JsonLiteDB& Database();

  static constexpr double kSaveIntervalSeconds = 1.0;
  static constexpr double kSaveRetrySeconds = 5.0;  // unscaled, after a failed write

  // Adds a module as the next one (used by the composer).
  template <typename T>
  T* AddModule(T*& field);
  // Adds a plain module made elsewhere as the next one.
  BaseModule* AddModule(std::unique_ptr<BaseModule> module);

  // ---- engine hooks
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  enum class Stage { Created, WaitingFrame, Initialising, Done, Failed };

  void BeginStartUp();
  bool LoadTables();
  void RunInits();
  void OnModuleDone(int index, std::uint64_t ticket);
  void FinishStartUp();
  void EndOfFrame();
  void WriteSave();
  void ClearPendingSaves();
  void KeepUnclaimedMembers();
  void OnSaveFailed();
  double ModuleClock() const;
  void OnWriteResult(bool written, const std::string& reason);
  void TakeWriteResults();
  void Fail(const std::string& message);
  void ReportMissingModule(const char* name);

  ClientSetup setup_;
  std::vector<BaseModule*> modList_;
  std::vector<std::unique_ptr<BaseModule>> ownedModules_;
  std::unique_ptr<Framework::JsonLiteDB> db_;
  std::optional<Framework::JObject> saveRoot_;  // held only during start-up
  SaveCarry unclaimed_;                         // save members no module reads, kept as read
  InitCallback onDone_;
  Stage stage_ = Stage::Created;
  int current_ = -1;          // module being initialised
  bool currentDone_ = false;  // it has called back
  std::uint64_t ticket_ = 0;  // tells a stale callback (after a time-out) from the live one
  double currentStartedAt_ = 0.0;
  std::int64_t startFrame_ = 0;
  bool inRunInits_ = false;
  bool dirty_ = false;
  double lastSaveAt_ = -1e9;
  std::vector<std::function<void()>> pendingSaveCallbacks_;
  std::string lastError_;
  std::string fatalError_;
  int failedWrites_ = 0;
  int saveBatchDepth_ = 0;
  bool saveBatchPending_ = false;
  bool failureShown_ = false;
  Engine::PhaseHook endOfFrame_;
  std::unique_ptr<SaveWriter> writer_;  // made at the first write to a background store
  std::vector<std::string> missingReported_;  // modules Need found missing (each logged once)
};

namespace ClientDetail {
template <typename T>
constexpr bool kIsComponent = std::is_base_of_v<Engine::Component, T>;

template <typename M>
struct ModuleSlot {
  M* Client::*field;
  const char* name;  // the module's Name()
};
template <typename>
constexpr bool kNoSlot = false;
template <typename M>
constexpr ModuleSlot<M> SlotOf() {
  if constexpr (std::is_same_v<M, NativeModule>) return {&Client::Native, "NativeModule"};
  else if constexpr (std::is_same_v<M, EventModule>) return {&Client::Event, "EventModule"};
  else if constexpr (std::is_same_v<M, AdsModule>) return {&Client::Ads, "AdsModule"};
  else if constexpr (std::is_same_v<M, AnalytcsModule>) return {&Client::Analytcs, "AnalytcsModule"};
  else if constexpr (std::is_same_v<M, ItemModule>) return {&Client::Item, "ItemModule"};
  else if constexpr (std::is_same_v<M, LoginModule>) return {&Client::Login, "LoginModule"};
  else if constexpr (std::is_same_v<M, IAPModule>) return {&Client::IAP, "IAPModule"};
  else if constexpr (std::is_same_v<M, NotificationModule>) return {&Client::Notification, "NotificationModule"};
  else if constexpr (std::is_same_v<M, WordFilterModule>) return {&Client::WordFilter, "WordFilterModule"};
  else if constexpr (std::is_same_v<M, GameModule>) return {&Client::Game, "GameModule"};
  else if constexpr (std::is_same_v<M, BagModule>) return {&Client::Bag, "BagModule"};
  else if constexpr (std::is_same_v<M, PlayerModule>) return {&Client::Player, "PlayerModule"};
  else if constexpr (std::is_same_v<M, ShopModule>) return {&Client::Shop, "ShopModule"};
  else if constexpr (std::is_same_v<M, CommonPassModule>) return {&Client::CommonPass, "CommonPassModule"};
  else if constexpr (std::is_same_v<M, TaskModule>) return {&Client::Task, "TaskModule"};
  else if constexpr (std::is_same_v<M, BeginTaskModule>) return {&Client::BeginTask, "BeginTaskModule"};
  else if constexpr (std::is_same_v<M, FundModule>) return {&Client::Fund, "FundModule"};
  else static_assert(kNoSlot<M>, "not one of the client's module slots");
}
}  // namespace ClientDetail

template <typename M>
M* Client::Need() {
  constexpr ClientDetail::ModuleSlot<M> slot = ClientDetail::SlotOf<M>();
  Client* client = Ins();
  if (!client) return nullptr;
  M* module = client->*slot.field;
  if (!module) client->ReportMissingModule(slot.name);
  return module;
}

template <typename T>
T* Client::AddModule(T*& field) {
  T* module = nullptr;
  if constexpr (ClientDetail::kIsComponent<T>) {
    module = gameObject()->AddComponent<T>();
  } else {
    auto owned = std::make_unique<T>();
    module = owned.get();
    ownedModules_.push_back(std::move(owned));
  }
  field = module;
  modList_.push_back(module);
  return module;
}

}  // namespace GameClient
