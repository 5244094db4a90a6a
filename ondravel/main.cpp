// The guest-seating card game Ondravel.

#include <QApplication>
#include <QStyleFactory>

#include <memory>

#include "common/program_context.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "platform/sound.h"
#include "ondravel/ui/form1.h"

int main(int argc, char** argv) {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ondravel"));

  common::ProgramContext ctx;
  ctx.AppPath = platform::EnterProgramFolder(platform::ExecutableFolder());
  ctx.ProductName = "Ondravel";
  ctx.sound = platform::MakeSoundPlayer();
  ctx.dialogs = std::make_unique<platform::ModalDialogs>();

  ondravel::Form1 form(ctx);
  form.show();
  return app.exec();
}
