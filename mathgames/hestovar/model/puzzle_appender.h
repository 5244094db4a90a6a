#pragma once

// Adds records to the end of a puzzle file. Every append goes the file layer's one way (a copy of
// the file as it stands, renamed over it; in a folder that takes no new files, the file written at
// its end after its room is reserved), so a failed write leaves the file as it was.
//
// Each append holds the file's lock from its read of the file until its records are in place, and
// marks its records after those the file holds then (+1, +2, ...): appends from several programs
// at once come one after another, and none drops another's records. The marks count the records,
// so each stands once until a record is deleted; once a Delete has taken out any record but the
// last, the next record repeats a mark that the file already holds.
//
// A run of many records writes them in batches: a record waits in memory until the oldest waiting
// record is a second old, and then all that wait go to the file in one append. A run that is
// killed keeps every batch written before, all but its last second's records; in a folder that
// takes no new files, a batch that the kill stops midway can leave its last record cut short. One
// append a second, not one a record, keeps a long run into a large file fast.

#include <functional>
#include <string>
#include <vector>

#include "hestovar/model/board.h"
#include "hestovar/model/puzzle_file.h"

namespace hestovar {

class PuzzleAppender {
 public:
  // Seconds from any fixed start; the steady clock when not given.
  using Clock = std::function<double()>;
  // The longest a record waits before it is written.
  static constexpr double kBatchSeconds = 1.0;

  explicit PuzzleAppender(std::string path, Clock clock = {});
  // Records still waiting are not written: a run ends with Finish.
  PuzzleAppender(const PuzzleAppender&) = delete;
  PuzzleAppender& operator=(const PuzzleAppender&) = delete;

  // Makes sure that the file can be appended to (a missing one is made by the first batch).
  // Refused for a file that cannot be read or written, and for what is no regular file.
  PuzzleWriteResult Start();

  // The records of this run that are in the file.
  int Written() const { return written_; }

  // Adds the board as a record, marked when its batch is written, and writes the waiting records
  // when they are due. Once a write has failed, the records that it held are lost, the run takes
  // no more and the file keeps every record written before.
  PuzzleWriteResult Add(const Board& board, const std::string& title);
  // Writes the waiting records when the oldest of them has waited a second; for long work between
  // two records to call now and then.
  PuzzleWriteResult WriteIfDue();
  // Writes every record still waiting.
  PuzzleWriteResult Finish();

 private:
  PuzzleWriteResult WriteWaiting();

  std::string path_;
  Clock clock_;
  // The records made and not yet written, without their marks, and when the first was made.
  std::vector<std::string> waiting_;
  double waitingSince_ = 0;
  int written_ = 0;
  // The first failed write; the run stops at it.
  PuzzleWriteResult failure_{true, {}};
};

// A run of one record: the board appended as the file's next record.
PuzzleAppendResult AppendPuzzle(const std::string& path, const Board& board, const std::string& title);

// One append: the records the file held before it, or why it failed.
struct RecordsAppendResult {
  bool ok = false;
  int before = 0;
  std::string error;
};

// Appends, in one write, the text that records gives for the number of records the file holds at
// that moment, after a line end when the file's last line has none.
RecordsAppendResult AppendRecords(const std::string& path, const std::function<std::string(int before)>& records);

}  // namespace hestovar
