// The window's own commands: new game, restore, save and load of deals, the colour trigger and the
// about text.

#include <string>

#include "platform/widgets.h"
#include "common/fn_dialog.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "pemberlux/model/deal_file.h"
#include "platform/dialogs.h"
#include "pemberlux/ui/form1.h"

namespace pemberlux {

using namespace numberdeck;

// --- New game and restore -------------------------------------------------------------------------

void Form1::cmdnewgame_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  common::PlayWav(state_.ctx, kMenuSound);
  const Outcome done = state_.table.CheckAllDone();
  PlayOutcome(done);
  if (done.allDone != kAllDoneWon && Ask("Abandon current game?", "vbquestion+vbyesno") != platform::vbYes) return;
  platform::SetMousePointer(platform::kHourglassPointer);
  Score1->SetLostSession(true);
  DealNewGame();
  platform::SetMousePointer(platform::kDefaultPointer);
}

void Form1::cmdreset_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  common::PlayWav(state_.ctx, kMenuSound);
  if (Ask("Restore current game?", "vbquestion+vbyesno") != platform::vbYes) return;
  // The deal in play is the one the table holds, whatever became of the deal file.
  DealCardOrder();
  platform::SetMousePointer(platform::kDefaultPointer);
  Ask("Game restored", "vbok+vbinformation");
}

// --- Deal files -----------------------------------------------------------------------------------

std::string Form1::DealOrderPath() const { return state_.ctx.AppPath + kDealOrderFile; }

bool Form1::SaveCardOrder(const std::string& path) {
  const platform::FileWriteResult written = pemberlux::SaveCardOrder(path, state_.table.CardOrder);
  if (written.ok) return true;
  Ask(DealNotSavedMessage(path, written.error), "vbcritical+vbok");
  return false;
}

bool Form1::LoadCardOrder(const std::string& path) {
  // The whole file is read and checked before anything on the table changes.
  const DealFileRead read = ReadDealFile(path);
  if (!read.ok) {
    platform::SetMousePointer(platform::kDefaultPointer);
    Ask(read.message, "vbcritical+vbok");
    return false;
  }
  platform::StringList& order = state_.table.CardOrder;
  order.Clear();
  for (const std::string& item : read.order) order.AddItem(item);
  DealCardOrder();
  return true;
}

void Form1::DealCardOrder() {
  KlondikeTable& t = state_.table;
  ActivityScope scope(activity_, Activity::Dealing);
  common::LockUpdate(state_.ctx, Picture2, true);
  PlayOutcome(t.DealOrder());
  ArrangeCards(1.0f);
  PlayOutcome(t.StockForward());
  common::LockUpdate(state_.ctx, Picture2, false);
}

void Form1::cmdSaveGame_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  platform::SetMousePointer(platform::kHourglassPointer);
  common::PlayWav(state_.ctx, kMenuSound);
  // The deal in play, from the table, whatever became of the deal file; under a free name, so
  // that an existing file is never replaced.
  const DealSaveResult saved =
      SaveDealUnderFreeName(state_.table.CardOrder, state_.ctx.AppPath + kSavedGameFileName);
  ReportFile(saved.ok, saved.ok ? GameSavedMessage(saved.path) : saved.message);
}

void Form1::cmdLoadGame_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  common::ProgramContext& ctx = state_.ctx;
  common::PlayWav(ctx, kMenuSound);
  SavedGameDialog().SetTitle(QStringLiteral("Select a Saved Game File"));
  const std::string path = PickSavedGame(QStringLiteral("pemberlux"));
  if (path.empty() || !LoadCardOrder(path)) return;
  // The loaded deal becomes the deal in play, which Restore deals again.
  SaveCardOrder(DealOrderPath());
  ReportFile(true, GameRestoredMessage(path));
}

// --- The colour trigger --------------------------------------------------------------------------

void Form1::Command2_Click() {
  if (activity_ != Activity::Idle && activity_ != Activity::Options) return;
  Shell().LoadScheme();
  Shell().ApplyScheme();
  // Every label takes its face from the table again, so face-up cards show the new colours and
  // face-down cards and markers the new panel colour.
  ArrangeCards(1.0f);
}

// --- About ---------------------------------------------------------------------------------------

std::string Form1::AboutGame() const {
  return "A Klondike solitaire with numbers instead of a card deck: 50 cards, the values 0 to 9 in "
         "five suits. Seven columns hold one to seven cards, only the top one face up; an eighth "
         "column starts empty, and 22 cards wait in the stock, which the buttons < and > step "
         "through as often as you like.\n"
         "Build each foundation up from 0 to 9 in one suit. A column takes the next lower card of "
         "the suit of its top card; an empty column takes any card or run.\n\n"
         "The help page explains the game in full.\n\n";
}

}  // namespace pemberlux
