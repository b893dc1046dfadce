/*
 * Carries calls to the host by operation name and brings its answers back to the main thread.
 * Operation calls meet in Send, which finds the bridge object, asks the host for the method name,
 * swaps handlers for numbers and makes the call. Answers take the opposite route: the callback
 * object queues them in a mutex-guarded inbox, OnUpdate moves them to a staging list, and a later
 * frame's update runs the handlers. Init has to come before handlers are registered, because it
 * replaces the handler tables.
 */
#include "platform/native/NativeModule.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <deque>
#include <exception>
#include <mutex>
#include <random>
#include <stdexcept>
#include <unordered_map>

#include "client/core/Client.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "framework/update/Digest.h"
#include "platform/login/LoginModule.h"
#include "platform/native/DesktopHost.h"
#include "client/core/Settings.h"

namespace GameClient {

using Framework::JObject;
using Framework::JToken;

// ---- the operation table and the host's answers -------------------------------------------------

namespace {

// These numbers are what getFunc sends to the host, so changing one asks for a different method.
// They are not contiguous (7 to 9, 40 and 53 are absent), so don't use them as indexes. The
// string_view keys point at literals, which live as long as the program.
const std::unordered_map<std::string_view, int>& FuncIdMap() {
  static const std::unordered_map<std::string_view, int> kMap = {
      {"ins", 0}, {"setCallback", 1}, {"reportEvent", 2}, {"getChannelName", 3},
      {"getPkgType", 4}, {"getDeviceID", 5}, {"getDeviceInfo", 6}, {"init", 10}, {"login", 11},
      {"logout", 12}, {"order", 13}, {"restore", 14}, {"openUserCenter", 15}, {"quit", 16},
      {"openWebView", 17}, {"review", 18}, {"moreGame", 19}, {"initAds", 20},
      {"isVideoAdsReady", 21}, {"showVideoAds", 22}, {"showInterAds", 23},
      {"showBannerAds", 24}, {"hideBannerAds", 25}, {"showNativeAds", 26},
      {"hideNativeAds", 27}, {"showFloatAds", 28}, {"hideFloatAds", 29},
      {"initLeaderboard", 30}, {"showLeaderboard", 31}, {"reportLeaderboard", 32},
      {"share", 33}, {"vibrator", 34}, {"connectSNS", 35}, {"localNotification", 36},
      {"cleanNotification", 37}, {"updatePrice", 38}, {"home", 39}, {"showBoxAds", 41},
      {"hideBoxAds", 42}, {"cameraScan", 43}, {"savePhoto", 44}, {"checkCloudArchive", 45},
      {"uploadCloudArchive", 46}, {"downloadCloudArchive", 47}, {"updateAdsConfig", 48},
      {"queryAuthInfo", 49}, {"fetchAppLinkData", 50}, {"showDastroStore", 51},
      {"removeCloudArchive", 52}, {"clearGoogleAccount", 54}, {"openOtherApp", 55},
      {"openStore", 56},
  };
  return kMap;
}


// A plain int is enough because numbers are handed out on the main thread only.
int gLastCallbackId = 0;    // callback numbers, process-wide

// What the host's thread hands to the main thread.
struct Arrival {
  // Selects which fields count: evt for an event, id for a callback answer. Content is used by
  // both.
  bool isEvent = false;
  int id = 0;
  std::string evt;
  std::string content;
};

}  // namespace

// The one place where the host's thread and the main thread meet. The module and the callback
// object share its ownership, and each access to the queue takes the mutex.
class HostInbox {
 public:
  void Push(Arrival arrival) {
    std::lock_guard lock(mutex_);
    arrivals_.push_back(std::move(arrival));
  }
  std::deque<Arrival> TakeAll() {
    std::lock_guard lock(mutex_);
    // Swaps in an empty queue under the lock, so the caller can work through the arrivals without
    // blocking the host's thread.
    return std::exchange(arrivals_, {});
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    arrivals_.clear();
  }

 private:
  std::mutex mutex_;
  std::deque<Arrival> arrivals_;
};

namespace {

// The object the host calls back; it only queues (any thread).
class AndroidDelegate final : public IHostCallback {
 public:
  // Holds the inbox and not the module, so a late call from the host never touches a destroyed
  // module.
  explicit AndroidDelegate(std::shared_ptr<HostInbox> inbox) : inbox_(std::move(inbox)) {}
  void onCallback(int id, const std::string& content) override {
    inbox_->Push({false, id, {}, content});
  }
  void onEvent(const std::string& evt, const std::string& content) override {
    inbox_->Push({true, 0, evt, content});
  }

