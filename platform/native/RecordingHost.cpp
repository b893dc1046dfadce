/*
 * Plays the host's side of the native bridge in memory, with small fixed ids standing for its
 * classes and its object. A caller asks the activity class for the bridge's class name, finds that
 * class, resolves operation ids to prefixed method names, fetches the bridge object and then calls
 * methods on it. Calls on that object are logged first and may then be answered through the
 * callback that setCallback stored, so answers sent before setCallback go nowhere.
 */
#include "platform/native/RecordingHost.h"

#include "platform/native/NativeModule.h"

namespace GameClient {

namespace {
constexpr int kActivity = 11;
constexpr int kBridge = 12;
constexpr int kObject = 13;
// Call strips this prefix with substr(4), so its length and that 4 have to change together.
const std::string kPrefix = "rec_";
}  // namespace

RecordingHost::RecordingHost() = default;

HostRef RecordingHost::FindClass(const std::string& name) {
  findClassNames.push_back(name);
  if (name == std::string(NativeModule::kApplicationId) + ".AppActivity") return {kActivity};
  if (name == "RecordingBridge") return {kBridge};
  return {};
}

HostValue RecordingHost::CallStatic(HostRef cls, const std::string& method,
                                    const std::vector<HostValue>& args) {
  if (cls.id == kActivity) {
    if (method == "loadAll") ++loadAllCount;
    if (method == "getV" && !args.empty()) {
      const auto* which = std::get_if<std::int32_t>(&args[0]);
      if (which && *which == 2) return std::string("RecordingBridge");
      if (which && *which == 3) return std::string("RecordingBridge$Callback");
    }
    return {};
  }
  if (cls.id == kBridge) {
    if (method == "getFunc" && !args.empty()) {
      const auto* id = std::get_if<std::int32_t>(&args[0]);
      if (!id) return std::string();
      resolvedIds.push_back(*id);
      for (const std::string& name : NativeModule::OperationNames()) {
        // A withdrawn operation falls through to the empty string below, although its id is
        // already logged in resolvedIds.
        if (NativeModule::FuncId(name) == *id && !withdrawn_.count(name)) return kPrefix + name;
      }
      return std::string();
    }
    if (method == std::string(kPrefix) + "ins") return HostRef{kObject};
  }
  return {};
}

HostValue RecordingHost::Call(HostRef object, const std::string& method,
                              const std::vector<HostValue>& args) {
  if (object.id != kObject) return {};
  CallRecord record{method, {}, args};
  for (const HostValue& arg : args) record.kinds.push_back(HostValueKind(arg));
  // Logged before the scripted answer, because that answer runs the callback inside this call and
  // the callback may already look for its number in calls.
  calls.push_back(record);
  const std::string operation = method.rfind(kPrefix, 0) == 0 ? method.substr(4) : method;
  if (operation == "setCallback" && !args.empty()) {
    if (const auto* proxy = std::get_if<HostProxy>(&args[0])) {
      callback_ = proxy->target;
      callbackInterfaceName = proxy->interfaceName;
    }
  }
  auto script = scripts_.find(operation);
  if (script != scripts_.end() && !args.empty()) {
    // Only a positive 32-bit integer in last place counts as a callback number; with 0 or another
    // type there, the script stays silent.
    if (const auto* id = std::get_if<std::int32_t>(&args.back()); id && *id > 0) {
      Answer(*id, script->second);
    }
  }
  auto result = results_.find(operation);
  if (result != results_.end()) return result->second;
  return {};
}

void RecordingHost::Answer(int callbackId, const std::string& content) {
  if (callback_) callback_->onCallback(callbackId, content);
}

void RecordingHost::PushEvent(const std::string& evt, const std::string& content) {
  if (callback_) callback_->onEvent(evt, content);
}

int RecordingHost::LastCallbackId(const std::string& operation) const {
  for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
    if (it->method == kPrefix + operation && !it->args.empty()) {
      // A matching call whose last argument is no 32-bit integer is passed over, so the number can
      // come from an older call.
      if (const auto* id = std::get_if<std::int32_t>(&it->args.back())) return *id;
    }
  }
  return 0;
}

std::size_t RecordingHost::CountCalls(const std::string& operation) const {
  std::size_t count = 0;
  for (const CallRecord& call : calls) count += call.method == kPrefix + operation;
  return count;
}

}  // namespace GameClient
