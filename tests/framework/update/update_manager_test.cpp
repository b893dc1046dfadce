// The update manager against a stand-in update service on loopback: a patch downloaded,
// verified and served; damaged patches, bad digests, silent and insistent services, unsafe
// names and damaged local indexes each leave the installed resources as they were.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "framework/http/HttpManager.h"
#include "framework/storage/KeySettings.h"
#include "framework/update/Digest.h"
#include "framework/update/UResources.h"
#include "framework/update/UpdateManager.h"
#include "tests/framework/http/LoopbackServer.h"
#include "tests/engine/support/ErrorLines.h"

namespace Framework {
namespace {
namespace fs = std::filesystem;

constexpr int kVersionCode = 7;
// The flat download name of the resource "UI/MainBoard", which Served() loads; installing this
// patch therefore changes what Served() returns.
constexpr const char* kPatchName = "UI_!_MainBoard";

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Gives an empty string when the file cannot be opened, because the iterators then meet the end at
// once.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Records the listener calls in order; asks for the download when a patch is offered, as the
// boot screen does.
class RecordingListener : public IUpdateListener {
 public:
  std::vector<std::string> calls;
  void OnPassUpdate() override { calls.push_back("pass"); }
  void OnFindMainUpdate(const std::string& info) override { calls.push_back("main:" + info); }
  void OnFindPatchUpdate(const std::string&, float size) override {
    // Keeps one decimal of the size as an integer, so 1.5 is recorded as "patch:15". The entry is
    // made before the download is asked for, because that call may report a failure to this same
    // listener at once, and the order of `calls` is compared.
    calls.push_back("patch:" + std::to_string(static_cast<int>(size * 10)));
    UpdateManager::Ins().GotoPatchUpdate();
  }
  // Left out of the record, since the number of progress reports would otherwise become part of
  // every expected list.
  void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
  void OnPatchDownloadFail(const std::string& error) override { calls.push_back("fail:" + error); }
  void OnPatchDownloadFinish() override { calls.push_back("finish"); }
  void OnVerifyStart() override { calls.push_back("verify"); }
  void OnVerifyFail() override { calls.push_back("verify-fail"); }
  void OnVerifySuccess() override { calls.push_back("verified"); }
  void OnError(const std::string& error) override { calls.push_back("error:" + error); }
};

// The stand-in service: answers the check from `patches` (a JSON text of the "Patches" object)
// with "Patch" until the client reports `patchVersion`, then "NoUpdate"; serves `files`.
struct UpdateService {
  std::string patches;
  std::map<std::string, std::string> files;
  int patchVersion = 3;
  bool alwaysPatch = false;
  bool silentCheck = false;
  bool silentPatches = false;
  // Atomic because the server's handler raises it while the test thread polls it in AwaitAnswers.
  std::atomic<int> held{0};  // requests a silent handler took and never answers
  int checks = 0;
  int downloads = 0;
  std::string lastRequest;
  // Last, so it is destroyed first: its threads stop before the members they read go.
  Testing::LoopbackServer server;

  UpdateService() {
    server.Http().Post("/api/update/check", [this](const httplib::Request& request, httplib::Response& r) {
      ++checks;
      if (silentCheck) {
        // Counted before Hold, since no answer follows from there. AwaitAnswers needs the count to
        // stop waiting for this request and let the frames run into the time-out.
        ++held;
        server.Hold();
      }
      lastRequest = request.get_param_value("P");
      const JObject asked = JObject::OptParse(lastRequest);
      // A client that reports no patch version counts as 0. With patchVersion 3, a first check
      // below 3 is offered the patches, and the check after a good round reports 3 and is told
      // there is no update. alwaysPatch overrides this comparison.
      const bool upToDate = !alwaysPatch && asked["patchVersion"].OptInt(0) >= patchVersion;
      // `patches` is pasted in as raw JSON, so it must hold a complete object before the first
      // check arrives; NewService fills it straight after construction. The {0} and {1} in the URL
      // stand for patch name and version, in the order the download route below expects them.
      r.set_content(R"({"P":{"Type":)" + std::string(upToDate ? "0" : "2") + R"(,"Version":7,"PatchVersion":)" +
                        std::to_string(patchVersion) + R"(,"Info":"new board","URL":")" +
                        server.Url("/patch/{0}/{1}") + R"(","Patches":)" + patches + "}}",
                    "application/json");
    });
    server.Http().Get(R"(/patch/([^/]+)/(\d+))", [this](const httplib::Request& request, httplib::Response& r) {
      ++downloads;
      if (silentPatches) {
        ++held;
        server.Hold();
      }
      // Only the name selects the file. The version in the path has to be digits for the route to
      // match but is not looked at further.
      const auto file = files.find(request.matches[1]);
      if (file == files.end()) {
        r.status = 404;
      } else {
        r.set_content(file->second, "application/octet-stream");
      }
    });
  }
  std::string CheckUrl() const { return server.Url("/api/update/check"); }
};

