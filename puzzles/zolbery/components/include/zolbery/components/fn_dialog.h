#pragma once

#include "common/fn_dialog.h"

namespace zolbery {

// The file-name dialog control of the puzzles: the common control, whose GetFileName returns the
// chosen name as it stands (the caller adds an extension if it wants one) and returns at once.
class FNDialog : public common::FNDialog {
 public:
  explicit FNDialog(common::ProgramContext& ctx, QWidget* parent = nullptr)
      : common::FNDialog(ctx, parent, Version::kSecond) {}
};

}  // namespace zolbery
