#pragma once

// The skeleton of the suite's line-oriented settings files. A program declares its file once: the
// line each setting stands on, its kind, what a number read must be, how it is written; the member
// initialisers of its settings record are the defaults. The skeleton reads a file whole into a
// temporary and checks it (a file that is short or garbled fails as a whole; a number out of range
// is held or replaced as its rule says) and writes the settings back byte for byte: each number with
// its leading blank, the items of a line in print zones of 14 columns, every line ended by CR LF.
//
//   const settings::File<Look>& LookFile() {
//     static const auto file = settings::File<Look>(3)
//                                  .Text(1, &Look::SchemeName)
//                                  .Colour(3, &Look::BackColor)
//                                  .Whole(3, &Look::FontSize, settings::Rule::Clamp(8, 32));
//     return file;
//   }
//
// What a field table cannot say stays with the program as a hook: a rule that ties two settings
// (Mend) and free-form lines after the numbers (Rest).

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/file_io.h"
#include "platform/core/require.h"
#include "platform/core/wall_clock.h"

namespace platform::settings {

// What a number read must be, and what becomes of one that is not. For a whole-number setting a
// fraction goes to the nearest whole number, a half to the even one.
class Rule {
 public:
  // Any whole number of 32 bits; a larger one gives the default.
  static Rule AsRead();
  // Held to low..high.
  static Rule Clamp(double low, double high);
  // Outside low..high: the fallback, or the default when none is given.
  static Rule Within(std::int64_t low, std::int64_t high, std::optional<std::int64_t> fallback = {});
  // A whole number of 32 bits that accepts refuses gives the default.
  static Rule Accepted(bool (*accepts)(std::int64_t));
  // 0 or below is no size at all and gives the default; above 0, held to low..high.
  static Rule ClampAboveZero(double low, double high);
  // Above 0 is on (1), anything else off (0).
  static Rule OnWhenPositive();

  // The setting a number read gives; nothing when the default stands.
  std::optional<double> Apply(double number, bool whole) const;

 private:
  enum class Kind { kAsRead, kClamp, kWithin, kAccepted, kClampAboveZero, kOnWhenPositive };
  explicit Rule(Kind kind) : kind_(kind) {}
  Kind kind_;
  double low_ = 0;
  double high_ = 0;
  std::optional<std::int64_t> fallback_;
  bool (*accepts_)(std::int64_t) = nullptr;
};

// The number nearest value, a half to the even one, held to low..high; no number at all (NaN)
// counts as 0.
long ClampWhole(double value, long low, long high);

// How a whole number is written.
enum class Written {
  // With its blank (or its minus sign) before and a blank after, in the line's next print zone.
  kInPrintZones,
  // Its digits alone on the line: "1", "-3".
  kBare,
};

template <class S>
struct ReadResult {
  bool ok = false;
  // The settings read, every number checked by its rule; the defaults when the read failed.
  S settings{};
  // When the read failed: what was wrong, in words.
  std::string problem;
  // The read failed because another program's lock kept the file from being read: the file is in
  // use, its settings unknown but not lost.
  bool held = false;
};

namespace detail {

enum class Kind { kDate, kLine, kText, kWhole, kSingle };

struct Field {
  int line;
  Kind kind;
  Rule rule;
  Written written;
};

struct Shape {
  // A file of fewer lines fails.
  std::size_t lines = 0;
  // The numbers are read one after another from the first number line on, as many to a line as it
  // holds, rather than each line holding its own.
  bool runOn = false;
  // A number beyond the whole numbers of 32 bits fails the read instead of going to its rule.
  bool numbersOf32Bits = false;
};

// One setting as the file holds it.
struct Value {
  std::string text;
  std::int64_t whole = 0;
  double single = 0;
};

using Ref = std::variant<std::string*, int*, std::int64_t*, float*>;
Value Take(const Ref& ref);
void Put(const Ref& ref, const Value& value);

struct Parsed {
  bool ok = false;
  std::vector<Value> values;
  std::string problem;
  // The text from the first line that no field took.
  std::string_view rest;
};

Parsed Parse(const Shape& shape, const std::vector<Field>& fields, std::string_view text, std::vector<Value> values);
std::string Format(const std::vector<Field>& fields, const std::vector<Value>& values, const std::tm& when);

}  // namespace detail

// Where a setting lives in the record S: a member, or an element of an array member.
template <class S>
class Slot {
 public:
  // Not explicit: a field is declared with the member pointer alone.
  template <class T>
  Slot(T S::*member) : get_([member](S& s) -> detail::Ref { return &(s.*member); }) {}
  template <class T, std::size_t N>
  Slot(std::array<T, N> S::*member, std::size_t index)
      : get_([member, index](S& s) -> detail::Ref { return &(s.*member).at(index); }) {}
  detail::Ref operator()(S& s) const { return get_(s); }

