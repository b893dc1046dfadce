#include "engine/core/Log.h"

int main() {
  Engine::Log::Info("game starting");
  return 0;
}
