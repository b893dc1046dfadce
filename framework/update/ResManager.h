#pragma once
// ResManager: the one loader behind UResources.
//
// Index
//   Resource, PatchFile                  what a load returns; one entry of the patch index
//   ResManager: set-up                   roots, download folder, updating switch, patch index
//   ResManager: loading                  Load, LoadAsync (coalesced per path), ReqFile
//   ResManager: streaming assets         package files by name ("language.txt")
//
// A resource path has no extension ("UI/MainBoard"); the file on disk carries one. Paths are
// checked before any file is touched: empty paths, absolute paths, back slashes, drive or
// scheme colons and ".." components are refused with an error and give none.
//
// Downloaded replacements live in <data>/Update/, named by resource path with "/" written as
// "_!_" (UI/MainBoard -> UI_!_MainBoard); each file holds the bytes of the one resource. They
// are used only while updating is switched on, and then only files listed in the verified
// patch index with a matching size and MD5; any other file there is ignored. Loaded
// replacements are cached until the next scene change; built-in resources are read each time.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/update/WebRead.h"

namespace Framework {

struct Resource {
  std::string path;        // resource path as asked ("UI/MainBoard")
  std::string filePath;    // the file it was read from
  std::string extension;   // ".json"; for a downloaded file, that of the built-in one if any
  std::string bytes;
  bool downloaded = false;

  std::string_view Text() const { return bytes; }
};
using ResourcePtr = std::shared_ptr<const Resource>;

struct PatchFile {
  std::int64_t size = 0;
  std::string md5;  // lower- or upper-case hex
};

class ResManager {
 public:
  static constexpr std::string_view kDownloadDirName = "/Update/";
  static constexpr std::string_view kDirSplit = "_!_";

  using LoadCallback = std::function<void(ResourcePtr)>;
  using ReadCallback = std::function<void(const WebRead&)>;

  static ResManager& Ins();

  // --- Set-up ---
  // Built-in resource folders, searched in order (default: Engine::Paths::ResourceRoots()).
  void SetResourceRoots(std::vector<std::string> roots);
  const std::vector<std::string>& ResourceRoots() const { return roots_; }
  // The persistent data folder; the download folder is it + "/Update/". Re-reads the folder.
  void SetPersistentDataPath(const std::string& dataDir);
  std::string FullDownloadDir() const;
  // Off by default: the download folder is then ignored entirely. Switching it on without a
  // data path takes Engine::Paths::DataDir().
  void SetUpdatingEnabled(bool enabled);
  bool UpdatingEnabled() const { return updatingEnabled_; }
  // The replacements the update manager verified (by stored file name); re-reads the folder.
  void SetVerifiedPatches(std::map<std::string, PatchFile> patches);
  // Clears every map; lists the download folder (creating it when missing), keeping only the
  // files that pass the patch-index check (none while updating is off).
  void ReadDownloadDir();
  // Scene change: cached replacements are dropped.
  void OnSceneChanged();
  // Delivers finished asynchronous loads and streaming reads; called once per frame by
  // ResourceSystem (tests call it by hand).
  void Update();
  // Forgets all state and settings (tests).
  void Reset();

  // --- Loading ---
  // `extension` (".json") picks one file when several share the name; empty takes the first
  // of .json, .txt, .bytes, .svg, .png, .wav, .ogg, then any other.
  ResourcePtr Load(const std::string& path, std::string_view extension = {});
  // Answered from Update(); concurrent requests for one path share one load, called back in
  // request order. A cached replacement answers at once.
  void LoadAsync(const std::string& path, LoadCallback onDone, std::string_view extension = {});
  // Full path of the usable downloaded file with that stored name.
  std::optional<std::string> ReqFile(const std::string& name) const;
  // Whether a scene of that name can be loaded. Scenes are code registered with the engine
  // (never downloaded), so this asks the scene registry; the async form answers from Update().
  bool ReqScene(const std::string& path) const;
  void ReqSceneAsync(const std::string& path, std::function<void(bool)> onDone);
  // "UI/MainBoard" -> "UI_!_MainBoard".
  static std::string StoredName(std::string_view path);
  // Whether `path` may be used as a resource path (see the header comment).
  static bool IsSafeResourcePath(std::string_view path);

  // --- Streaming assets (package files named with their extension, "language.txt") ---
  WebRead LoadStreamingAsset(const std::string& path);
  void LoadStreamingAssetAsync(const std::string& path, ReadCallback onDone);

 private:
  ResManager();
  std::optional<std::string> FindBuiltIn(const std::string& path, std::string_view ext) const;
  ResourcePtr LoadDownloaded(const std::string& path, std::string_view ext);
  bool IsUsableDownload(const std::string& name, const std::string& filePath) const;

  struct PendingLoad {
    std::string path;
    std::string extension;
  };

  std::vector<std::string> roots_;
  std::string dataDir_;
  bool updatingEnabled_ = false;
  std::map<std::string, PatchFile> verified_;

  std::map<std::string, std::string> downloadedFiles_;  // stored name -> full path
  std::map<std::string, ResourcePtr> cachedObjects_;
  std::map<std::string, std::vector<LoadCallback>> asyncLoadingQueue_;
  std::deque<PendingLoad> pendingLoads_;
  std::vector<std::pair<WebRead, ReadCallback>> readyReads_;
  std::vector<std::pair<std::string, std::function<void(bool)>>> pendingScenes_;
};

}  // namespace Framework
