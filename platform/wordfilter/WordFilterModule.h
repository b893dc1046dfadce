#pragma once
// The word filter (module 9): calls back at once; its word list comes with its own service.

#include "client/core/ModuleShell.h"

namespace GameClient {

class WordFilterModule final : public ModuleShell {
 public:
  std::string Name() const override { return "WordFilterModule"; }
};

}  // namespace GameClient
