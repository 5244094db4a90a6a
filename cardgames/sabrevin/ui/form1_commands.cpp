// The main window's menu: options, saving and restoring games, scores, printing, help, about
// and exit.

#include <string>

#include "platform/widgets.h"
#include "common/fn_dialog.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "numberdeck/freecell/saved_game.h"
#include "platform/core/shown_value.h"
#include "platform/dialogs.h"
#include "sabrevin/ui/card_printing.h"
#include "sabrevin/ui/form1.h"
#include "sabrevin/ui/options_panel.h"

namespace sabrevin {

using namespace numberdeck;

namespace {

// The PDF file that holds the printed deck when no printer is installed.
constexpr char kPrintFileName[] = "sabrevin cards.pdf";

}  // namespace

void Form1::mnuoptions_Click() {
  if (activity_ != Activity::Idle) return;
  SabrevinCfg& cfg = state_.cfg;
  // With the picture switched off the window forgets its path, so switching it on again needs a
  // new choice.
  if (cfg.PictureOn != state_.ctx.TrueValue) cfg.CardPicturePath.clear();
  optionSettings_.SchemeName = cfg.SchemeName;
  optionSettings_.FontName = cfg.FontName;
  optionSettings_.SuitColor = cfg.SuitColor;
  optionSettings_.CardTextColor = cfg.NumberColor;
  OptionsControls()->Load(cfg, state_.CardText);
  ShowOptions();
}

void Form1::mnuprint_Click() {
  if (activity_ != Activity::Idle) return;
  if (Ask(PrintQuestion(), "vbyesno+vbinformation") != platform::vbYes) return;
  platform::SetMousePointer(platform::kHourglassPointer);
  std::shared_ptr<platform::Printer> printer =
      printerFactory_ ? printerFactory_() : platform::OpenPrinter(state_.ctx.AppPath + kPrintFileName);
  platform::PrintResult result;
  if (printer) {
    printer->SetJobName(state_.ctx.ProductName + " - cards");
    ActivityScope scope(activity_, Activity::Dealing);
    result = PrintDeck(*printer, state_.CardSettings());
  } else {
    result.error = "no printer and no file to print to";
  }
  platform::SetMousePointer(platform::kDefaultPointer);
  // "Done" only for a job that went through; a PDF written in place of a printer is named.
  if (!result.ok) {
    Ask("Cards could not be printed:\r\n" + result.error, "vbcritical+vbok");
  } else if (!result.file.empty()) {
    Ask("Done\r\nThe cards were printed to the file:\r\n" + platform::ShownValue(result.file), "vbok+vbinformation");
  } else {
    Ask("Done", "vbok+vbinformation");
  }
}

// --- Saved games ----------------------------------------------------------------------------------

void Form1::mnusave_Click() {
  if (activity_ != Activity::Idle) return;
  platform::SetMousePointer(platform::kHourglassPointer);
  const GameFileSaveResult saved = SaveGameUnderFreeName(state_.ctx.AppPath + kSavedGameFileName,
                                                         PilesOf(state_.table), PlacesOf(state_.table));
  ReportFile(saved.ok, saved.ok ? GameSavedMessage(saved.path) : saved.message);
}

bool Form1::LoadGameFile(const std::string& path) {
  // The whole file is read and checked before anything on the table changes.
  const GameFileReadResult read = numberdeck::LoadGameFile(path);
  if (read.ok) {
    ActivityScope scope(activity_, Activity::Dealing);
    common::LockUpdate(state_.ctx, Picture2, true);
    // Every card goes on its pile's own place, whatever place the file gave it; the restored
    // position becomes the first undo record.
    const bool placed = PutPosition(state_.table, read.game.piles);
    if (placed) ShowAllLabels();
    common::LockUpdate(state_.ctx, Picture2, false);
    if (placed) return true;
  }
  platform::SetMousePointer(platform::kDefaultPointer);
  Ask(read.ok ? "Cannot load game file:\r\n" + platform::ShownValue(path) : read.message, "vbcritical+vbok");
  return false;
}

void Form1::mnurestore_Click() {
  if (activity_ != Activity::Idle) return;
  common::ProgramContext& ctx = state_.ctx;
  SavedGameDialog().SetTitle(QStringLiteral("Select a Saved Game File"));
  const std::string path = PickSavedGame(QString::fromStdString(ctx.ProductName));
  if (path.empty() || !LoadGameFile(path)) return;
  ReportFile(true, GameRestoredMessage(path));
}

// --- Scores, help, about --------------------------------------------------------------------------

void Form1::mnuscores_Click() {
  if (activity_ == Activity::Idle) ShowScores();
}

void Form1::mnuhelp_Click() {
  if (activity_ == Activity::Idle) ShowHelp();
}

std::string Form1::AboutGame() const {
  return "A free-cell solitaire with 50 number cards, the values 0 to 9 in five suits, dealt into ten "
         "columns of five, with five free cells and five foundations.\n"
         "Build each foundation up from 0 to 9 in one suit. A column takes the next lower card of the "
         "suit of its top card, an empty column a run that begins or ends with a 9; a free cell holds "
         "one card. The right mouse button puts a card in a free cell, a double click sends it home.\n"
         "Print Cards prints your own deck, the 50 cards and 10 blanks in the card style of the table, so "
         "that you can play it away from the computer.\n\n"
         "The help page explains the game in full.\n\n";
}

void Form1::mnuabout_Click() {
  if (activity_ == Activity::Idle) ShowAbout();
}

// --- Exit and the close box -----------------------------------------------------------------------

void Form1::mnuexit_Click() {
  if (activity_ == Activity::Idle) Shell().Exit();
}

}  // namespace sabrevin
