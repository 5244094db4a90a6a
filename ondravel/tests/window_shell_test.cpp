/*
 * Tests of the main window's shell: start-up in stages, quitting with the help window open, Exit
 * answered No, late-made log and country windows taking the scheme in force, the scheme list
 * filled on focus, and score panels kept hidden until placed. Each test builds the window through
 * the fixture and queues the answer to a dialog with dialogs->Then before the action that raises
 * it. The fixture's quits counter records calls to quit, and ctx->SchemeColors gives the colours a
 * scheme should produce.
 */
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <memory>

#include "colorscheme/scheme_store.h"
#include "common/help_form.h"
#include "ondravel/tests/window_fixture.h"
#include "ondravel/ui/form2.h"
#include "platform/core/units.h"
#include "platform/qt_color.h"

namespace ondravel::testing {
namespace {

using ShellWindowTest = WindowTest;

// Collects every top-level widget that is still visible; an empty result after ending means no
// window was left open.
std::vector<QWidget*> VisibleWindows() {
  std::vector<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown.push_back(w);
  return shown;
}

// The required order is show, FinishStartUp, then one Timer1 tick. Each stage is checked for what
// it must and must not have done, and at no stage is the event log made.
TEST_F(ShellWindowTest, FirstFrameWaitsForTheFirstTurnAndTheBoardForTheStartTick) {
  MakeWindow();
  form->show();
  // Shown but not yet painted: the splash stands, the panel's text waits for the first turn.
  EXPECT_FALSE(form->updatesEnabled());
  EXPECT_FALSE(form->Image1->isHidden());
  EXPECT_TRUE(form->Frames[0]->title().isEmpty());
  EXPECT_EQ(form->Text2, nullptr);
  EXPECT_FALSE(form->Timer1->isActive());

  // Only this call enables updates, fills the frame titles and makes Text2 and Combo1; the checks
  // above show that show() alone does none of these.
  form->Shell().FinishStartUp();
  EXPECT_TRUE(form->updatesEnabled());
  EXPECT_EQ(form->Frames[0]->title(), "Player#1");
  EXPECT_EQ(form->Frames[5]->title(), "Gendre Limit");
  ASSERT_NE(form->Text2, nullptr);
  EXPECT_TRUE(form->Text2->isVisible());
  EXPECT_EQ(form->Text2->text(), "5");
  ASSERT_NE(form->Combo1, nullptr);
  EXPECT_TRUE(form->Combo1->isVisible());
  // The board comes 100 ms after the first frame, under the splash until then.
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_EQ(form->Timer1->interval(), Form1::kStartInterval);
  EXPECT_FALSE(form->Image1->isHidden());
  EXPECT_FALSE(form->EventLogMade());

  // Runs the tick by hand instead of waiting out kStartInterval; this tick hides the splash and
  // builds the board with its 12 countries.
  form->Timer1_Timer();
  EXPECT_TRUE(form->Image1->isHidden());
  EXPECT_EQ(form->Combo1->currentText(), "winclassic");
  EXPECT_EQ(form->Game().Countries.size(), 12u);
  EXPECT_FALSE(form->EventLogMade());
}

// Ends the program both through the close box and through Exit, and expects one quit, no visible
// window and both timers stopped.
TEST_F(ShellWindowTest, EndingWithHelpOpenQuitsOnceAndLeavesNoWindow) {
  struct Case {
    const char* name;
    bool byExit;
  } cases[] = {{"close box", false}, {"Exit", true}};
  for (const Case& c : cases) {
    // The counter is shared by the fixture, so it is reset for each case.
    quits = 0;
    // Two automatic players, so the program ends in the middle of their game.
    form.reset();
    StartWindow();
    form->show();
    form->Option1->setChecked(false);
    form->Option2->setChecked(true);
    // Queued before SetOpts_MouseUp because applying these options raises one message box,
    // answered OK.
    dialogs->Then(platform::vbOK, {}, "MsgBox");  // "First player is AutoMove, will begin"
    form->SetOpts_MouseUp();
    ASSERT_TRUE(form->AutoTimer->isActive()) << c.name;
    // Cleared so the close-box case can check that closing asks no question.
    dialogs->asked.clear();
    Click(form->Helpx);
    ASSERT_NE(form->HelpForm(), nullptr) << c.name;
    ASSERT_TRUE(form->HelpForm()->isVisible()) << c.name;
    // The log window is opened as well, so ending must also take it down.
    Click(form->ShowLog);

    if (c.byExit) {
      dialogs->Then(platform::vbYes, {}, "MsgBox");
      Click(form->Exitx);
      EXPECT_EQ(dialogs->LastPrompt(), "Exit?");
    } else {
      form->close();
      EXPECT_TRUE(dialogs->asked.empty()) << c.name;
    }
    EXPECT_EQ(quits, 1) << c.name;
    EXPECT_TRUE(VisibleWindows().empty()) << c.name;
    EXPECT_FALSE(form->AutoTimer->isActive()) << c.name;
    EXPECT_FALSE(form->SlideTimer->isActive()) << c.name;
    // A second close after quitting must not call quit again, so the count stays at 1.
    form->close();
    EXPECT_EQ(quits, 1) << c.name;
  }
}

// Answering No to the Exit prompt leaves quits at zero and the window shown.
TEST_F(ShellWindowTest, ExitAnsweredNoKeepsTheProgram) {
  StartWindow();
  form->show();
  dialogs->Then(platform::vbNo, {}, "MsgBox");
  Click(form->Exitx);
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(form->isVisible());
}

// The scheme becomes "ocean" before the log or country window exists. Each one, made later, must
// take its colours from that scheme: the log base from c[5], the country window from c[0] and its
// list from c[2].
TEST_F(ShellWindowTest, LogAndCountryWindowMadeLateTakeTheSchemeInForce) {
  StartWindow();
  form->Combo1->setCurrentText("ocean");
  dialogs->Then(platform::vbYes, {}, "MsgBox");
  form->SetOpts_MouseUp();
  ASSERT_EQ(form->SchemeName(), "ocean");
  const auto& c = ctx->SchemeColors;

  // The log is made only by the first ShowLog click.
  EXPECT_FALSE(form->EventLogMade());
  Click(form->ShowLog);
  ASSERT_TRUE(form->EventLogMade());
  QListWidget* log = form->EventLog();
  EXPECT_FALSE(log->isHidden());
  EXPECT_EQ(log->palette().color(QPalette::Base), platform::ToQColor(c[5]));
  // The log holds one row per game log entry, in the same order.
  ASSERT_EQ(static_cast<std::size_t>(log->count()), form->Game().EventLog.size());
  EXPECT_EQ(log->item(0)->text().toStdString(), form->Game().EventLog.front());
  // It lies over the message line, from cell 57 across to cell 61.
  EXPECT_EQ(log->geometry().topLeft(), form->Msglab->geometry().topLeft());
  EXPECT_EQ(log->width(), form->Msglab->width());

  Form2* countries = form->CountryForm();
  EXPECT_EQ(countries->palette().color(QPalette::Window), platform::ToQColor(c[0]));
  EXPECT_EQ(countries->List1->palette().color(QPalette::Base), platform::ToQColor(c[2]));
  // The country window lists exactly the countries the game has in use.
  EXPECT_EQ(countries->InUse(), form->Game().Countries);
}

// Focus-in fills Combo1 with the names SchemeStore gives for AppPath with exact key matching, in
// that order, without losing the text already typed.
TEST_F(ShellWindowTest, SchemeListIsFilledWhenTheBoxTakesTheFocusAndKeepsItsText) {
  StartWindow();
  form->Combo1->setCurrentText("ocean");
  QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
  QApplication::sendEvent(form->Combo1, &focus);
  std::vector<std::string> names;
  for (int i = 0; i < form->Combo1->count(); ++i) names.push_back(form->Combo1->itemText(i).toStdString());
  EXPECT_EQ(names, colorscheme::SchemeStore(ctx->AppPath, colorscheme::KeyMatch::kExact).SchemeNames());
  EXPECT_EQ(form->Combo1->currentText(), "ocean");
  // A second focus adds nothing.
  QApplication::sendEvent(form->Combo1, &focus);
  // The second focus event leaves the count unchanged, so the list is not added to twice.
  EXPECT_EQ(static_cast<std::size_t>(form->Combo1->count()), names.size());
}

}  // namespace
}  // namespace ondravel::testing