 private:
  std::function<detail::Ref(S&)> get_;
};

// The layout of one settings file whose record is S.
template <class S>
class File {
 public:
  // A settings file holds a few lines of numbers and names; even names typed at their longest
  // stay far below this.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // A file of fewer lines fails when read.
  explicit File(std::size_t lines) { shape_.lines = lines; }

  // The date and time of writing; skipped when read.
  File& Date(int line) { return Add(line, detail::Kind::kDate, std::nullopt); }
  // The whole line as it stands, blanks and commas too.
  File& Line(int line, Slot<S> slot) { return Add(line, detail::Kind::kLine, slot); }
  // A string field: leading and trailing blanks dropped, it ends at a comma; an empty one keeps the
  // default.
  File& Text(int line, Slot<S> slot) { return Add(line, detail::Kind::kText, slot); }
  File& Whole(int line, Slot<S> slot, Rule rule = Rule::AsRead(), Written written = Written::kInPrintZones) {
    return Add(line, detail::Kind::kWhole, slot, rule, written);
  }
  // A colour as red + 256 * green + 65536 * blue; anything else gives the default.
  File& Colour(int line, Slot<S> slot) { return Whole(line, slot, Rule::Within(0, 0xFFFFFF)); }
  // 0 or 1; anything else gives the default.
  File& Switch(int line, Slot<S> slot) { return Whole(line, slot, Rule::Within(0, 1)); }
  // A single-precision number, written with up to seven digits (" .8", " 1.15").
  File& Single(int line, Slot<S> slot, Rule rule) { return Add(line, detail::Kind::kSingle, slot, rule); }

  // The numbers run on across lines from the first number line, as many to a line as it holds.
  File& NumbersRunOn() {
    shape_.runOn = true;
    return *this;
  }
  // A number beyond the whole numbers of 32 bits fails the read (a fraction still goes to the
  // nearest whole number).
  File& NumbersOf32Bits() {
    shape_.numbersOf32Bits = true;
    return *this;
  }
  // A rule across settings, run on every read that succeeds.
  File& Mend(std::function<void(S&)> mend) {
    mend_ = std::move(mend);
    return *this;
  }
  // Free-form lines after the last line the fields take: read gets what follows in the file,
  // write gives the lines to put there.
  File& Rest(std::function<void(S&, Lines)> read,
             std::function<std::vector<std::string>(const S&)> write) {
    readRest_ = std::move(read);
    writeRest_ = std::move(write);
    return *this;
  }

  ReadResult<S> Parse(std::string_view text) const {
    S settings{};
    detail::Parsed parsed = detail::Parse(shape_, fields_, text, ValuesOf(settings));
    ReadResult<S> result;
    if (!parsed.ok) {
      result.problem = std::move(parsed.problem);
      return result;
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (slots_[i]) detail::Put((*slots_[i])(settings), parsed.values[i]);
    }
    if (readRest_) readRest_(settings, Lines(parsed.rest));
    if (mend_) mend_(settings);
    result.ok = true;
    result.settings = std::move(settings);
    return result;
  }

  // A missing or unreadable file fails as a garbled one does, and so does one far larger than any
  // settings file the program writes, which is not read beyond that size.
  ReadResult<S> Read(const std::string& path) const {
    const FileReadResult file = ReadFileStart(path, kMaxFileBytes + 1);
    if (file.ok && file.text.size() <= kMaxFileBytes) return Parse(file.text);
    ReadResult<S> result;
    result.held = file.held;
    result.problem = file.ok        ? "the file is larger than any settings file"
                     : file.missing ? "the file does not exist"
                     : file.held    ? "the file is in use by another program"
                                    : file.error;
    return result;
  }

