// Creation per level, solving of a fixed set of created puzzles, runs of puzzles appended to a
// large puzzle file as Multiple Puzzles writes them, and reading a huge file without puzzles, on
// one core.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hestovar/model/creator.h"
#include "hestovar/model/puzzle_appender.h"
#include "hestovar/model/puzzle_file.h"
#include "hestovar/model/solver.h"
#include "platform/core/file_io.h"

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

// A folder of its own beside the other temporary files, holding a puzzle file of 8 MB made of the
// fixed puzzles; removed at exit.
class BigPuzzleFile {
 public:
  static constexpr std::size_t kBytes = 8u << 20;

  BigPuzzleFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hestovar_bench.XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    const PuzzleSet& set = FixedPuzzles();
    std::string text;
    for (int n = 1; text.size() < kBytes; ++n) {
      text += hestovar::FormatPuzzleRecord(set.boards[static_cast<std::size_t>(n) % set.boards.size()], n, "Bench");
    }
    platform::ReplaceFileAtomically(Source(), text);
  }
  ~BigPuzzleFile() { std::filesystem::remove_all(folder_); }

  std::string Source() const { return (folder_ / "source.hvr").string(); }
  std::string Output() const { return (folder_ / "output.hvr").string(); }
  // The output file as 8 MB of puzzles again.
  void Renew() const {
    std::filesystem::copy_file(Source(), Output(), std::filesystem::copy_options::overwrite_existing);
  }

 private:
  std::filesystem::path folder_;
};

const BigPuzzleFile& Big() {
  static const BigPuzzleFile big;
  return big;
}

// Appends one record after another to the file, numbered after the file's records, as Multiple
// Puzzles does.
void AppendRun(const std::string& path, int count, const std::vector<Board>& boards, platform::Random* creatorRandom) {
  hestovar::PuzzleAppender run(path);
  if (!run.Start().ok) return;
  Board made;
  for (int i = 1; i <= count; ++i) {
    const Board* board = &boards[static_cast<std::size_t>(i) % boards.size()];
    if (creatorRandom != nullptr) {
      hestovar::CreatePuzzle(made, *creatorRandom, hestovar::kLevelRandom);
      board = &made;
    }
    if (!run.Add(*board, "Bench").ok) break;
  }
  run.Finish();
}

// Arguments: the puzzles of one run, and whether each is created before it is written (1) or the
// fixed puzzles are written (0). Items are puzzles.
void BM_AppendRunToEightMegabytes(benchmark::State& state) {
  const BigPuzzleFile& big = Big();
  const std::vector<Board>& boards = FixedPuzzles().boards;
  const int count = static_cast<int>(state.range(0));
  platform::Random random(7);
  for (auto _ : state) {
    state.PauseTiming();
    big.Renew();
    state.ResumeTiming();
    AppendRun(big.Output(), count, boards, state.range(1) != 0 ? &random : nullptr);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AppendRunToEightMegabytes)
    ->ArgNames({"puzzles", "create"})
    ->Args({50, 0})
    ->Args({2000, 0})
    ->Args({50, 1})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A puzzle file of 100 MB of blank lines and no record: the count, and the search for puzzle 1.
// Reports the peak memory of the process so far: run it alone (--benchmark_filter) for its own.
void BM_LoadFromHundredMegabytesOfBlankLines(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() / "hestovar_bench_blank.hvr").string();
  {
    // Written a megabyte at a time, so that the peak memory is the reader's.
    const std::string megabyte(1u << 20, '\n');
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 100; ++i) out << megabyte;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(hestovar::CountPuzzles(path));
    benchmark::DoNotOptimize(hestovar::LoadPuzzle(path, 1));
  }
  std::filesystem::remove(path);
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_LoadFromHundredMegabytesOfBlankLines)->Unit(benchmark::kMillisecond);

}  // namespace
