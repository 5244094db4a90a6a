#include "hestovar/model/config_file.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace hestovar {

namespace {

constexpr char kCrLf[] = "\r\n";

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string DateTimeText(const std::tm& when) {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%02d-%02d-%04d %02d:%02d:%02d", when.tm_mon + 1, when.tm_mday,
                when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
  return stamp;
}

std::string FormatCfgFile(const HestovarConfig& config, const std::tm& when) {
  return DateTimeText(when) + kCrLf + config.SchemeName + kCrLf + config.PuzzleFileName + kCrLf +
         std::to_string(config.PuzzleNumber) + kCrLf;
}

CfgReadResult ReadCfgFile(const std::string& path) {
  CfgReadResult result;
  const platform::FileReadResult read = platform::ReadWholeFile(path);
  if (!read.ok) return result;
  const std::vector<std::string> lines = platform::SplitLines(read.text);
  if (lines.size() < 4) return result;
  const std::string scheme = Trimmed(lines[1].substr(0, lines[1].find(',')));
  const std::string number = Trimmed(lines[3]);
  int value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || end != number.data() + number.size()) return result;
  result.config.SchemeName = scheme.empty() ? "default.col" : scheme;
  result.config.PuzzleFileName = lines[2];
  result.config.PuzzleNumber = value < 0 ? 0 : value;
  result.ok = true;
  return result;
}

platform::FileWriteResult SaveCfgFile(const std::string& path, const HestovarConfig& config, const std::tm& when) {
  return platform::ReplaceFileAtomically(path, FormatCfgFile(config, when));
}

std::string CfgReadFailedMessage(const std::string& path) {
  return std::string("Configuration file:") + kCrLf + path + kCrLf + "could not be accessed, new file will be created";
}

std::string CfgSaveFailedMessage(const std::string& path) {
  return std::string("Configuration file:") + kCrLf + path + kCrLf + "could not be accessed, options not saved";
}

}  // namespace hestovar
