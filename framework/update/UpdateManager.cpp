/*
 * Runs the update cycle as a chain of callbacks on one shared state. CheckUpdate leads through
 * RunCheck to OnCheckAnswer, which stores the service's answer; GotoPatchUpdate then walks the
 * difference between the local and the offered index with DownloadNext, and FinishRound installs
 * the result and checks again. Init reloads the local index from disk and bumps generation_, so
 * callbacks of earlier requests find a different number and drop out. The listener is tested again
 * before a call because an earlier call may have removed it.
 */
#include "framework/update/UpdateManager.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "framework/http/HttpManager.h"
#include "framework/http/UrlText.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/DESUtil.h"
#include "framework/update/Digest.h"
#include "framework/update/ResManager.h"

namespace Framework {
namespace fs = std::filesystem;
namespace {

constexpr const char* kLog = "[UPDATER_LOG] ";

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// `name` inside `dir`, or empty when the joined path would leave it.
fs::path InsideFolder(const std::string& dir, const std::string& name) {
  if (!IsPlainPatchName(name)) return {};
  std::error_code ec;
  // Both paths are resolved, with symbolic links and dot segments, before they are compared. The
  // parent has to equal the folder itself, so a name that lands in a subfolder is refused too.
  const fs::path folder = fs::weakly_canonical(dir, ec);
  const fs::path file = fs::weakly_canonical(fs::path(dir) / name, ec);
  if (ec || file.parent_path() != folder) return {};
  return file;
}

// Lists the regular files directly in the folder, without descending. The list is complete before
// a caller deletes anything, so no directory is changed while it is being iterated; a folder that
// cannot be opened gives an empty list.
std::vector<fs::path> FilesIn(const std::string& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  return files;
}

}  // namespace

UpdateManager& UpdateManager::Ins() {
  static UpdateManager manager;
  return manager;
}

// Assigning a fresh object also drops the listener, the URL opener and the round count, so both
// must be set again and a new download round is allowed.
void UpdateManager::Reset() { *this = UpdateManager(); }

std::string UpdateManager::DownloadDir() const { return ResManager::Ins().FullDownloadDir(); }

void UpdateManager::Init(int versionCode, bool enable) {
  // Comes before the enable test, so switching off also cuts loose requests still under way.
  // roundsRun_ is left alone, which keeps the limit of one round per run across repeated calls.
  ++generation_;
  downloading_ = false;
  isEnable_ = enable;
  if (!enable) return;
  versionCode_ = versionCode;
  ResManager& resources = ResManager::Ins();
  if (!resources.UpdatingEnabled()) resources.SetUpdatingEnabled(true);
  const std::string dir = DownloadDir();
  std::error_code ec;
  fs::create_directories(dir, ec);

  _patchIndexLocal = PatchIndex{};
  hasLocalIndex_ = false;
  const fs::path indexPath = fs::path(dir) / INDEX_FILE_NAME;
  if (fs::exists(indexPath, ec)) {
    const auto text = AtomicFile::ReadAll(indexPath);
    const auto json = text ? DESUtil::DefaultDecrypt(*text) : std::nullopt;
    // Each stage passes on an empty optional, so an unreadable file, a failed decryption and
    // malformed JSON all end in the same error branch below.
    const auto object = json ? JObject::OptParse(*json, std::nullopt) : std::nullopt;
    if (object) {
      _patchIndexLocal = PatchIndex::FromJson(*object, versionCode);
      hasLocalIndex_ = true;
    } else {
      Engine::Log::Error(kLog, "the local patch index does not read back; it counts as empty");
    }
  }
  for (const fs::path& file : FilesIn(dir)) {
    // Parts of a round that never finished.
    if (file.filename().string().rfind(kPartPrefix, 0) == 0) fs::remove(file, ec);
  }
  if (_patchIndexLocal.Version != versionCode) {
    // A new package (or no usable index): every downloaded file goes, the built-in ones serve.
    for (const fs::path& file : FilesIn(dir)) fs::remove(file, ec);
    if (hasLocalIndex_) Engine::Log::Info(kLog, "package version changed; downloaded files removed");
    _patchIndexLocal = PatchIndex{};
    hasLocalIndex_ = false;
  }
  HandVerifiedToResources();
}

int UpdateManager::PatchVersionCode() const {
  return isEnable_ && hasLocalIndex_ ? _patchIndexLocal.PatchVersion : -1;
}

void UpdateManager::CheckUpdate(const std::string& url, const JObject& customData, IUpdateListener* listener) {
  if (!isEnable_) return;
  // Address, data and listener are kept because FinishRound repeats the check on its own. The
  // listener is a plain pointer that is not owned: it must stay alive until RemoveListener or a
  // later CheckUpdate replaces it.
  checkUpdateUrl_ = url;
  customData_ = customData.Copy();
  listener_ = listener;
  RunCheck();
}

void UpdateManager::RunCheck() {
  // Reloads the index from disk, so the request reports the patch version actually stored. It also
  // ends a running download round and sweeps its part files.
  Init(versionCode_, isEnable_);
  JObject request{{"version", versionCode_}, {"patchVersion", _patchIndexLocal.PatchVersion}};
  for (const JMember& member : customData_) request.Set(member.Name, member.Value);
  ++checksRun_;
  // Read after Init has bumped the counter; a value taken earlier would make the answer look
  // outdated and it would be dropped.
  const int generation = generation_;
  HttpManager::Ins().Post(
      checkUpdateUrl_, {{"P", request.ToString()}},
      [this, generation](const std::string& error, const HttpResponse& www) {
        if (generation == generation_) OnCheckAnswer(error, www.body);
      },
      {}, kCheckTimeout);
}

void UpdateManager::OnCheckAnswer(const std::string& error, const std::string& body) {
  if (listener_ == nullptr) return;
  if (!error.empty()) {
    Engine::Log::Warning(kLog, "update check failed: ", error, "; installed resources untouched");
    if (listener_ != nullptr) listener_->OnError(error);
    return;
  }
  const JObject answer = JObject::OptParse(body);
  if (const auto message = answer["E"].GetString()) {
    Engine::Log::Warning(kLog, "update service error: ", *message);
    if (listener_ != nullptr) listener_->OnError(*message);
    return;
  }
  const JObject payload = answer["P"].OptObject();
  _updateType = static_cast<UpdateType>(payload["Type"].OptInt(0));
  switch (_updateType) {
    case UpdateType::NoUpdate:
      // Stored even though nothing is offered: if verification fails, VerifyPatches keeps this
      // answer's other fields and swaps in the failing patches.
      _patchIndexNew = PatchIndex::FromJson(payload, versionCode_);
      hasPatchAnswer_ = true;
      if (listener_ != nullptr) listener_->OnVerifyStart();
      // On a failure the listener hears OnFindPatchUpdate from inside VerifyPatches first, and
      // OnVerifyFail after it.
      if (VerifyPatches()) {
        if (listener_ != nullptr) listener_->OnVerifySuccess();
        if (listener_ != nullptr) listener_->OnPassUpdate();
      } else {
        if (listener_ != nullptr) listener_->OnVerifyFail();
      }
      break;
    case UpdateType::MainPak:
      _mainPakIndexFromServer = MainPakIndex::FromJson(payload, versionCode_);
      hasMainPakAnswer_ = true;
      if (listener_ != nullptr) listener_->OnFindMainUpdate(_mainPakIndexFromServer.Info);
      break;
    case UpdateType::Patch:
      _patchIndexNew = PatchIndex::FromJson(payload, versionCode_);
      hasPatchAnswer_ = true;
      // The check that FinishRound sends can arrive here. Without this stop, a service that keeps
      // offering the same patches could lead the listener into downloading without end.
      if (roundsRun_ > 0) {
        const std::string text = "the update service offers patches again right after a download; "
                                 "no further round until the next start";
        Engine::Log::Error(kLog, text, "; installed resources untouched");
        if (listener_ != nullptr) listener_->OnError(text);
        return;
      }
      if (listener_ != nullptr) listener_->OnFindPatchUpdate(_patchIndexNew.PatchInfo, _patchIndexNew.TotalPatchSize);
      break;
    default:
      Engine::Log::Warning(kLog, "unknown answer type ", static_cast<int>(_updateType), "; ignored");
      break;
  }
}

void UpdateManager::GoToMainUpdate() {
  if (!isEnable_ || !hasMainPakAnswer_) return;
  Engine::Log::Info(kLog, "the new package is offered at ", UrlText::ForLog(_mainPakIndexFromServer.URL));
  if (urlOpener_) urlOpener_(_mainPakIndexFromServer.URL);
}

void UpdateManager::GotoPatchUpdate() {
  // downloading_ keeps a second call from restarting the list while a request is under way.
  if (!isEnable_ || !hasPatchAnswer_ || downloading_ || listener_ == nullptr) return;
  if (roundsRun_ > 0) {
    FailRound("a download round already ran in this run; no further round until the next start",
              "one download round per run");
    return;
  }
  // Counted at the start, so a failed round uses up the run's single round as well.
  ++roundsRun_;
  toFetch_ = FilterUpdatePatch(_patchIndexLocal, _patchIndexNew);
  staged_.clear();
  next_ = 0;
  downloading_ = true;
  DownloadNext();
}

// Handles removals in the loop and leaves it at the first entry that needs a request. That
// request's completion callback calls DownloadNext again, which resumes at next_, so no two
// downloads overlap. A list that is empty or holds only removals reaches FinishRound within the
// first call.
void UpdateManager::DownloadNext() {
  const int total = static_cast<int>(toFetch_.size());
  while (next_ < toFetch_.size()) {
    const auto& [name, patch] = toFetch_[next_];
    // Advances before the request starts, so the callback continues with the following entry. The
    // listener gets a position counted from one: the first of three patches reports 1 of 3.
    const int current = static_cast<int>(++next_);
    const fs::path target = InsideFolder(DownloadDir(), name);
    if (target.empty()) {
      FailRound("patch \"" + name + "\" would be written outside the download folder", "refused patch name");
      return;
    }
    if (patch.NeedDelete()) {
      // Only noted here; the file stays in place until FinishRound, so a later failure in the
      // downloads leaves it available.
      staged_.emplace_back(name, patch);
      if (listener_ != nullptr) listener_->OnPatchDownloadProgress(name, 1.0f, current, total);
      continue;
    }
    const int generation = generation_;
    // Copies for the callbacks, which can run after this call has returned and toFetch_ has been
    // refilled.
    const std::string patchName = name;
    const Patch expected = patch;
    HttpManager::Ins().Get(
        _patchIndexNew.PatchUrl(name, patch),
        [this, generation, patchName, expected, target](const std::string& error, const HttpResponse& www) {
          if (generation != generation_) return;
          if (!error.empty()) {
            FailRound("patch " + patchName + " download failed: " + error, error);
            return;
          }
          const std::string digest = Digest::Md5Hex(www.body);
          // Only the index's digest is lowered, so the comparison relies on Md5Hex giving
          // lower-case hex.
          if (digest != Lower(expected.MD5)) {
            FailRound("patch " + patchName + " is damaged: its MD5 " + digest + " is not the index's " +
                          Lower(expected.MD5),
                      "patch " + patchName + " failed its digest check");
            return;
          }
          std::string writeError;
          // The part sits in the target's own folder, so the later rename stays within one
          // directory, and its prefix lets Init recognise leftovers.
          const fs::path part = target.parent_path() / (std::string(kPartPrefix) + patchName);
          if (!AtomicFile::Write(part, www.body, false, &writeError)) {
            FailRound("patch " + patchName + " could not be stored: " + writeError, "cannot store patch");
            return;
          }
          staged_.emplace_back(patchName, expected);
          DownloadNext();
        },
        [this, generation, patchName, current, total](float progress) {
          // FailRound does not change the generation, so downloading_ is what silences progress
          // that arrives after a failed round.
          if (generation == generation_ && downloading_ && listener_ != nullptr) {
            if (listener_ != nullptr) listener_->OnPatchDownloadProgress(patchName, progress, current, total);
          }
        },
        kPatchTimeout);
    return;
  }
  FinishRound();
}

// Ends the round with two texts: the detailed one goes to the log, the shorter one to the
// listener. The round count stays as it is.
void UpdateManager::FailRound(const std::string& logLine, const std::string& error) {
  downloading_ = false;
  std::error_code ec;
  for (const auto& [name, patch] : staged_) {
    // A staged removal has no part file; remove then finds nothing, which is not an error.
    fs::remove(fs::path(DownloadDir()) / (std::string(kPartPrefix) + name), ec);
  }
  staged_.clear();
  Engine::Log::Error(kLog, logLine, "; installed resources untouched");
  if (listener_ != nullptr) listener_->OnPatchDownloadFail(error);
}

// Installs in a fixed order: files first, then the index in memory, then the index on disk. A
// stored index therefore does not name a new patch before its file has been moved into place.
void UpdateManager::FinishRound() {
  const std::string dir = DownloadDir();
  std::error_code ec;
  for (const auto& [name, patch] : staged_) {
    const fs::path target = fs::path(dir) / name;
    if (patch.NeedDelete()) {
      fs::remove(target, ec);
    } else {
      // Replaces an older file of the same name in one step, so a reader does not meet a
      // half-written patch.
      fs::rename(fs::path(dir) / (std::string(kPartPrefix) + name), target, ec);
      if (ec) {
        FailRound("patch " + name + " could not be moved into place: " + ec.message(), "cannot install patch");
        return;
      }
    }
    _patchIndexLocal.UpdatePatch(name, patch);
  }
  staged_.clear();
  downloading_ = false;
  _patchIndexLocal.Version = versionCode_;
  _patchIndexLocal.PatchVersion = _patchIndexNew.PatchVersion;
  hasLocalIndex_ = true;
  // Must precede RunCheck, whose Init reads the index back from disk; otherwise the check would
  // send the previous patch version.
  WriteLocalIndex();
  Engine::Log::Info(kLog, "patch round finished: ", _patchIndexLocal.Patches.size(), " patches, patch version ",
                    _patchIndexLocal.PatchVersion);
  HandVerifiedToResources();
  if (listener_ != nullptr) listener_->OnPatchDownloadFinish();
  RunCheck();
}

bool UpdateManager::WriteLocalIndex() {
  const auto text = DESUtil::DefaultEncrypt(_patchIndexLocal.ToJson().ToString());
  std::string error;
  // A missing text is tested first, so *text is reached only when encryption gave a result.
  if (!text || !AtomicFile::Write(fs::path(DownloadDir()) / INDEX_FILE_NAME, *text, false, &error)) {
    Engine::Log::Error(kLog, "the local patch index could not be written: ", text ? error : "no DES key");
    return false;
  }
  return true;
}

// Reads and hashes each listed file in full, so the cost grows with the size of the installed
// patches. An empty index passes. A removal entry passes when its file is absent.
bool UpdateManager::VerifyPatches() {
  std::map<std::string, Patch> failing;
  for (const auto& [name, patch] : _patchIndexLocal.Patches) {
    const fs::path file = InsideFolder(DownloadDir(), name);
    std::error_code ec;
    if (file.empty()) {
      failing[name] = patch;
    } else if (patch.NeedDelete()) {
      if (fs::exists(file, ec)) failing[name] = patch;
    } else {
      const auto bytes = AtomicFile::ReadAll(file);
      if (!bytes || Digest::Md5Hex(*bytes) != Lower(patch.MD5)) failing[name] = patch;
    }
  }
  if (failing.empty()) return true;
  Engine::Log::Warning(kLog, failing.size(), " downloaded files do not match the local index");
  // Only the patch list is replaced; the version and info text of the last answer stay. The total
  // must be recalculated afterwards because the listener is given it.
  _patchIndexNew.Patches = failing;
  _patchIndexNew.CalcTotalSize();
  hasPatchAnswer_ = true;
  if (listener_ != nullptr) listener_->OnFindPatchUpdate(_patchIndexNew.PatchInfo, _patchIndexNew.TotalPatchSize);
  return false;
}

// Builds the map from the whole local index, using each file's presence and size on disk. The MD5
// is passed on as the index states it, not computed here.
void UpdateManager::HandVerifiedToResources() {
  std::map<std::string, PatchFile> verified;
  for (const auto& [name, patch] : _patchIndexLocal.Patches) {
    if (patch.NeedDelete()) continue;
    const fs::path file = InsideFolder(DownloadDir(), name);
    std::error_code ec;
    const auto size = file.empty() ? 0 : fs::file_size(file, ec);
    // Both tests are needed: a refused name never reaches file_size and so leaves ec clear, while
    // a missing file has a valid path but sets ec.
    if (!file.empty() && !ec) verified[name] = PatchFile{static_cast<std::int64_t>(size), patch.MD5};
  }
  ResManager::Ins().SetVerifiedPatches(std::move(verified));
}

}  // namespace Framework
