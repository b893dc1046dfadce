// The services of the desktop stand-in host: store, ads, logs, pages and device operations.
//
// Index: answer mode | pages | logs | dispatch | store | ads | files

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <random>
#include <sstream>

#include "client/core/Settings.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "framework/json/JToken.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/update/UResources.h"
#include "platform/native/DesktopHost.h"
#include "platform/native/desktop/StandInScreens.h"

// Carries out the operations the game asks of its desktop host by name, imitating a phone's store,
// ads and device with screens, log lines and files in the data folder. Serve picks the branch for
// an operation; most results go back through Answer with the callback number found among the
// arguments, a few are returned directly, and price lists and logouts are pushed as events. The
// answer mode decides whether the store and videos show a screen first or answer at once. The
// finish number of the current banner is the state that links one call to a later one.
extern char** environ;

namespace GameClient {

using Framework::JObject;

namespace {

constexpr float kVideoSeconds = 5.0f;
constexpr float kInterSeconds = 3.0f;

// Reads argument i as text. A missing argument or one of another kind gives an empty string
// instead of an exception, so the operations can read their arguments without checking the count
// first.
std::string TextArg(const std::vector<HostValue>& args, std::size_t i) {
  if (i < args.size()) {
    if (const auto* text = std::get_if<std::string>(&args[i])) return *text;
  }
  return {};
}

// Reads argument i as a callback number. It must be held as a 32-bit integer; anything else gives
// -1, which Answer ignores, so an operation called without a handler still runs and simply reports
// to nobody.
int CallbackArg(const std::vector<HostValue>& args, std::size_t i) {
  if (i < args.size()) {
    if (const auto* id = std::get_if<std::int32_t>(&args[i])) return *id;
  }
  return -1;
}

std::string Status(bool ok) { return ok ? R"({"Status":true})" : R"({"Status":false})"; }

// The text in double quotes, with quotes, backslashes and control codes escaped (one log line).
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      // Six characters and the closing zero need 7 of the 8 bytes, since c is below 0x20 here.
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      out += code;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

void AppendLine(const std::filesystem::path& path, const std::string& line) {
  if (Engine::Paths::RefusesWrite(path)) return;  // a data folder that may not be written
  // The error is not looked at: if the folder can't be made, opening the file below fails and that
  // is what gets logged. The error_code overload keeps a failure from throwing into the caller.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::app);
  if (!out) {
    Engine::Log::Warning("[DesktopHost] cannot write ", path.string());
    return;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  out << std::put_time(&local, "%Y-%m-%d %H:%M:%S") << ' ' << line << '\n';
}

std::string MapValueText(const HostMap::Value& value) {
  // Each kind is written before its value, so that int 1, bool true and string "1" stay
  // distinguishable in the log. The branches are chosen at compile time for each alternative; one
  // without a branch of its own ends at "?".
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) return "string " + Quoted(v);
        if constexpr (std::is_same_v<T, std::int32_t>) return "int " + std::to_string(v);
        if constexpr (std::is_same_v<T, bool>) return std::string("bool ") + (v ? "true" : "false");
        if constexpr (std::is_same_v<T, double>) {
          std::ostringstream text;
          // 17 significant digits are enough to read back exactly the same double, at the price of
          // longer text: 0.1 is logged as 0.10000000000000001.
          text << "double " << std::setprecision(17) << v;
          return text.str();
        }
        if constexpr (std::is_same_v<T, HostJsonArray>) return "array " + v.json;
        return "?";
      },
      value);
}

// A file name the host keeps in one of its folders: plain names only, no paths.
bool IsPlainFileName(const std::string& name) {
  // Refusing a leading dot rules out "." and ".." as well as hidden files. Slashes and backslashes
  // fail the character test below, so "a..b" is accepted but "../b" is not, and the joined path
  // stays inside its folder.
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  for (unsigned char c : name) {
    if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
  }
  return true;
}

