/*
 * Owns the client modules and drives them through start-up, frames, saving and shutdown. Init only
 * composes the modules and arms the start; a later Update loads the tables and the save, then
 * RunInits walks the modules one at a time, resumed by their callbacks or by a timeout, until
 * FinishStartUp or Fail reports the outcome. Save merely marks the state as changed, and
 * EndOfFrame turns the mark into one write of the complete save, directly or through a background
 * writer. Inited gates saving and the pause and quit notices, so a half-started client cannot
 * overwrite the player's file.
 */
#include "client/core/Client.h"

// Index: setup | life cycle | start-up | saving | frames and notices

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "client/rows/RowCells.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/json/JException.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/storage/PlayerPrefsAES.h"
#include "framework/tabledb/JsonLiteDB.h"
#include "framework/ui/tips/CommonTip.h"
#include "framework/update/UResources.h"

namespace GameClient {

using Framework::JObject;
using Framework::JToken;

// ---- setup -------------------------------------------------------------------------------------

namespace {
// Set by Create. OnDestroy and the destructor clear it only if it still points at themselves, so
// an old client going away late does not wipe out its successor.
Client* gIns = nullptr;
constexpr const char* kSaveFile = "SaveData";

// The player is told the reason in words ("No space left on device"), the last part of the
// logged error; the log keeps the file's path and the process id of its temporary.
void ShowSaveFailure(const std::string& error) {
  // The last ": " counts, since the text before it may hold others: from "\"SaveData\" cannot be
  // written: No space left on device" the player sees "No space left on device". Without a
  // separator the whole error is shown.
  const std::size_t at = error.rfind(": ");
  const std::string reason = at == std::string::npos ? error : error.substr(at + 2);
  UI::CommonTip::Show(Framework::LocalizedUtil::T("UI_SAVE_FAILED", reason));
}

// The default preference store, used when the setup brings none.
class EncipheredPrefs final : public PreferenceStore {
 public:
  bool GetBool(const std::string& key, bool fallback) override {
    return Framework::PlayerPrefsAES::GetBool(key, fallback);
  }
  void SetBool(const std::string& key, bool value) override {
    Framework::PlayerPrefsAES::SetBool(key, value);
  }
};

// An exception_ptr cannot be inspected directly, so it is rethrown here to reach its message. A
// null pointer gives an empty string.
std::string Describe(std::exception_ptr error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "non-standard exception";
  }
}
}  // namespace

ISaveStore& Client::GetSaveStore() {
  // Made on first use and kept in setup_, so a store supplied by the setup wins and later calls
  // get the same object. The background writer refers to this store, which must therefore outlive
  // it.
  if (!setup_.saveStore) setup_.saveStore = std::make_shared<FileSaveStore>();
  return *setup_.saveStore;
}

PreferenceStore& Client::Prefs() {
  if (!setup_.prefs) setup_.prefs = std::make_shared<EncipheredPrefs>();
  return *setup_.prefs;
}

// ---- life cycle --------------------------------------------------------------------------------

Client::Client() : db_(std::make_unique<Framework::JsonLiteDB>()) {}

Client::~Client() {
  if (gIns == this) gIns = nullptr;
}

Client* Client::Create(ClientSetup setup) {
  Engine::GameObject* object = Engine::GameObject::Create("Client");
  Engine::GameObject::DontDestroyOnLoad(object);
  Client* client = object->AddComponent<Client>();
  // Awake must not rely on setup_, which is filled in only after the component has been added.
  client->setup_ = std::move(setup);
  gIns = client;
  return client;
}

Client* Client::Ins() { return gIns; }

void Client::ReportMissingModule(const char* name) {
  if (std::find(missingReported_.begin(), missingReported_.end(), name) != missingReported_.end()) return;
  missingReported_.emplace_back(name);
  for (const BaseModule* module : modList_) {
    if (module->Name() == name) return;  // a stand-in fills the slot: left out on purpose
  }
  Engine::Log::Error("[客户端]no ", name, " in this client's composition: what needs it does nothing");
}

