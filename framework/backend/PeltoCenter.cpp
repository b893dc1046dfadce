/*
 * Runs the backend client from one shared instance: Init restores stored values, settles whether
 * the last session goes on, and puts an object in the scene whose frames drive Tick. Tick paces
 * uploads, heartbeats and session-file rewrites. Events pass through AddLog into events_; SendLogs
 * takes the oldest batch, RequestAPI posts it and OnUploadAnswer settles the files. While
 * isSendingLog_ is set, new events go to the pending file, so the batch's file does not change
 * under the upload. Until Init has run, events are dropped and Tick does nothing.
 */
#include "framework/backend/PeltoCenter.h"

#include <openssl/rand.h>

#include "engine/app/Runtime.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/http/HttpManager.h"
#include "framework/http/UrlText.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/PlayerPrefs.h"

namespace Framework {
namespace fs = std::filesystem;
namespace {

std::int64_t NowTime() { return Engine::Clock::NowMilliseconds() / 1000; }

// Sixteen bytes become 32 lowercase hex digits without dashes. If RAND_bytes fails, the clock
// fills them, so a session still gets an id.
std::string NewGuid() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    for (auto& b : bytes) b = static_cast<unsigned char>(Engine::Clock::NowMilliseconds() * 31 + (&b - bytes));
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string guid;
  for (const unsigned char b : bytes) {
    guid += kHex[b >> 4];
    guid += kHex[b & 15];
  }
  return guid;
}

void WriteJson(const fs::path& file, const JObject& json) {
  std::string error;
  if (!AtomicFile::Write(file, json.ToString(), false, &error) && !Engine::Paths::RefusesWrite(file)) {
    Engine::Log::Error("[PeltoCenter] cannot write ", file.filename().string(), ": ", error);
  }
}

JObject ReadJson(const fs::path& file) {
  const auto text = AtomicFile::ReadAll(file);
  return text ? JObject::OptParse(*text) : JObject();
}

// Carries the backend client's frame and application notices.
class PeltoCenterBehaviour : public Engine::Component {
 public:
  void Update() override { PeltoCenter::Ins().Tick(Engine::Time::UnscaledDeltaTime()); }
  void OnApplicationPause(bool paused) override {
    if (paused) {
      PeltoCenter::Ins().OnPause();
    } else {
      PeltoCenter::Ins().OnResume();
    }
  }
  void OnApplicationQuit() override { PeltoCenter::Ins().OnQuit(); }
  void OnDestroy() override { PeltoCenter::Ins().OnQuit(); }
};

}  // namespace

PeltoCenter& PeltoCenter::Ins() {
  static PeltoCenter center;
  return center;
}

void PeltoCenter::Reset() {
  // Read before the assignment below, which puts generation_ back to 0. A request sent under 3
  // then finds 4 when its answer comes, and RequestAPI drops it.
  const int generation = generation_ + 1;
  *this = PeltoCenter();
  generation_ = generation;
}

fs::path PeltoCenter::Dir() const { return (dataDir_.empty() ? Engine::Paths::DataDir() : dataDir_) / "pelto"; }

std::string PeltoCenter::CheckUpdateURL() const { return baseUrl_ + "/api/update/check"; }

std::string PeltoCenter::FeedBackURL() const {
  using UrlText::PercentEncode;
  if (appConfig_) {
    return baseUrl_ + "/feedback?appId=" + PercentEncode(appConfig_->AppID()) + "&uid=" + PercentEncode(curUid_) +
           "&udid=" + PercentEncode(appConfig_->UDID());
  }
  return baseUrl_ + "/feedback?uid=" + PercentEncode(curUid_);
}

// Also runs on every resume. Stored values are read just the first time, since memory is newer
// afterwards, but the session file is read again to see how long the app was away.
void PeltoCenter::Init(std::shared_ptr<const PeltoConfig> config) {
  const std::int64_t now = NowTime();
  if (!opened_) {
    opened_ = true;
    ReadStoredValues(now);
  }
  appConfig_ = std::move(config);

  const JObject session = ReadJson(Dir() / "session");
  sessionID_ = session["se"].OptString();
  sessionStart_ = session["start"].OptLong(0);
  const std::int64_t last = session["last"].OptLong(0);
  // No id, or times out of order, as when the clock was set back: the absence cannot be measured,
  // so a new session starts without a close event.
  if (sessionID_.empty() || last < sessionStart_ || last > now) {
    NewSession(now);
  } else if (now - last > SESSION_INTERVAL) {
    // With last = 100, now = 130 continues the session and 131 ends it. The close event takes the
    // time last seen alive, not the time of return.
    AddLog(JObject{{"type", "close"}, {"sid", sessionID_}, {"time", last}});
    NewSession(now);
  }
  EnsureSceneObject();
  // Called on a copy, so a listener may add to or clear OnConfigInited without upsetting the loop.
  const auto listeners = OnConfigInited;
  for (const auto& listener : listeners) {
    if (listener) listener(config_);
  }
}

