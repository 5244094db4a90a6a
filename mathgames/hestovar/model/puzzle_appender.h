#pragma once

// Adds records to the end of a puzzle file. A run of any length copies the file once: Start copies
// it into a temporary beside it, every record is written to that copy, and Finish renames the copy
// over the file. Until then the file stays as it was, so a run that is abandoned, or a program that
// dies in the middle of one, leaves its old records whole.

#include <string>

#include "hestovar/model/board.h"
#include "hestovar/model/puzzle_file.h"

namespace hestovar {

class PuzzleAppender {
 public:
  explicit PuzzleAppender(std::string path);
  // Removes the copy of a run that did not finish; the file is as it was.
  ~PuzzleAppender();
  PuzzleAppender(const PuzzleAppender&) = delete;
  PuzzleAppender& operator=(const PuzzleAppender&) = delete;

  // Copies the file (a missing one starts empty) and counts its records. Refused for a file that
  // cannot be read, or written, and when no copy can be made beside it.
  PuzzleWriteResult Start();

  // The records of the file together with those added so far.
  int Count() const { return count_; }

  // Adds the board as the next record, marked with number, or with Count() + 1 when number is 0.
  // A failed write takes back what it wrote of the record: the copy keeps every record before it.
  PuzzleAppendResult Add(const Board& board, const std::string& title, int number = 0);

  // Puts the copy in place of the file: the old records and every record added. On failure the
  // file stays as it was.
  PuzzleWriteResult Finish();

 private:
  void Discard();

  std::string path_;
  std::string copy_;
  int fd_ = -1;
  int count_ = 0;
  // The length of the copy up to the end of its last whole record.
  long long length_ = 0;
};

// A run of one record: the board appended as the file's next record.
PuzzleAppendResult AppendPuzzle(const std::string& path, const Board& board, const std::string& title);

}  // namespace hestovar