// The name goes in without JSON escaping, so callers must escape it themselves. The fixed size of
// 1.5 is not the byte count of the served file; it is there to come back as "patch:15".
std::string PatchEntry(const std::string& name, int version, const std::string& md5) {
  return "\"" + name + "\":{\"Version\":" + std::to_string(version) + ",\"Size\":1.5,\"MD5\":\"" + md5 + "\"}";
}

class UpdateManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("update_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    WriteFile(root_ / "res/UI/MainBoard.json", "built-in");
    // The local patch index is stored enciphered, so a key has to be set before any Init or
    // download round.
    KeySettings::SetDESKey(CipherKey{"k3y-8byt", "iv-8byte"});
    ResManager::Ins().Reset();
    ResManager::Ins().SetResourceRoots({(root_ / "res").string()});
    ResManager::Ins().SetPersistentDataPath((root_ / "data").string());
    UpdateManager::Ins().Reset();
    HttpPolicy policy;
    policy.allowLoopbackHttp = true;
    HttpManager::Ins().SetPolicy(policy);
    NewService();
  }
  void NewService() {
    // Ends the old service before the new one is built. Assigning alone would construct the second
    // server while the first was still running.
    service_.reset();
    service_ = std::make_unique<UpdateService>();
    service_->patches = "{" + PatchEntry(kPatchName, 1, Digest::Md5Hex("patched")) + "}";
    service_->files[kPatchName] = "patched";
  }
  void TearDown() override {
    // The managers outlive the fixture, so they are reset while the folder, the service and the
    // listener they worked with still exist.
    UpdateManager::Ins().Reset();
    ResManager::Ins().Reset();
    KeySettings::Reset();
    fs::remove_all(root_);
  }

  void Check() {
    // Init comes first: it takes the package version and the on/off switch and reads the local
    // index, on which the check depends.
    UpdateManager::Ins().Init(kVersionCode, true);
    UpdateManager::Ins().CheckUpdate(service_->CheckUrl(), JObject{{"appId", "merge-defence"}}, &listener_);
    Settle();
  }
  // Waits until every request under way has its answer or is held by a silent handler, for a
  // minute of real time at most: the frames' clock runs the time-outs, and a loaded machine may
  // hold the loopback server back for longer than a frame.
  void AwaitAnswers() {
    HttpManager& http = HttpManager::Ins();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Finished and held requests together must reach the running count. With one request that a
    // silent handler has taken, 0 + 1 < 1 is false and the wait ends at once; with one still on
    // its way, 0 + 0 < 1 keeps waiting.
    while (http.FinishedCount() + static_cast<std::size_t>(service_ ? service_->held.load() : 0) < http.RunningCount() &&
           std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Frames (each 0.05 s of real time, `frameSeconds` on the game's clock) until no request
  // has been running for a few frames.
  void Settle(double frameSeconds = 0.05) {
    // One idle frame proves little, because handling an answer may start the next request. Five
    // idle frames in a row are needed, and any running request sets the count back to zero. The
    // limit of 400 frames ends the loop if requests never stop.
    for (int quiet = 0, frame = 0; quiet < 5 && frame < 400; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // Waiting before the step means that answers which have arrived are handled in this frame,
      // before more game time counts against their time-outs.
      AwaitAnswers();
      runtime_.Step(frameSeconds);
      quiet = HttpManager::Ins().RunningCount() == 0 ? quiet + 1 : 0;
    }
  }
  std::string Served() {
    // Goes through the normal resource path, so the result shows what the game would really get,
    // patch or built-in file.
    ResourcePtr resource = UResources::Load("UI/MainBoard");
    return resource ? std::string(resource->Text()) : "(none)";
  }
  fs::path DownloadDir() const { return root_ / "data/Update"; }
  std::vector<std::string> DownloadedNames() const {
    std::vector<std::string> names;
    // Throws if the folder does not exist, so callers need it to be there. The names are sorted
    // afterwards because directory order is unspecified.
    for (const auto& entry : fs::directory_iterator(DownloadDir())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_;
  RecordingListener listener_;
  std::unique_ptr<UpdateService> service_;
  // Declared last and so destroyed first, while the service and the listener still exist.
  Engine::Runtime runtime_;
};

TEST_F(UpdateManagerTest, DownloadsVerifiesAndServesAPatchThatOutlivesARestart) {
  EXPECT_EQ(Served(), "built-in");
  Check();
  EXPECT_EQ(listener_.calls, (std::vector<std::string>{"patch:15", "finish", "verify", "verified", "pass"}));
  EXPECT_EQ(Served(), "patched");
  // Two checks for one download: the first gets the offer, the second reports the installed
  // version 3 and is answered with no update, which gives the final "pass".
  EXPECT_EQ(service_->checks, 2);
  EXPECT_EQ(service_->downloads, 1);
  const JObject request = JObject::OptParse(service_->lastRequest);
  EXPECT_EQ(request["version"].OptInt(0), kVersionCode);
  EXPECT_EQ(request["patchVersion"].OptInt(0), 3);
  EXPECT_EQ(request["appId"].OptString(), "merge-defence");
  EXPECT_EQ(UpdateManager::Ins().PatchVersionCode(), 3);
  EXPECT_EQ(DownloadedNames(), (std::vector<std::string>{".patchIndex", kPatchName}));
  // The index on disk is enciphered, and a new start reads it back.
  EXPECT_EQ(ReadFile(DownloadDir() / ".patchIndex").find("MainBoard"), std::string::npos);
  // Plays a restart: both managers lose their state and only the files remain. The data path is
  // set again before Init, which looks for the index there, and no check is sent, so version and
  // content can come only from disk.
  UpdateManager::Ins().Reset();
  ResManager::Ins().Reset();
  ResManager::Ins().SetResourceRoots({(root_ / "res").string()});
  ResManager::Ins().SetPersistentDataPath((root_ / "data").string());
  UpdateManager::Ins().Init(kVersionCode, true);
  EXPECT_EQ(UpdateManager::Ins().PatchVersionCode(), 3);
  EXPECT_EQ(Served(), "patched");
}

TEST_F(UpdateManagerTest, FailedRoundsLeaveTheInstalledResourcesUntouched) {
  ::Testing::ExpectErrorLines({"[UPDATER_LOG] patch UI_!_MainBoard is damaged: its MD5 ",
                               "[UPDATER_LOG] refused patch UI_!_MainBoard: its MD5 is not a hex digest",
                               "[UPDATER_LOG] patch UI_!_MainBoard download failed: HTTP 404",
                               "[UPDATER_LOG] patch UI_!_MainBoard download failed: TimeOut"});
  // One way to break the service and what must follow: the log line and the listener's last call.
  // `frameSeconds` is the game time per frame; at 0.05 the 400 frames of Settle cover 20 s, at 2.0
  // they cover 800 s, so time-outs are reached without waiting in real time.
  struct Case {
    const char* what;
    std::function<void(UpdateService&)> breakService;
    double frameSeconds;
    const char* logLine;
    const char* lastCall;
  };
  // "patchez" has the same length as "patched", so only the digest can tell them apart. The
  // malformed digest differs from the other cases: that patch is refused, and the round ends with
  // "pass" rather than a failure.
  const std::vector<Case> cases = {
      {"damaged patch", [](UpdateService& s) { s.files[kPatchName] = "patchez"; }, 0.05,
       "[UPDATER_LOG] patch UI_!_MainBoard is damaged: its MD5 ", "fail:patch UI_!_MainBoard failed its digest check"},
      {"wrong digest", [](UpdateService& s) { s.patches = "{" + PatchEntry(kPatchName, 1, "not-a-digest") + "}"; },
       0.05, "[UPDATER_LOG] refused patch UI_!_MainBoard: its MD5 is not a hex digest", "pass"},
      {"missing file", [](UpdateService& s) { s.files.clear(); }, 0.05,
       "[UPDATER_LOG] patch UI_!_MainBoard download failed: HTTP 404", "fail:HTTP 404"},
      {"silent service", [](UpdateService& s) { s.silentCheck = true; }, 2.0,
       "[UPDATER_LOG] update check failed: TimeOut; installed resources untouched", "error:TimeOut"},
      {"silent patch server", [](UpdateService& s) { s.silentPatches = true; }, 8.0,
       "[UPDATER_LOG] patch UI_!_MainBoard download failed: TimeOut", "fail:TimeOut"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewService();  // handlers registered later do not replace earlier ones
    c.breakService(*service_);
    // Needed in each case because the manager allows one download round per run; without the
    // reset, later cases would be turned away before reaching their own fault.
    UpdateManager::Ins().Reset();
    fs::remove_all(DownloadDir());
    listener_.calls.clear();
    // Created anew for each case, so a matching line cannot come from an earlier one.
    Engine::Log::Capture log;
    UpdateManager::Ins().Init(kVersionCode, true);
    UpdateManager::Ins().CheckUpdate(service_->CheckUrl(), JObject{}, &listener_);
    Settle(c.frameSeconds);
    EXPECT_TRUE(log.Contains(c.logLine)) << log.Text();
    // Stops here on an empty list, since back() on an empty vector is undefined.
    ASSERT_FALSE(listener_.calls.empty());
    EXPECT_EQ(listener_.calls.back(), c.lastCall);
    EXPECT_EQ(Served(), "built-in");
    EXPECT_FALSE(fs::exists(DownloadDir() / kPatchName));
    // A failed download may not leave its partial file behind; searching backwards from position 0
    // finds ".part-" only at the start of a name.
    for (const std::string& name : DownloadedNames()) EXPECT_EQ(name.rfind(".part-", 0), std::string::npos) << name;
  }
}

TEST_F(UpdateManagerTest, AServiceThatKeepsOfferingPatchesGetsOneRoundPerRun) {
  ::Testing::ExpectErrorLines({"a download round already ran in this run",
                               "offers patches again right after a download"});
  service_->alwaysPatch = true;
  Engine::Log::Capture log;
  Check();
  // The second check follows the good download. Being offered patches again there ends in an error
  // instead of another round, which keeps client and service from looping.
  EXPECT_EQ(service_->checks, 2);
  EXPECT_EQ(service_->downloads, 1);
  ASSERT_FALSE(listener_.calls.empty());
  EXPECT_EQ(listener_.calls.back().rfind("error:the update service offers patches again", 0), 0u);
  EXPECT_TRUE(log.Contains("[UPDATER_LOG] the update service offers patches again right after a download"));
  UpdateManager::Ins().GotoPatchUpdate();  // a listener that insists anyway
  Settle();
  // Unchanged counts show that the extra request was refused locally, without any traffic.
  EXPECT_EQ(service_->checks, 2);
  EXPECT_EQ(service_->downloads, 1);
  EXPECT_EQ(listener_.calls.back(), "fail:one download round per run");
  EXPECT_EQ(Served(), "patched");  // the one good round stays installed
}

TEST_F(UpdateManagerTest, PatchNamesThatAreNotPlainFileNamesAreRefused) {
  ::Testing::ExpectErrorLines({"refused a patch whose name is not a plain file name"});
  const std::string md5 = Digest::Md5Hex("evil");
  // Eight unusable names and one good one. Backslashes are doubled twice, once for C++ and once
  // for JSON, so the client reads a\b. The byte \xD9 opens a two-byte UTF-8 sequence that "_"
  // cannot complete.
  service_->patches = "{" + PatchEntry("../escape", 1, md5) + "," + PatchEntry("..", 1, md5) + "," +
                      PatchEntry(".patchIndex", 1, md5) + "," + PatchEntry("sub/dir", 1, md5) + "," +
                      PatchEntry("a\\\\b", 1, md5) + "," + PatchEntry("/abs", 1, md5) + "," +
                      PatchEntry("", 1, md5) + "," + PatchEntry("UI_\xD9_MainBoard", 1, md5) + "," +
                      PatchEntry(kPatchName, 1, Digest::Md5Hex("patched")) + "}";
  // The service would hand out content for these names if asked, so the single download counted
  // below shows that they were dropped before any request.
  for (const char* name : {"../escape", "..", ".patchIndex", "sub/dir", "a\\b", "/abs", ""}) service_->files[name] = "evil";
  Engine::Log::Capture log;
  Check();
  EXPECT_TRUE(log.Contains("refused a patch whose name is not a plain file name: \"../escape\"")) << log.Text();
  EXPECT_TRUE(log.Contains("refused a patch whose name is not a plain file name: \".patchIndex\""));
  EXPECT_TRUE(log.Contains("refused a patch whose name is not a plain file name: \"UI_\xD9_MainBoard\""));
  EXPECT_EQ(service_->downloads, 1);
  EXPECT_EQ(Served(), "patched");
  // The place where "../escape" would land when joined to data/Update.
  EXPECT_FALSE(fs::exists(root_ / "data/escape"));
  EXPECT_EQ(DownloadedNames(), (std::vector<std::string>{".patchIndex", kPatchName}));
}

TEST_F(UpdateManagerTest, AModifiedDownloadFailsVerificationAndIsOfferedAgain) {
  ::Testing::ExpectErrorLines({"a download round already ran in this run", "下载文件校验失败"});
  Check();
  ASSERT_EQ(Served(), "patched");
  // Changes the file behind the index's back; the index still lists the digest of "patched".
  WriteFile(DownloadDir() / kPatchName, "tampered");
  listener_.calls.clear();
  service_->files.clear();  // the new round fails: the built-in file serves meanwhile
  // No Reset or Init in between, so this is still the same run and the round used by Check()
  // counts. The listener's call to GotoPatchUpdate, made inside the offer, is therefore refused at
  // once, which puts "fail" before "verify-fail" in the list below.
  UpdateManager::Ins().CheckUpdate(service_->CheckUrl(), JObject{}, &listener_);
  Settle();
  EXPECT_EQ(listener_.calls, (std::vector<std::string>{"verify", "patch:15", "fail:one download round per run",
                                                       "verify-fail"}));
  EXPECT_EQ(Served(), "built-in");
}

TEST_F(UpdateManagerTest, ANewPackageOrADamagedIndexDropsEveryDownloadedFile) {
  ::Testing::ExpectErrorLines({"[UPDATER_LOG] the local patch index does not read back; it counts as empty"});
  Check();
  ASSERT_EQ(Served(), "patched");
  // A higher package version makes patches for the old package worthless: files and index both go,
  // and the patch version falls back to -1.
  UpdateManager::Ins().Init(kVersionCode + 1, true);
  EXPECT_EQ(DownloadedNames(), std::vector<std::string>{});
  EXPECT_EQ(UpdateManager::Ins().PatchVersionCode(), -1);
  EXPECT_EQ(Served(), "built-in");

  // The bytes are the correct ones on purpose: without a readable index to vouch for it, even an
  // undamaged file is deleted.
  WriteFile(DownloadDir() / kPatchName, "patched");
  WriteFile(DownloadDir() / ".patchIndex", "not the enciphered index");
  Engine::Log::Capture log;
  UpdateManager::Ins().Init(kVersionCode, true);
  EXPECT_TRUE(log.Contains("[UPDATER_LOG] the local patch index does not read back; it counts as empty"));
  EXPECT_EQ(DownloadedNames(), std::vector<std::string>{});
  EXPECT_EQ(Served(), "built-in");
}

TEST_F(UpdateManagerTest, AListenerThatWentAwayMidRoundIsNeverCalled) {
  struct Leaving : RecordingListener {
    void OnFindPatchUpdate(const std::string& info, float size) override {
      // The base call comes first because it starts the download; removing the listener then
      // happens inside its own callback, while the round is already under way.
      RecordingListener::OnFindPatchUpdate(info, size);  // starts the download
      UpdateManager::Ins().RemoveListener(this);          // and the screen goes away
    }
  } leaving;
  UpdateManager::Ins().Init(kVersionCode, true);
  UpdateManager::Ins().CheckUpdate(service_->CheckUrl(), JObject{}, &leaving);
  // Runs the round to its end while `leaving` is still alive, so any late call would show up in
  // its list.
  Settle();
  EXPECT_EQ(leaving.calls, std::vector<std::string>{"patch:15"});
  EXPECT_EQ(service_->downloads, 1);  // the round itself finishes
}

TEST_F(UpdateManagerTest, SwitchedOffItSendsNothingAndCallsNoListener) {
  UpdateManager::Ins().Init(kVersionCode, false);
  UpdateManager::Ins().CheckUpdate(service_->CheckUrl(), JObject{}, &listener_);
  // Called without any offer, to check that the switch also stops a direct request for the
  // download.
  UpdateManager::Ins().GotoPatchUpdate();
  Settle();
  EXPECT_EQ(service_->checks, 0);
  EXPECT_TRUE(listener_.calls.empty());
  EXPECT_EQ(UpdateManager::Ins().PatchVersionCode(), -1);
}

TEST(PatchIndexTest, FilterTakesNewRemovedAndNewerPatchesOnly) {
  PatchIndex local;
  local.Patches = {{"same", {2, 1, "a"}}, {"older", {1, 1, "b"}}, {"removed", {1, 1, "c"}}};
  PatchIndex server;
  // "same" has equal versions and is left out; "older" rises from 1 to 3. "removed" keeps version
  // 1 but has its second value drop to 0, and is taken. "stale" is taken despite version 0,
  // because the local index has no entry to compare it with.
  server.Patches = {{"same", {2, 1, "a"}}, {"older", {3, 1, "d"}}, {"removed", {1, 0, ""}},
                    {"new", {1, 2, "e"}}, {"stale", {0, 1, "f"}}};
  std::vector<std::string> names;
  for (const auto& [name, patch] : FilterUpdatePatch(local, server)) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"new", "older", "removed", "stale"}));
}

TEST(PatchIndexTest, OnlyPlainWellFormedNamesAreFileNames) {
  // Dots inside a name and well-formed UTF-8 beyond ASCII are accepted; the rule is not limited to
  // ASCII letters.
  for (const char* name : {"UI_!_MainBoard", "a", "城堡.json", "a..b"}) EXPECT_TRUE(IsPlainPatchName(name)) << name;
  // Besides dot names, separators, a colon and a control character, this covers malformed UTF-8:
  // sequences cut short, \xC0\xAF as an overlong form of "/", an encoded surrogate, and a code
  // point above U+10FFFF.
  for (const char* name : {"", ".", "..", ".patchIndex", "../x", "a/b", "a\\b", "c:x", "a\tb", "\xD9_",
                           "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE5\x9F"}) {
    EXPECT_FALSE(IsPlainPatchName(name)) << name;
  }
  // Made of plain letters only, so its length of 201 is the sole reason for refusal.
  EXPECT_FALSE(IsPlainPatchName(std::string(201, 'a')));
}

TEST(PatchIndexTest, AnyTextReadsAsAnIndexWithoutThrowing) {
  // Wrong types at each level, plus a version far beyond the integer range. An exception would
  // fail the test, and the size check also catches a NaN, which is not >= 0.
  for (const char* text : {"", "[]", "42", "{\"Patches\":7}", "{\"Patches\":{\"a\":5}}", "{\"Version\":\"x\"}",
                           "{\"Patches\":{\"a\":{\"Version\":1e99,\"MD5\":[1]}}}"}) {
    const PatchIndex index = PatchIndex::FromJson(JObject::OptParse(text), 9);
    EXPECT_GE(index.TotalPatchSize, 0.0f) << text;
  }
  // The second argument supplies the version when the JSON has none.
  const PatchIndex fallback = PatchIndex::FromJson(JObject::OptParse("{}"), 9);
  EXPECT_EQ(fallback.Version, 9);
  EXPECT_TRUE(fallback.Patches.empty());
}

}  // namespace
}  // namespace Framework
