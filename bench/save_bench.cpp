// What a save write costs the frame: a 490 KB save (the size of a long-played profile) made
// into text and written through the file store of a scratch data folder, either on the
// calling thread (the write as it was) or posted to the save writer, whose thread does the
// scrambling, writing, fsync and rename. Only the caller's time is measured; the posted
// writes are finished outside the timing.
//
//   ./scripts/bench.sh --benchmark_filter=Save/

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "client/core/SaveStore.h"
#include "client/core/SaveWriter.h"
#include "framework/json/JToken.h"
#include "framework/storage/CacheFile.h"

namespace {

namespace fs = std::filesystem;

// A save root of about `targetBytes` bytes of text: hero-like records in each module object.
Framework::JObject MakeSave(std::size_t targetBytes) {
  std::string text = "{";
  for (int id = 0; text.size() < targetBytes; ++id) {
    const std::string module = "Mod" + std::to_string(id % 9);
    text += (id ? ",\"" : "\"") + module + "." + std::to_string(id) + "\":{\"State\":" + std::to_string(id % 4) +
            ",\"Puzzle\":" + std::to_string(id * 7 % 300) + ",\"Level\":" + std::to_string(id % 15 + 1) +
            ",\"Time\":" + std::to_string(1700000000 + id) + ",\"Tag\":\"guide_step_" + std::to_string(id % 20) + "\"}";
  }
  return Framework::JObject::OptParse(text + "}");
}

const Framework::JObject& Save490KB() {
  static const Framework::JObject root = MakeSave(490 * 1024);
  return root;
}

// The file store over a scratch data folder, made once.
GameClient::FileSaveStore& ScratchStore() {
  static GameClient::FileSaveStore* store = [] {
    const fs::path dir = fs::temp_directory_path() / "MergeDefence-save-bench";
    fs::remove_all(dir);
    fs::create_directories(dir);
    Framework::CacheFile::Init(dir, "bench-key-of-thirty-two-bytes!!!");
    return new GameClient::FileSaveStore();
  }();
  return *store;
}

void BM_Save_OnTheCallingThread(benchmark::State& state) {
  GameClient::FileSaveStore& store = ScratchStore();
  const Framework::JObject& root = Save490KB();
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.Write("SaveData", root.ToString()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(root.ToString().size()));
}
BENCHMARK(BM_Save_OnTheCallingThread)->Name("Save/490KB/OnTheFrame")->Unit(benchmark::kMillisecond);

void BM_Save_Posted(benchmark::State& state) {
  GameClient::FileSaveStore& store = ScratchStore();
  const Framework::JObject& root = Save490KB();
  GameClient::SaveWriter writer(store);
  for (auto _ : state) {
    writer.Post("SaveData", root.ToString());
    state.PauseTiming();
    writer.Flush();  // the next frame's write finds the writer free, as moves a second apart do
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Save_Posted)->Name("Save/490KB/PostedToTheWriter")->Unit(benchmark::kMillisecond);

}  // namespace
