/*
 * Appends puzzle records to a file under the file layer's lock and numbers them after the records
 * it holds. AppendRecords does one append: it starts a run that reads the old text, counts its
 * marks, asks the caller for the text to add, and writes it. PuzzleAppender collects formatted
 * bodies in memory and hands them all to one AppendRecords call when the oldest is due or at
 * Finish. Its first failure is kept in failure_ and stops every later write.
 */
#include "hestovar/model/puzzle_appender.h"

#include <chrono>
#include <utility>

#include "platform/core/file_io.h"

namespace hestovar {

namespace {

PuzzleWriteResult WriteResultOf(const platform::FileWriteResult& result) { return {result.ok, result.error}; }

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RecordsAppendResult AppendRecords(const std::string& path, const std::function<std::string(int before)>& records) {
  platform::AppendRun run;
  std::string old;
  if (const platform::FileWriteResult started = run.Start(path, &old); !started.ok) return {false, 0, started.error};
  // Counting happens on the text read under the run's lock, so the numbers given out follow every
  // record another program added before.
  const int before = CountPuzzleMarks(old);
  // A last line without its line end would swallow the next record mark.
  std::string text = !old.empty() && old.back() != '\n' ? "\r\n" : "";
  text += records(before);
  // A failed append still reports the count read, so the caller can tell what the file held.
  if (const platform::FileWriteResult added = run.Append(text); !added.ok) return {false, before, added.error};
  if (const platform::FileWriteResult finished = run.Finish(); !finished.ok) return {false, before, finished.error};
  return {true, before, {}};
}

PuzzleAppender::PuzzleAppender(std::string path, Clock clock)
    : path_(std::move(path)), clock_(clock ? std::move(clock) : Clock(SteadySeconds)) {}

PuzzleWriteResult PuzzleAppender::Start() {
  // The file is reached as an append would reach it, and left as it was: a file that no append
  // could write is refused before any record is made for it.
  platform::AppendRun probe;
  std::string old;
  // Kept in failure_, so a refused Start makes every later Add and Finish return the same failure
  // without touching the file.
  failure_ = WriteResultOf(probe.Start(path_, &old));
  return failure_;
}

PuzzleWriteResult PuzzleAppender::Add(const Board& board, const std::string& title) {
  if (!failure_.ok) return failure_;
  // Set only for the first waiting record, so the batch's age is that of its oldest record.
  if (waiting_.empty()) waitingSince_ = clock_();
  waiting_.push_back(FormatPuzzleBody(board, title));
  return WriteIfDue();
}

PuzzleWriteResult PuzzleAppender::WriteIfDue() {
  // With the oldest record made at 10.0, a call at 10.6 writes nothing and one at 11.0 writes the
  // whole batch.
  if (failure_.ok && !waiting_.empty() && clock_() - waitingSince_ >= kBatchSeconds) return WriteWaiting();
  return failure_;
}

PuzzleWriteResult PuzzleAppender::Finish() { return failure_.ok && !waiting_.empty() ? WriteWaiting() : failure_; }

PuzzleWriteResult PuzzleAppender::WriteWaiting() {
  const RecordsAppendResult appended = AppendRecords(path_, [this](int before) {
    std::string text;
    // Marks follow the count read under the lock: with three records there before and two waiting,
    // they get #4 and #5.
    for (const std::string& body : waiting_) text += PuzzleMarkLine(++before) + body;
    return text;
  });
  if (!appended.ok) {
    failure_ = {false, appended.error};
    return failure_;
  }
  // Counted only after the append succeeded, so Written never includes records that a failed batch
  // lost.
  written_ += static_cast<int>(waiting_.size());
  waiting_.clear();
  return failure_;
}

PuzzleAppendResult AppendPuzzle(const std::string& path, const Board& board, const std::string& title) {
  int number = 0;
  const RecordsAppendResult appended = AppendRecords(path, [&](int before) {
    // The number is known only inside the append, so it is taken out through the capture.
    number = before + 1;
    return FormatPuzzleRecord(board, number, title);
  });
  if (!appended.ok) return {false, 0, appended.error};
  return {true, number, {}};
}

}  // namespace hestovar
