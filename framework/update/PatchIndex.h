#pragma once
// The update service's answers and the local patch index, read from and written to JSON.
//
// Reading never throws and trusts nothing: a patch whose name is not a plain file name
// ("../x", "a/b", ".patchIndex", empty, control characters) or whose MD5 is neither empty (a
// removal) nor 32 hex digits is dropped with a log line; a text that is not a JSON object
// gives the defaults.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JToken.h"

namespace Framework {

enum class UpdateType { NoUpdate = 0, MainPak = 1, Patch = 2 };

struct Patch {
  int Version = 0;
  float Size = 0;   // shown to the player in the service's unit; only summed
  std::string MD5;  // hex, either case; empty: the file is to be removed

  bool NeedDelete() const { return MD5.empty(); }
  static Patch FromJson(const JObject& json);
  JObject ToJson() const;
};

struct PatchIndex {
  static constexpr const char* kDefaultInfo = "默认补丁包更新公告";

  int Version = -1;      // the package version code the patches belong to
  int PatchVersion = 0;
  std::string PatchBaseURL;  // {0} = patch name, {1} = patch version
  std::string PatchInfo = kDefaultInfo;
  std::map<std::string, Patch> Patches;
  float TotalPatchSize = 0;

  static PatchIndex FromJson(const JObject& json, int versionCode);
  // The local index file's form: Version, PatchVersion, PatchBaseURL, Patches.
  JObject ToJson() const;
  void CalcTotalSize();
  void UpdatePatch(const std::string& name, const Patch& patch) { Patches[name] = patch; }
  // The download address of a patch (the name percent-encoded).
  std::string PatchUrl(const std::string& name, const Patch& patch) const;
};

struct MainPakIndex {
  static constexpr const char* kDefaultInfo = "默认整包更新公告";

  int Version = 10000;
  std::string URL;
  std::string Info = kDefaultInfo;

  static MainPakIndex FromJson(const JObject& json, int versionCode);
};

// The server patches to fetch, in name order: those the local index lacks, removals, and
// those with a greater version.
std::vector<std::pair<std::string, Patch>> FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server);

// A name that can only ever mean a file directly inside the download folder.
bool IsPlainPatchName(std::string_view name);
bool IsMd5Hex(std::string_view digest);

}  // namespace Framework