 private:
  std::shared_ptr<HostInbox> inbox_;
};

// Text that does not parse as a JSON object becomes nullopt, which handlers must be ready to
// receive.
std::optional<JObject> ParseAnswer(const std::string& content) {
  return JObject::OptParse(content, std::nullopt);
}

// A random id in the 8-4-4-4-12 form.
std::string MakeRandomUuid() {
  std::random_device device;
  std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
  std::uniform_int_distribution<int> hex(0, 15);
  static const char* kDigits = "0123456789abcdef";
  std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& c : id) {
    if (c == 'x') c = kDigits[hex(generator)];
    // Limits this digit to 8, 9, a or b: a draw of 13 gives 8 + 13 % 4 = 9. The digit written by
    // the line above is never 'y', so no character is replaced twice.
    if (c == 'y') c = kDigits[8 + hex(generator) % 4];
  }
  return id;
}

// Tries the paths in order and takes the first line that still has text once whitespace is
// removed. A missing, unreadable or blank file falls through to the next one, and an empty result
// makes DeviceIdFromMachineId choose a random id.
std::string ReadMachineId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string id;
    if (in && std::getline(in, id)) {
      // The parameter is unsigned char because isspace is undefined for negative values, which a
      // plain char can hold.
      std::erase_if(id, [](unsigned char c) { return std::isspace(c); });
      if (!id.empty()) return id;
    }
  }
  return {};
}

}  // namespace

std::string NativeModule::DeviceIdFromMachineId(const std::string& machineId, std::string_view applicationId) {
  if (machineId.empty()) return MakeRandomUuid();
  // The machine's own id never leaves it: only a digest keyed by this application, so two
  // applications on one machine cannot match their players through it.
  const std::string digest = Framework::Digest::Sha256Hex(std::string(applicationId) + ":" + machineId);
  // Uses the first 32 of the 64 hex digits, cut at offsets 0, 8, 12, 16 and 20. The same machine
  // and application therefore give the same id each time.
  return digest.substr(0, 8) + "-" + digest.substr(8, 4) + "-" + digest.substr(12, 4) + "-" +
         digest.substr(16, 4) + "-" + digest.substr(20, 12);
}

