#pragma once
// A host for tests: offers the operations it is told to, records every resolution and call
// (method names and argument kinds), and answers from a script or by hand.
//
//   auto host = std::make_shared<RecordingHost>();
//   host->Script("init", R"({"Config":{"Life_max":40}})");   // answered inside the call
//   client.Native->SetHostRuntime(host);  // composed, before the client starts
//   ...
//   host->Answer(id, "{}");            // as the host's thread would
//   host->PushEvent("IAP.Result", "{...}");
//
// Its method names are "rec_" + the operation name, so a test can see that names were
// resolved through getFunc rather than assumed.

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/native/HostRuntime.h"

namespace GameClient {

class RecordingHost final : public IHostRuntime {
 public:
  struct CallRecord {
    std::string method;              // the method name the bridge called
    std::vector<std::string> kinds;  // HostValueKind of each argument
    std::vector<HostValue> args;
  };

  // Offers every operation of the bridge's table unless told otherwise.
  RecordingHost();

  HostRef FindClass(const std::string& name) override;
  HostValue CallStatic(HostRef cls, const std::string& method,
                       const std::vector<HostValue>& args) override;
  HostValue Call(HostRef object, const std::string& method,
                 const std::vector<HostValue>& args) override;

  // ---- set-up
  void Withdraw(const std::string& operation) { withdrawn_.insert(operation); }
  // Answers `operation` with `content` as soon as it is called with a callback number.
  void Script(const std::string& operation, std::string content) { scripts_[operation] = content; }
  // The direct result of an operation with a result (a text, a boolean).
  void Result(const std::string& operation, HostValue value) { results_[operation] = value; }

  // ---- host side
  void Answer(int callbackId, const std::string& content);
  void PushEvent(const std::string& evt, const std::string& content);

  // ---- records
  std::vector<std::string> findClassNames;
  std::vector<int> resolvedIds;  // every getFunc asked, in order
  std::vector<CallRecord> calls;
  int loadAllCount = 0;
  // The callback number sent with the last call of `operation`, or 0.
  int LastCallbackId(const std::string& operation) const;
  std::size_t CountCalls(const std::string& operation) const;
  std::string callbackInterfaceName;

 private:
  std::set<std::string> withdrawn_;
  std::map<std::string, std::string> scripts_;
  std::map<std::string, HostValue> results_;
  std::shared_ptr<IHostCallback> callback_;
};

}  // namespace GameClient
