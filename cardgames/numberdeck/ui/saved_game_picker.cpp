/*
 * Asks the file dialog for a *.gam file in the program folder and returns the path it gives. The
 * activity reads Asking only while the dialog is open, and the current directory is put back
 * afterwards.
 */
#include "numberdeck/ui/saved_game_picker.h"

#include <QDir>
#include <QString>

#include "common/fn_dialog.h"

namespace numberdeck {

QString PickSavedGameFile(common::FNDialog& dialog, const std::string& appPath, const QString& name,
                          Activity& activity) {
  const QString remembered = QDir::currentPath();
  QString folder = QString::fromStdString(appPath);
  // Drops a trailing slash but keeps a lone root "/".
  if (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  dialog.SetFileTypes(QStringLiteral("*.gam"));
  dialog.SetFileTypesName(name + " Game File");
  dialog.SetTitle(name);
  dialog.SetDefaultDir(folder);
  QString path;
  {
    ActivityScope scope(activity, Activity::Asking);
    path = dialog.GetFileName(QStringLiteral("OPEN"));
  }
  QDir::setCurrent(remembered);
  return path;
}

}  // namespace numberdeck