bool Client::IsInited() { return gIns != nullptr && gIns->Inited; }

bool Client::HoldsPartialData() { return gIns != nullptr && gIns->setup_.partialData; }

Framework::JsonLiteDB& Client::Database() { return *db_; }

void Client::Awake() {
  Config = ClientConfig::Load();
  // Looks the service up at the time of each event, so Services may be filled after Awake.
  Config.ReportEvent = [this](const std::string& name) {
    if (AnalyticsService* analytics = Services.analytics) analytics->Event(name);
  };
  // The hook captures this client, which is why OnDestroy resets it before anything else.
  endOfFrame_ = Engine::PhaseHook(Engine::FramePhase::EndOfFrame, [this] { EndOfFrame(); });
}

void Client::Init(InitCallback onDone) {
  Engine::Log::Info("客户端开始初始化");
  if (modList_.empty()) {
    // Composing is tied to an empty list, so a repeated Init cannot add the modules twice.
    if (setup_.compose) setup_.compose(*this);
  } else {
    Engine::Log::Warning("[客户端]Init called again: the ", modList_.size(),
                         " modules already exist and are kept");
  }
  if (Inited) return;
  if (stage_ != Stage::Created) {
    Engine::Log::Warning("[客户端]start-up is already running; the new callback replaces the old");
    onDone_ = std::move(onDone);
    return;
  }
  onDone_ = std::move(onDone);
  stage_ = Stage::WaitingFrame;
  // Update starts the work once the frame count has passed this value: an Init in frame 10 leads
  // to BeginStartUp in frame 11 at the earliest.
  startFrame_ = Engine::Time::FrameCount();
}

// Ownership goes to ownedModules_, while modList_ holds plain pointers in the order of adding,
// which is the order of every later step. The returned pointer stays owned by the client.
BaseModule* Client::AddModule(std::unique_ptr<BaseModule> module) {
  BaseModule* raw = module.get();
  ownedModules_.push_back(std::move(module));
  modList_.push_back(raw);
  return raw;
}

void Client::RestartGame() {
  if (Client* client = Ins(); client && client->setup_.restart) {
    // Copied because the call may destroy the client, and with it the setup_ that holds the
    // function being run.
    const std::function<void()> restart = client->setup_.restart;
    restart();
    return;
  }
  // Loading "Menu" destroys every root of the loaded scenes; the client lives outside them and
  // is destroyed first (deferred destroys run before the scene load at the end of the frame).
  if (Client* client = Ins()) client->Destroy();
  Engine::SceneManager::LoadScene("Menu");
}

void Client::Destroy() { Engine::GameObject::Destroy(gameObject()); }

void Client::OnDestroy() {
  // Teardown order: first no more end-of-frame saves, then the modules, then a wait for writes
  // already posted, and last the writer. One module's exception is logged and does not keep the
  // others from being destroyed.
  endOfFrame_.Reset();
  for (BaseModule* module : modList_) {
    try {
      module->Destroy();
    } catch (const std::exception& error) {
      Engine::Log::Error("[客户端]", module->Name(), ".Destroy threw: ", error.what());
    }
  }
  ClearPendingSaves();
  FlushSaves();
  writer_.reset();
  if (gIns == this) gIns = nullptr;
}

// ---- start-up ----------------------------------------------------------------------------------

void Client::BeginStartUp() {
  exception = nullptr;
  // LoadTables has already gone through Fail when it returns false, so the callback has run and
  // nothing is left to do.
  if (!LoadTables()) return;

  saveRoot_ = GetSaveStore().ReadObject(kSaveFile);
  KeepUnclaimedMembers();
  stage_ = Stage::Initialising;
  // Index -1 marked as done is the position before the first module; RunInits steps from it to
  // index 0.
  current_ = -1;
  currentDone_ = true;
  RunInits();
}