namespace {

// A result of another kind, monostate included, reads as empty text, which getFunc and GetDeviceID
// treat as no answer.
std::string AsText(const HostValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

}  // namespace

const char* HostValueKind(const HostValue& value) {
  // Must keep the order of the alternatives in HostValue, since the variant's index picks the
  // name.
  static const char* kKinds[] = {"none",  "string", "int",    "long",     "bool",
                                 "double", "bytes", "object", "callback", "map"};
  return kKinds[value.index()];
}

// ---- NativeDelegate ----------------------------------------------------------------------------

int NativeDelegate::RegisterEvent(const std::string& evt, HostHandler handler) {
  // Ids are shared by all event names of this delegate, so an id identifies one entry even across
  // names.
  const int id = nextEventId_++;
  evtList_[evt].push_back({id, std::move(handler)});
  return id;
}

void NativeDelegate::RemoveEvent(const std::string& evt, int id) {
  auto it = evtList_.find(evt);
  if (it == evtList_.end()) return;
  std::erase_if(it->second, [id](const EventEntry& entry) { return entry.id == id; });
}

int NativeDelegate::WrapCallback(HostHandler handler) {
  // An empty handler uses up no number and stores nothing, so the pending count stays unchanged.
  if (!handler) return -1;
  const int id = ++gLastCallbackId;
  cbList_[id] = std::move(handler);
  return id;
}

void NativeDelegate::OnCallback(int id, const std::string& content) {
  auto it = cbList_.find(id);
  if (it == cbList_.end()) return;  // never handed out, or answered before
  // The entry is taken out before the handler runs. The handler can then wrap new callbacks
  // freely, and a second answer with the same number finds nothing.
  HostHandler handler = std::move(it->second);
  cbList_.erase(it);
  handler(ParseAnswer(content));
}

void NativeDelegate::OnEvent(const std::string& evt, const std::string& content) {
  auto it = evtList_.find(evt);
  if (it == evtList_.end() || it->second.empty()) return;
  // Working on a copy keeps the loop valid, but a handler removed during this round still runs
  // once more, and one added now waits for the next event.
  const auto handlers = it->second;  // a handler may register or remove others
  const std::optional<JObject> payload = ParseAnswer(content);
  for (const EventEntry& entry : handlers) {
    if (entry.handler) entry.handler(payload);
  }
}

// ---- NativeModule ------------------------------------------------------------------------------

struct NativeModule::Staged {
  // An arrival with the frame in which Deliver took it from the inbox; it becomes due once the
  // frame count has passed that value.
  Arrival arrival;
  std::int64_t frame = 0;
};

NativeModule::NativeModule()
    : ReadSetting([](const std::string& key) { return Settings::GetString(key); }),
      WriteSetting([](const std::string& key, const std::string& value) { Settings::SetString(key, value); }),
      inbox_(std::make_shared<HostInbox>()) {}
NativeModule::~NativeModule() = default;

// Handles mean something only to the host that gave them, so both are dropped and the next
// GetJavaIns searches again.
void NativeModule::SetHostRuntime(std::shared_ptr<IHostRuntime> runtime) {
  runtime_ = std::move(runtime);
  nativeClass_ = {};
  bridge_ = {};
  looked_ = false;
}

IHostRuntime& NativeModule::HostRuntime() {
  if (!runtime_) {
    // With no ReadSetting installed, the delay is worked out from an empty text.
    const std::string delay = ReadSetting ? ReadSetting(DesktopHost::kDelaySetting) : std::string();
    runtime_ = std::make_shared<DesktopHost>(DesktopHost::DelayFromSetting(delay));
  }
  return *runtime_;
}

HostRef NativeModule::GetJavaIns() {
  if (looked_) return bridge_;
  // Set before the search so that a failure is remembered too: later calls return none without
  // asking or logging again, until SetHostRuntime resets it.
  looked_ = true;
  IHostRuntime& runtime = HostRuntime();
  const std::string activityName = std::string(kApplicationId) + ".AppActivity";
  const HostRef activity = runtime.FindClass(activityName);
  if (!activity) {
    Engine::Log::Error("[Native] host class ", activityName, " not found");
    return {};
  }
  runtime.CallStatic(activity, "loadAll", {});
  const std::string bridgeName = AsText(runtime.CallStatic(activity, "getV", {HostValue(2)}));
  // Has to be stored before getFunc("ins") below, which asks this class for the method name.
  nativeClass_ = runtime.FindClass(bridgeName);
  if (!nativeClass_) {
    Engine::Log::Error("[Native] host bridge class \"", bridgeName, "\" not found");
    return {};
  }
  try {
    const HostValue ins = runtime.CallStatic(nativeClass_, getFunc("ins"), {});
    if (const auto* ref = std::get_if<HostRef>(&ins)) bridge_ = *ref;
  } catch (const std::exception& error) {
    Engine::Log::Error("[Native] ", error.what());
  }
  if (!bridge_) Engine::Log::Error("[Native] the host gave no bridge object");
  return bridge_;
}

int NativeModule::FuncId(std::string_view name) {
  auto it = FuncIdMap().find(name);
  return it == FuncIdMap().end() ? -1 : it->second;
}

// Needs nativeClass_, which GetJavaIns fills in. Before that lookup, or after it failed, even a
// name in the table throws "not found".
std::string NativeModule::getFunc(std::string_view name) {
  const int id = FuncId(name);
  if (id < 0) throw std::runtime_error("NativeFunc " + std::string(name) + " not found in dict");
  std::string method;
  if (nativeClass_) {
    method = AsText(HostRuntime().CallStatic(nativeClass_, "getFunc", {HostValue(id)}));
  }
  if (method.empty()) throw std::runtime_error("NativeFunc " + std::string(name) + " not found");
  return method;
}

HostValue NativeModule::CallHost(std::string_view name, std::vector<HostValue> args,
                                 HostHandler handler) {
  std::vector<HostArg> all(std::make_move_iterator(args.begin()),
                           std::make_move_iterator(args.end()));
  // An empty handler is left out altogether, so the host gets one argument fewer. Passing an empty
  // handler to Send instead keeps its place and sends -1.
  if (handler) all.emplace_back(std::move(handler));
  return Send(name, std::move(all));
}

HostValue NativeModule::Send(std::string_view name, std::vector<HostArg> args) {
  // Comes first because the lookup sets the class that getFunc asks.
  const HostRef ins = GetJavaIns();
  std::string method;
  try {
    // Resolved before any handler is numbered, so an operation the host lacks leaves no callback
    // waiting for an answer.
    method = getFunc(name);
  } catch (const std::exception& error) {
    Engine::Log::Error(error.what());
    return {};
  }
  // Reached when the bridge class was found and knows the method but gave no object to call it on.
  if (!ins) return {};
  if (!nativeDelegate_) nativeDelegate_ = std::make_unique<NativeDelegate>();
  std::vector<HostValue> values;
  values.reserve(args.size());
  for (HostArg& arg : args) {
    if (auto* handler = std::get_if<HostHandler>(&arg)) {
      values.emplace_back(static_cast<std::int32_t>(nativeDelegate_->WrapCallback(std::move(*handler))));
    } else {
      values.push_back(std::move(std::get<HostValue>(arg)));
    }
  }
  try {
    return HostRuntime().Call(ins, method, values);
  } catch (const std::exception& error) {
    Engine::Log::Error("[Native] ", name, " failed: ", error.what());
    return {};
  }
}

std::vector<std::string> NativeModule::OperationNames() {
  std::vector<std::pair<int, std::string>> byId;
  // The table is unordered, so the pairs put the number first and sorting them gives number order.
  for (const auto& [name, id] : FuncIdMap()) byId.emplace_back(id, std::string(name));
  std::sort(byId.begin(), byId.end());
  std::vector<std::string> names;
  for (auto& entry : byId) names.push_back(std::move(entry.second));
  return names;
}

int NativeModule::RegisterEvent(const std::string& evt, HostHandler handler) {
  // Creates the tables on demand, but Init replaces them, so a handler registered earlier is lost.
  if (!nativeDelegate_) nativeDelegate_ = std::make_unique<NativeDelegate>();
  return nativeDelegate_->RegisterEvent(evt, std::move(handler));
}

void NativeModule::RemoveEvent(const std::string& evt, int id) {
  if (nativeDelegate_) nativeDelegate_->RemoveEvent(evt, id);
}

void NativeModule::OnEvent(const std::string& evt, const std::string& content) {
  // Takes the same queue as the host's own events, so handlers never run inside this call.
  inbox_->Push({true, 0, evt, content});
}

void NativeModule::Init(Framework::JsonLiteDB&, const JObject&, std::function<void()> cb) {
  // Starts with empty tables: handlers of an earlier run are dropped, and answers to their numbers
  // are ignored because numbers don't repeat.
  nativeDelegate_ = std::make_unique<NativeDelegate>();
  nativeDelegate_->RegisterEvent(Defines::ConfigUpdateEvent,
                                 [](const std::optional<JObject>& payload) {
                                   if (Client* client = Client::Ins()) {
                                     client->Config.UpdateThirdConfig(payload);
                                   }
                                 });
  // Here cb runs before Init returns; with a host that answers, it runs during a later update.
  if (!GetJavaIns()) {
    Engine::Log::Warning("[Native] no host: going on with an empty host layer and no login");
    if (cb) cb();
    return;
  }
  const std::string callbackInterface =
      AsText(HostRuntime().CallStatic(
          HostRuntime().FindClass(std::string(kApplicationId) + ".AppActivity"), "getV", {HostValue(3)}));
  // Sent before "init" so that the host already has an object to answer through.
  CallHost("setCallback", {HostValue(HostProxy{callbackInterface,
                                               std::make_shared<AndroidDelegate>(inbox_)})});
  // Runs in a later frame, so cb is captured by copy. The handler is kept in this module's own
  // delegate, which keeps the captured this from outliving the module.
  auto onAnswer = [this, cb](const std::optional<JObject>& answer) {
    initAnswered_ = true;
    if (!answer) {
      Engine::Log::Warning("[Native] the host's \"init\" answer is no JSON object: going on with "
                           "an empty host layer and no login");
    }
    const JObject config = answer ? (*answer)["Config"].OptObject() : JObject();
    std::optional<JObject> loginData;
    // Anything but an object leaves loginData empty, and that empty value then overwrites what the
    // login module held.
    if (answer && (*answer)["LoginData"].IsObject()) loginData = (*answer)["LoginData"].AsObject();
    if (Client* client = Client::Ins()) {
      // Config and login data are stored before cb, so whatever continues from there can read
      // both.
      client->Config.UpdateNativeConfig(config);
      if (client->Login) client->Login->LoginData = loginData;
    }
    if (cb) cb();
  };
  CallHost("init", {}, onAnswer);
  // Send numbers the handler only after resolving the operation, and the tables were new at the
  // start of Init, so a count of zero means "init" never went out.
  if (nativeDelegate_->PendingCallbacks() == 0 && !initAnswered_) {
    // "init" could not be sent at all (already logged): nothing will ever answer.
    Engine::Log::Warning("[Native] \"init\" not sent: going on with an empty host layer");
    if (cb) cb();
  }
}

void NativeModule::Destroy() {
  // Answers still on their way belong to this client: a new client must not receive them.
  inbox_->Clear();
  // Staged answers have already left the inbox, so clearing the inbox alone would still let them
  // be delivered.
  staged_.clear();
}

void NativeModule::OnUpdate() { Deliver(); }

void NativeModule::Deliver() {
  const std::int64_t frame = Engine::Time::FrameCount();
  // Entries staged in an earlier frame are due now, in arrival order.
  std::size_t due = 0;
  while (due < staged_.size() && staged_[due].frame < frame) ++due;
  // Due entries are moved out before any handler runs, so a handler that clears staged_ through
  // Destroy cannot disturb the loop below.
  std::vector<Staged> deliver(std::make_move_iterator(staged_.begin()),
                              std::make_move_iterator(staged_.begin() + static_cast<long>(due)));
  staged_.erase(staged_.begin(), staged_.begin() + static_cast<long>(due));
  // Stamped with the current frame, new arrivals fail the "earlier frame" test until the count
  // moves on: taken in frame 10, delivered in frame 11. Appending keeps the list sorted by frame,
  // which the prefix scan above relies on.
  for (Arrival& arrival : inbox_->TakeAll()) staged_.push_back({std::move(arrival), frame});
  for (Staged& entry : deliver) {
    if (!nativeDelegate_) break;
    // Caught per entry, so one throwing handler does not cost the other due entries their
    // delivery.
    try {
      if (entry.arrival.isEvent) {
        nativeDelegate_->OnEvent(entry.arrival.evt, entry.arrival.content);
      } else {
        nativeDelegate_->OnCallback(entry.arrival.id, entry.arrival.content);
      }
    } catch (const std::exception& error) {
      Engine::Log::Error("[Native] handler of ",
                         entry.arrival.isEvent ? entry.arrival.evt
                                               : "callback " + std::to_string(entry.arrival.id),
                         " threw: ", error.what());
    }
  }
}

// ---- device ------------------------------------------------------------------------------------

std::string NativeModule::GetPkgType() { return AsText(CallHost("getPkgType")); }

std::string NativeModule::GetChannelName() { return AsText(CallHost("getChannelName")); }

JObject NativeModule::GetDeviceInfo() { return JObject::OptParse(AsText(CallHost("getDeviceInfo"))); }

std::string NativeModule::GetDeviceID() {
  if (!deviceId_.empty()) return deviceId_;
  std::string stored = ReadSetting ? ReadSetting(Defines::SettingUDID) : std::string();
  if (!stored.empty()) {
    // A stored id is returned as it stands; the host is not asked.
    deviceId_ = stored;
    return deviceId_;
  }
  std::string id = AsText(CallHost("getDeviceID"));
  // Done before the test below, so an answer of nothing but blanks counts as empty.
  std::erase(id, ' ');
  if (id.empty() || id == "00000000-0000-0000-0000-000000000000") {
    id = DeviceIdFromMachineId(ReadMachineId());
  }
  deviceId_ = id;
  // Saving keeps the id stable across runs, which matters most for a random one that could not be
  // derived again.
  if (WriteSetting) WriteSetting(Defines::SettingUDID, id);
  return deviceId_;
}

void NativeModule::ReportEvent(const std::string& platform, const std::string& actionId,
                               const std::optional<JObject>& parameters) {
  HostMap map;
  map.capacity = parameters ? static_cast<std::size_t>(parameters->Count()) : 0;
  if (parameters) {
    for (const Framework::JMember& member : *parameters) {
      const JToken& value = member.Value;
      HostMap::Value converted;
      if (value.IsString()) {
        converted = value.AsString();
      } else if (value.IsInt()) {
        converted = value.AsInt();
      } else if (value.IsBool()) {
        converted = value.AsBool();
      } else if (value.IsArray()) {
        converted = HostJsonArray{value.ToString()};
      } else if (value.IsNumber()) {
        converted = value.AsDouble();
      } else {
        converted = std::string();  // a missing value converts as an empty text
      }
      map.entries.emplace_back(member.Name, std::move(converted));
    }
  }
  // Sent even without parameters, with an empty map, so the host gets three arguments each time.
  CallHost("reportEvent", {HostValue(platform), HostValue(actionId), HostValue(std::move(map))});
}

void NativeModule::Quit() { CallHost("quit"); }

}  // namespace GameClient
