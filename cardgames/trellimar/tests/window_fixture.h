#pragma once

// The main window in a fresh program folder holding a configuration file and a scores file, shown
// offscreen, its end counted instead of ending the test. Layouts are pinned with the grid
// fixture's notation.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

#include "common/testing/program_folder_test.h"
#include "trellimar/model/config_file.h"
#include "trellimar/model/high_scores.h"
#include "trellimar/tests/model_fixture.h"
#include "trellimar/ui/card_surface.h"
#include "trellimar/ui/form1.h"

namespace trellimar::testing {

class TrellimarWindowTest : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Trellimar";
    ctx->ProductFile = "trellimar";
    ctx->random.Seed(7);
    ctx->random.SetClock([] { return 43210.5; });
    WriteFile(kCfgFileName, CfgFile().Format(CfgSettings{}, FixedTime()));
    WriteFile(kHighScoreFileName, FormatHighScores(DefaultHighScores()));
  }
  void TearDown() override {
    form.reset();
    ProgramFolderTest::TearDown();
  }

  void StartWindow() {
    form = std::make_unique<Form1>(*ctx);
    form->Shell().SetQuitHandler([this] { ++quits; });
    form->show();
    // The first turn of the event loop, which draws the legend and reads the scores.
    form->Shell().FinishStartUp();
  }

  // The window showing a pinned layout after its first deal, with a full budget.
  void ShowLayout(const std::string& layout) {
    form->grid() = LaidOut(layout);
    form->ShowAllCards();
    form->Label3->hide();
    form->Label2->setText(QString::number(kMoveBudget));
  }

  CardSurface* CardAt(int p) { return form->Cardy[form->grid().CardAtPos[p]]; }

  // The entries the scores file holds, "" where a line holds none.
  HighScoreTable ScoresOnFile() const { return ReadHighScores(PathOf(kHighScoreFileName)).Over({}); }

  // Presses the card at from, carries it by whole pixels onto the place to and releases it there.
  void DragByMouse(int from, int to) {
    const Grid& g = form->grid();
    CardSurface* card = CardAt(from);
    const QPoint grip(35, 48);
    const QPoint delta((g.PosLeft[to] - g.PosLeft[from]) / 15, (g.PosTop[to] - g.PosTop[from]) / 15);
    QTest::mousePress(card, Qt::LeftButton, {}, grip);
    QTest::mouseMove(card, grip + delta);
    QTest::mouseRelease(card, Qt::LeftButton, {}, grip);
  }

  std::unique_ptr<Form1> form;
  int quits = 0;
};

}  // namespace trellimar::testing