// Collects the save's members that no module claims, so NewSave can write them back. If the save
// holds "ModShop" and "ModOld" and only "ModShop" is some module's key, "ModOld" is carried over
// instead of vanishing with the next save.
void Client::KeepUnclaimedMembers() {
  unclaimed_.Clear();
  for (const Framework::JMember& member : *saveRoot_) {
    const bool claimed = std::any_of(modList_.begin(), modList_.end(), [&](BaseModule* module) {
      return module->ToJsonKey() == member.Name;
    });
    if (!claimed) unclaimed_.Keep("", member.Name, member.Value);
  }
  unclaimed_.Log("[客户端]", "SaveData");
}

// Data given in the setup takes precedence over the resource. Each false return comes after a Fail
// with its reason, so the caller must not report again.
bool Client::LoadTables() {
  std::string text;
  if (setup_.data) {
    text = *setup_.data;
  } else if (Framework::ResourcePtr resource = Framework::UResources::Load("Data")) {
    text = std::string(resource->Text());
  } else {
    Fail("the resource \"Data\" is missing");
    return false;
  }
  std::optional<JObject> data;
  try {
    data = JObject::Parse(text);
  } catch (const std::exception& error) {
    Fail(std::string("\"Data\" is not valid JSON: ") + error.what());
    return false;
  }
  if (!data) {
    Fail("\"Data\" is not a JSON object of tables");
    return false;
  }
  if (data->Count() == 0) {
    // Every module would start from empty tables and the save be rewritten from them.
    Fail("\"Data\" holds no tables");
    return false;
  }
  try {
    db_->Load(*data);  // its errors name the table and row at fault
  } catch (const std::exception& error) {
    Fail(std::string("\"Data\" ") + error.what());
    return false;
  }
  return true;
}

// Starts modules until one is left waiting for its callback. A module that calls back inside Init
// sets currentDone_ and the loop goes on, without recursion; one that calls back later ends the
// loop, and OnModuleDone or the timeout in Update enters it again. Running past the last index
// finishes start-up.
void Client::RunInits() {
  inRunInits_ = true;
  while (stage_ == Stage::Initialising && currentDone_) {
    ++current_;
    if (current_ >= static_cast<int>(modList_.size())) {
      inRunInits_ = false;
      FinishStartUp();
      return;
    }
    currentDone_ = false;
    // Numbers this particular start, so that a callback from a module already given up can be told
    // from the current one.
    const std::uint64_t ticket = ++ticket_;
    const int index = current_;
    currentStartedAt_ = ModuleClock();
    BaseModule* module = modList_[index];
    // A module may keep its callback longer than the client lives; the handle turns such a call
    // into nothing.
    Engine::Handle<Client> self(this);
    if (setup_.stepObserver) setup_.stepObserver(module->Name(), "Init");
    try {
      module->Init(*db_, *saveRoot_, [self, index, ticket] {
        if (Client* client = self.Get()) client->OnModuleDone(index, ticket);
      });
    } catch (const RowError& error) {
      // A malformed table leaves the module half built and the save would be written from it:
      // stop here, before any further module or Ready runs.
      inRunInits_ = false;
      Fail(module->Name() + ": \"Data\" table \"" + error.Table() + "\" row " +
           std::to_string(error.Row()) + ", column \"" + error.Column() + "\": " + error.Problem());
      return;
    } catch (const std::exception& error) {
      Engine::Log::Error("[客户端]", module->Name(), ".Init threw: ", error.what(),
                         "; going on with the next module");
      // A throw counts as done, or start-up would wait for a callback that may not come. If the
      // module had called back before throwing, the flag is already set and the step still counts
      // once.
      if (ticket == ticket_) currentDone_ = true;
    } catch (...) {
      Engine::Log::Error("[客户端]", module->Name(), ".Init threw; going on with the next module");
      if (ticket == ticket_) currentDone_ = true;
    }
  }
  inRunInits_ = false;
}

