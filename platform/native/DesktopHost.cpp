/*
 * Stands in for a phone's native host on a desktop, answering the class lookups and method calls
 * the game would make there. The game finds a class, asks getFunc for the name behind an operation
 * id, gets the bridge object from desktop_ins and then uses Call. Answers and events don't return
 * directly: Answer and Push queue them through Post, and one worker thread delivers them to the
 * callback registered with desktop_setCallback. mutex_ guards the queue, the stop flag and that
 * callback.
 */
#include "platform/native/DesktopHost.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "framework/json/JToken.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

namespace {

// Handles given out by FindClass and CallStatic and compared when they come back; they must stay
// distinct.
constexpr int kActivityClass = 1;
constexpr int kBridgeClass = 2;
constexpr int kBridgeObject = 3;
constexpr const char* kBridgeClassName = "DesktopBridge";
constexpr const char* kCallbackInterface = "DesktopBridge$Callback";

// Writes the kind of each argument, followed by the value for strings and 32-bit integers; other
// kinds show no value.
std::string Describe(const std::vector<HostValue>& args) {
  std::ostringstream text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) text << ", ";
    text << HostValueKind(args[i]);
    if (const auto* s = std::get_if<std::string>(&args[i])) text << " \"" << *s << '"';
    if (const auto* n = std::get_if<std::int32_t>(&args[i])) text << ' ' << *n;
  }
  return text.str();
}

// None means the file couldn't be opened. An empty file gives an empty string, which ReadHostFile
// still takes as the host file.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

const std::set<std::string>& DesktopHost::OfferedOperations() {
  // The whole table but the three operations no build of the game calls.
  static const std::set<std::string> kOffered = [] {
    std::set<std::string> names;
    for (const std::string& name : NativeModule::OperationNames()) {
      if (name != "showDastroStore" && name != "removeCloudArchive" &&
          name != "clearGoogleAccount") {
        names.insert(name);
      }
    }
    return names;
  }();
  return kOffered;
}

namespace {

// One value shared by all hosts in the process. It is read when "desktop_init" is called, so it
// must be set before that.
std::optional<Framework::JObject>& ConfigOverride() {
  static std::optional<Framework::JObject> config;
  return config;
}

std::string WithConfigOverride(const std::string& answer) {
  // Without an override the text is returned unparsed, so even unreadable content reaches the game
  // unchanged. With one, "Config" alone is replaced and the other members of the root stay.
  if (!ConfigOverride()) return answer;
  Framework::JObject root = Framework::JObject::OptParse(answer);
  Framework::JObject config = root["Config"].OptObject();
  config.Merge(*ConfigOverride());
  root.Set("Config", config);
  return root.ToString();
}

}  // namespace

void DesktopHost::SetConfigOverride(std::optional<Framework::JObject> config) {
  ConfigOverride() = std::move(config);
}

// The file in the data directory wins over the resource, and "{}" serves when neither can be read.
// A file with broken JSON is reported and still returned; the search doesn't move on to the next
// place.
std::string DesktopHost::ReadHostFile() {
  // Handed on as it is (the game reads what a phone's host would send), but a file that is no
  // JSON object is named here: the game only sees an unreadable answer.
  auto checked = [](const std::filesystem::path& file, std::string text) {
    if (!Framework::JObject::OptParse(text, std::nullopt)) {
      Engine::Log::Error("[DesktopHost]", file.string(), " is not a JSON object (", text.size(),
                         " bytes): the \"init\" answer carries no host layer and no login");
    }
    return text;
  };
  const std::filesystem::path local = Engine::Paths::DataDir() / "DesktopHost.json";
  if (auto text = ReadText(local)) return checked(local, std::move(*text));
  if (auto resource = Engine::Paths::ResolveResource("Host/DesktopHost", {".json"}, true)) {
    if (auto text = ReadText(*resource)) return checked(*resource, std::move(*text));
  }
  return "{}";
}

// The whole text must be a number: "2.5" gives 2.5, "2.5s" gives 0 because parsing stops early,
// and "1e999" gives 0 because it overflows. The result is held to 0 to 60, so "90" gives 60 and
// "-1" gives 0.
double DesktopHost::DelayFromSetting(const std::string& storedValue) {
  double seconds = 0;
  const char* end = storedValue.data() + storedValue.size();
  const auto [stop, error] = std::from_chars(storedValue.data(), end, seconds);
  if (storedValue.empty() || error != std::errc() || stop != end) return 0;
  return std::clamp(seconds, 0.0, 60.0);
}

// The thread starts inside the initializer list and uses the mutex, condition, queue and stop flag
// at once, so those members have to be declared before worker_.
DesktopHost::DesktopHost(double answerDelaySeconds)
    : answerDelaySeconds_(answerDelaySeconds), worker_([this] { WorkerLoop(); }) {}

