#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/random.h"
#include "zolbery/model/creator.h"
#include "zolbery/model/pile_board.h"

namespace {

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto k = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size()))) - 1;
  return v[std::min(k, v.size() - 1)];
}

// One creation per repetition on the program's generator, reseeded from the real clock as in play,
// so that the aggregates are those of single creations: the 99th percentile must stay under a
// frame (16 ms) for every pile count.
void BM_NewPuzzle(benchmark::State& state) {
  static platform::Random random;
  zolbery::PileBoard board(static_cast<int>(state.range(0)));
  zolbery::PuzzleCreator creator(board, random);
  for (auto _ : state) {
    if (!creator.NewPuzzle()) state.SkipWithError("the creator gave up");
    state.counters["walks"] = creator.Walks;
  }
}
BENCHMARK(BM_NewPuzzle)
    ->DenseRange(zolbery::kMinPiles, zolbery::kMaxPiles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(2000)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Percentile(v, 0.99); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return Percentile(v, 1.0); });

}  // namespace
