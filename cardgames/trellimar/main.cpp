// The suit-run solitaire.

#include <QApplication>
#include <QStyleFactory>

#include <memory>

#include "common/program_context.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "trellimar/ui/form1.h"

int main(int argc, char** argv) {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("trellimar"));

  // The program state lives here, not in globals, and outlives the main window.
  common::ProgramContext ctx;
  ctx.AppPath = platform::EnterProgramFolder(platform::ExecutableFolder());
  ctx.ProductName = "Trellimar";
  ctx.dialogs = std::make_unique<platform::ModalDialogs>();
  ctx.random.Randomize();

  trellimar::Form1 form(ctx);
  form.show();
  return app.exec();
}
