// Makes the puzzle file that comes with the program: the same number of puzzles at each level
// (Easy, Hard, Very Hard, in that order), each titled as the creator titles it.
//
//   hestovar_make_puzzles OUTPUT [PUZZLES_PER_LEVEL] [SEED]

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "hestovar/model/creator.h"
#include "hestovar/model/puzzle_file.h"
#include "platform/core/file_io.h"
#include "platform/core/wall_clock.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: " << argv[0] << " OUTPUT [PUZZLES_PER_LEVEL] [SEED]\n";
    return 2;
  }
  const std::string output = argv[1];
  const int perLevel = argc > 2 ? std::atoi(argv[2]) : 25;
  const auto seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1ULL;
  if (perLevel < 1 || perLevel > 10000) {
    std::cerr << "the number of puzzles per level must be from 1 to 10000\n";
    return 2;
  }
  // A clock that never moves makes the same puzzles from the same seed.
  platform::Random random(seed, [] { return 0.0; });
  const std::tm when = platform::LocalTimeNow();
  std::string text;
  int number = 0;
  hestovar::Board board;
  for (const int level : {hestovar::kLevelEasy, hestovar::kLevelHard, hestovar::kLevelVeryHard}) {
    for (int i = 0; i < perLevel; ++i) {
      hestovar::CreatePuzzle(board, random, level);
      text += hestovar::FormatPuzzleRecord(board, ++number, hestovar::CreatorTitle(level, when));
    }
  }
  const platform::FileWriteResult written = platform::ReplaceFileAtomically(output, text);
  if (!written.ok) {
    std::cerr << "cannot write " << output << ": " << written.error << "\n";
    return 1;
  }
  std::cout << number << " puzzles written to " << output << "\n";
  return 0;
}
