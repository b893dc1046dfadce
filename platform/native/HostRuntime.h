#pragma once
// The seam between the host bridge and the host application.
//
// The bridge sees the host the way a managed runtime exposes it: classes found by name, static
// and instance methods called by name with a list of typed arguments, and an object of ours
// (the callback interface) handed to the host, which calls it back on a thread of its own.
//
//   HostRef activity = runtime.FindClass(appId + ".AppActivity");
//   runtime.CallStatic(activity, "loadAll", {});
//   HostValue bridgeName = runtime.CallStatic(activity, "getV", {HostValue(2)});
//
// Implementations: DesktopHost (the stand-in used when the game runs on a desktop) and
// RecordingHost (tests). Every call comes from the main thread; only IHostCallback is called
// from the host's thread.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace GameClient {

// A class or object of the host; id 0 is none.
struct HostRef {
  int id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const HostRef&) const = default;
};

// Our callback interface as the host sees it.
class IHostCallback {
 public:
  virtual ~IHostCallback() = default;
  virtual void onCallback(int id, const std::string& content) = 0;
  virtual void onEvent(const std::string& evt, const std::string& content) = 0;
};

// An object implementing the host interface named `interfaceName`.
struct HostProxy {
  std::string interfaceName;
  std::shared_ptr<IHostCallback> target;
};

// A JSON array passed as a host JSON array (built from its text).
struct HostJsonArray {
  std::string json;
};

// A host string-keyed hash map (analytics parameters); values are strings, 32-bit integers,
// booleans, doubles or JSON arrays.
struct HostMap {
  using Value = std::variant<std::string, std::int32_t, bool, double, HostJsonArray>;
  std::vector<std::pair<std::string, Value>> entries;
  std::size_t capacity = 0;
};

using HostBytes = std::vector<std::uint8_t>;

// An argument or a result. monostate: no value (a void call, or a missing answer).
using HostValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, bool,
                               double, HostBytes, HostRef, HostProxy, HostMap>;

// "none", "string", "int", "long", "bool", "double", "bytes", "object", "callback", "map".
const char* HostValueKind(const HostValue& value);

class IHostRuntime {
 public:
  virtual ~IHostRuntime() = default;
  // The class of that name, or none.
  virtual HostRef FindClass(const std::string& name) = 0;
  // A static method of a class; monostate when it gives nothing.
  virtual HostValue CallStatic(HostRef cls, const std::string& method,
                               const std::vector<HostValue>& args) = 0;
  // An instance method of a host object.
  virtual HostValue Call(HostRef object, const std::string& method,
                         const std::vector<HostValue>& args) = 0;
};

}  // namespace GameClient
