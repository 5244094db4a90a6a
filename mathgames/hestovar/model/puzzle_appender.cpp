#include "hestovar/model/puzzle_appender.h"

#include <string_view>
#include <utility>

namespace hestovar {

namespace {

PuzzleWriteResult Written(const platform::FileWriteResult& result) { return {result.ok, result.error}; }

}  // namespace

PuzzleAppender::PuzzleAppender(std::string path) : path_(std::move(path)) {}

PuzzleWriteResult PuzzleAppender::Start() {
  std::string old;
  if (const platform::FileWriteResult started = run_.Start(path_, &old); !started.ok) return Written(started);
  // A last line without its line end would swallow the next record mark.
  if (!old.empty() && old.back() != '\n') {
    if (const platform::FileWriteResult ended = run_.Append("\r\n"); !ended.ok) {
      run_.Abandon();
      return Written(ended);
    }
  }
  count_ = CountPuzzleMarks(old);
  return {true, {}};
}

PuzzleAppendResult PuzzleAppender::Add(const Board& board, const std::string& title, int number) {
  const int written = number == 0 ? count_ + 1 : number;
  if (const platform::FileWriteResult added = run_.Append(FormatPuzzleRecord(board, written, title)); !added.ok) {
    return {false, 0, added.error};
  }
  ++count_;
  return {true, written, {}};
}

PuzzleWriteResult PuzzleAppender::Finish() { return Written(run_.Finish()); }

PuzzleAppendResult AppendPuzzle(const std::string& path, const Board& board, const std::string& title) {
  PuzzleAppender run(path);
  if (const PuzzleWriteResult started = run.Start(); !started.ok) return {false, 0, started.error};
  PuzzleAppendResult added = run.Add(board, title);
  if (!added.ok) return added;
  if (const PuzzleWriteResult finished = run.Finish(); !finished.ok) return {false, 0, finished.error};
  return added;
}

}  // namespace hestovar
