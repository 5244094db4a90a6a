/*
 * Answers whether a name is an existing regular file, and finds the next free numbered variant of
 * a file name. The name is split at the last ";" before its extension. Its two-digit number is
 * read, then counted upward past 99 back to 1 until no entry of that name exists. All filesystem
 * checks use error codes, so nothing here throws.
 */
#include "platform/core/file_names.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/core/leading_number.h"
#include "platform/core/units.h"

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
  // symlink_status does not follow links, so a dangling link still counts as taken.
  const auto st = fs::symlink_status(fs::path(name), ec);
  // An entry that cannot be examined counts as taken: it is never safe to write there.
  if (ec) return ec != std::errc::no_such_file_or_directory;
  return st.type() != fs::file_type::not_found;
}

}  // namespace

std::optional<std::string> NextFreeFileName(const std::string& name) {
  const auto slash = name.find_last_of('/');
  const std::size_t file_start = slash == std::string::npos ? 0 : slash + 1;

  auto dot = name.find_last_of('.');
  // A dot only inside a folder name, or no dot at all, leaves the tail empty.
  if (dot == std::string::npos || dot < file_start) dot = name.size();
  // Example: "dir/a;07.gam" gives dot 8 and semi 5, so head is "dir/a;" and number is 7.
  const auto semi = name.rfind(';', dot == 0 ? 0 : dot - 1);
  const bool numbered = semi != std::string::npos && semi >= file_start && semi < dot;

  std::string head;
  int counter = 0;
  if (numbered) {
    head = name.substr(0, semi + 1);
    // The number between the ";" and the "."; one outside 0 to 99 starts the count again.
    const double number = LeadingValue(std::string_view(name).substr(semi + 1, dot - semi - 1));
    counter = number >= 0 && number < 100 ? WholePart(number) : 0;
  } else {
    head = name.substr(0, dot) + ";";
  }
  const std::string tail = name.substr(dot);

  for (int tries = 0; tries < 99; ++tries) {
    counter = counter + 1;
    // Wrapping from 99 to 1 makes the 99 tries cover each number from 1 to 99 exactly once.
    if (counter >= 100) counter = 1;
    const char digits[] = {static_cast<char>('0' + counter / 10), static_cast<char>('0' + counter % 10), '\0'};
    std::string candidate = head + digits + tail;
    if (!EntryExists(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace platform