// The flag is set under the lock so the worker can't miss it between its test and its wait. The
// lock is released before the join, as the worker needs it to leave its loop. A running task is
// finished; queued ones are dropped.
DesktopHost::~DesktopHost() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void DesktopHost::Post(double delaySeconds, std::function<void()> run) {
  {
    std::lock_guard lock(mutex_);
    // Whole microseconds on the steady clock: 0.25 seconds becomes 250000, and changes to the
    // system time don't move the due time.
    tasks_.push_back({std::chrono::steady_clock::now() +
                          std::chrono::microseconds(static_cast<long long>(delaySeconds * 1e6)),
                      std::move(run)});
  }
  // Wakes the worker even if it is waiting for another task, since the new one may be due sooner.
  wake_.notify_all();
}

void DesktopHost::WorkerLoop() {
  std::unique_lock lock(mutex_);
  // After every wait the loop starts over, which covers spurious wake-ups, a stop and a newly
  // added earlier task.
  while (!stopping_) {
    if (tasks_.empty()) {
      wake_.wait(lock);
      continue;
    }
    // For equal due times min_element returns the first, so those tasks run in the order they were
    // posted.
    auto next = std::min_element(tasks_.begin(), tasks_.end(),
                                 [](const Task& a, const Task& b) { return a.due < b.due; });
    if (next->due > std::chrono::steady_clock::now()) {
      wake_.wait_until(lock, next->due);
      continue;
    }
    Task task = std::move(*next);
    tasks_.erase(next);
    // The task runs unlocked because it calls Callback(), which takes the same mutex, and because
    // Post must not block meanwhile.
    lock.unlock();
    task.run();
    lock.lock();
  }
}

HostRef DesktopHost::FindClass(const std::string& name) {
  if (name == std::string(NativeModule::kApplicationId) + ".AppActivity") return {kActivityClass};
  if (name == kBridgeClassName) return {kBridgeClass};
  return {};
}

HostValue DesktopHost::CallStatic(HostRef cls, const std::string& method,
                                  const std::vector<HostValue>& args) {
  if (cls.id == kActivityClass) {
    if (method == "loadAll") return {};
    if (method == "getV" && !args.empty()) {
      const auto* which = std::get_if<std::int32_t>(&args[0]);
      if (which && *which == 2) return std::string(kBridgeClassName);
      if (which && *which == 3) return std::string(kCallbackInterface);
    }
    return {};
  }
  if (cls.id == kBridgeClass) {
    if (method == "getFunc" && !args.empty()) {
      const auto* id = std::get_if<std::int32_t>(&args[0]);
      if (!id) return std::string();
      // Finds the operation by comparing ids: the id equal to FuncId("x") gives "desktop_x" if "x"
      // is offered. An id that matches nothing gives an empty name.
      for (const std::string& name : OfferedOperations()) {
        if (NativeModule::FuncId(name) == *id) return "desktop_" + name;
      }
      return std::string();
    }
    if (method == "desktop_ins") return HostRef{kBridgeObject};
  }
  return {};
}

HostValue DesktopHost::Call(HostRef object, const std::string& method,
                            const std::vector<HostValue>& args) {
  if (object.id != kBridgeObject) return {};
  Engine::Log::Info("[DesktopHost] ", method, "(", Describe(args), ")");
  if (method == "desktop_setCallback" && !args.empty()) {
    if (const auto* proxy = std::get_if<HostProxy>(&args[0])) {
      // The worker reads callback_ through Callback(), so the change needs the lock.
      std::lock_guard lock(mutex_);
      callback_ = proxy->target;
    }
    return {};
  }
  if (method == "desktop_init" && !args.empty()) {
    // The callback id is the last argument. A preset answer takes the place of the host file, and
    // the override is applied to either.
    const auto* id = std::get_if<std::int32_t>(&args.back());
    if (id) Answer(*id, WithConfigOverride(hasInitAnswer_ ? initAnswer_ : ReadHostFile()), answerDelaySeconds_);
    return {};
  }
  const std::string_view prefix = "desktop_";
  // A starts-with test; the rest of the name goes to Serve, so "desktop_x" arrives there as "x".
  if (method.rfind(prefix, 0) != 0) return {};
  return Serve(method.substr(prefix.size()), args);
}

// A negative id gets no answer. The callback is looked up when the task runs, so one registered
// during the delay still receives it.
void DesktopHost::Answer(int callbackId, std::string content, double delaySeconds) {
  if (callbackId < 0) return;
  Post(delaySeconds, [this, callbackId, content = std::move(content)] {
    if (auto callback = Callback()) callback->onCallback(callbackId, content);
  });
}

void DesktopHost::Push(std::string evt, std::string content) {
  // Even with no delay the event goes through the queue, so onEvent runs on the worker thread and
  // not inside the caller. With no callback registered by then, it is dropped.
  Post(0, [this, evt = std::move(evt), content = std::move(content)] {
    if (auto callback = Callback()) callback->onEvent(evt, content);
  });
}

// Returns a copy of the pointer taken under the lock: the target stays alive during the call even
// if another replaces it, and the mutex is free while it runs.
std::shared_ptr<IHostCallback> DesktopHost::Callback() {
  std::lock_guard lock(mutex_);
  return callback_;
}

}  // namespace GameClient