void PeltoCenter::ReadStoredValues(std::int64_t now) {
  std::error_code ec;
  // Order matters: the folders must exist before migration writes into them, and migration must
  // finish before the reads and Open, which then pick up its files.
  fs::create_directories(Dir() / "event", ec);
  MigrateLegacyPreferences(now);
  hbInterval_ = std::max(0, ReadJson(Dir() / "param")["hbInterval"].OptInt(0));
  config_ = ReadJson(Dir() / "config");
  events_.Open(Dir() / "event", now);
}

void PeltoCenter::MigrateLegacyPreferences(std::int64_t now) {
  if (const auto hb = PlayerPrefs::GetString("X_HB_INTERVAL")) {
    WriteJson(Dir() / "param", JObject{{"hbInterval", JToken(*hb).OptInt(0)}});
    PlayerPrefs::DeleteKey("X_HB_INTERVAL");
  }
  if (const auto config = PlayerPrefs::GetString("X_CONFIG")) {
    WriteJson(Dir() / "config", JObject::OptParse(*config));
    PlayerPrefs::DeleteKey("X_CONFIG");
  }
  const auto sessionNow = PlayerPrefs::GetString("X_SESSION_NOW");
  const auto alive = PlayerPrefs::GetString("X_ALIVE");
  if (sessionNow) {
    // {"se": id, "start": seconds}, alive at "X_ALIVE" seconds.
    const JObject stored = JObject::OptParse(*sessionNow);
    const std::int64_t last = alive ? JToken(*alive).OptLong(0) : 0;
    // Kept only when start <= last <= now. Without "X_ALIVE" last is 0, which fails against a real
    // start time, and the stored session is dropped.
    if (!stored["se"].OptString().empty() && last >= stored["start"].OptLong(0) && last <= now) {
      WriteJson(Dir() / "session", JObject{{"se", stored["se"].OptString()},
                                           {"start", stored["start"].OptLong(0)}, {"last", last}});
    }
    PlayerPrefs::DeleteKey("X_SESSION_NOW");
  }
  if (alive) PlayerPrefs::DeleteKey("X_ALIVE");
  if (const auto log = PlayerPrefs::GetString("X_SESSION_LOG")) {
    const JArray events = JArray::OptParse(*log);
    // Log files are named by second, so a taken name moves to the next free number: at 1000, with
    // 1000 and 1001 present, the events go to 1002.
    std::int64_t id = now;
    while (fs::exists(Dir() / "event" / std::to_string(id))) ++id;
    if (events.Count() > 0) AtomicFile::Write(Dir() / "event" / std::to_string(id), events.ToString(), false);
    PlayerPrefs::DeleteKey("X_SESSION_LOG");
  }
}

void PeltoCenter::NewSession(std::int64_t now) {
  sessionID_ = NewGuid();
  sessionStart_ = now;
  WriteSession(now);
  JObject open{{"type", "open"}, {"sid", sessionID_}, {"time", now}};
  if (!curUid_.empty()) open.Set("uid", curUid_);
  AddLog(open);
}

// The "last" value is the moment Init measures the next absence from; Tick refreshes it about
// every LOG_SEND_INTERVAL seconds, so it can lag by that much.
void PeltoCenter::WriteSession(std::int64_t now) {
  WriteJson(Dir() / "session", JObject{{"se", sessionID_}, {"start", sessionStart_}, {"last", now}});
}

// The first uid joins the running session. A different one later closes that session and starts
// another before its login is logged; repeating the current uid does nothing.
void PeltoCenter::SetAccount(const std::string& uid, const std::string& name) {
  if (uid == curUid_) return;
  const std::int64_t now = NowTime();
  if (!curUid_.empty()) {
    AddLog(JObject{{"type", "close"}, {"sid", sessionID_}, {"time", now}});
    NewSession(now);
  }
  curUid_ = uid;
  AddLog(JObject{{"type", "login"}, {"time", now}, {"sid", sessionID_}, {"uid", uid}, {"name", name}});
}

void PeltoCenter::AddLog(const JObject& event) {
  if (!opened_) return;
  events_.Add(event, isSendingLog_, NowTime());
}

void PeltoCenter::CheckFeedbackRedPoint(const std::string& uid, ApiCallback cb) {
  RequestAPI("Feedback.RedPoint", JObject{{"appId", appConfig_ ? appConfig_->AppID() : ""}, {"uid", uid}},
             std::move(cb));
}

bool PeltoCenter::RequestAPI(const std::string& api, const JObject& params, ApiCallback cb) {
  if (baseUrl_.empty()) {
    if (!warnedNoAddress_) Engine::Log::Info("[PeltoCenter] no backend address set; nothing is sent");
    warnedNoAddress_ = true;
    return false;
  }
  const int generation = generation_;
  HttpManager::Ins().SimplePost(baseUrl_ + "/api/" + api, {{"P", params.ToString()}},
                                [this, generation, cb = std::move(cb)](const std::string& error, const HttpResponse& www) {
                                  if (generation != generation_) return;
                                  PeltoAnswer answer;
                                  if (!error.empty()) {
                                    answer.error = error;
                                  } else {
                                    answer = PeltoAnswer::Parse(www.body);
                                  }
                                  if (cb) cb(answer);
                                });
  return true;
}

