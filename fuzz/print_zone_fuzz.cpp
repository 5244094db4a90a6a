// The numbers and strings of a print-zone line, as the configuration files read them.

#include <cmath>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/core/print_zone.h"

namespace {

// A field of a file is either a whole number or a single; each is written its own way.
struct Written {
  bool single = false;
  std::string text;
};

Written WrittenAs(bool single, double value) {
  if (single) return {true, platform::SingleText(static_cast<float>(value))};
  return {false, platform::NumberText(static_cast<std::int64_t>(value))};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line = fuzz::Bytes(data, size);
  const std::string field = platform::StringField(line);
  FUZZ_CHECK(field.find(',') == std::string::npos);
  FUZZ_CHECK(field.empty() || (field.front() != ' ' && field.front() != '\t'));

  std::vector<Written> written;
  for (const std::string& token : platform::NumberFields(line)) {
    const std::optional<double> value = platform::ParseNumberField(token);
    if (!value) continue;
    FUZZ_CHECK(std::isfinite(*value));
    const bool whole = *value == std::trunc(*value) && std::fabs(*value) < 9.0e15;
    // A single too large for its type is never written.
    if (!whole && !std::isfinite(static_cast<float>(*value))) continue;
    written.push_back(WrittenAs(!whole, *value));
  }

  // What is written reads back as written.
  std::vector<std::string> items;
  for (const Written& w : written) items.push_back(w.text);
  const std::vector<std::string> fields = platform::NumberFields(platform::PrintZoneLine(items));
  FUZZ_CHECK(fields.size() == written.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<double> value = platform::ParseNumberField(fields[i]);
    FUZZ_CHECK(value.has_value());
    FUZZ_CHECK(WrittenAs(written[i].single, *value).text == written[i].text);
  }
  return 0;
}
