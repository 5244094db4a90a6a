#include "ondravel/model/option_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "ondravel/model/game.h"
#include "platform/core/file_io.h"
#include "platform/core/leading_number.h"
#include "platform/core/settings_file.h"
#include "platform/core/shown_value.h"

namespace ondravel {

namespace {

constexpr char kCountriesFile[] = "countries.txt";
constexpr char kCardsFile[] = "cardsperplayer.txt";
constexpr char kSchemeFile[] = "colscheme.txt";

std::string Lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

// A message box's text for an option file that could not be read or written: its name, then why.
std::string OptionFileNotice(const std::string& name, const std::string& why) { return name + "\r\n" + why; }

// One option file of folder as the start reads it. A file that is there but cannot be read (no
// permission, a folder in its place, a link that leads nowhere) gives a notice; only a name that
// is not there at all counts as missing, so a caller that creates a missing file never makes one
// where a dangling link points.
struct OptionFile {
  bool ok = false;
  bool missing = false;
  std::string text;
  // OptionFileNotice of the file, "" when it was read or is missing.
  std::string notice;
};

OptionFile ReadOptionFile(const std::string& folder, const std::string& name) {
  const std::string path = InFolder(folder, name);
  platform::FileReadResult read = platform::ReadWholeFile(path);
  OptionFile file{read.ok, read.missing, std::move(read.text), {}};
  if (read.ok) return file;
  std::string why = read.held ? "The file is in use by another program" : std::move(read.error);
  std::error_code linkError;
  if (read.missing && std::filesystem::is_symlink(std::filesystem::symlink_status(path, linkError))) {
    const std::filesystem::path target = std::filesystem::read_symlink(path, linkError);
    why = "The file is a link to " + platform::ShownValue(target.string()) + ", which does not exist";
    file.missing = false;
  }
  if (!file.missing) file.notice = OptionFileNotice(name, why);
  return file;
}

std::string WriteOptionFile(const std::string& folder, const std::string& name, const std::string& text) {
  const platform::FileWriteResult written = platform::ReplaceFileAtomically(InFolder(folder, name), text);
  return written.ok ? std::string() : OptionFileNotice(name, written.error);
}

// What is wrong with line i of a country list, "" when it names a flag not yet taken. Only the
// name of a flag picture of the folder itself will do, never a path to elsewhere; a country named
// twice would show one name on table pairs whose guests never mix.
std::string CountryLineFault(const std::string& folder, const std::vector<std::string>& lines, int i,
                             const std::vector<std::string>& flags, const std::vector<std::string>& taken) {
  if (i >= static_cast<int>(lines.size()))
    return "countries.txt names" + Str(static_cast<int>(lines.size())) + " flag files, not" + Str(kCountries);
  const std::string& name = lines[static_cast<std::size_t>(i)];
  if (name.find_first_not_of(" \t") == std::string::npos)
    return "Line" + Str(i + 1) + " of countries.txt is empty";
  if (std::find(taken.begin(), taken.end(), name) != taken.end())
    return platform::ShownValue(name) + "\nFlag file named more than once";
  if (std::find(flags.begin(), flags.end(), name) == flags.end()) {
    const std::vector<std::string> files = ListFlagFiles(folder);
    const bool there = std::find(files.begin(), files.end(), name) != files.end();
    return platform::ShownValue(name) +
           (there ? "\nFlag file cannot be read as a picture" : "\nFlag file does not exit");
  }
  return {};
}

}  // namespace

std::vector<std::string> ListFlagFiles(const std::string& folder) {
  std::vector<std::string> flags;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    const std::string name = entry.path().filename().string();
    if (name.size() > 4 && Lower(name.substr(name.size() - 4)) == ".gif") flags.push_back(name);
  }
  std::sort(flags.begin(), flags.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
  });
  return flags;
}

CountriesSetting ReadCountries(const std::string& folder, const std::vector<std::string>& flags) {
  std::vector<std::string> defaults(flags.begin(), flags.begin() + std::min<std::size_t>(flags.size(), kCountries));
  const OptionFile file = ReadOptionFile(folder, kCountriesFile);
  if (!file.ok) return {defaults, file.notice};

  const std::vector<std::string> lines = platform::SplitLines(file.text, kCountries);
  CountriesSetting setting;
  for (int i = 0; i < kCountries; ++i) {
    const std::string why = CountryLineFault(folder, lines, i, flags, setting.flags);
    if (!why.empty()) return {defaults, why + "\nDefault flags will be used"};
    setting.flags.push_back(lines[static_cast<std::size_t>(i)]);
  }
  return setting;
}

std::vector<std::string> ReadCountryEntries(const std::string& folder) {
  std::vector<std::string> entries;
  const platform::FileReadResult file = platform::ReadWholeFile(InFolder(folder, kCountriesFile));
  if (!file.ok) return entries;
  for (const std::string_view line : platform::Lines(file.text)) {
    std::size_t start = 0;
    while (static_cast<int>(entries.size()) < kCountries) {
      const std::size_t comma = line.find(',', start);
      std::string entry(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
      if (entry.size() >= 2 && entry.front() == '"' && entry.back() == '"') entry = entry.substr(1, entry.size() - 2);
      entries.push_back(entry);
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  }
  return entries;
}

std::string WriteCountries(const std::string& folder, const std::vector<std::string>& flags) {
  std::string text;
  for (const std::string& flag : flags) text += flag + "\r\n";
  return WriteOptionFile(folder, kCountriesFile, text);
}

CardsSetting ReadCardsPerPlayer(const std::string& folder) {
  const OptionFile file = ReadOptionFile(folder, kCardsFile);
  CardsSetting setting;
  if (file.ok) {
    const double value = platform::LeadingValue(platform::Lines(file.text).front());
    setting.cardsPerPlayer =
        static_cast<int>(platform::settings::ClampWhole(value, kMinCardsPerPlayer, kMaxCardsPerPlayer));
  } else if (file.missing) {
    const platform::FileWriteResult written = platform::CreateNewFile(InFolder(folder, kCardsFile), "5\r\n");
    if (!written.ok) setting.notice = OptionFileNotice(kCardsFile, written.error);
  } else {
    setting.notice = file.notice;
  }
  return setting;
}

std::string CardsPerPlayerText(int n) { return Str(n); }

std::string WriteCardsPerPlayer(const std::string& folder, int n) {
  return WriteOptionFile(folder, kCardsFile, CardsPerPlayerText(n) + "\r\n");
}

SchemeSetting ReadSchemeName(const std::string& folder) {
  SchemeSetting setting;
  const OptionFile file = ReadOptionFile(folder, kSchemeFile);
  if (file.ok) {
    if (const std::string_view first = platform::Lines(file.text).front(); !first.empty()) {
      setting.name = first;
      return setting;
    }
  }
  // An empty file names no scheme; it is treated as missing rather than asking for the scheme "".
  setting.notice = file.ok || file.missing ? WriteSchemeName(folder, kDefaultSchemeName) : file.notice;
  return setting;
}

std::string WriteSchemeName(const std::string& folder, const std::string& name) {
  return WriteOptionFile(folder, kSchemeFile, name + "\r\n");
}

}  // namespace ondravel
