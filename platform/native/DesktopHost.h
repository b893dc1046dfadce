#pragma once
// The host application as it is stood in for on a desktop: answers the bridge the way the
// phone's host does, on a worker thread of its own, and logs every call it receives.
//
// "init" is answered with the text of the host file, by default at once (the game receives it
// at its next frame), or after the delay the setting "DesktopHostDelay" (seconds) asks for, to
// play a slow host; the host file is the first of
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
  explicit DesktopHost(double answerDelaySeconds = 0);
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  HostRef FindClass(const std::string& name) override;
  HostValue CallStatic(HostRef cls, const std::string& method,
                       const std::vector<HostValue>& args) override;
  HostValue Call(HostRef object, const std::string& method,
                 const std::vector<HostValue>& args) override;

  // The stored setting naming the delay of the "init" answer, seconds (read by the bridge when
  // it makes its default host); missing or unreadable means none.
  static constexpr const char* kDelaySetting = "DesktopHostDelay";
  static double DelayFromSetting(const std::string& storedValue);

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
