#include "platform/core/settings_file.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "platform/core/print_zone.h"
#include "platform/core/shown_value.h"
#include "platform/core/units.h"

namespace platform::settings {

namespace {

constexpr char kCrLf[] = "\r\n";

// The nearest whole number, when it fits in 32 bits: a setting beyond that range is garbled.
std::optional<std::int64_t> Whole32(double number) {
  // Rounding goes half to even, so 2.5 gives 2 and 3.5 gives 4 before the 32-bit range is checked.
  const long rounded = RoundEven(number);
  if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return rounded;
}

std::string TrimmedRight(std::string text) {
  const std::size_t end = text.find_last_not_of(" \t");
  // An all-blank text has no last non-blank character (npos) and becomes empty; otherwise
  // everything after the last non-blank character goes.
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

bool IsNumber(detail::Kind kind) { return kind == detail::Kind::kWhole || kind == detail::Kind::kSingle; }

// A number field read where one belongs, with the line it stood on for the problem text.
struct Token {
  std::string field;
  std::size_t line;
};

// The number fields of the lines from line on until count are read; every field of the last line
// read is taken too, so that each is checked. line ends after the last line read.
std::vector<Token> RunOnTokens(Lines::iterator& line, const Lines::iterator& end, std::size_t number,
                               std::size_t count) {
  std::vector<Token> tokens;
  // The count is checked only between lines, so a line is always read whole. With a count of 3 and
  // two lines of 2 fields each, both lines are read and 4 tokens result.
  for (; line != end && tokens.size() < count; ++line, ++number) {
    for (std::string& field : NumberFields(*line)) tokens.push_back({std::move(field), number});
  }
  return tokens;
}

detail::Parsed Failed(std::string problem) {
  detail::Parsed parsed;
  parsed.problem = std::move(problem);
  return parsed;
}

}  // namespace

Rule Rule::AsRead() { return Rule(Kind::kAsRead); }

Rule Rule::Clamp(double low, double high) {
  Rule rule(Kind::kClamp);
  rule.low_ = low;
  rule.high_ = high;
  return rule;
}

Rule Rule::Within(std::int64_t low, std::int64_t high, std::optional<std::int64_t> fallback) {
  Rule rule(Kind::kWithin);
  rule.low_ = static_cast<double>(low);
  rule.high_ = static_cast<double>(high);
  rule.fallback_ = fallback;
  return rule;
}

Rule Rule::Accepted(bool (*accepts)(std::int64_t)) {
  Rule rule(Kind::kAccepted);
  rule.accepts_ = accepts;
  return rule;
}

Rule Rule::ClampAboveZero(double low, double high) {
  // ClampAboveZero reuses the bounds Clamp sets and changes only the kind, so held() in Apply
  // serves both rules.
  Rule rule = Clamp(low, high);
  rule.kind_ = Kind::kClampAboveZero;
  return rule;
}

Rule Rule::OnWhenPositive() { return Rule(Kind::kOnWhenPositive); }

std::optional<double> Rule::Apply(double number, bool whole) const {
  // For a whole setting the bounds are cast to long and the number rounds half to even before
  // clamping: with Clamp(8, 32), 40.6 gives 32 and 7.5 gives 8.
  const auto held = [&]() -> double {
    // Clamped before a single-precision setting takes it, where a huge value would be infinity.
    if (!whole) return std::clamp(number, low_, high_);
    return static_cast<double>(
        ClampWhole(number, static_cast<long>(low_), static_cast<long>(high_)));
  };
  switch (kind_) {
    case Kind::kClamp:
      return held();
    case Kind::kClampAboveZero:
      // Zero and negative numbers keep the default.
      if (number > 0) return held();
      return std::nullopt;
    case Kind::kOnWhenPositive:
      return number > 0 ? 1.0 : 0.0;
    case Kind::kAsRead:
    case Kind::kWithin:
    case Kind::kAccepted:
      break;
  }
  // For the remaining kinds a whole setting must round into 32 bits, while a single is taken as
  // read.
  const auto rounded = whole ? Whole32(number) : std::nullopt;
  const std::optional<double> value =
      !whole ? std::optional<double>(number)
             : rounded ? std::optional<double>(static_cast<double>(*rounded)) : std::nullopt;
  // Within tests the rounded value. With Within(0, 1), 0.4 rounds to 0 and passes, while 1.6
  // rounds to 2 and gives the fallback, or keeps the default when there is none. A number beyond
  // 32 bits goes the same way.
  if (kind_ == Kind::kWithin && (!value || *value < low_ || *value > high_)) {
    if (fallback_) return static_cast<double>(*fallback_);
    return std::nullopt;
  }
  // The callback sees only a whole number that fits in 32 bits; a refused or oversized number
  // keeps the default.
  if (kind_ == Kind::kAccepted && value && !accepts_(static_cast<std::int64_t>(*value))) return std::nullopt;
  return value;
}

long ClampWhole(double value, long low, long high) { return std::clamp(RoundEven(value), low, high); }

namespace detail {

Value Take(const Ref& ref) {
  Value value;
  std::visit(
      [&value](auto* setting) {
        using T = std::remove_pointer_t<decltype(setting)>;
        // Any alternative other than string and float is an int or int64_t member, and it is held
        // in whole.
        if constexpr (std::is_same_v<T, std::string>) {
          value.text = *setting;
        } else if constexpr (std::is_same_v<T, float>) {
          value.single = *setting;
        } else {
          value.whole = *setting;
        }
      },
      ref);
  return value;
}

void Put(const Ref& ref, const Value& value) {
  std::visit(
      [&value](auto* setting) {
        using T = std::remove_pointer_t<decltype(setting)>;
        if constexpr (std::is_same_v<T, std::string>) {
          *setting = value.text;
        } else if constexpr (std::is_same_v<T, float>) {
          *setting = static_cast<float>(value.single);
        } else {
          *setting = static_cast<T>(value.whole);
        }
      },
      ref);
}

// values arrives holding the record's defaults, so a field that the file leaves empty or that its
// rule rejects keeps its default.
Parsed Parse(const Shape& shape, const std::vector<Field>& fields, std::string_view text, std::vector<Value> values) {
  // Every line a field is read from must be there, whatever the layout was declared with.
  std::size_t needed = shape.lines;
  std::size_t lastLine = 0;
  for (const Field& field : fields) {
    lastLine = std::max(lastLine, static_cast<std::size_t>(field.line));
    // A date line is never read, and run-on numbers are counted as tokens instead, so neither
    // raises the number of lines a file must reach.
    if (field.kind != Kind::kDate && !(shape.runOn && IsNumber(field.kind))) {
      needed = std::max(needed, static_cast<std::size_t>(field.line));
    }
  }
  // Only the lines that fields name are held; the rest of a file of any length is only walked.
  const Lines all(text);
  std::vector<std::string_view> lines;
  Lines::iterator next = all.begin();
  for (; next != all.end() && lines.size() < lastLine; ++next) lines.push_back(*next);
  // This loop only proves that the file reaches the needed number of lines. It advances its own
  // iterator, so next still stands after the highest field line.
  for (Lines::iterator more = next; more != all.end() && lines.size() < needed; ++more) lines.push_back(*more);
  if (lines.size() < needed) {
    return Failed("the file ends after " + std::to_string(lines.size()) + " of " + std::to_string(needed) + " lines");
  }
  std::vector<std::size_t> numbers;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& field = fields[i];
    if (IsNumber(field.kind)) {
      numbers.push_back(i);
    } else if (field.kind == Kind::kLine) {
      values[i].text = lines[field.line - 1];
    } else if (field.kind == Kind::kText) {
      std::string text = TrimmedRight(StringField(lines[field.line - 1]));
      if (!text.empty()) values[i].text = std::move(text);
    }
  }