// Accepts just the one callback being waited for. For example, the module at index 3 starts with
// ticket 4 and times out, which raises the ticket to 5; the next module starts with 6, so a late
// call carrying 4 is logged and ignored.
void Client::OnModuleDone(int index, std::uint64_t ticket) {
  if (stage_ != Stage::Initialising || ticket != ticket_ || index != current_ || currentDone_) {
    const std::string name = index >= 0 && index < static_cast<int>(modList_.size())
                                 ? modList_[index]->Name()
                                 : std::to_string(index);
    Engine::Log::Warning("[客户端]", name, " called back late or twice; ignored");
    return;
  }
  currentDone_ = true;
  // During a synchronous callback the loop in RunInits is still on the stack and continues by
  // itself; starting another would nest them.
  if (!inRunInits_) RunInits();
}

void Client::FinishStartUp() {
  for (BaseModule* module : modList_) {
    if (setup_.stepObserver) setup_.stepObserver(module->Name(), "Ready");
    try {
      module->Ready();
    } catch (const std::exception& error) {
      Engine::Log::Error("[客户端]", module->Name(), ".Ready threw: ", error.what());
    }
  }
  // The parsed save is released here, so modules must not hold on to references into it after
  // Ready.
  saveRoot_.reset();
  if (exception) {
    Engine::Log::Error("[客户端]", Describe(exception));
  } else {
    Engine::Log::Info("[客户端]初始化完成");
  }
  // Set before the callback runs, so code called from it already finds the client inited and may
  // save.
  Inited = true;
  stage_ = Stage::Done;
  if (InitCallback done = std::move(onDone_)) {
    // A moved-from function has an unspecified value, so it is cleared explicitly. Doing it before
    // the call makes sure the callback runs once, even if it leads back into the client.
    onDone_ = nullptr;
    done(exception);
  }
}

// Ends start-up for good. The error text is stored before the callback, because the menu reads
// FatalError from inside it. Inited stays false, so NewSave refuses to write a save from modules
// that never loaded properly.
void Client::Fail(const std::string& message) {
  fatalError_ = message;
  stage_ = Stage::Failed;
  Engine::Log::Error("[客户端]start-up stopped: ", message);
  exception = std::make_exception_ptr(std::runtime_error(message));
  if (InitCallback done = std::move(onDone_)) {
    onDone_ = nullptr;
    done(exception);
  }
}

// ---- saving ------------------------------------------------------------------------------------

Client::SaveBatch::SaveBatch(Client* client) : client_(client) {
  if (client_) ++client_->saveBatchDepth_;
}

Client::SaveBatch::~SaveBatch() {
  // Batches nest, and the outermost one saves. With two open, the inner destructor takes the depth
  // from 2 to 1 and returns; the outer one reaches 0 and makes a single save, provided NewSave was
  // asked for meanwhile. A null client makes the batch do nothing.
  if (!client_ || --client_->saveBatchDepth_ > 0 || !client_->saveBatchPending_) return;
  client_->saveBatchPending_ = false;
  client_->NewSave();
}

// Builds the whole save in memory before touching the store, so a module that throws leaves the
// file as it was. In that case dirty_ also stays set, and EndOfFrame tries again.
void Client::NewSave() {
  if (!Inited) return;
  if (saveBatchDepth_ > 0) {
    saveBatchPending_ = true;
    return;
  }
  JObject root;
  for (BaseModule* module : modList_) {
    try {
      const std::string key = module->ToJsonKey();
      // An empty key or a missing value leaves the module out of the save without counting as an
      // error.
      if (key.empty()) continue;
      std::optional<JObject> value = module->ToJsonValue();
      if (!value) continue;
      root.Set(key, *value);
    } catch (...) {
      exception = std::current_exception();
      lastError_ = module->Name() + ": " + Describe(exception);
      Engine::Log::Error("[Save Data] not written: ", lastError_);
      return;  // the file keeps its last complete content
    }
  }
  unclaimed_.WriteBack("", root);
  // Taken at the attempt, not at success, so both the save interval and the retry interval run
  // from here. A failed write is repeated because of failedWrites_, not dirty_, which is cleared
  // before the outcome is known.
  lastSaveAt_ = Engine::Time::UnscaledTime();
  dirty_ = false;
  ISaveStore& store = GetSaveStore();
  if (store.WritesInBackground()) {
    if (!writer_) writer_ = std::make_unique<SaveWriter>(store);
    TakeWriteResults();  // of earlier writes, in order
    // The text is complete at this point, so the writer needs nothing from the modules while they
    // go on changing. Its outcome is picked up by a later TakeWriteResults.
    writer_->Post(kSaveFile, root.ToString());
    return;
  }
  bool written = false;
  std::string reason;
  try {
    written = store.Write(kSaveFile, root.ToString());
    if (!written) reason = store.LastWriteError();
  } catch (...) {
    reason = Describe(std::current_exception());
  }
  OnWriteResult(written, reason);
}

