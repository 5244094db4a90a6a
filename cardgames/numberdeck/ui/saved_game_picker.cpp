#include "numberdeck/ui/own_windows.h"

#include <QDir>
#include <QString>

#include "common/about_form.h"
#include "common/fn_dialog.h"
#include "common/help_form.h"
#include "common/msg_form.h"

namespace numberdeck {

void ShowHelpPage(common::Form4*& help, common::ProgramContext& ctx, const std::string& path, QWidget* parent) {
  if (!help) help = new common::Form4(ctx, parent);
  help->SetTag(QString::fromStdString(path));
  help->Show();
}

void ShowAboutBox(common::AboutForm*& about, common::ProgramContext& ctx, const std::string& text,
                  const QPixmap& icon, QWidget* parent, Activity& activity) {
  if (!about) about = new common::AboutForm(ctx, QString::fromStdString(text), icon, parent);
  ActivityScope scope(activity, Activity::Asking);
  about->ShowModal();
}

void PutAwayOwnWindows(common::Form4* help, common::AboutForm* about, QWidget* options, common::MessageBox& msg) {
  if (help) help->close();
  if (about) about->hide();
  if (options) options->hide();
  if (msg.Created()) msg.Form().hide();
}

QString PickSavedGameFile(common::FNDialog& dialog, const std::string& appPath, const QString& name,
                          Activity& activity) {
  const QString remembered = QDir::currentPath();
  QString folder = QString::fromStdString(appPath);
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
