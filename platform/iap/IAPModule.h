#pragma once
// Purchases (module 7). Registers the host events "IAP.Update" (catalogue prices merged into
// the host layer's "IAPPrice") and "IAP.Result" (granting comes with the purchase service),
// and calls back at once.

#include "client/core/ModuleShell.h"

namespace GameClient {

class IAPModule final : public ModuleShell {
 public:
  std::string Name() const override { return "IAPModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
};

}  // namespace GameClient
