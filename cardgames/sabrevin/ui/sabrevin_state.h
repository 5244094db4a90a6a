#pragma once

#include <QImage>
#include <QString>

#include "common/program_context.h"
#include "platform/core/color.h"
#include "sabrevin/faces/card_settings.h"
#include "sabrevin/model/sabrevin_config.h"
#include "sabrevin/model/sabrevin_table.h"

namespace sabrevin {

// The program-wide state of the card-style free-cell program: what the shared components read (in
// ctx), the table, the settings the configuration file keeps and the options window edits, and the
// picture holder the faces paint from. One per program; tests build a fresh one.
struct SabrevinState {
  explicit SabrevinState(common::ProgramContext& context) : ctx(context) {}

  common::ProgramContext& ctx;
  SabrevinTable table;
  SabrevinCfg cfg;
  // The loaded card picture (Picture1); faces and printing paint from it, never from the file.
  QImage Picture1;
  // The text printed on the cards; not kept in the configuration file.
  QString CardText;
  platform::Color DarkColor = platform::RGB(28, 28, 28);

  // The settings a face is drawn with, on the table colour of the scheme applied.
  faces::SabrevinCardSettings CardSettings() const;
};

}  // namespace sabrevin
