#include "common/run_program.h"

#include <QApplication>

#include "common/program_style.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "platform/sound.h"

namespace common {

int RunProgram(int argc, char** argv, const ProgramInfo& info, const WindowMaker& makeWindow) {
  QApplication::setStyle(MakeProgramStyle());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(info.file));

  // Everything the windows and the shared components read lives here, not in globals, and
  // outlives the main window.
  ProgramContext ctx;
  ctx.AppPath = platform::EnterProgramFolder(platform::ExecutableFolder());
  ctx.ProductName = info.product;
  ctx.ProductFile = info.file;
  // A program without sounds keeps the silent player the context starts with.
  if (info.playsSounds) ctx.sound = platform::MakeSoundPlayer();
  ctx.dialogs = std::make_unique<platform::ModalDialogs>();
  if (info.randomize) ctx.random.Randomize();

  const std::unique_ptr<QWidget> window = makeWindow(ctx);
  window->show();
  return app.exec();
}

}  // namespace common
