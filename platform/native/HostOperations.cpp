// The wrappers of the host operations: each sends its arguments in the order the host expects
// (handlers become callback numbers in place) and returns at once.

#include "platform/native/NativeModule.h"

namespace GameClient {

using Framework::JObject;

namespace {

// Turns each call the game makes on its host into an operation name and a list of typed values for
// Send. The position and kind of each value are a contract with the host, which looks arguments up
// by index and treats one of the wrong kind as missing. Results come back later through the
// handlers, except for the video readiness query, which uses Send's return value, and the tracking
// request, which is answered here without the host.
HostValue Text(const std::string& text) { return HostValue(text); }
// Objects travel as JSON text, which the host parses again, so the host sees a string argument and
// never a JObject.
HostValue Json(const JObject& object) { return HostValue(object.ToString()); }
// The cast fixes the kind as a 32-bit integer, the same kind that callback numbers are read as on
// the desktop host.
HostValue Int(int value) { return HostValue(static_cast<std::int32_t>(value)); }

}  // namespace

// ---- account, store and pages ----------------------------------------------------------------

void NativeModule::Login(const std::optional<JObject>& ext, HostHandler cb) {
  // Missing extra data is sent as "{}" rather than left out, so that the handler stays at index 1,
  // where the host looks for it.
  Send("login", {ext ? Json(*ext) : Text("{}"), std::move(cb)});
}
void NativeModule::Logout() { Send("logout", {}); }
void NativeModule::OpenUserCenter() { Send("openUserCenter", {}); }
// Returns nothing, so the game isn't told when the desktop host refuses an address that is not
// http or https.
void NativeModule::OpenNativeView(const std::string& url) { Send("openWebView", {Text(url)}); }
void NativeModule::Review() { Send("review", {}); }
void NativeModule::MoreGame() { Send("moreGame", {}); }
void NativeModule::Home() { Send("home", {}); }
void NativeModule::OpenStore() { Send("openStore", {}); }
void NativeModule::OpenOtherApp(const std::string& appName, const std::string& pagePath) {
  Send("openOtherApp", {Text(appName), Text(pagePath)});
}
void NativeModule::QueryAuthInfo(const std::string& bizId, const std::string& uid) {
  Send("queryAuthInfo", {Text(bizId), Text(uid)});
}
void NativeModule::FetchAppLinkData(HostHandler onDone) {
  // The handler is the only argument, so it sits at index 0 instead of the usual 1.
  Send("fetchAppLinkData", {std::move(onDone)});
}

// ---- purchases -------------------------------------------------------------------------------

void NativeModule::Order(const JObject& info, HostHandler cb) {
  // On the desktop host the answer repeats the "orderId" of info, which lets the handler match it
  // to its order; Status tells whether it was bought.
  Send("order", {Json(info), std::move(cb)});
}
void NativeModule::Restore(const JObject& info, HostHandler cb) {
  Send("restore", {Json(info), std::move(cb)});
}
// Takes no handler: the desktop host sends the prices as an "IAP.Update" event, so a listener for
// that has to be in place.
void NativeModule::UpdatePrice(const JObject& info) { Send("updatePrice", {Json(info)}); }

// ---- ads -------------------------------------------------------------------------------------

void NativeModule::InitAds() { Send("initAds", {}); }
void NativeModule::UpdateAdsConfig(const JObject& info) { Send("updateAdsConfig", {Json(info)}); }
bool NativeModule::IsVideoAdsReady(const std::string& placement) {
  const HostValue ready = Send("isVideoAdsReady", {Text(placement)});
  // Any return value that isn't a bool counts as not ready, so a host that gives no answer can't
  // make the game offer a video.
  const auto* answer = std::get_if<bool>(&ready);
  return answer && *answer;
}
void NativeModule::ShowVideoAds(const std::string& placement, HostHandler start,
                                HostHandler finish) {
  // Start is at index 1 and finish at 2. When the desktop host has no ad to show, only finish is
  // called, so cleanup can't depend on start having run.
  Send("showVideoAds", {Text(placement), std::move(start), std::move(finish)});
}
void NativeModule::ShowInterAds(const std::string& placement, HostHandler start,
                                HostHandler finish) {
  Send("showInterAds", {Text(placement), std::move(start), std::move(finish)});
}
void NativeModule::ShowBannerAds(const std::string& placement, HostHandler start,
                                 HostHandler finish, bool isTop) {
  // The desktop host keeps the finish handler's number until the banner is hidden or replaced by
  // another, so finish may come long after this call.
  Send("showBannerAds", {Text(placement), std::move(start), std::move(finish), HostValue(isTop)});
}
void NativeModule::HideBannerAds() { Send("hideBannerAds", {}); }
void NativeModule::ShowNativeAds(const std::string& placement, const std::string& info) {
  // Here info is text passed on as it is, unlike the JObject of UpdateAdsConfig, so the caller has
  // to format it. The float and box versions work the same way.
  Send("showNativeAds", {Text(placement), Text(info)});
}
void NativeModule::HideNativeAds() { Send("hideNativeAds", {}); }
void NativeModule::ShowFloatAds(const std::string& placement, const std::string& info) {
  Send("showFloatAds", {Text(placement), Text(info)});
}
void NativeModule::HideFloatAds() { Send("hideFloatAds", {}); }
void NativeModule::ShowBoxAds(const std::string& placement, const std::string& info) {
  Send("showBoxAds", {Text(placement), Text(info)});
}
void NativeModule::HideBoxAds() { Send("hideBoxAds", {}); }

// ---- notifications ---------------------------------------------------------------------------

void NativeModule::LocalNotification(const std::string& title, const std::string& message,
                                     std::int64_t timeMs, bool isRepeatDay) {
  // timeMs has to stay a 64-bit value: the desktop host accepts only that kind at index 2, and
  // millisecond times since 1970 don't fit in 32 bits.
  Send("localNotification", {Text(title), Text(message), HostValue(timeMs), HostValue(isRepeatDay)});
}
void NativeModule::CleanNotification() { Send("cleanNotification", {}); }

// ---- social, sharing, leaderboards, device ---------------------------------------------------

void NativeModule::ConnectSNS(const std::string& snsName, HostHandler cb) {
  Send("connectSNS", {Text(snsName), std::move(cb)});
}
void NativeModule::Share(const std::string& text, const std::string& imagePath,
                         const std::string& url) {
  Send("share", {Text(text), Text(imagePath), Text(url)});
}
void NativeModule::InitLeaderboard() { Send("initLeaderboard", {}); }
void NativeModule::ShowLeaderboard(const std::string& id) { Send("showLeaderboard", {Text(id)}); }
void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) {
  Send("reportLeaderboard", {Text(id), Text(score)});
}
void NativeModule::Vibrator(int duration, int amplitude) {
  Send("vibrator", {Int(duration), Int(amplitude)});
}
void NativeModule::CameraScan(HostHandler cb) { Send("cameraScan", {std::move(cb)}); }
void NativeModule::SavePhoto(HostHandler cb, const std::string& fileName, const HostBytes& image) {
  // The callback goes first here, unlike the cloud-archive operations.
  Send("savePhoto", {std::move(cb), Text(fileName), HostValue(image)});
}
void NativeModule::CheckCloudArchive(const std::string& fileName, HostHandler cb) {
  // The three cloud operations put the name at index 0 and the handler at 1. The desktop host
  // accepts only plain names without folders and answers a Status of false for others.
  Send("checkCloudArchive", {Text(fileName), std::move(cb)});
}
void NativeModule::UploadCloudArchive(const std::string& fileName, HostHandler cb) {
  Send("uploadCloudArchive", {Text(fileName), std::move(cb)});
}
void NativeModule::DownloadCloudArchive(const std::string& fileName, HostHandler cb) {
  Send("downloadCloudArchive", {Text(fileName), std::move(cb)});
}

// Nothing is sent: the handler runs inside this call, on the caller's thread, before it returns.
// Code after the call therefore already sees the handler's effects, unlike with the operations
// that wait for the host. An empty handler is skipped.
void NativeModule::RequestTracking(const HostHandler& cb) {
  if (!cb) return;
  JObject answer;
  answer.Set("Status", true);
  cb(answer);
}

}  // namespace GameClient