  // The numbers of a line are read in the order they were declared.
  std::stable_sort(numbers.begin(), numbers.end(),
                   [&fields](std::size_t a, std::size_t b) { return fields[a].line < fields[b].line; });
  std::vector<Token> tokens;
  if (shape.runOn && !numbers.empty()) {
    const std::size_t first = static_cast<std::size_t>(fields[numbers.front()].line);
    next = all.begin();
    // next is moved to the first number line, counting from 1. A file shorter than that leaves
    // next at the end, which gives no tokens and fails with "holds 0 of its" numbers.
    for (std::size_t skip = 1; skip < first && next != all.end(); ++skip) ++next;
    tokens = RunOnTokens(next, all.end(), first, numbers.size());
    if (tokens.size() < numbers.size()) {
      return Failed("the file holds " + std::to_string(tokens.size()) + " of its " + std::to_string(numbers.size()) +
                    " numbers");
    }
  } else {
    for (std::size_t n = 0; n < numbers.size();) {
      const int line = fields[numbers[n]].line;
      std::size_t onLine = 0;
      while (n + onLine < numbers.size() && fields[numbers[n + onLine]].line == line) ++onLine;
      const std::vector<std::string> written = NumberFields(lines[line - 1]);
      if (written.size() != onLine) {
        return Failed("line " + std::to_string(line) + " holds " + std::to_string(written.size()) + " of its " +
                      std::to_string(onLine) + " numbers");
      }
      for (const std::string& number : written) tokens.push_back({number, static_cast<std::size_t>(line)});
      n += onLine;
    }
  }

