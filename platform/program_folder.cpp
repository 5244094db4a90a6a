/*
 * Finds and enters the program's folder, returning folder paths that end in '/', and reads the
 * user and machine names through the environment and Qt.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

#include <cstdlib>

namespace platform {

namespace {

std::string WithSeparator(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::string ExecutableFolder() { return WithSeparator(QCoreApplication::applicationDirPath().toStdString()); }

std::string EnterProgramFolder(const std::string& folder) {
  QDir::setCurrent(QString::fromStdString(folder));
  return WithSeparator(folder);
}

std::string UserName() {
  // The first variable that is set and non-empty wins; if none is, the result is an empty string.
  for (const char* name : {"USERNAME", "USER", "LOGNAME"}) {
    if (const char* v = std::getenv(name); v && *v) return v;
  }
  return {};
}

std::string ComputerName() { return QSysInfo::machineHostName().toStdString(); }

}  // namespace platform
