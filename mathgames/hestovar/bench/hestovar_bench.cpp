// Creation per level and solving of a fixed set of created puzzles, on one core.

#include <benchmark/benchmark.h>

#include <vector>

#include "model/creator.h"
#include "model/solver.h"

namespace {

using hestovar::Board;

void BM_CreatePuzzle(benchmark::State& state) {
  // The program's generator reads the real time of day before every draw, as in play.
  platform::Random random(static_cast<std::uint64_t>(state.range(0)) + 1);
  Board board;
  for (auto _ : state) {
    const hestovar::Creation made = hestovar::CreatePuzzle(board, random, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(made);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreatePuzzle)
    ->Arg(hestovar::kLevelEasy)
    ->Arg(hestovar::kLevelHard)
    ->Arg(hestovar::kLevelVeryHard)
    ->Arg(hestovar::kLevelRandom);

struct PuzzleSet {
  std::vector<Board> boards;
  std::vector<std::array<int, hestovar::kCellSlots>> givens;
};

// 64 Very Hard puzzles, the same on every run.
const PuzzleSet& FixedPuzzles() {
  static const PuzzleSet set = [] {
    PuzzleSet s;
    platform::Random random(2026, [] { return 36000.0; });
    for (int i = 0; i < 64; ++i) {
      Board board;
      hestovar::CreatePuzzle(board, random, hestovar::kLevelVeryHard);
      s.givens.push_back(board.Grid);
      s.boards.push_back(board);
    }
    return s;
  }();
  return set;
}

void BM_SolvePuzzle(benchmark::State& state) {
  PuzzleSet set = FixedPuzzles();
  std::size_t next = 0;
  for (auto _ : state) {
    Board& board = set.boards[next];
    board.Grid = set.givens[next];
    benchmark::DoNotOptimize(hestovar::SolvePuzzle(board));
    next = (next + 1) % set.boards.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SolvePuzzle);

}  // namespace
