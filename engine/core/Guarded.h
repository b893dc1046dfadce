#pragma once
// Runs game code so that its exceptions never escape the frame: a throw is logged as
// "<context> failed: <what>" and swallowed. The context is only built when something failed.
//
//   Engine::Guarded([&] { component.Update(); },
//                   [&] { return "Update of '" + component.DebugName() + "'"; });

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

// Returns false when `run` threw.
template <typename Run, typename Context>
bool Guarded(Run&& run, Context&& context) noexcept {
  try {
    run();
    return true;
  } catch (const std::exception& e) {
    Log::Error(context(), " failed: ", e.what());
  } catch (...) {
    Log::Error(context(), " failed: unknown exception");
  }
  return false;
}

}  // namespace Engine