// Common end of direct and background writes; it must run on the client's side, as it changes the
// failure count and may show a tip.
void Client::OnWriteResult(bool written, const std::string& reason) {
  if (written) {
    Engine::Log::Info("[Save Data]");
    if (failedWrites_ > 0) Engine::Log::Info("[Save Data] saving works again");
    failedWrites_ = 0;
    return;
  }
  const std::string error = "\"SaveData\" cannot be written" + (reason.empty() ? std::string() : ": " + reason);
  exception = std::make_exception_ptr(std::runtime_error(error));
  // A failure that repeats (a full disk, a read-only folder) is an error once; its retries
  // go to the log file alone.
  const bool repeated = (failedWrites_ > 0 && error == lastError_) ||
                        !Engine::Paths::DataDirUnwritable().empty();  // told at start
  // Stored only after the comparison above; otherwise a new kind of failure would match itself and
  // be logged as a repeat.
  lastError_ = error;
  if (repeated) {
    Engine::Log::Info("[Save Data] still not written: ", lastError_);
  } else {
    Engine::Log::Error("[Save Data] ", lastError_);
  }
  OnSaveFailed();
}

void Client::TakeWriteResults() {
  if (!writer_) return;
  for (SaveWriter::Result& result : writer_->TakeResults()) OnWriteResult(result.written, result.error);
}

void Client::FlushSaves() {
  if (!writer_) return;
  // Waits for the posted writes first, so the results taken next include theirs.
  writer_->Flush();
  TakeWriteResults();
}

// False while a change has not yet been turned into a write. Otherwise it waits for the writer and
// returns true, which says that nothing is outstanding, not that the write succeeded.
bool Client::SaveSettled() {
  if (dirty_ || saveBatchPending_) return false;
  if (!writer_) return true;
  FlushSaves();  // the wait is for tools and tests; the frame never asks
  return true;
}

void Client::OnSaveFailed() {
  // EndOfFrame retries every kSaveRetrySeconds. A failure that outlives its first retry is
  // told to the player, once per session.
  ++failedWrites_;
  // The first failure raises the count to 1 and stays silent; a failed retry makes it 2 and shows
  // the message. A success in between sets the count back to 0, so isolated failures do not add
  // up.
  if (failedWrites_ < 2 || failureShown_) return;
  failureShown_ = true;
  Engine::Log::Error("[Save Data] saving keeps failing; the player is told: ", lastError_);
  ShowSaveFailure(lastError_);
}

// Writes nothing itself, so many calls within a frame cost one save. The optional callback waits
// for EndOfFrame.
void Client::Save(std::function<void()> onDone) {
  dirty_ = true;
  if (onDone) pendingSaveCallbacks_.push_back(std::move(onDone));
}

void Client::ClearData() {
  // Cleared first: until the restart, NewSave and EndOfFrame must not write the old state over the
  // empty save.
  Inited = false;
  dirty_ = false;
  ClearPendingSaves();
  FlushSaves();  // no earlier write may land after the empty save
  try {
    if (!GetSaveStore().Write(kSaveFile, "{}")) {
      // A refusal is turned into an exception so that it shares the handler with a store that
      // throws. The restart follows in either case.
      throw std::runtime_error("the save store refused \"SaveData\"");
    }
  } catch (...) {
    exception = std::current_exception();
    lastError_ = Describe(exception);
    Engine::Log::Error("[Save Data] ", lastError_);
  }
  // Running on would leave the player's progress unsaved; start again from the empty save.
  RestartGame();
}

