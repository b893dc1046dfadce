// JSON parse and write speed against two common libraries, on a 5 MB table-shaped document
// (the "Data" resource) and a 200 KB save-shaped document (the save root).
//
//   ./scripts/bench.sh --benchmark_filter=Json
//
// The reference libraries are used only here, to keep the comparison in one run.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "framework/json/JToken.h"

namespace {

// Tables of a few hundred to a few thousand rows of ids, names, numbers and small lists.
std::string MakeTableDocument(std::size_t targetBytes) {
  // The fixed seed makes the document come out the same on each run of one build, so figures from
  // separate runs can be compared.
  std::mt19937 random(7);
  std::string text = "{";
  // The size is tested only between tables, so the text always ends on a whole table and passes
  // the target by up to one table of 2000 rows.
  for (int table = 0; text.size() < targetBytes; ++table) {
    if (table) text += ',';
    text += "\"Table" + std::to_string(table) +
            "\":{\"Columes\":[\"ID\",\"Name\",\"Level\",\"Attack\",\"Speed\",\"Rewards\",\"Desc\"],"
            "\"Values\":[";
    for (int row = 0; row < 2000; ++row) {
      if (row) text += ',';
      // Each row has seven values, in the order of the seven column names above. Row 12 of table 3
      // starts with the ID 30012; as 2000 rows stay below the step of 10000, no two tables share
      // an ID. The fraction after the point is not padded, so a draw of 5 is written as ".5".
      text += '[' + std::to_string(table * 10000 + row) + ",\"Name_" + std::to_string(row) + "\"," +
              std::to_string(random() % 15 + 1) + ',' + std::to_string(random() % 100000) + '.' +
              std::to_string(random() % 100) + ',' + std::to_string(random() % 10) + ".5,[" +
              std::to_string(random() % 50) + ',' + std::to_string(random() % 1000) +
              "],\"UI_HERO_SKILL_INTRO_ID_" + std::to_string(row) + "\"]";
    }
    text += "]}";
  }
  return text + "}";
}

// Module objects with records keyed by id texts, flags, counters and a battle snapshot.
std::string MakeSaveDocument(std::size_t targetBytes) {
  std::mt19937 random(11);
  Framework::JObject root;
  const char* modules[] = {"ModAnalytcs", "ModGame", "ModBag",       "ModPlayer", "ModShop",
                           "CommonPass",  "ModTask", "ModBeginTask", "ModFund"};
  // The whole tree is written out before each round just to measure it. That is slow, but it
  // happens while the document is built, outside the timed loops. A round adds 40 records to each
  // of the nine modules, so the result overshoots the target by up to 360 records.
  for (int round = 0; root.ToString().size() < targetBytes; ++round) {
    for (const char* name : modules) {
      // Later rounds take up the module stored by the earlier ones and add to it; the Set after
      // the inner loop puts the grown module back under its name.
      Framework::JObject module = root[name].OptObject();
      for (int i = 0; i < 40; ++i) {
        Framework::JObject record;
        // The fields mix small integers, a flag, a 64-bit time, a float, a text and a nested list,
        // so one record passes through the different value kinds. Rate is a count of eighths,
        // which a float holds exactly: 999 gives 124.875.
        record.Set("State", static_cast<int>(random() % 4))
            .Set("Puzzle", static_cast<int>(random() % 300))
            .Set("Level", static_cast<int>(random() % 15 + 1))
            .Set("Reward1", random() % 2 == 0)
            .Set("Time", static_cast<int64_t>(1700000000 + random() % 100000))
            .Set("Rate", static_cast<float>(random() % 1000) / 8.0f)
            .Set("Tag", "guide_step_" + std::to_string(random() % 20))
            .Set("List", Framework::JArray{1, 2, static_cast<int>(random() % 9)});
        // Rounds are 1000 apart and i stays below 40, so keys never collide: round 2 with i = 5
        // gives "2005".
        module.Set(std::to_string(round * 1000 + i), record);
      }
      root.Set(name, module);
    }
  }
  return root.ToString();
}

const std::string& TableDocument() {
  // Built on the first call and shared by the later ones. The benchmarks call this before their
  // timed loop, so building is not measured, and a filter that skips the table benchmarks skips
  // the building too.
  static const std::string text = MakeTableDocument(5 * 1024 * 1024);
  return text;
}

const std::string& SaveDocument() {
  static const std::string text = MakeSaveDocument(200 * 1024);
  return text;
}

// The parameter is the function, not the text, so registering a benchmark builds no document; the
// text is made when the benchmark first runs.
template <const std::string& (*Document)()>
void BM_Json_Parse_Ours(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    // The tree is local to the loop body, so the time covers freeing it as well as parsing.
    Framework::JToken root = Framework::JToken::Parse(text);
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

template <const std::string& (*Document)()>
void BM_Json_Parse_RapidJson(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    // A new document for each pass starts with an empty allocator; reusing one would carry memory
    // over from pass to pass and leave its release out of the time.
    rapidjson::Document document;
    // This overload reads the text without changing it, unlike in-situ parsing, so the shared
    // document stays intact for the next pass.
    document.Parse(text.c_str(), text.size());
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

template <const std::string& (*Document)()>
void BM_Json_Parse_Nlohmann(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    nlohmann::json document = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

template <const std::string& (*Document)()>
void BM_Json_Write_Ours(benchmark::State& state) {
  // Parsed once ahead of the loop, so that only writing is timed.
  Framework::JToken root = Framework::JToken::Parse(Document());
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = root.ToString();
    // Throughput is counted in bytes written, not in the length of the source text, because a
    // library may format the same numbers differently.
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

template <const std::string& (*Document)()>
void BM_Json_Write_RapidJson(benchmark::State& state) {
  rapidjson::Document document;
  document.Parse(Document().c_str(), Document().size());
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Buffer and writer are made anew in each pass, so growing the output from empty is part of
    // the time, as it is for the libraries that return a new string.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    bytes = buffer.GetSize();
    benchmark::DoNotOptimize(buffer.GetString());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

template <const std::string& (*Document)()>
void BM_Json_Write_Nlohmann(benchmark::State& state) {
  nlohmann::json document = nlohmann::json::parse(Document());
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Without an indent argument dump writes the compact form, which matches the plain Writer used
    // for RapidJson.
    std::string text = document.dump();
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// The names run from operation to document to library, so a filter such as Json/Parse/Table5MB
// picks the three results to be compared.
BENCHMARK(BM_Json_Parse_Ours<TableDocument>)
    ->Name("Json/Parse/Table5MB/Ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Json_Parse_RapidJson<TableDocument>)
    ->Name("Json/Parse/Table5MB/RapidJson")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Json_Parse_Nlohmann<TableDocument>)
    ->Name("Json/Parse/Table5MB/Nlohmann")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Json_Write_Ours<TableDocument>)
    ->Name("Json/Write/Table5MB/Ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Json_Write_RapidJson<TableDocument>)
    ->Name("Json/Write/Table5MB/RapidJson")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Json_Write_Nlohmann<TableDocument>)
    ->Name("Json/Write/Table5MB/Nlohmann")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Json_Parse_Ours<SaveDocument>)
    ->Name("Json/Parse/Save200KB/Ours")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Json_Parse_RapidJson<SaveDocument>)
    ->Name("Json/Parse/Save200KB/RapidJson")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Json_Parse_Nlohmann<SaveDocument>)
    ->Name("Json/Parse/Save200KB/Nlohmann")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Json_Write_Ours<SaveDocument>)
    ->Name("Json/Write/Save200KB/Ours")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Json_Write_RapidJson<SaveDocument>)
    ->Name("Json/Write/Save200KB/RapidJson")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Json_Write_Nlohmann<SaveDocument>)
    ->Name("Json/Write/Save200KB/Nlohmann")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
