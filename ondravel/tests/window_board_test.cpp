/*
 * Tests how the main window's board answers the pointer: the label naming the cell under it, the
 * information box on a left release, the hand-card hints while the right button is held, and the
 * Show Log button. StartWindow from WindowTest opens the form. The dialogs stub answers message
 * boxes from the answers queued with Then and keeps their prompts, so a test queues one answer for
 * each box it expects.
 */
#include <QLabel>
#include <QListWidget>

#include "ondravel/model/board.h"
#include "ondravel/tests/window_fixture.h"

namespace ondravel::testing {
namespace {

using BoardWindowTest = WindowTest;

// The board spans x 1600 to 10699 and y 100 to 8289 with 13 cells a row: (10700 - 1600) / 13 = 700
// units a cell across. At x 1600, y 8289 lies in the last row, row 12, so the cell is 12 × 13 + 1
// = 157.
TEST_F(BoardWindowTest, PointerNamesTheCellUnderItOnlyOnTheBoard) {
  StartWindow();
  struct Case {
    double x, y;
    const char* cell;
  } cases[] = {{1599, 500, ""}, {1600, 500, "1"}, {10699, 500, "13"}, {10700, 500, ""},
               {1600, 99, ""},  {1600, 8289, "157"}, {1600, 8290, ""}};
  for (const Case& c : cases) {
    // Moving to cell 1 first makes each case set the label again, so text left from the previous
    // case cannot pass.
    form->Form_MouseMove(1600, 500);
    form->Form_MouseMove(c.x, c.y);
    EXPECT_EQ(form->Label7->text().toStdString(), c.cell) << c.x << "," << c.y;
  }
}

TEST_F(BoardWindowTest, InformationBoxOfAnEmptyTableAndLoungePlace) {
  StartWindow();
  const std::string country = form->Game().NationName(form->Game().board.Cell(15).Nation);
  std::string upper = country;
  // The box prints the country in capitals, so the expected text uses them too.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  // One OK is queued for each of the two boxes this test expects.
  dialogs->Then(platform::vbOK, {}, "MsgBox").Then(platform::vbOK, {}, "MsgBox");

  // Cells are numbered row by row from 1, 13 to a row: one right and one down is 13 + 1 + 1 = 15;
  // four right and five down is 5 × 13 + 4 + 1 = 70.
  form->Form_MouseMove(BoardLeft + CellWidth + 10, BoardTop + CellHeight + 10);  // cell 15
  form->Form_MouseUp(1);
  EXPECT_EQ(dialogs->LastPrompt(), "TABLE:1 (15)\r\nCOUNTRY: " + upper +
                                       "\r\nGUEST NATIONS: 0\r\nLADIES: 0\r\nGENTLEMEN: 0\r\nCHAIRS LEFT: 4\r\n"
                                       "Table has 0 points");
  form->Form_MouseMove(BoardLeft + 4 * CellWidth + 10, BoardTop + 5 * CellHeight + 10);  // cell 70
  form->Form_MouseUp(1);
  EXPECT_EQ(dialogs->LastPrompt(), "LOUNGE:1 (70)\r\nSCORE: 1\r\nCOUNTRY: None ");

  // Off the board and on a cell with nothing nothing is asked.
  form->Form_MouseMove(100, 100);
  form->Form_MouseUp(1);
  form->Form_MouseMove(BoardLeft + 10, BoardTop + 10);  // cell 1
  form->Form_MouseUp(1);
  // Only the two boxes above were asked, so the releases off the board and on cell 1 asked
  // nothing.
  EXPECT_EQ(dialogs->asked.size(), 2u);
}

TEST_F(BoardWindowTest, MixedTableShowsMoreThanOneNation) {
  StartWindow();
  Board& b = form->Game().board;
  // Setting NationState directly is enough: the information text reads it.
  b.MutableCell(15).NationState = kMixed;
  EXPECT_NE(form->CellInformation(15).find("GUEST NATIONS: >1\r\n"), std::string::npos);
}

// The first table of the first hand card's country is found, and the hand cards of player 0 with
// that country are counted.
TEST_F(BoardWindowTest, RightPressOnATableLinksTheMatchingHandCards) {
  StartWindow();
  GameState& g = form->Game();
  const int nation = g.HandSlots[0].Nation;
  int table = 0;
  for (int t = 1; t <= kTables && table == 0; ++t)
    if (g.board.Cell(g.board.TableList[t]).Nation == nation) table = g.board.TableList[t];
  int matching = 0;
  for (int k = g.FirstCard(0); k <= g.LastCard(0); ++k) matching += g.HandSlots[k].Nation == nation;
  const CellRecord& c = g.board.Cell(table);
  form->Form_MouseMove(c.X + 10, c.Y + 10);
  form->Form_MouseDown(2);
  // One hint line per matching hand card, up to HintLineCount; the first card's frame turns red
  // while the button is held and grey after release.
  EXPECT_EQ(static_cast<int>(form->HintLines().size()), std::min(matching, Form1::HintLineCount));
  EXPECT_EQ(form->CardInHand[0]->FrameColor(), QColor(200, 50, 50));
  form->Form_MouseUp(2);
  EXPECT_TRUE(form->HintLines().empty());
  EXPECT_EQ(form->CardInHand[0]->FrameColor(), QColor(50, 50, 50));
}

TEST_F(BoardWindowTest, ShowLogTogglesTheLogNewestFirst) {
  StartWindow();
  ASSERT_GE(form->EventLog()->count(), 1);
  // The header row is the last one, so the newest entries are listed first.
  EXPECT_TRUE(form->EventLog()->item(form->EventLog()->count() - 1)->text().endsWith(">EVENT LOG"));
  Click(form->ShowLog);
  EXPECT_FALSE(form->EventLog()->isHidden());
  EXPECT_EQ(form->ShowLog->Caption(), "Hide Log");
  Click(form->ShowLog);
  EXPECT_TRUE(form->EventLog()->isHidden());
  EXPECT_EQ(form->ShowLog->Caption(), "Show Log");
  Click(form->ShowLog);
  // A release on the log itself also hides it and resets the caption.
  form->EventLog_MouseUp();
  EXPECT_TRUE(form->EventLog()->isHidden());
  EXPECT_EQ(form->ShowLog->Caption(), "Show Log");
}

}  // namespace
}  // namespace ondravel::testing
