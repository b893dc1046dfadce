#pragma once
// The word filter (module 9): calls back at once; its word list comes with its own service.

#include "client/core/ModuleShell.h"

namespace GameClient {

class WordFilterModule final : public ModuleShell {
 public:
  std::string Name() const override { return "WordFilterModule"; }
  void Init(Framework::JsonLiteDB&, const Framework::JObject&, std::function<void()> cb) override {
    if (cb) cb();
  }
};

}  // namespace GameClient
