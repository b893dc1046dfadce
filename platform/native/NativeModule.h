#pragma once
// The host bridge: every service of the host application goes through this module.
//
// Calls go out by operation name ("init", "getPkgType", ...): the operation's number is looked
// up, the host is asked for the method name of that number on every call ("getFunc"), and the
// method is called with host values. Answers come back on the host's thread through our
// callback interface: numbered callback answers and named events. Both are handed to the main
// thread and delivered one frame after they arrived, as parsed JSON objects (nullopt when the
// text is not a JSON object).
//
//   Native->CallHost("initAds");
//   Native->CallHost("login", {HostValue(ext.ToString())}, [](std::optional<JObject> answer) {...});
//   Native->RegisterEvent(Defines::IAPResultEvent, handler);
//
// Callback numbers count from 1 for the whole process (a restart does not reuse them, so a late
// answer meant for an old client never reaches a new handler). Everything else is the module's
// own: the host it talks to (SetHostRuntime before the client starts; none: the desktop
// stand-in), the answers on their way, the device id and where it is stored. Module 1 of the
// client; saves nothing; the client's HostService. Its Init calls back when the host answers "init" (host layer under "Config", login
// data under "LoginData").
//
// Index: module | bridge calls | device | host selection | delivery

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/ClientServices.h"
#include "platform/native/HostRuntime.h"

namespace GameClient {

using HostHandler = std::function<void(const std::optional<Framework::JObject>&)>;
// One argument of a host call: a value, or a handler sent as its callback number (-1 for none).
using HostArg = std::variant<HostValue, HostHandler>;
// The answers the host's thread hands to the main thread (NativeModule.cpp).
class HostInbox;

// The callback and event tables of one module instance (main thread only).
class NativeDelegate {
 public:
  // Returns an id for RemoveEvent; several handlers of one name all run, in order.
  int RegisterEvent(const std::string& evt, HostHandler handler);
  // Removing a handler that is not there changes nothing.
  void RemoveEvent(const std::string& evt, int id);
  // -1 for no handler; else the next process-wide number, stored with the handler.
  int WrapCallback(HostHandler handler);
  // Main thread, at delivery time: runs and forgets the handler of `id` (unknown: nothing).
  void OnCallback(int id, const std::string& content);
  void OnEvent(const std::string& evt, const std::string& content);
  std::size_t PendingCallbacks() const { return cbList_.size(); }

 private:
  struct EventEntry {
    int id;
    HostHandler handler;
  };
  std::map<std::string, std::vector<EventEntry>> evtList_;
  std::map<int, HostHandler> cbList_;
  int nextEventId_ = 1;
};

class NativeModule final : public BaseModule, public HostService {
 public:
  NativeModule();
  ~NativeModule() override;

