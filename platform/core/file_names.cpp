#include "platform/core/file_names.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

bool FileExists(const std::string& name) {
  if (name.empty()) return false;
  std::error_code ec;
  return fs::is_regular_file(fs::path(name), ec);
}

namespace {

bool EntryExists(const std::string& name) {
  std::error_code ec;
  const auto st = fs::symlink_status(fs::path(name), ec);
  // An entry that cannot be examined counts as taken: it is never safe to write there.
  if (ec) return ec != std::errc::no_such_file_or_directory;
  return st.type() != fs::file_type::not_found;
}

// The numeric value of the leading digits of text (0 when it starts with none), capped so that a
// long run of digits cannot overflow.
int LeadingNumber(const std::string& text) {
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (n > 1000) n = 1000;
  }
  return n;
}

}  // namespace

std::optional<std::string> NextFreeFileName(const std::string& name) {
  const auto slash = name.find_last_of('/');
  const std::size_t file_start = slash == std::string::npos ? 0 : slash + 1;

  auto dot = name.find_last_of('.');
  if (dot == std::string::npos || dot < file_start) dot = name.size();
  const auto semi = name.rfind(';', dot == 0 ? 0 : dot - 1);
  const bool numbered = semi != std::string::npos && semi >= file_start && semi < dot;

  std::string head;
  int counter = 0;
  if (numbered) {
    head = name.substr(0, semi + 1);
    counter = LeadingNumber(name.substr(semi + 1, dot - semi - 1));
  } else {
    head = name.substr(0, dot) + ";";
  }
  const std::string tail = name.substr(dot);

  for (int tries = 0; tries < 99; ++tries) {
    counter = counter + 1;
    if (counter >= 100) counter = 1;
    const char digits[] = {static_cast<char>('0' + counter / 10), static_cast<char>('0' + counter % 10), '\0'};
    std::string candidate = head + digits + tail;
    if (!EntryExists(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace platform
