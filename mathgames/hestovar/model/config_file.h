#pragma once

// "hestovar.cfg", four lines ended by CR LF:
//   1  date and time of writing, "mm-dd-yyyy hh:mm:ss" (skipped when read)
//   2  the colour scheme's key ("default.col"); read up to a comma
//   3  the puzzle file's path ("" when none is current)
//   4  the puzzle number

#include <ctime>
#include <string>

#include "platform/core/file_io.h"

namespace hestovar {

inline constexpr char kCfgFileName[] = "hestovar.cfg";

struct HestovarConfig {
  std::string SchemeName = "default.col";
  std::string PuzzleFileName;
  int PuzzleNumber = 1;
  bool operator==(const HestovarConfig&) const = default;
};

// "mm-dd-yyyy hh:mm:ss".
std::string DateTimeText(const std::tm& when);

std::string FormatCfgFile(const HestovarConfig& config, const std::tm& when);

struct CfgReadResult {
  bool ok = false;
  HestovarConfig config;
};

// A missing or unreadable file, fewer than four lines or a puzzle number that is not a whole
// number fails the read. A blank scheme key becomes "default.col"; a number below 0 reads as 0.
CfgReadResult ReadCfgFile(const std::string& path);

// Replaces the file through a temporary beside it.
platform::FileWriteResult SaveCfgFile(const std::string& path, const HestovarConfig& config, const std::tm& when);

// "Configuration file:" CR LF path CR LF "could not be accessed, new file will be created".
std::string CfgReadFailedMessage(const std::string& path);
// ... "could not be accessed, options not saved".
std::string CfgSaveFailedMessage(const std::string& path);

}  // namespace hestovar
