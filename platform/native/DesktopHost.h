#pragma once
// The host application as it is stood in for on a desktop: answers the bridge the way the
// phone's host does, on a worker thread of its own, and logs every call it receives.
//
// "init" is answered with the text of the host file, by default at once (the game receives it
// at its next frame), or after the delay the setting "DesktopHostDelay" (seconds) asks for, to
// play a slow host; the host file is the first of
// <data folder>/DesktopHost.json and the resource "Host/DesktopHost" (.json), which holds
// {"Config": {host layer}, "LoginData": {...}}; {} when neither exists.
//
// Every operation of the bridge is offered (DesktopHostServices.cpp):
//   store     "order" opens the stand-in store (product name and price, Buy / Cancel) and
//             answers {"Status": true, "orderId": <echoed>, "transactionId": <new>} or
//             {"Status": false, "error": "cancelled" | "failed", "orderId"}; "updatePrice"
//             pushes "IAP.Update" with "$" prices of the catalogue "OfflineIAP"
//   ads       videos and interstitials play a full-screen stand-in with a countdown; the
//             finish answer is {"Status": watched to the end}
//   logs      analytics events go to <data folder>/Analytics.log and notifications to
//             Notifications.log, each value with its kind
//   pages     web addresses (http and https only) open in the desktop's browser (xdg-open,
//             started with an argument list, never through a shell)
//   device    photos under <data folder>/Photos, cloud archives copied to and from
//             <data folder>/Cloud (plain file names only), camera scans cancelled
//
// Answer mode (AnswerMode): Ask shows the stand-in screens; Confirm, Cancel and Fail answer at
// once (headless runs and tests): store bought / cancelled / failed, videos watched / closed
// early / not ready. The command line (--host-answer) wins over the stored setting
// "HostAnswer".

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/json/JToken.h"
#include "platform/native/HostRuntime.h"

namespace GameClient {

enum class HostAnswerMode { Ask, Confirm, Cancel, Fail };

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

  // The operations answered (by name).
  static const std::set<std::string>& OfferedOperations();
  // The "init" answer: the host file's text, or "{}".
  static std::string ReadHostFile();
  // Members merged into the "Config" of every "init" answer (--account-server); none: nothing.
  static void SetConfigOverride(std::optional<Framework::JObject> config);
  // Replaces the "init" answer (tools, tests).
  void SetInitAnswer(std::string json) { initAnswer_ = std::move(json); hasInitAnswer_ = true; }

  // ---- answer mode (the command line sets the process's once; a host may have its own)
  static constexpr const char* kAnswerSetting = "HostAnswer";
  // "ask", "confirm", "cancel", "fail"; nullopt for anything else.
  static std::optional<HostAnswerMode> ParseAnswerMode(std::string_view text);
  // nullopt: the stored setting decides (Ask when it is missing or unknown).
  static void SetAnswerModeOverride(std::optional<HostAnswerMode> mode);
  // This host's own mode (tests); nullopt: the process's.
  void SetAnswerMode(std::optional<HostAnswerMode> mode) { answerMode_ = mode; }
  HostAnswerMode AnswerMode() const;
  // The rule of AnswerMode: the command line's mode, else the stored text, else Ask.
  static HostAnswerMode ResolveAnswerMode(std::optional<HostAnswerMode> commandLine,
                                          std::string_view stored);

  // ---- pages
  // True for an absolute http or https address with a host and no blanks or control codes.
  static bool IsWebAddress(std::string_view url);
  // Starts a program with an argument list (argv[0] looked up on PATH); false when it could
  // not be started. Tests replace it to see what would run.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
  void SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
  // Opens a web address with xdg-open; anything else is refused and logged.
  bool OpenWebAddress(const std::string& url);

  // ---- logs (in the data folder)
  static std::filesystem::path AnalyticsLogPath();
  static std::filesystem::path NotificationsLogPath();

 private:
  struct Task {
    std::chrono::steady_clock::time_point due;
    std::function<void()> run;
  };
  void Post(double delaySeconds, std::function<void()> run);
  void WorkerLoop();
  // Answers a callback number from the host's thread (after `delaySeconds`); -1 is ignored.
  void Answer(int callbackId, std::string content, double delaySeconds = 0);
  void Push(std::string evt, std::string content);
  std::shared_ptr<IHostCallback> Callback();  // the game's callback object (any thread)
  // The operations of DesktopHostServices.cpp; the operation name without its prefix.
  HostValue Serve(const std::string& operation, const std::vector<HostValue>& args);
  void Order(const std::vector<HostValue>& args);
  void UpdatePrice(const std::vector<HostValue>& args);
  void ShowVideo(const std::vector<HostValue>& args, bool rewarded);
  void FileOperation(const std::string& operation, const std::vector<HostValue>& args);

  double answerDelaySeconds_;
  std::optional<HostAnswerMode> answerMode_;  // set before the host is used
  std::shared_ptr<IHostCallback> callback_;
  std::string initAnswer_;
  bool hasInitAnswer_ = false;
  Launcher launcher_;
  int bannerFinishId_ = -1;
  int nextOrder_ = 1;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Task> tasks_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace GameClient
