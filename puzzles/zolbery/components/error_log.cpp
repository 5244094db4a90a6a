/*
 * Formats an error two ways: a readable message for the message box and one comma-separated log
 * line. ErrorLog::LogError shows the first when asked, then always appends the second. The log
 * line takes the current time, the ErrorLog's version, and the user and computer names at the
 * moment of logging.
 */
#include "zolbery/components/error_log.h"


#include "platform/core/file_io.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"

namespace zolbery {

namespace {

QString Quoted(QString field) {
  field.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  field.replace(QLatin1Char('"'), QLatin1String("\"\""));
  field.replace(QLatin1Char('\r'), QLatin1String("\\r"));
  field.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return QLatin1Char('"') + field + QLatin1Char('"');
}

}  // namespace

QString ErrorMessage(const ErrorRecord& error) {
  // The number line is always written, even when the number is empty.
  QString message = "Error occured: " + error.number + "\n";
  if (!error.description.isEmpty()) message += "Description: " + error.description + "\n";
  if (!error.module.isEmpty()) message += "Module: " + error.module + "\n";
  // The function line has no trailing newline, unlike the others.
  if (!error.function.isEmpty()) message += "Function: " + error.function;
  return message;
}

QString ErrorLogLine(const QDateTime& when, const ErrorRecord& error, const QString& product,
                     const ProgramVersion& version, const QString& user, const QString& computer) {
  // For example, a product "Puzzle" with the default version gives "Puzzle v1.0.0".
  const QString title = QStringLiteral("%1 v%2.%3.%4").arg(product).arg(version.major).arg(version.minor).arg(version.revision);
  // The time is the one field not quoted; it is wrapped in # signs instead.
  const QStringList fields = {"#" + when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + "#",
                              Quoted(error.number),
                              Quoted(error.description),
                              Quoted(error.module),
                              Quoted(error.function),
                              Quoted(title),
                              Quoted(user),
                              Quoted(computer)};
  // The fields are joined by commas and end in CR LF, whatever the platform.
  return fields.join(QLatin1Char(',')) + "\r\n";
}

void ErrorLog::LogError(bool show, const ErrorRecord& error) {
  const QString product = QString::fromStdString(ctx_.ProductName);
  // The box is shown only when asked; the log line below is appended in either case.
  if (show) {
    platform::StandardMsgBox(*ctx_.dialogs, nullptr, ErrorMessage(error).toStdString(),
                             platform::vbOKOnly + platform::vbCritical, ctx_.ProductName + " - ERROR");
  }
  // Through the one write path: a link to a device or a pipe is refused, never waited on, and a
  // failed append leaves the earlier lines whole. A log that cannot be written is no reason to
  // trouble the player a second time.
  platform::AppendToFile(ctx_.PathOf(kFileName),
                         ErrorLogLine(QDateTime::currentDateTime(), error, product, version_,
                                      QString::fromStdString(platform::UserName()),
                                      QString::fromStdString(platform::ComputerName()))
                             .toUtf8()
                             .toStdString());
}

}  // namespace zolbery