std::string RandomHex(int digits) {
  // Seeded once per process and shared by later calls, so successive ids continue one sequence
  // instead of starting again. Each digit carries 4 bits; the 16 digits of a transaction id make
  // 64.
  static std::mt19937_64 generator{std::random_device{}()};
  std::ostringstream text;
  std::uniform_int_distribution<int> hex(0, 15);
  for (int i = 0; i < digits; ++i) text << "0123456789abcdef"[hex(generator)];
  return text.str();
}

std::string PriceText(double usPrice) {
  char text[32];
  // Two decimals, rounded: 4.99 gives "$4.99", and a missing price, read as 0 by the callers,
  // gives "$0.00".
  std::snprintf(text, sizeof text, "$%.2f", usPrice);
  return text;
}

// The process-wide mode lives inside this function, so it is constructed on first use whatever the
// order of static initialisation. The reference lets the setter and AnswerMode work on the same
// object.
std::optional<HostAnswerMode>& ModeOverride() {
  static std::optional<HostAnswerMode> mode;
  return mode;
}

bool SpawnDetached(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  // The pointers borrow the strings of argv, which must stay alive until the spawn call returns.
  // The list has to end with a null pointer, and argv needs at least the program name.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp reports failure through a non-zero return value, not through -1 and errno. The
  // child gets this process's environment, which a browser needs to find the desktop session.
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // xdg-open hands the address to the browser and ends; reap it off the main thread.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace

// ---- answer mode -----------------------------------------------------------------------------

std::optional<HostAnswerMode> DesktopHost::ParseAnswerMode(std::string_view text) {
  if (text == "ask") return HostAnswerMode::Ask;
  if (text == "confirm") return HostAnswerMode::Confirm;
  if (text == "cancel") return HostAnswerMode::Cancel;
  if (text == "fail") return HostAnswerMode::Fail;
  return std::nullopt;
}

void DesktopHost::SetAnswerModeOverride(std::optional<HostAnswerMode> mode) { ModeOverride() = mode; }

HostAnswerMode DesktopHost::ResolveAnswerMode(std::optional<HostAnswerMode> commandLine,
                                              std::string_view stored) {
  if (commandLine) return *commandLine;
  return ParseAnswerMode(stored).value_or(HostAnswerMode::Ask);
}

// The mode is worked out afresh at each call: this host's own mode first, then the process-wide
// one, then the stored setting. With "cancel" stored and Confirm set for the process, the result
// is Confirm; the setting isn't even read.
HostAnswerMode DesktopHost::AnswerMode() const {
  if (answerMode_) return *answerMode_;
  if (ModeOverride()) return *ModeOverride();
  // The override was already tried above, so only the stored text is left to decide, with Ask for
  // an unknown word.
  return ResolveAnswerMode(std::nullopt, Settings::GetString(kAnswerSetting));
}

// ---- pages -----------------------------------------------------------------------------------

bool DesktopHost::IsWebAddress(std::string_view url) {
  std::string_view rest;
  if (url.rfind("https://", 0) == 0) {
    rest = url.substr(8);
  } else if (url.rfind("http://", 0) == 0) {
    rest = url.substr(7);
  } else {
    return false;
  }
  // A slash straight after the scheme means there is no host, and a host can't begin with a
  // hyphen.
  if (rest.empty() || rest.front() == '/' || rest.front() == '-') return false;
  // The limit counts the bytes of the whole address, scheme included.
  if (url.size() > 2048) return false;
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

bool DesktopHost::OpenWebAddress(const std::string& url) {
  if (!IsWebAddress(url)) {
    Engine::Log::Warning("[DesktopHost] not opened (only http and https addresses): ", url);
    return false;
  }
  const std::vector<std::string> argv = {"xdg-open", url};
  // A launcher set by SetLauncher replaces the real start completely. True means only that the
  // program was started, not that a page appeared.
  const bool started = launcher_ ? launcher_(argv) : SpawnDetached(argv);
  if (!started) Engine::Log::Warning("[DesktopHost] xdg-open could not be started for ", url);
  return started;
}

// ---- logs ------------------------------------------------------------------------------------

std::filesystem::path DesktopHost::AnalyticsLogPath() {
  return Engine::Paths::DataDir() / "Analytics.log";
}

std::filesystem::path DesktopHost::NotificationsLogPath() {
  return Engine::Paths::DataDir() / "Notifications.log";
}

// ---- dispatch --------------------------------------------------------------------------------

HostValue DesktopHost::Serve(const std::string& op, const std::vector<HostValue>& args) {
  // Read for isVideoAdsReady alone; Order and ShowVideo ask for the mode themselves.
  const HostAnswerMode mode = AnswerMode();
  // bridge and device
  if (op == "getPkgType" || op == "getChannelName") return std::string("desktop");
  if (op == "getDeviceID") return std::string();  // the game makes its own
  if (op == "getDeviceInfo") return std::string(R"({"platform":"desktop"})");
  if (op == "quit") {
    Engine::Application::Quit();
    return {};
  }
  if (op == "reportEvent") {
    std::ostringstream line;
    // The platform is argument 0 and the event name argument 1, though the line puts the event
    // first. A logged call looks like: event "win" platform "x" {"level": int 3}. Without a map in
    // argument 2 the braces are left out.
    line << "event " << Quoted(TextArg(args, 1)) << " platform " << Quoted(TextArg(args, 0));
    if (args.size() > 2) {
      if (const auto* map = std::get_if<HostMap>(&args[2])) {
        line << " {";
        for (std::size_t i = 0; i < map->entries.size(); ++i) {
          line << (i ? ", " : "") << Quoted(map->entries[i].first) << ": "
               << MapValueText(map->entries[i].second);
        }
        line << '}';
      }
    }
    AppendLine(AnalyticsLogPath(), line.str());
    return {};
  }
  // account and pages
  if (op == "login") {
    // The host file is read again at each login, so an edit to LoginData takes effect without a
    // restart. When LoginData is missing or has no members, a fixed successful login is answered
    // instead.
    const JObject login = JObject::OptParse(ReadHostFile())["LoginData"].OptObject();
    Answer(CallbackArg(args, 1), login.Count() ? login.ToString() : R"({"Status":true,"uid":"desktop"})");
    return {};
  }
  if (op == "logout") {
    Push("User.Logout", "{}");
    return {};
  }
  if (op == "openWebView") {
    OpenWebAddress(TextArg(args, 0));
    return {};
  }
  if (op == "fetchAppLinkData") {
    Answer(CallbackArg(args, 0), "{}");
    return {};
  }
  // store
  if (op == "order") {
    Order(args);
    return {};
  }
  if (op == "restore") {
    Answer(CallbackArg(args, 1), "");  // nothing bought on this desktop to restore
    return {};
  }
  if (op == "updatePrice") {
    UpdatePrice(args);
    return {};
  }
  // ads
  if (op == "isVideoAdsReady") return mode != HostAnswerMode::Fail;
  if (op == "showVideoAds" || op == "showInterAds") {
    ShowVideo(args, op == "showVideoAds");
    return {};
  }
  if (op == "showBannerAds") {
    Answer(CallbackArg(args, 1), "{}");
    // Storing the new banner's finish number hands back the previous one, which is answered now
    // because its banner is being replaced. Showing with 7 answers -1, which is ignored; showing
    // again with 9 answers 7; hiding then answers 9. Reading and replacing in one step keeps a
    // number from being answered twice.
    Answer(std::exchange(bannerFinishId_, CallbackArg(args, 2)), Status(true));
    return {};
  }
  if (op == "hideBannerAds") {
    // Leaving -1 behind makes a second hide, or a hide without a banner, harmless.
    Answer(std::exchange(bannerFinishId_, -1), Status(true));
    return {};
  }
  // notifications
  if (op == "localNotification") {
    std::int64_t at = 0;
    if (args.size() > 2) {
      // The time must arrive as a 64-bit integer; a 32-bit one doesn't match and is logged as 0.
      if (const auto* ms = std::get_if<std::int64_t>(&args[2])) at = *ms;
    }
    // The get_if test comes before std::get, which would throw if the argument held another kind.
    const bool repeat = args.size() > 3 && std::get_if<bool>(&args[3]) && std::get<bool>(args[3]);
    AppendLine(NotificationsLogPath(), "schedule title string " + Quoted(TextArg(args, 0)) +
                                           " message string " + Quoted(TextArg(args, 1)) +
                                           " time long " + std::to_string(at) +
                                           " repeatDay bool " + (repeat ? "true" : "false"));
    return {};
  }
  if (op == "cleanNotification") {
    AppendLine(NotificationsLogPath(), "clean");
    return {};
  }
  // device
  if (op == "connectSNS") {
    Answer(CallbackArg(args, 1), R"({"Status":false,"msg":"no social account on the desktop"})");
    return {};
  }
  if (op == "cameraScan") {
    Answer(CallbackArg(args, 0), "");  // no camera: the scan is cancelled
    return {};
  }
  if (op == "savePhoto" || op == "checkCloudArchive" || op == "uploadCloudArchive" ||
      op == "downloadCloudArchive") {
    FileOperation(op, args);
    return {};
  }
  // initAds, updateAdsConfig, the rectangle ads, leaderboards, share, vibrator, review, store
  // pages, user centre, other apps: nothing to show on a desktop beyond the log line.
  return {};
}

// ---- store -----------------------------------------------------------------------------------

void DesktopHost::Order(const std::vector<HostValue>& args) {
  const JObject order = JObject::OptParse(TextArg(args, 0));
  const int callbackId = CallbackArg(args, 1);
  const std::string orderId = order["orderId"].OptString();
  // The callback number and order id are captured by copy because the store screen calls this
  // after Order has returned. It also captures this, so the host must outlive an open store
  // screen.
  auto answer = [this, callbackId, orderId](HostAnswerMode outcome) {
    JObject result;
    result.Set("Status", outcome == HostAnswerMode::Confirm);
    result.Set("orderId", orderId);
    if (outcome == HostAnswerMode::Confirm) {
      // The counter moves only for a bought order. The first purchase gets "DT1-" and 16 hex
      // digits, and a cancelled order after it leaves the next one at "DT2-".
      result.Set("transactionId", "DT" + std::to_string(nextOrder_++) + "-" + RandomHex(16));
    } else {
      result.Set("error", outcome == HostAnswerMode::Cancel ? "cancelled" : "failed");
    }
    Answer(callbackId, result.ToString());
  };
  const HostAnswerMode mode = AnswerMode();
  // Beyond this point the mode is Ask, so the lambda is never given Ask itself, which it would
  // report as "failed".
  if (mode != HostAnswerMode::Ask) {
    answer(mode);
    return;
  }
  StandIn::ShowStore(Framework::LocalizedUtil::T(order["name"].OptString()),
                     PriceText(order["usPrice"].OptDouble(0)), [answer](bool buy) {
                       answer(buy ? HostAnswerMode::Confirm : HostAnswerMode::Cancel);
                     });
}

void DesktopHost::UpdatePrice(const std::vector<HostValue>& args) {
  const JObject asked = JObject::OptParse(TextArg(args, 0));
  const Framework::ResourcePtr resource = Framework::UResources::Load("OfflineIAP");
  const Framework::JArray catalogue =
      Framework::JArray::OptParse(resource ? resource->Text() : std::string());
  JObject prices;
  for (const Framework::JToken& entry : catalogue) {
    const std::string storeId = entry["googlePlayID"].OptString();
    // The members of the request name the products wanted and their values aren't used. Products
    // missing from the catalogue are left out of the answer, without an error.
    if (!storeId.empty() && asked.Contains(storeId)) {
      prices.Set(storeId, PriceText(entry["usPrice"].OptDouble(0)));
    }
  }
  // Pushed even when no price matched, so the game still gets an event, with an empty object.
  Push("IAP.Update", prices.ToString());
}

// ---- ads -------------------------------------------------------------------------------------

void DesktopHost::ShowVideo(const std::vector<HostValue>& args, bool rewarded) {
  const int startId = CallbackArg(args, 1);
  const int finishId = CallbackArg(args, 2);
  const HostAnswerMode mode = AnswerMode();
  if (mode == HostAnswerMode::Fail) {
    // Only the finish handler hears of a failed ad; the start handler stays silent because nothing
    // began.
    Answer(finishId, R"({"Status":false,"error":"no ad to show"})");
    return;
  }
  // Sent before the finish answer or the screen, so that the start is queued ahead of the end.
  Answer(startId, "{}");
  if (mode != HostAnswerMode::Ask) {
    Answer(finishId, Status(mode == HostAnswerMode::Confirm));
    return;
  }
  // The mode is Ask here, so the finish answer waits until the screen reports whether it was
  // watched to the end: 5 seconds for a rewarded video, 3 for an interstitial.
  StandIn::ShowVideo(rewarded, rewarded ? kVideoSeconds : kInterSeconds,
                     [this, finishId](bool watched) { Answer(finishId, Status(watched)); });
}

// ---- files -----------------------------------------------------------------------------------

void DesktopHost::FileOperation(const std::string& op, const std::vector<HostValue>& args) {
  const bool photo = op == "savePhoto";
  // savePhoto passes the callback first and the name second; the cloud operations do the reverse.
  // A change to either order must be made in NativeModule's wrappers too.
  const int callbackId = CallbackArg(args, photo ? 0 : 1);
  const std::string name = TextArg(args, photo ? 1 : 0);
  // Has to come before any path is built, since the name is joined to the data folder below.
  if (!IsPlainFileName(name)) {
    Engine::Log::Warning("[DesktopHost] ", op, ": not a plain file name: ", name);
    Answer(callbackId, R"({"Status":false,"msg":"bad file name"})");
    return;
  }
  const std::filesystem::path data = Engine::Paths::DataDir();
  std::error_code error;
  bool ok = false;
  // Checking an archive only reads, so it is let through even where writing is refused.
  if (op != "checkCloudArchive" && Engine::Paths::RefusesWrite(data)) {
    ok = false;  // a data folder that may not be written keeps what it holds
  } else if (photo) {
    std::filesystem::create_directories(data / "Photos", error);
    // Opening truncates, so a photo of the same name is replaced. If argument 2 holds no bytes, an
    // empty file is left and still counts as saved.
    std::ofstream out(data / "Photos" / name, std::ios::binary);
    if (args.size() > 2) {
      if (const auto* bytes = std::get_if<HostBytes>(&args[2])) {
        out.write(reinterpret_cast<const char*>(bytes->data()),
                  static_cast<std::streamsize>(bytes->size()));
      }
    }
    ok = static_cast<bool>(out);
  } else if (op == "checkCloudArchive") {
    ok = std::filesystem::exists(data / "Cloud" / name, error);
  } else {
    std::filesystem::create_directories(data / "Cloud", error);
    const bool up = op == "uploadCloudArchive";
    const std::filesystem::path from = up ? data / name : data / "Cloud" / name;
    const std::filesystem::path to = up ? data / "Cloud" / name : data / name;
    // Uploading "save1.dat" copies <data folder>/save1.dat to <data folder>/Cloud/save1.dat, and
    // downloading copies it back over the local file. A missing source gives false through the
    // error_code overload instead of an exception.
    ok = std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing,
                                    error);
  }
  Answer(callbackId, Status(ok));
}

}  // namespace GameClient
