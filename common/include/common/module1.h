#pragma once

#include <optional>
#include <string>

#include "common/program_context.h"
#include "platform/core/color.h"

class QWidget;

namespace common {

// The small procedures every game calls directly.

// on: holds back the drawing of window; off: releases whichever window holds the lock.
void LockUpdate(ProgramContext& ctx, QWidget* window, bool on);

// True only for an existing file of exactly this name; false for "" and for folders.
bool FileExists(const std::string& name);

// The first free numbered variant of name ("savedgame.gam" -> "savedgame;01.gam"), or none once
// all 99 numbers are taken.
std::optional<std::string> NextFreeFileName(const std::string& name);

// Plays AppPath + name when sound is on. name is a file name without folder.
void PlayWav(const ProgramContext& ctx, const std::string& name);

// Paints the menu bar of form, across its whole width, and all its menus, in colour. A window
// without a menu bar is left as it is.
void SetMenuColor(QWidget* form, platform::Color colour);
// Gives the menu bar of form, and all its menus, their system colours (menu bar, menu) again,
// whatever the window under the bar shows.
void SetMenuSystemColor(QWidget* form);

}  // namespace common