namespace ondravel::testing {
namespace {

// The blank second line in countries.txt makes the board-building tick raise a notice. The
// wrapper's callback records which panels are visible while that notice stands, and none may be.
TEST_F(ShellWindowTest, ScorePanelsShowOnlyOncePlacedOnTheirCells) {
  // A blank line in the country list gives a notice while the board is being built.
  WriteFile("countries.txt", "austria.gif\r\n\r\n");
  MakeWindow();
  struct Panel {
    QLabel* label;
    int cell;
  };
  // Each score panel is paired with the board cell it must end up on.
  const std::vector<Panel> panels = {
      {form->Msglab, 57},         {form->Label5, 123},         {form->CardsRem, 125},
      {form->TotalScore[0], 69},  {form->TotalScore[1], 75},   {form->CurrentScore[0], 82},
      {form->CurrentScore[1], 88}, {form->PlayerScore[0], 95}, {form->PlayerScore[1], 101}};
  std::vector<std::string> shownAtNotice;
  // Wraps the fixture's dialogs; the lambda records the text of each panel that is visible when a
  // dialog is shown.
  ctx->dialogs = std::make_unique<PeekingDialogs>(std::move(ctx->dialogs), [&] {
    for (const Panel& p : panels)
      if (p.label->isVisible()) shownAtNotice.push_back(p.label->text().toStdString());
  });
  form->show();
  form->Shell().FinishStartUp();
  // After FinishStartUp and before the tick, no panel is shown yet.
  for (const Panel& p : panels) EXPECT_FALSE(p.label->isVisible()) << p.label->text().toStdString();

  dialogs->Then(platform::vbOK, {}, "MsgBox");
  form->Timer1_Timer();
  EXPECT_EQ(dialogs->LastPrompt(), "Line 2 of countries.txt is empty\nDefault flags will be used");
  EXPECT_EQ(shownAtNotice, std::vector<std::string>{});
  for (const Panel& p : panels) {
    EXPECT_TRUE(p.label->isVisible()) << p.label->text().toStdString();
    const CellRecord& c = form->Game().board.Cell(p.cell);
    // The cell's rectangle is built in twips and converted to pixels. The test only needs the
    // label to intersect it, so a partial overlap passes.
    const QRect cell(platform::TwipsToPixels(c.X), platform::TwipsToPixels(c.Y), platform::TwipsToPixels(CellWidth),
                     platform::TwipsToPixels(CellHeight));
    EXPECT_TRUE(cell.intersects(p.label->geometry())) << p.label->text().toStdString() << " on cell " << p.cell;
  }
}

}  // namespace
}  // namespace ondravel::testing
