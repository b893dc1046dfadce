// The stored save through the path the game takes: the store's fall-back rule, every module's
// Init of the game's own composition (with the shipped tables and a host whose "init" answer
// is fuzzed too, as a DesktopHost.json would give it), then NewSave. Start-up must finish and
// the written save must be one JSON object.
//
// Input: save bytes [NUL backup bytes [NUL host "init" answer]].

#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/compose/GameSetup.h"
#include "client/core/Client.h"
#include "engine/app/Runtime.h"
#include "fuzz/FuzzSupport.h"
#include "platform/native/NativeModule.h"
#include "platform/native/RecordingHost.h"

namespace {

struct World {
  World() {
    Fuzz::ScratchFolder("save-modules-fuzz");
    data = Fuzz::ReadResource("Data.json");
  }
  Engine::Runtime runtime;
  std::string data;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  // Never destroyed: the scene's object table is a static that may go first at exit.
  static World& world = *new World();
  const std::vector<std::string> parts =
      Fuzz::Parts(std::string_view(reinterpret_cast<const char*>(bytes), size), 3);

  auto store = std::make_shared<GameClient::MemorySaveStore>();
  store->files["SaveData"] = parts[0];
  if (parts.size() > 1) store->files["SaveData.bak"] = parts[1];
  auto host = std::make_shared<GameClient::RecordingHost>();
  host->Script("init", parts.size() > 2 ? parts[2] : R"({"Config":{},"LoginData":{"uid":"7"}})");
  GameClient::ClientSetup setup = App::GameClientSetup();
  setup.compose = [host](GameClient::Client& client) {
    App::ComposeGame(client);
    client.Native->SetHostRuntime(host);
  };
  setup.saveStore = store;
  setup.prefs = std::make_shared<GameClient::MemoryPreferenceStore>();
  setup.data = world.data;
  setup.restart = [] {};
  setup.moduleTimeoutSeconds = 0.05;

  GameClient::Client* client = GameClient::Client::Create(setup);
  client->Init([](std::exception_ptr) {});
  world.runtime.StepFrames(8, 1.0 / 60.0);
  Fuzz::Check(client->Inited);
  client->NewSave();
  const auto written = store->files.find("SaveData");
  Fuzz::Check(written != store->files.end());
  Fuzz::Check(Framework::JObject::OptParse(written->second, std::nullopt).has_value());
  client->Destroy();
  world.runtime.Step(1.0 / 60.0);
  return 0;
}
