// Cost of the board logic: one full-board examination with many runs, and one whole move
// (swap, removals, passes, refills and every chain step until the board settles).

#include <benchmark/benchmark.h>

#include "battle/board/model/BoardModel.h"
#include "battle/board/model/TextBoard.h"

namespace {

using namespace Game;

// Nine rows full of runs: rows of 3 to 6, columns, crossings, coins and boxes.
constexpr const char* kCascadeBoard =
    "A A A A A A\n"
    "B B B C C C\n"
    "c c c D D D\n"
    "A B c A B c\n"
    "A B c A B c\n"
    "A B c A B c\n"
    "D D D D C C\n"
    "c2 c2 c2 B B B\n"
    "A A A c c c\n";

int MaxLevel(int) { return 7; }

void BM_BoardFullExamination(benchmark::State& state) {
  XorShiftRandom random(7);
  BoardHost host;
  for (auto _ : state) {
    state.PauseTiming();
    BoardModel board(random, host, MaxLevel);
    board.Init({200001, 200002, 200003, 200004});
    TextBoard::Load(board, kCascadeBoard);
    state.ResumeTiming();
    board.StartSign();
    benchmark::DoNotOptimize(board.SignMapBlocks().size());
  }
}
BENCHMARK(BM_BoardFullExamination);

// A move on the cascade board resolved to the end: every chain step with its removal, upward
// pass and refill, on 0.25 s frames of the battle clock.
void BM_BoardMoveToSettle(benchmark::State& state) {
  XorShiftRandom random(11);
  BoardHost host;
  long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BoardModel board(random, host, MaxLevel);
    board.Init({200001, 200002, 200003, 200004});
    TextBoard::Load(board, kCascadeBoard);
    board.isAutoHint = false;
    state.ResumeTiming();
    board.DragMove({4, 9}, DirState::RIGHT);
    int frames = 0;
    while (!board.IsIdle() && frames < 2000) {
      board.Update(0.25f);
      ++frames;
    }
    steps += frames;
    benchmark::DoNotOptimize(board.ConsecutiveTimes());
  }
  state.counters["frames/move"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BoardMoveToSettle);

// The idle hint search over a full board (every block, four trial swaps each).
void BM_BoardHintSearch(benchmark::State& state) {
  XorShiftRandom random(3);
  BoardHost host;
  BoardModel board(random, host, MaxLevel);
  board.Init({200001, 200002, 200003, 200004});
  for (auto _ : state) {
    TipsData tip;
    benchmark::DoNotOptimize(board.CheckCanExchange(tip));
  }
}
BENCHMARK(BM_BoardHintSearch);

}  // namespace
