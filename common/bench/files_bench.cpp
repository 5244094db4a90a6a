// Reading files far larger than the program ever writes (100 MB of blank lines as all.col and as a
// configuration file), and filling the scheme list of an options window from an all.col of many
// schemes, on one core.
//
// Each benchmark reports the peak memory of the process so far; run one benchmark to a process
// (--benchmark_filter) for its own figure.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QApplication>
#include <QListWidget>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <string>

#include "colorscheme/scheme_store.h"
#include "common/font_list.h"
#include "common/program_context.h"
#include "platform/core/file_io.h"
#include "platform/core/settings_file.h"
#include "schemepanel/scheme_panel.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHundredMegabytes = 100u << 20;

// A folder of its own for the files of one benchmark, removed after it.
class Folder {
 public:
  Folder() : path_(fs::temp_directory_path() / ("suite-files-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~Folder() { fs::remove_all(path_); }
  std::string AppPath() const { return path_.string() + "/"; }
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = AppPath() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

 private:
  fs::path path_;
};

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Writes 100 MB of line ends, CR LF or LF alone, a megabyte at a time, so that the peak memory is
// the reader's.
std::string WriteBlankLines(const Folder& folder, const std::string& name, bool crlf) {
  const std::string path = folder.AppPath() + name;
  std::string megabyte;
  while (megabyte.size() < (1u << 20)) megabyte += crlf ? "\r\n" : "\n";
  std::ofstream out(path, std::ios::binary);
  for (std::size_t written = 0; written < kHundredMegabytes; written += megabyte.size()) out << megabyte;
  return path;
}

void BM_SchemesFromHundredMegabytesOfBlankLines(benchmark::State& state) {
  const Folder folder;
  WriteBlankLines(folder, colorscheme::kSchemeFileName, state.range(0) != 0);
  const colorscheme::SchemeStore store(folder.AppPath(), colorscheme::KeyMatch::kIgnoreCaseAndBlanks);
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.SchemeEntries());
    benchmark::DoNotOptimize(store.LoadColorScheme("ocean.col"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 2 * kHundredMegabytes));
  ReportPeakMemory(state);
}
BENCHMARK(BM_SchemesFromHundredMegabytesOfBlankLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

struct Look {
  std::string SchemeName = "default";
  int FontSize = 10;
  int BackColor = 0;
};

void BM_SettingsFromHundredMegabytesOfBlankLines(benchmark::State& state) {
  const Folder folder;
  const std::string path = WriteBlankLines(folder, "program.cfg", true);
  const auto file = platform::settings::File<Look>(3)
                        .Text(1, &Look::SchemeName)
                        .Whole(2, &Look::FontSize, platform::settings::Rule::Clamp(8, 32))
                        .Colour(3, &Look::BackColor);
  for (auto _ : state) benchmark::DoNotOptimize(file.Read(path));
  ReportPeakMemory(state);
}
BENCHMARK(BM_SettingsFromHundredMegabytesOfBlankLines)->Unit(benchmark::kMillisecond);

// An all.col of count schemes, named so that the list's order is not the file's.
std::string ManySchemes(int count) {
  std::string text;
  for (int i = count; i > 0; --i) {
    text += "scheme " + std::to_string(i) + ".col\r\n";
    for (std::size_t row = 0; row < colorscheme::kSchemeRowCount; ++row) text += " 1 ; 2 ; 3\r\n";
  }
  return text;
}

// Arguments: the schemes of the file, and whether the list sorts them (1) or keeps the file's
// order (0). The list stands on a window that is shown, as after Add or Delete.
void BM_FillSchemeList(benchmark::State& state) {
  const Folder folder;
  const int count = static_cast<int>(state.range(0));
  folder.Write(colorscheme::kSchemeFileName, ManySchemes(count));
  common::ProgramContext ctx;
  ctx.AppPath = folder.AppPath();
  QWidget window;
  auto* list = new QListWidget(&window);
  window.show();
  schemepanel::SchemePanelHooks hooks;
  if (state.range(1) != 0) hooks.sortNames = [](QStringList& names) { common::SortLikeListBox(names); };
  schemepanel::SchemePanel panel(ctx, colorscheme::KeyMatch::kIgnoreCaseAndBlanks, &window, list, nullptr, nullptr,
                                 hooks);
  for (auto _ : state) {
    panel.FillSchemeList();
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * count);
  ReportPeakMemory(state);
}
BENCHMARK(BM_FillSchemeList)
    ->Args({100'000, 1})
    ->Args({200'000, 1})
    ->Args({100'000, 0})
    ->Args({200'000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
