#include "common/module1.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/core/file_names.h"
#include "platform/qt_color.h"

namespace common {

void LockUpdate(ProgramContext& ctx, QWidget* window, bool on) {
  if (on) {
    ctx.updateLock.Lock(window);
  } else {
    ctx.updateLock.Release();
  }
}

bool FileExists(const std::string& name) { return platform::FileExists(name); }

std::optional<std::string> NextFreeFileName(const std::string& name) { return platform::NextFreeFileName(name); }

void PlayWav(const ProgramContext& ctx, const std::string& name) {
  if (ctx.SoundOn != ctx.TrueValue || !ctx.sound) return;
  // Sound names are the program's own; a name that would leave the program folder plays nothing.
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return;
  ctx.sound->Play(ctx.AppPath + name);
}

void SetMenuColor(QWidget* form, platform::Color colour) {
  if (!form) return;
  QMenuBar* bar = nullptr;
  if (auto* main = qobject_cast<QMainWindow*>(form); main && main->menuWidget()) {
    bar = qobject_cast<QMenuBar*>(main->menuWidget());
  }
  if (!bar) bar = form->findChild<QMenuBar*>();
  if (!bar) return;
  const QColor c = platform::ToQColor(colour);
  auto paint = [&c](QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  };
  paint(bar);
  for (QMenu* menu : bar->findChildren<QMenu*>()) paint(menu);
}

}  // namespace common