bool PeltoCenter::SendLogs() {
  if (isSendingLog_ || !opened_) return false;
  // Without an address nothing is sent: the batch is not even built (it asks the host for the
  // device's details, and this runs every frame until an upload starts).
  if (baseUrl_.empty()) return RequestAPI("Report.Upload", {}, {});
  const auto batch = events_.OldestBatch();
  if (!batch) return false;
  // From here AddLog diverts events to the pending file. Every return without a request must clear
  // the flag, or no later upload would start.
  isSendingLog_ = true;
  JObject params{{"logs", batch->events}, {"time", NowTime()}};
  bool hasOpen = false;
  for (int i = 0; i < batch->events.Count(); ++i) hasOpen |= batch->events[i]["type"].OptString() == "open";
  // Batches with an "open" event carry the install's details, so without an app id they wait;
  // returning false leaves lastSendLog_ alone and Tick's next check tries again.
  if (hasOpen) {
    if (!appConfig_ || appConfig_->AppID().empty()) {
      isSendingLog_ = false;
      return false;
    }
    params.Set("appId", appConfig_->AppID());
    params.Set("pkgType", appConfig_->PkgType());
    params.Set("pkgVersion", appConfig_->PkgVersion());
    params.Set("udid", appConfig_->UDID());
    params.Set("info", appConfig_->DeviceInfo());
  }
  const PeltoEventLog::Batch sent = *batch;
  if (!RequestAPI("Report.Upload", params, [this, sent](const PeltoAnswer& answer) { OnUploadAnswer(sent, answer); })) {
    isSendingLog_ = false;
    return false;
  }
  return true;
}

void PeltoCenter::OnUploadAnswer(const PeltoEventLog::Batch& batch, const PeltoAnswer& answer) {
  const std::int64_t now = NowTime();
  if (!answer.Ok()) {
    Engine::Log::Warning("[PeltoCenter] Report failed: ", answer.error);
    // The batch's file was not touched, so its events go out again with a later upload; only the
    // events recorded meanwhile need merging.
    events_.MergePending(now);
    isSendingLog_ = false;
    return;
  }
  // Before MergePending: Uploaded deletes or rewrites the batch's file, and if that is the current
  // file, events merged first would be lost with it.
  events_.Uploaded(batch, now);
  events_.MergePending(now);
  isSendingLog_ = false;
  if (answer.hbTime && *answer.hbTime != hbInterval_) {
    hbInterval_ = *answer.hbTime;
    WriteJson(Dir() / "param", JObject{{"hbInterval", hbInterval_}});
  }
  if (answer.config) {
    config_ = *answer.config;
    WriteJson(Dir() / "config", config_);
    const auto listeners = OnConfigInited;
    for (const auto& listener : listeners) {
      if (listener) listener(config_);
    }
  }
}

void PeltoCenter::Tick(float unscaledSeconds) {
  if (!opened_) return;
  clock_ += unscaledSeconds;
  if (reachable_) {
    checkSendLogTimer_ += unscaledSeconds;
    if (checkSendLogTimer_ >= 1.0f) {
      checkSendLogTimer_ = 0;
      // The gap runs from upload start to upload start and moves only when one began. With a start
      // at 10 s, checks up to 15 s fail and 16 s passes; lastSendLog_ begins at -1e9, so the first
      // check never has to wait.
      if (clock_ - lastSendLog_ >= kUploadGap && SendLogs()) lastSendLog_ = clock_;
    }
    if (hbInterval_ >= 1) {
      heartbeatTimer_ += unscaledSeconds;
      if (heartbeatTimer_ >= static_cast<float>(hbInterval_)) {
        heartbeatTimer_ = 0;
        RequestAPI("Report.Alive", JObject{{"sessionId", sessionID_}}, {});
      }
    }
  }
  setAliveTimer_ += unscaledSeconds;
  if (setAliveTimer_ >= LOG_SEND_INTERVAL) {
    setAliveTimer_ = 0;
    WriteSession(NowTime());
  }
}

void PeltoCenter::OnPause() { PlayerPrefs::SetString("X_ALIVE", std::to_string(NowTime())); }

void PeltoCenter::OnResume() { Init(appConfig_); }

void PeltoCenter::OnQuit() { PlayerPrefs::SetString("X_ALIVE", std::to_string(NowTime())); }

void PeltoCenter::EnsureSceneObject() {
  if (Engine::Runtime::Current() == nullptr) return;
  // Init comes back on each resume; a second object would call Tick twice a frame and run every
  // timer at double speed.
  if (Engine::GameObject::FindInScene("PeltoCenter") != nullptr) return;
  Engine::GameObject* object = Engine::GameObject::Create("PeltoCenter");
  object->AddComponent<PeltoCenterBehaviour>();
  Engine::GameObject::DontDestroyOnLoad(object);
}

}  // namespace Framework
