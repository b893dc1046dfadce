#pragma once
// The season pass (module 14, save key "CommonPass"). For now: keeps its save object and calls
// back at once; points are counted but the pass itself comes with its own module. The
// client's SeasonPassService.

#include "client/core/ClientEvent.h"
#include "client/core/ClientServices.h"
#include "client/core/ModuleShell.h"

namespace GameClient {

class CommonPassModule final : public ModuleShell, public SeasonPassService {
 public:
  CommonPassModule() : ModuleShell("CommonPass") {}
  std::string Name() const override { return "CommonPassModule"; }

  void AddPassPoint(int num) override {
    PendingPoints += num;
    EventOnRefreshCommonPass.Trigger();
  }
  void CheckUnLock() {}

  int PendingPoints = 0;
  bool IsPassUnlocked = false;      // not saved yet
  bool IsGoldPassUnlocked = false;  // the paid track; the pass tasks count only with it  // points granted while the pass is not built yet (not saved)

  inline static ClientEvent EventOnRefreshCommonPass;
  inline static ClientEvent EventOnEndPass;
};

}  // namespace GameClient
