#pragma once
// The host application as it is stood in for on a desktop: answers the bridge the way the
// phone's host does, on a worker thread of its own, and logs every call it receives.
//
// "init" is answered after AnswerDelaySeconds with the text of the host file: the first of
// <data folder>/DesktopHost.json and the resource "Host/DesktopHost" (.json), which holds
// {"Config": {host layer}, "LoginData": {...}}; {} when neither exists. Operations it does not
// offer give an empty method name, so the bridge logs "NativeFunc <name> not found".

#include <condition_variable>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/native/HostRuntime.h"

namespace GameClient {

class DesktopHost final : public IHostRuntime {
 public:
  // The host file is read when "init" arrives (unless SetInitAnswer gave the text).
  explicit DesktopHost(double answerDelaySeconds = 0.3);
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  HostRef FindClass(const std::string& name) override;
  HostValue CallStatic(HostRef cls, const std::string& method,
                       const std::vector<HostValue>& args) override;
  HostValue Call(HostRef object, const std::string& method,
                 const std::vector<HostValue>& args) override;

  // The operations answered (by name); later services add theirs.
  static const std::set<std::string>& OfferedOperations();
  // The "init" answer: the host file's text, or "{}".
  static std::string ReadHostFile();
  // Replaces the "init" answer (tools, tests).
  void SetInitAnswer(std::string json) { initAnswer_ = std::move(json); hasInitAnswer_ = true; }

 private:
  struct Task {
    std::chrono::steady_clock::time_point due;
    std::function<void()> run;
  };
  void Post(double delaySeconds, std::function<void()> run);
  void WorkerLoop();

  double answerDelaySeconds_;
  std::shared_ptr<IHostCallback> callback_;
  std::string initAnswer_;
  bool hasInitAnswer_ = false;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Task> tasks_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace GameClient