void Client::ClearPendingSaves() { pendingSaveCallbacks_.clear(); }

void Client::EndOfFrame() {
  // Done even before start-up has finished, and ahead of the checks below, so that failedWrites_
  // is up to date when the retry is decided.
  TakeWriteResults();
  if (!Inited) return;
  const double sinceLast = Engine::Time::UnscaledTime() - lastSaveAt_;
  // Two reasons to save: a change older than the save interval, or an earlier failure whose retry
  // is due even though nothing has changed since.
  if ((dirty_ && sinceLast >= kSaveIntervalSeconds) ||
      (failedWrites_ > 0 && sinceLast >= kSaveRetrySeconds)) {
    NewSave();
  }
  // A cleared dirty_ means the state has been handed to the store; a background write may still be
  // running when the callbacks are called. While NewSave is held back by a batch or a throwing
  // module, the mark stays set and the callbacks wait.
  if (!dirty_ && !pendingSaveCallbacks_.empty()) {
    // Swapped out first, because a callback may call Save and append to the list; such additions
    // wait for a later frame instead of disturbing this loop.
    auto callbacks = std::exchange(pendingSaveCallbacks_, {});
    for (auto& callback : callbacks) {
      try {
        callback();
      } catch (const std::exception& error) {
        Engine::Log::Error("[Save Data] a save callback threw: ", error.what());
      }
    }
  }
}

// ---- frames and notices ------------------------------------------------------------------------

double Client::ModuleClock() const {
  // The setup can supply its own clock for the module timeout. The default is a steady clock,
  // which does not jump when the system time is changed.
  if (setup_.moduleClock) return setup_.moduleClock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Client::Update() {
  if (stage_ == Stage::WaitingFrame && Engine::Time::FrameCount() > startFrame_) BeginStartUp();
  // Applies to a module whose Init has returned without its callback having come. Waiting exactly
  // the limit is still allowed; the module is passed over once the time exceeds it.
  if (stage_ == Stage::Initialising && !currentDone_ &&
      ModuleClock() - currentStartedAt_ > setup_.moduleTimeoutSeconds) {
    Engine::Log::Warning("[客户端]", modList_[current_]->Name(), " did not call back within ",
                         setup_.moduleTimeoutSeconds, " s; going on without it");
    currentDone_ = true;
    ++ticket_;  // its late callback is ignored
    RunInits();
  }
  for (BaseModule* module : modList_) {
    // A module that is also a component already gets this call from the engine and would otherwise
    // run twice per frame.
    if (dynamic_cast<Engine::Component*>(module)) continue;  // it has its own hooks
    try {
      module->OnUpdate();
    } catch (const std::exception& error) {
      Engine::Log::Error("[客户端]", module->Name(), ".OnUpdate threw: ", error.what());
    }
  }
}

void Client::OnApplicationPause(bool paused) {
  // Before start-up has finished the modules have not all read their save: nothing to do.
  if (!IsInited()) return;
  // Modules are told before the services, so whatever they change on a pause is in place when the
  // notifications are registered. Returning reverses both: analytics starts again and the
  // notifications are cleaned. Either service may be absent.
  for (BaseModule* module : modList_) {
    if (dynamic_cast<Engine::Component*>(module)) continue;
    module->OnApplicationPause(paused);
  }
  AnalyticsService* analytics = Services.analytics;
  NotificationService* notifications = Services.notifications;
  if (paused) {
    if (analytics) analytics->OnEnd();
    if (notifications) notifications->Register();
  } else {
    if (analytics) analytics->OnStart();
    if (notifications) notifications->Clean();
  }
}

void Client::OnApplicationQuit() {
  if (!IsInited()) return;
  for (BaseModule* module : modList_) {
    if (dynamic_cast<Engine::Component*>(module)) continue;
    module->OnApplicationQuit();
  }
}

}  // namespace GameClient
