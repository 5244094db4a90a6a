#pragma once

// Adds records to the end of a puzzle file through the file layer's append run: a run of any
// length copies the file once into a temporary beside the file it reaches (through a link, the
// link's target), every record is written to that copy, and Finish renames the copy over the file.
// Until then the file stays as it was, so a run that is abandoned, or a program that dies in the
// middle of one, leaves its old records whole. In a folder that takes no new files, the records
// are written at the end of the file itself, and the old records stay whole all the same.

#include <string>

#include "platform/core/file_io.h"

#include "hestovar/model/board.h"
#include "hestovar/model/puzzle_file.h"

namespace hestovar {

class PuzzleAppender {
 public:
  explicit PuzzleAppender(std::string path);
  // A run that did not finish leaves the file as it was.
  PuzzleAppender(const PuzzleAppender&) = delete;
  PuzzleAppender& operator=(const PuzzleAppender&) = delete;

  // Copies the file (a missing one starts empty) and counts its records. Refused for a file that
  // cannot be read, or written, and for what is no regular file.
  PuzzleWriteResult Start();

  // The records of the file together with those added so far.
  int Count() const { return count_; }

  // Adds the board as the next record, marked with number, or with Count() + 1 when number is 0.
  // A failed write takes back what it wrote of the record: the run keeps every record before it.
  PuzzleAppendResult Add(const Board& board, const std::string& title, int number = 0);

  // Puts the copy in place of the file: the old records and every record added. On failure the
  // file stays as it was.
  PuzzleWriteResult Finish();

 private:
  std::string path_;
  platform::AppendRun run_;
  int count_ = 0;
};

// A run of one record: the board appended as the file's next record.
PuzzleAppendResult AppendPuzzle(const std::string& path, const Board& board, const std::string& title);

}  // namespace hestovar
