#include "common/module1.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/core/file_names.h"
#include "platform/qt_color.h"

namespace common {

namespace {

// The style paints a menu's panel in the menu's base colour lightened by 8 per cent; a base that
// much darker makes the panel show the colour itself.
QColor MenuBase(const QColor& colour) {
  float hue = 0, saturation = 0, value = 0;
  colour.getHsvF(&hue, &saturation, &value);
  return QColor::fromHsvF(hue, saturation, value * 100.0f / 108.0f);
}

// A menu and, through the actions that open them, all the menus below it, wherever they are owned.
void PaintMenu(QMenu* menu, const QColor& colour) {
  QPalette p = menu->palette();
  p.setColor(QPalette::Window, colour);
  p.setColor(QPalette::Base, MenuBase(colour));
  menu->setPalette(p);
  for (const QAction* action : menu->actions()) {
    if (QMenu* sub = action->menu(); sub && sub != menu) PaintMenu(sub, colour);
  }
}

QMenuBar* MenuBarOf(QWidget* form) {
  if (!form) return nullptr;
  if (auto* main = qobject_cast<QMainWindow*>(form); main && main->menuWidget()) {
    if (auto* bar = qobject_cast<QMenuBar*>(main->menuWidget())) return bar;
  }
  return form->findChild<QMenuBar*>();
}

// The bar takes its colour explicitly either way: a palette left to inherit would take the colour of
// the window under it. filled: the widget fills its whole width itself, over what the style draws.
void PaintMenuBar(QMenuBar* bar, const QColor& colour, const QColor& menus, bool filled) {
  if (!bar) return;
  QPalette p = bar->palette();
  p.setColor(QPalette::Window, colour);
  bar->setPalette(p);
  bar->setAutoFillBackground(filled);
  for (const QAction* action : bar->actions()) {
    if (QMenu* menu = action->menu()) PaintMenu(menu, menus);
  }
}

}  // namespace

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
  PaintMenuBar(MenuBarOf(form), platform::ToQColor(colour), platform::ToQColor(colour), true);
}

void SetMenuSystemColor(QWidget* form) {
  PaintMenuBar(MenuBarOf(form), platform::ToQColor(platform::SystemColorValue(platform::kMenuBar)),
               platform::ToQColor(platform::SystemColorValue(platform::kMenu)), false);
}

}  // namespace common
