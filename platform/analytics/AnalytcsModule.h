#pragma once
// Analytics (module 4, save key "ModAnalytcs"). For now: keeps its save object, sends events
// to the host through the bridge, and calls back at the end of Init. The play statistics and
// the backend client come with the analytics service. The client's AnalyticsService.

#include <optional>
#include <string>

#include "client/core/ClientServices.h"
#include "client/core/ModuleShell.h"

namespace GameClient {

class AnalytcsModule final : public ModuleShell, public AnalyticsService {
 public:
  AnalytcsModule() : ModuleShell("ModAnalytcs") {}
  std::string Name() const override { return "AnalytcsModule"; }

  // One analytics event to the host (empty platform text).
  void Event(const std::string& id,
             const std::optional<Framework::JObject>& parameters = {}) override;
  // Resume and pause hooks of the play statistics.
  void OnStart() override {}
  void OnEnd() override {}
};

}  // namespace GameClient
