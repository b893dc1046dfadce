#pragma once
// The update manager's master switch. The game initialises it switched off: every operation
// then does nothing and no listener call is made. The checking and patching road for a build
// that switches updating on is not part of this build; switching it on is logged and refused.
//
//   Framework::UpdateManager::Ins().Init(config.VersionCode, /*enable*/ false);
//   Framework::UpdateManager::Ins().CheckUpdate(url, customData, listener);  // nothing

#include <string>

#include "framework/json/JToken.h"
#include "framework/update/IUpdateListener.h"

namespace Framework {

class UpdateManager {
 public:
  static UpdateManager& Ins();

  void Init(int versionCode, bool enable);
  void CheckUpdate(const std::string& url, const JObject& customData, IUpdateListener* listener);
  void GoToMainUpdate();
  void GotoPatchUpdate();
  // The local patch index's version, or -1 when there is none (always while switched off).
  int PatchVersionCode() const { return -1; }

  bool IsEnable() const { return isEnable_; }
  int VersionCode() const { return versionCode_; }
  // Checks asked for since start (tests: a switched-off manager counts none).
  int ChecksRun() const { return checksRun_; }

 private:
  bool isEnable_ = false;
  int versionCode_ = 0;
  int checksRun_ = 0;
};

}  // namespace Framework
