// End-to-end boot and peak memory: the game executable started headless as a returning player
// (a save from an earlier run), timed from the start of the process to the end of the frame
// that first shows the home page (--until-home), against a bare SDL program started the same
// way in the same run (bare_sdl, next to this benchmark). Runs are paired (game, bare, game,
// bare, ...) so that machine noise hits both; the figures are medians.
//
//   ./scripts/bench.sh --benchmark_filter=Boot
//
// Peak memory is the child's own peak resident set, MiB, as run_measured (next to this
// benchmark) reports it: every run is started through it, so that the benchmark's own peak,
// which a child started straight from here would carry over, is not read as the game's.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct RunResult {
  bool ok = false;
  double msToMarker = 0;  // start of the process -> its "home frame" line (or exit)
  double peakMiB = 0;
};

fs::path NextToBenchmark(const char* name) {
  return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// Starts `args` through run_measured, times it to its first stdout line starting with
// "home frame", waits for the end and reads its peak memory (run_measured's last line). Its
// stderr (the game's log) goes to /dev/null.
RunResult Run(const std::vector<std::string>& program) {
  std::vector<std::string> args = {NextToBenchmark("run_measured").string()};
  args.insert(args.end(), program.begin(), program.end());
  RunResult result;
  int out[2];
  if (pipe(out) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return result;
  }
  std::string text;
  char buffer[256];
  bool marked = false;
  for (ssize_t n; !marked && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
    marked = text.find("home frame") != std::string::npos && text.find('\n') != std::string::npos;
  }
  const auto marker = std::chrono::steady_clock::now();
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const std::size_t peak = text.rfind("peak memory ");
  long kib = 0;
  if (peak != std::string::npos) kib = std::strtol(text.c_str() + peak + 12, nullptr, 10);
  result.ok = marked && kib > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  result.msToMarker = std::chrono::duration<double, std::milli>(marker - start).count();
  result.peakMiB = static_cast<double>(kib) / 1024.0;
  return result;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

struct Runs {
  std::vector<double> ms, peak;
  void Add(const RunResult& run) {
    ms.push_back(run.msToMarker);
    peak.push_back(run.peakMiB);
  }
};

// One iteration = one paired run; the counters are over all iterations.
void BM_Boot_HomeFirstFrame(benchmark::State& state) {
  const std::string game = NextToBenchmark("game").string();
  const std::string bare = NextToBenchmark("bare_sdl").string();
  const fs::path data = fs::temp_directory_path() / ("boot_bench_" + std::to_string(getpid()));
  fs::remove_all(data);
  const std::vector<std::string> boot = {game, "--headless", "--until-home", "--data-dir",
                                         data.string(), "--seed", "1"};
  if (!Run(boot).ok) {  // the first run makes the save; every timed run is a returning player
    state.SkipWithError("the game did not reach its home page (is build/game built?)");
    return;
  }
  Runs games, bares;
  for (auto _ : state) {
    const RunResult ours = Run(boot);
    const RunResult floor = Run({bare});
    if (!ours.ok || !floor.ok) {
      state.SkipWithError("a boot run failed");
      break;
    }
    games.Add(ours);
    bares.Add(floor);
    state.SetIterationTime(ours.msToMarker / 1000.0);
  }
  fs::remove_all(data);
  state.counters["boot_ms"] = Median(games.ms);
  state.counters["bare_sdl_ms"] = Median(bares.ms);
  state.counters["ratio"] = Median(games.ms) / std::max(0.001, Median(bares.ms));
  state.counters["home_peak_MiB"] = Median(games.peak);
  state.counters["bare_peak_MiB"] = Median(bares.peak);
}
BENCHMARK(BM_Boot_HomeFirstFrame)
    ->Name("Boot/HomeFirstFrame")
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Peak memory of a development scene run for a second of frames, headless.
void BM_Boot_ScenePeakMemory(benchmark::State& state, const char* scene) {
  const std::string game = NextToBenchmark("game").string();
  const fs::path data = fs::temp_directory_path() / ("scene_bench_" + std::to_string(getpid()));
  std::vector<double> peaks;
  for (auto _ : state) {
    // No --until-home: the marker never comes and the run is timed to its exit.
    const RunResult run = Run({game, "--headless", "--scene", scene, "--frames", "60",
                               "--data-dir", data.string(), "--seed", "1"});
    if (run.peakMiB <= 0) {
      state.SkipWithError("the scene did not run");
      break;
    }
    peaks.push_back(run.peakMiB);
    state.SetIterationTime(run.msToMarker / 1000.0);
  }
  fs::remove_all(data);
  state.counters["peak_MiB"] = Median(peaks);
}
BENCHMARK_CAPTURE(BM_Boot_ScenePeakMemory, board, "board")
    ->Name("Boot/PeakMemory/board")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Boot_ScenePeakMemory, gallery, "gallery")
    ->Name("Boot/PeakMemory/gallery")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
