/*
 * Shows the about box modally, or tags the help window with the page's full path and shows it;
 * either way, pending events then run before returning.
 */
#include "zolbery/components/menu_handlers.h"

#include <QCoreApplication>

namespace zolbery {

void ShowAboutBox(common::AboutForm& about) {
  about.ShowModal();
  QCoreApplication::processEvents();
}

void ShowHelpPage(const common::ProgramContext& ctx, common::Form4& help, const std::string& page) {
  help.SetTag(QString::fromStdString(ctx.PathOf(page)));
  help.Show();
  QCoreApplication::processEvents();
}

}  // namespace zolbery
