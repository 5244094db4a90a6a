// The automatic player's search on fixed positions, next to the plain search it must agree with,
// and whole games of two automatic players.

#include <benchmark/benchmark.h>

#include "ondravel/testing/literal_search.h"

namespace ondravel {
namespace {

// Index 0 is a new game, 1 a mid-game position and 2 the worst case, all built from seed 1 so
// every run measures the same positions.
GameState Position(int which) {
  switch (which) {
    case 0: return literal::NewSelfPlayGame(1, kMaxCardsPerPlayer);
    case 1: return literal::MidGame(1, 20, kMaxCardsPerPlayer);
    default: return literal::WorstCase(1);
  }
}

const char* PositionName(int which) { return which == 0 ? "first turn" : which == 1 ? "mid-game" : "worst case"; }

// The position is built once, outside the timed loop; DenseRange(0, 2) runs the benchmark for each
// of the three positions.
void BM_GenerateMoves(benchmark::State& state) {
  GameState game = Position(static_cast<int>(state.range(0)));
  state.SetLabel(PositionName(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(game.GenerateMoves(game.CurrentPlayer));
}
BENCHMARK(BM_GenerateMoves)->DenseRange(0, 2);

// The literal search runs on the same three positions, for comparison with BM_GenerateMoves.
void BM_LiteralGenerateMoves(benchmark::State& state) {
  GameState game = Position(static_cast<int>(state.range(0)));
  state.SetLabel(PositionName(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(literal::GenerateMoves(game, game.CurrentPlayer));
}
BENCHMARK(BM_LiteralGenerateMoves)->DenseRange(0, 2);

// One whole choice of the automatic player: generation, look-ahead and the lounge rule.
void BM_ChooseAutoMove(benchmark::State& state) {
  GameState game = Position(static_cast<int>(state.range(0)));
  state.SetLabel(PositionName(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(game.ChooseAutoMove(game.CurrentPlayer));
}
BENCHMARK(BM_ChooseAutoMove)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_LiteralChooseAutoMove(benchmark::State& state) {
  GameState game = Position(static_cast<int>(state.range(0)));
  state.SetLabel(PositionName(static_cast<int>(state.range(0))));
  // The legality-test counter is reset before the loop, so it counts only this benchmark's calls.
  literal::ResetLegalityTests();
  long long runs = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(literal::ChooseAutoMove(game, game.CurrentPlayer));
    ++runs;
  }
  // Reported as the average number of legality tests per choice.
  state.counters["legality_tests"] = static_cast<double>(literal::LegalityTests()) / static_cast<double>(runs);
}
BENCHMARK(BM_LiteralChooseAutoMove)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Each iteration plays a whole game from a new seed, so the iterations play different games; the
// argument (5 or 10) is the cards per player.
void BM_SelfPlayGame(benchmark::State& state) {
  unsigned seed = 1;
  for (auto _ : state) {
    GameState game = literal::NewSelfPlayGame(seed++, static_cast<int>(state.range(0)));
    while (game.AutoToMove()) game.PlayAutoTurn();
    benchmark::DoNotOptimize(game.PlayerScore);
  }
  // One item is one finished game.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SelfPlayGame)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ondravel

BENCHMARK_MAIN();
