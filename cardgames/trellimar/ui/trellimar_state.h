#pragma once

#include <QImage>

#include "common/program_context.h"
#include "platform/core/color.h"
#include "trellimar/faces/card_settings.h"
#include "trellimar/model/config_file.h"
#include "trellimar/model/grid.h"
#include "trellimar/model/high_scores.h"

namespace trellimar {

// The program-wide state of the suit-run solitaire: what the shared components read (in ctx), the
// grid, the settings the configuration file keeps, the card picture and the high-score table. One
// per program; the main window holds it, tests build a fresh one with their own context.
struct TrellimarState {
  explicit TrellimarState(common::ProgramContext& context) : ctx(context) {}

  common::ProgramContext& ctx;
  Grid grid;
  CfgSettings settings;
  // The picture holder Picture1: faces paint from it, never from the file.
  QImage Picture1;

  HighScoreTables Scores;
  // The lowest score of the table as the last read or entry left it: a win must beat it to be
  // offered an entry.
  int LowestHighScore = kNoScoresRead;

  platform::Color DarkColor = platform::RGB(28, 28, 28);
  platform::Color LightTextColor = platform::RGB(250, 250, 250);

  // The card settings the faces are drawn from.
  faces::TrellimarCardSettings CardSettings() const;
};

}  // namespace trellimar
