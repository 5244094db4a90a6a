#pragma once

#include <QDateTime>
#include <QString>

#include "common/program_context.h"

namespace zolbery {

// One error as the log keeps it.
struct ErrorRecord {
  QString number;
  QString description;
  QString module;
  QString function;
};

// The version that log lines name after the product, as major.minor.revision.
struct ProgramVersion {
  int major = 1;
  int minor = 0;
  int revision = 0;
};

// The message shown for an error: "Error occured: " and the number, then one line for each of the
// description, the module and the function that is not empty.
QString ErrorMessage(const ErrorRecord& error);

// One line of "ErrorLog.txt", ending in CR LF: the time as #yyyy-mm-dd hh:mm:ss#, then the number,
// description, module, function, "<product> v<version>", the user's name and the computer's name,
// each in double quotes, joined by commas. A double quote inside a field is doubled, and a
// backslash or a line break inside one is written as "\\", "\r" or "\n", so that a field can
// neither end early nor split its line.
QString ErrorLogLine(const QDateTime& when, const ErrorRecord& error, const QString& product,
                     const ProgramVersion& version, const QString& user, const QString& computer);

// Reports errors of the list class: shows them in the platform's message box, titled
// "<product> - ERROR", and appends them to "ErrorLog.txt" in the program folder. A log that cannot
// be written is passed over in silence.
class ErrorLog {
 public:
  static constexpr const char* kFileName = "ErrorLog.txt";

  explicit ErrorLog(common::ProgramContext& ctx, ProgramVersion version = {}) : ctx_(ctx), version_(version) {}

  void LogError(bool show, const ErrorRecord& error);

 private:
  common::ProgramContext& ctx_;
  ProgramVersion version_;
};

}  // namespace zolbery