  std::string Format(const S& settings, const std::tm& when = {}) const {
    std::string text = detail::Format(fields_, ValuesOf(settings), when);
    if (writeRest_) {
      for (const std::string& line : writeRest_(settings)) text += line + "\r\n";
    }
    return text;
  }

  // Written to a temporary and renamed over the file, so that a failed write leaves the old file
  // whole. The clock gives the date line; the local time when there is none.
  FileWriteResult Save(const std::string& path, const S& settings, const WallClock& clock = {}) const {
    const bool dated = std::any_of(fields_.begin(), fields_.end(),
                                   [](const detail::Field& field) { return field.kind == detail::Kind::kDate; });
    return ReplaceFileAtomically(path, Format(settings, !dated ? std::tm{} : clock ? clock() : LocalTimeNow()));
  }

 private:
  File& Add(int line, detail::Kind kind, std::optional<Slot<S>> slot, Rule rule = Rule::AsRead(),
            Written written = Written::kInPrintZones) {
    // A declaration that does not fit its member is a fault of the program, caught in every build.
    Require(line >= 1, "a settings file's lines are numbered from 1");
    // A text kind takes a string member, a single a float, a whole number an integer.
    if (slot) {
      S probe{};
      const detail::Ref ref = (*slot)(probe);
      const bool text = kind == detail::Kind::kLine || kind == detail::Kind::kText;
      Require(text == std::holds_alternative<std::string*>(ref) &&
                  (kind == detail::Kind::kSingle) == std::holds_alternative<float*>(ref),
              "a settings field's kind matches the type of its member");
    }
    fields_.push_back({line, kind, rule, written});
    slots_.push_back(std::move(slot));
    return *this;
  }

  std::vector<detail::Value> ValuesOf(const S& settings) const {
    S copy = settings;
    std::vector<detail::Value> values(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (slots_[i]) values[i] = detail::Take((*slots_[i])(copy));
    }
    return values;
  }

  detail::Shape shape_;
  std::vector<detail::Field> fields_;
  std::vector<std::optional<Slot<S>>> slots_;
  std::function<void(S&)> mend_;
  std::function<void(S&, Lines)> readRest_;
  std::function<std::vector<std::string>(const S&)> writeRest_;
};

// --- Recovery -------------------------------------------------------------------------------------

// The program's own way of showing a notice: its message box with its style, letting pending
// events run where it does.
using Report = std::function<void(const std::string& notice)>;

// "Configuration file:" CR LF path CR LF "could not be accessed, new file will be created".
std::string ReadFailedMessage(const std::string& path);
// "Configuration file:" CR LF path CR LF "could not be accessed, options not saved".
std::string SaveFailedMessage(const std::string& path);
// "Configuration file:" CR LF path CR LF "is in use by another program, options will not be saved".
std::string InUseMessage(const std::string& path);

// Reads the file. One that cannot be read is reported, and the file is written anew from fresh,
// which the program then goes on with (ok false); a file that cannot be written either is
// reported too, since the first notice promised one. A file that another program holds (held) is
// reported as in use and left as it is: the program goes on with fresh, and its settings are the
// file's to keep, so the caller writes nothing over them.
template <class S>
ReadResult<S> ReadOrRecover(const File<S>& file, const std::string& path, const Report& report, const S& fresh = S{},
                            const WallClock& clock = {}) {
  ReadResult<S> read = file.Read(path);
  if (read.ok) return read;
  read.settings = fresh;
  if (read.held) {
    report(InUseMessage(path));
    return read;
  }
  report(ReadFailedMessage(path));
  if (!file.Save(path, fresh, clock).ok) report(SaveFailedMessage(path));
  return read;
}

// Writes the file; a failure is reported and gives false, the settings staying in memory only.
template <class S>
bool SaveOrReport(const File<S>& file, const std::string& path, const S& settings, const Report& report,
                  const WallClock& clock = {}) {
  if (file.Save(path, settings, clock).ok) return true;
  report(SaveFailedMessage(path));
  return false;
}

}  // namespace platform::settings
