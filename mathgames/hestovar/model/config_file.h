#pragma once

// "hestovar.cfg", four lines ended by CR LF:
//   1  date and time of writing, "mm-dd-yyyy hh:mm:ss" (skipped when read)
//   2  the colour scheme's key ("default.col"); read up to a comma
//   3  the puzzle file's path ("" when none is current)
//   4  the puzzle number, its digits alone

#include <string>

#include "platform/core/settings_file.h"

namespace hestovar {

inline constexpr char kCfgFileName[] = "hestovar.cfg";

struct HestovarConfig {
  std::string SchemeName = "default.col";
  std::string PuzzleFileName;
  int PuzzleNumber = 1;
  bool operator==(const HestovarConfig&) const = default;
};

// The file's layout. A missing or unreadable file, fewer than four lines or a puzzle number that is
// no whole number of 32 bits fails the read. A blank scheme key becomes "default.col"; a number
// below 0 reads as 0.
const platform::settings::File<HestovarConfig>& CfgFile();

}  // namespace hestovar
