// The main window's own commands: new game, the colour trigger, the about text, and saving and
// loading games.

#include <string>

#include "platform/widgets.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "numberdeck/freecell/saved_game.h"
#include "platform/core/shown_value.h"
#include "platform/dialogs.h"
#include "quandrel/ui/form1.h"

namespace quandrel {

using namespace numberdeck;

// --- New game -------------------------------------------------------------------------------------

void Form1::cmdnewgame_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  common::PlayWav(state_.ctx, kMenuSound);
  // A blocked table shows its red blink before the question.
  if (CheckAllDone() != kAllDoneWon && Ask("Abandon current game?", "vbquestion+vbyesno") != platform::vbYes) return;
  ActivityScope scope(activity_, Activity::Dealing);
  platform::SetMousePointer(platform::kHourglassPointer);
  Score1->SetLostSession(true);
  NewDeal();
  ArrangeCards(1.0f);
  platform::SetMousePointer(platform::kDefaultPointer);
}

// --- The colour trigger --------------------------------------------------------------------------

void Form1::Command2_Click() {
  if (activity_ != Activity::Idle && activity_ != Activity::Options) return;
  Shell().LoadScheme();
  common::LockUpdate(state_.ctx, Picture2, true);
  Shell().ApplyScheme();
  for (int suit = 1; suit <= kSuits; ++suit) {
    for (int value = 0; value < kValues; ++value) SetUpCard((suit - 1) * kValues + value, value, suit);
  }
  ShowAllLabels();
  common::LockUpdate(state_.ctx, Picture2, false);
}

// --- About ---------------------------------------------------------------------------------------

std::string Form1::AboutGame() const {
  return "A free-cell solitaire that uses numbers instead of a card deck: 50 cards, the values 0 to 9 "
         "in five suits, dealt into ten columns of five, with five free cells and five foundations.\n"
         "Build each foundation up from 0 to 9 in one suit. A column takes the next lower card of the "
         "suit of its top card, an empty column only a 9; a free cell holds one card.\n\n"
         "Questions and comments are welcome. The help page explains the game in full.\n\n";
}

// --- Saved games ----------------------------------------------------------------------------------

SavedPiles Form1::CurrentPiles() const { return PilesOf(state_.table); }

SavedCardPlaces Form1::CurrentPlaces() const { return PlacesOf(state_.table); }

void Form1::cmdSaveGame_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  platform::SetMousePointer(platform::kHourglassPointer);
  common::PlayWav(state_.ctx, kMenuSound);
  // A new file under a free name: an existing saved game is never replaced.
  const GameFileSaveResult saved =
      SaveGameUnderFreeName(state_.ctx.AppPath + kSavedGameFileName, CurrentPiles(), CurrentPlaces());
  ReportFile(saved.ok, saved.ok ? GameSavedMessage(saved.path) : saved.message);
}

bool Form1::LoadGameFile(const std::string& path) {
  // The whole file is read and checked before anything on the table changes.
  const GameFileReadResult read = numberdeck::LoadGameFile(path);
  std::string problem = read.message;
  if (read.ok) {
    bool restored = false;
    {
      ActivityScope scope(activity_, Activity::Dealing);
      common::LockUpdate(state_.ctx, Picture2, true);
      // The restore gives every card the look of its pile, so a card loaded onto a foundation
      // shows as one and a card taken off a foundation loses that look. Undo and Reset go back to
      // the loaded position, never to the game before it.
      restored = PutPosition(state_.table, read.game.piles);
      if (restored) ArrangeCards(1.0f);
      common::LockUpdate(state_.ctx, Picture2, false);
    }
    if (restored) return true;
    problem = "Cannot load game file:\r\n" + platform::ShownValue(path) + "\r\nthe position could not be laid out";
  }
  platform::SetMousePointer(platform::kDefaultPointer);
  Ask(problem, "vbcritical+vbok");
  return false;
}

void Form1::cmdLoadGame_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  common::ProgramContext& ctx = state_.ctx;
  common::PlayWav(ctx, kMenuSound);
  const std::string path = PickSavedGame(QString::fromStdString(ctx.ProductName));
  if (path.empty() || !LoadGameFile(path)) return;
  ReportFile(true, GameRestoredMessage(path));
}

}  // namespace quandrel
