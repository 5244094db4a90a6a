// The free-cell program. Built twice from this file: as quandrel and, under another product name,
// as wistrane; PRODUCT_NAME and PRODUCT_FILE tell the builds apart.

#include <QApplication>
#include <QStyleFactory>

#include <memory>

#include "common/program_context.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "platform/sound.h"
#include "quandrel/ui/form1.h"

int main(int argc, char** argv) {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral(PRODUCT_FILE));

  // The program state: everything the windows and the shared components read lives here, not in
  // globals, and outlives the main window.
  common::ProgramContext ctx;
  ctx.AppPath = platform::EnterProgramFolder(platform::ExecutableFolder());
  ctx.ProductName = PRODUCT_NAME;
  ctx.sound = platform::MakeSoundPlayer();
  ctx.dialogs = std::make_unique<platform::ModalDialogs>();

  quandrel::Form1 form(ctx, PRODUCT_FILE);
  form.show();
  return app.exec();
}