  std::vector<double> read;
  for (const Token& token : tokens) {
    const std::optional<double> number = ParseNumberField(token.field);
    // whole matters only under NumbersOf32Bits: then 4294967296 fails the read, while without it
    // that number goes on to its rule.
    const bool whole = number && Whole32(*number);
    if (!number || (shape.numbersOf32Bits && !whole)) {
      // The problem text quotes at most the first 20 characters of the field.
      return Failed("line " + std::to_string(token.line) + ": \"" + token.field.substr(0, 20) + "\" is not a " +
                    (shape.numbersOf32Bits ? "number of 32 bits" : "number"));
    }
    read.push_back(*number);
  }
  // read[n] lines up with numbers[n] because the tokens follow the same sorted order. Surplus
  // run-on tokens were checked as numbers above but are never applied.
  for (std::size_t n = 0; n < numbers.size(); ++n) {
    const Field& field = fields[numbers[n]];
    const std::optional<double> setting = field.rule.Apply(read[n], field.kind == Kind::kWhole);
    if (!setting) continue;
    if (field.kind == Kind::kWhole) {
      values[numbers[n]].whole = static_cast<std::int64_t>(*setting);
    } else {
      values[numbers[n]].single = *setting;
    }
  }
  Parsed parsed;
  parsed.ok = true;
  parsed.values = std::move(values);
  // The rest starts where next stands: after the highest field line, or after the last line the
  // run-on numbers came from. It is empty when next has reached the end.
  parsed.rest = next == all.end() ? std::string_view() : next.Rest();
  return parsed;
}

std::string Format(const std::vector<Field>& fields, const std::vector<Value>& values, const std::tm& when) {
  int lastLine = 0;
  // Lines run from 1 to the highest field line, so a line with no field is written as a bare CR
  // LF, and no line is written beyond the last field.
  for (const Field& field : fields) lastLine = std::max(lastLine, field.line);
  std::string text;
  for (int line = 1; line <= lastLine; ++line) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const Field& field = fields[i];
      if (field.line != line) continue;
      // Date, text and bare numbers are appended at once, and print-zone items only after the
      // loop, so on a shared line the print-zone numbers always come last.
      switch (field.kind) {
        case Kind::kDate:
          text += DateTimeText(when);
          break;
        case Kind::kLine:
        case Kind::kText:
          text += values[i].text;
          break;
        case Kind::kWhole:
          if (field.written == Written::kBare) {
            text += std::to_string(values[i].whole);
          } else {
            items.push_back(NumberText(values[i].whole));
          }
          break;
        case Kind::kSingle:
          items.push_back(SingleText(static_cast<float>(values[i].single)));
          break;
      }
    }
    // Each zone item carries its own trailing blank, so " 1" alone is written as " 1 " followed by
    // CR LF.
    if (!items.empty()) text += PrintZoneLine(items);
    text += kCrLf;
  }
  return text;
}

}  // namespace detail

// Each notice puts the path on a line of its own, shortened by ShownValue to at most 80 characters
// with an ellipsis in its middle.
std::string ReadFailedMessage(const std::string& path) {
  return std::string("Configuration file:") + kCrLf + ShownValue(path) + kCrLf +
         "could not be accessed, new file will be created";
}

std::string InUseMessage(const std::string& path) {
  return std::string("Configuration file:") + kCrLf + ShownValue(path) + kCrLf +
         "is in use by another program, options will not be saved";
}

std::string SaveFailedMessage(const std::string& path) {
  return std::string("Configuration file:") + kCrLf + ShownValue(path) + kCrLf + "could not be accessed, options not saved";
}

}  // namespace platform::settings
