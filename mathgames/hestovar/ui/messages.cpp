#include "hestovar/ui/messages.h"

#include <QDir>

#include <filesystem>

#include "platform/dialogs.h"
#include "platform/core/shown_value.h"
#include "zolbery/components/fn_dialog.h"

namespace hestovar {

int PlainMessage(common::ProgramContext& ctx, QWidget* parent, const std::string& prompt, int style) {
  return platform::StandardMsgBox(*ctx.dialogs, parent, prompt, style, ctx.ProductName);
}

bool ConfirmOverwrite(common::ProgramContext& ctx, QWidget* parent, const std::string& name) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(name, ec);
  if (ec || size == 0) return true;
  return PlainMessage(ctx, parent, "OverWrite file: " + platform::ShownValue(name) + " ?", platform::vbYesNo) ==
         platform::vbYes;
}

std::string AskPuzzleFile(common::ProgramContext& ctx, zolbery::FNDialog& dialog, const char* title, const char* mode) {
  const QString current = QDir::currentPath();
  dialog.SetTitle(title);
  dialog.SetFileTypes("*.hvr;*.txt;*.dat");
  dialog.SetFileTypesName("hestovar Files");
  // The dialog opens under the program's name.
  dialog.SetTitle("hestovar");
  std::string folder = ctx.AppPath;
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  dialog.SetDefaultDir(QString::fromStdString(folder));
  // Every command that saves into a chosen puzzle file appends to it, or asks its own overwrite
  // question (Copy, Sort): the dialog asks nothing about an existing file.
  const std::string chosen = dialog.GetFileName(mode, common::FNDialog::ExistingFile::kLeftToCaller).toStdString();
  QDir::setCurrent(current);
  return chosen;
}

}  // namespace hestovar