  // ---- module
  std::string Name() const override { return "NativeModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  void Destroy() override;
  void OnUpdate() override;  // delivers host answers one frame after they arrived

  // ---- bridge calls
  // Calls operation `name` with `args`; with a handler, its callback number is appended as the
  // last argument. An operation missing from the table or not offered by the host logs
  // "NativeFunc <name> not found in dict" / "NativeFunc <name> not found", sends nothing, hands
  // out no number and gives monostate.
  HostValue CallHost(std::string_view name, std::vector<HostValue> args = {},
                     HostHandler handler = {});
  // The same with the handlers anywhere among the arguments: the method name is resolved
  // first, then the handlers are numbered in argument order (none of them when it fails).
  HostValue Send(std::string_view name, std::vector<HostArg> args);
  // The host method name of an operation; throws std::runtime_error with the messages above.
  std::string getFunc(std::string_view name);
  // The operation number, or -1.
  static int FuncId(std::string_view name);

  // Handlers of pushed events; several under one name all run, in registration order.
  int RegisterEvent(const std::string& evt, HostHandler handler);
  void RemoveEvent(const std::string& evt, int id);
  // Delivers a pushed event as if the host had sent it (one frame later).
  void OnEvent(const std::string& evt, const std::string& content);

  // ---- device
  std::string GetPkgType() override;
  std::string GetChannelName();
  Framework::JObject GetDeviceInfo();
  // Stored under "UDID" once found: the stored setting, else the host's id without blanks,
  // else (empty or all zeros) DeviceIdFromMachineId of this machine.
  std::string GetDeviceID() override;
  // Analytics: values go as host strings, 32-bit integers, booleans, JSON arrays or doubles.
  void ReportEvent(const std::string& platform, const std::string& actionId,
                   const std::optional<Framework::JObject>& parameters);
  void Quit();

  // ---- host operations (one wrapper each; HostOperations.cpp). Answers reach the handlers on
  // the main thread; content that is not a JSON object reaches them as nullopt.
  // Account, store and pages
  void Login(const std::optional<Framework::JObject>& ext, HostHandler cb);  // none: "{}"
  void Logout();
  void OpenUserCenter();
  void OpenNativeView(const std::string& url);
  void Review();
  void MoreGame();
  void Home();
  void OpenStore();
  void OpenOtherApp(const std::string& appName, const std::string& pagePath);
  void QueryAuthInfo(const std::string& bizId, const std::string& uid);
  void FetchAppLinkData(HostHandler onDone);
  // Purchases
  void Order(const Framework::JObject& info, HostHandler cb);
  void Restore(const Framework::JObject& info, HostHandler cb);
  void UpdatePrice(const Framework::JObject& info);  // {store id: product kind}
  // Ads; `finish` answers {"Status": bool}
  void InitAds();
  void UpdateAdsConfig(const Framework::JObject& info);
  bool IsVideoAdsReady(const std::string& placement);
  void ShowVideoAds(const std::string& placement, HostHandler start, HostHandler finish);
  void ShowInterAds(const std::string& placement, HostHandler start, HostHandler finish);
  void ShowBannerAds(const std::string& placement, HostHandler start, HostHandler finish,
                     bool isTop);
  void HideBannerAds();
  // `info`: the ad area as "left|top|width|height", fractions of the screen
  void ShowNativeAds(const std::string& placement, const std::string& info);
  void HideNativeAds();
  void ShowFloatAds(const std::string& placement, const std::string& info);
  void HideFloatAds();
  void ShowBoxAds(const std::string& placement, const std::string& info);
  void HideBoxAds();
  // Notifications; `timeMs`: milliseconds since 1970-01-01 00:00 UTC
  void LocalNotification(const std::string& title, const std::string& message,
                         std::int64_t timeMs, bool isRepeatDay);
  void CleanNotification();
  // Social, sharing, leaderboards, device
  void ConnectSNS(const std::string& snsName, HostHandler cb);
  void Share(const std::string& text, const std::string& imagePath, const std::string& url);
  void InitLeaderboard();
  void ShowLeaderboard(const std::string& id);
  void ReportLeaderboard(const std::string& id, const std::string& score);
  void Vibrator(int duration, int amplitude) override;
  void CameraScan(HostHandler cb);
  void SavePhoto(HostHandler cb, const std::string& fileName, const HostBytes& image);
  void CheckCloudArchive(const std::string& fileName, HostHandler cb);
  void UploadCloudArchive(const std::string& fileName, HostHandler cb);
  void DownloadCloudArchive(const std::string& fileName, HostHandler cb);
  // Never reaches the host: answers {"Status": true} at once, before returning.
  static void RequestTracking(const HostHandler& cb);

  // Every operation name of the bridge's table, in number order.
  static std::vector<std::string> OperationNames();

  NativeDelegate* Delegate() { return nativeDelegate_.get(); }
  bool HostAnsweredInit() const { return initAnswered_; }

  // ---- host selection (this module's)
  // The application identifier; the host class is this + ".AppActivity".
  static constexpr const char* kApplicationId = "com.studio.mergedefence";
  // The host this module talks to (before the client starts; tests, tools); resets the
  // looked-up handles. nullptr: the desktop stand-in, made at the first call.
  void SetHostRuntime(std::shared_ptr<IHostRuntime> runtime);
  IHostRuntime& HostRuntime();
  // The host bridge object (looked up once per host); none when the host cannot be found.
  HostRef GetJavaIns();
  // The id used when the host gives none: a digest of the machine's id keyed by the
  // application, in the 8-4-4-4-12 form (a random id when the machine has none).
  static std::string DeviceIdFromMachineId(const std::string& machineId,
                                           std::string_view applicationId = kApplicationId);
  // Forgets the device id found so far (tests).
  void ResetDeviceId() { deviceId_.clear(); }
  // Where the device id is stored ("UDID") and the stand-in's delay is read; the settings file
  // unless replaced (tests).
  std::function<std::string(const std::string&)> ReadSetting;
  std::function<void(const std::string&, const std::string&)> WriteSetting;

 private:
  void Deliver();

  std::unique_ptr<NativeDelegate> nativeDelegate_;
  // Shared with the callback object the host holds: a host thread answering after this module
  // went still finds it.
  std::shared_ptr<HostInbox> inbox_;
  std::shared_ptr<IHostRuntime> runtime_;
  HostRef nativeClass_;
  HostRef bridge_;
  bool looked_ = false;  // the bridge object was looked up (found or not) on this host
  std::string deviceId_;  // found once per module
  bool initAnswered_ = false;
  struct Staged;
  std::vector<Staged> staged_;
};

}  // namespace GameClient
