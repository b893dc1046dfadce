#pragma once
// UpdateManager: asks the update service whether a newer package or a resource patch exists,
// downloads patches into the download folder, verifies them and tells a listener each step.
//
//   Framework::UpdateManager::Ins().Init(config.VersionCode, /*enable*/ false);   // the game
//   Framework::UpdateManager::Ins().CheckUpdate(url, customData, listener);      // then nothing
//
// Switched off, every operation does nothing and no listener call is made; the game ships so.
// Switched on:
//   - Check: a form POST of "P" = {"version", "patchVersion", ...customData} to the check
//     address; the answer {"E": error} or {"P": {"Type": 0|1|2, ...}} leads to OnError,
//     verification and OnPassUpdate (no update), OnFindMainUpdate or OnFindPatchUpdate.
//   - GotoPatchUpdate: fetches the patches the local index lacks or has older, one at a time.
//     Each body is checked against its MD5 before anything is written, then kept as
//     ".part-<name>" in the download folder. Only when every patch of the round arrived whole
//     are they renamed into place, removals applied and the local index written (temporary
//     file, rename); any failure discards the round and leaves the installed files as they
//     were. One download round per run: a service that offers patches again right after one
//     is answered with OnError and a log line, never with another round.
//   - The local index (".patchIndex", DES text form) that does not read back counts as empty,
//     which also drops every downloaded file (the game falls back to its built-in resources).
//   - Verified files are handed to ResManager, which serves only those.
// Log lines carry the prefix "[UPDATER_LOG] ".

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/json/JToken.h"
#include "framework/update/IUpdateListener.h"
#include "framework/update/PatchIndex.h"

namespace Framework {

class UpdateManager {
 public:
  static constexpr const char* INDEX_FILE_NAME = ".patchIndex";
  static constexpr const char* kPartPrefix = ".part-";
  // Seconds; the check is a small form, a patch may be large.
  static constexpr float kCheckTimeout = 20.0f;
  static constexpr float kPatchTimeout = 120.0f;

  static UpdateManager& Ins();

  void Init(int versionCode, bool enable);
  void CheckUpdate(const std::string& url, const JObject& customData, IUpdateListener* listener);
  // Opens the main-package answer's address with the URL opener (set by the composition root;
  // without one the address is only logged).
  void GoToMainUpdate();
  void GotoPatchUpdate();
  // The listener is going away: no further calls reach it.
  void RemoveListener(const IUpdateListener* listener) {
    if (listener_ == listener) listener_ = nullptr;
  }
  void SetUrlOpener(std::function<void(const std::string& url)> opener) { urlOpener_ = std::move(opener); }
  // The local patch index's version, or -1 when there is none (always while switched off).
  int PatchVersionCode() const;
  // Local verification: true when every patch of the local index is on disk as indexed; on a
  // failure the failing patches become the offered update (OnFindPatchUpdate).
  bool VerifyPatches();

  bool IsEnable() const { return isEnable_; }
  int VersionCode() const { return versionCode_; }
  // Checks sent since start (tests: a switched-off manager sends none).
  int ChecksRun() const { return checksRun_; }
  const PatchIndex& LocalIndex() const { return _patchIndexLocal; }
  // Forgets everything, switched off (tests).
  void Reset();

 private:
  UpdateManager() = default;
  void RunCheck();
  void OnCheckAnswer(const std::string& error, const std::string& body);
  void DownloadNext();
  void FailRound(const std::string& logLine, const std::string& error);
  void FinishRound();
  void HandVerifiedToResources();
  bool WriteLocalIndex();
  std::string DownloadDir() const;

  bool isEnable_ = false;
  int versionCode_ = 0;
  std::string checkUpdateUrl_;
  JObject customData_;
  IUpdateListener* listener_ = nullptr;
  std::function<void(const std::string&)> urlOpener_;
  MainPakIndex _mainPakIndexFromServer;
  PatchIndex _patchIndexNew;
  PatchIndex _patchIndexLocal;
  bool hasLocalIndex_ = false;
  bool hasMainPakAnswer_ = false;
  bool hasPatchAnswer_ = false;
  UpdateType _updateType = UpdateType::NoUpdate;

  // The download round.
  std::vector<std::pair<std::string, Patch>> toFetch_;
  std::size_t next_ = 0;
  std::vector<std::pair<std::string, Patch>> staged_;
  bool downloading_ = false;
  int roundsRun_ = 0;
  int checksRun_ = 0;
  // Bumped by Init and Reset: answers to an older request are dropped.
  int generation_ = 0;
};

}  // namespace Framework
