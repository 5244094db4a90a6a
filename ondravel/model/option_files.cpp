#include "model/option_files.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "model/game.h"
#include "platform/core/file_io.h"
#include "platform/core/units.h"

namespace ondravel {

namespace {

std::string Lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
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

CountriesSetting ReadCountries(const std::string& folder) {
  const std::vector<std::string> available = ListFlagFiles(folder);
  std::vector<std::string> defaults(available.begin(), available.begin() + std::min<std::size_t>(available.size(), kCountries));
  const platform::FileReadResult file = platform::ReadWholeFile(InFolder(folder, "countries.txt"));
  if (!file.ok) return {defaults, ""};

  const std::vector<std::string> lines = platform::SplitLines(file.text);
  CountriesSetting setting;
  for (int i = 0; i < kCountries; ++i) {
    const std::string name = i < static_cast<int>(lines.size()) ? lines[i] : "";
    // Only the name of a flag picture of the folder itself will do, never a path to elsewhere.
    if (std::find(available.begin(), available.end(), name) == available.end()) {
      setting.notice = name + "\nFlag file does not exit\nDefault flags will be used";
      setting.flags = defaults;
      return setting;
    }
    setting.flags.push_back(name);
  }
  return setting;
}

CardsSetting ReadCardsPerPlayer(const std::string& folder) {
  const std::string path = InFolder(folder, "cardsperplayer.txt");
  const platform::FileReadResult file = platform::ReadWholeFile(path);
  CardsSetting setting;
  if (file.ok) {
    const std::vector<std::string> lines = platform::SplitLines(file.text);
    const double value = lines.empty() ? 0.0 : std::strtod(lines.front().c_str(), nullptr);
    const long rounded = platform::RoundEven(value);
    setting.cardsPerPlayer = static_cast<int>(std::clamp<long>(rounded, kMinCardsPerPlayer, kMaxCardsPerPlayer));
    return setting;
  }
  if (file.missing) {
    const platform::FileWriteResult written = platform::CreateNewFile(path, "5\r\n");
    if (!written.ok) setting.error = written.error;
  }
  return setting;
}

}  // namespace ondravel
