#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

#include <cstdlib>

namespace platform {

std::string ExecutableFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

std::string EnterProgramFolder(const std::string& folder) {
  QDir::setCurrent(QString::fromStdString(folder));
  std::string path = folder;
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

std::string UserName() {
  for (const char* name : {"USERNAME", "USER", "LOGNAME"}) {
    if (const char* v = std::getenv(name); v && *v) return v;
  }
  return {};
}

std::string ComputerName() { return QSysInfo::machineHostName().toStdString(); }

}  // namespace platform
