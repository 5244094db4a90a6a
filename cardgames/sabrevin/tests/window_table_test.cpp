// The main window: start-up, faces, the mouse on the cards, the menu and its commands.

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "cardtable/card_finder.h"
#include "common/about_form.h"
#include "common/box_control.h"
#include "common/scores_box.h"
#include "numberdeck/freecell/saved_game.h"
#include "platform/core/scheme_colors.h"
#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "sabrevin/faces/sabrevin_face.h"
#include "sabrevin/tests/window_fixture.h"

namespace sabrevin::testing {
namespace {

using namespace numberdeck;
using numberdeck::testing::Card;
using numberdeck::testing::PileCodes;
using numberdeck::testing::SetPiles;
using numberdeck::testing::WithFillers;

// The widget's centre in screen coordinates, as a mouse event's global position needs.
QPoint CentreOf(QWidget* w) { return w->mapToGlobal(w->rect().center()); }

TEST_F(WindowTest, FirstStartWritesTheDefaultFileAndDrawsEveryFace) {
  // With no settings file, start-up asks once about creating one. This OK answers that question.
  dialogs->Then(platform::vbOK);
  StartWindow();
  EXPECT_EQ(dialogs->asked.at(0).prompt,
            "Configuration file:\r\n" + PathOf(kCfgFileName) + "\r\ncould not be accessed, new file will be created");
  // The written file matches a default one from the first 21 characters on.
  EXPECT_EQ(ReadFile(kCfgFileName).substr(21), CfgFile().Format(SabrevinCfg{}, platform::testing::FixedTime()).substr(21));
  // Style 0 shows the table: the stored background follows the table colour.
  EXPECT_EQ(form->State().cfg.CardBackColor, ctx->SchemeColors[2]);
  // ASSERT stops at the first card without a face and names its index.
  for (int n = 0; n < kCards; ++n) ASSERT_FALSE(form->Cardy[static_cast<std::size_t>(n)]->Face().isNull()) << n;
  // The deal leaves one entry in the undo list.
  EXPECT_EQ(form->table().UndoList.ListCount(), 1);
}

// The menu bar, the card picture, the faces and the legend wait for the first turn of the event
// loop, and painting waits with them: the first frame shows them, the table under the menu bar as
// measured. Windows only some commands need wait for those commands.
TEST_F(WindowTest, FirstFrameWaitsForTheFacesTheLegendAndTheMenuBar) {
  SabrevinCfg cfg = PlainCfg();
  cfg.PictureOn = 1;
  cfg.CardPicturePath = PathOf("cardpicture.jpg");
  WriteCfg(cfg);
  // MakeWindow alone leaves the window before the first turn of the event loop. Drawing is held,
  // and the picture, faces, legend and menu bar do not exist yet.
  MakeWindow();
  EXPECT_FALSE(form->updatesEnabled());
  EXPECT_TRUE(form->State().Picture1.isNull());
  EXPECT_TRUE(form->Cardy[7]->Face().isNull());
  EXPECT_EQ(form->Locx[7]->Caption(), "");
  EXPECT_EQ(form->MenuBar, nullptr);

  // Finishing start-up makes all of them and lets drawing resume.
  form->Shell().FinishStartUp();
  EXPECT_TRUE(form->updatesEnabled());
  ASSERT_FALSE(form->State().Picture1.isNull());
  // Drawn after the picture was loaded: the face shows it.
  const faces::SabrevinCardSettings settings = form->State().CardSettings();
  faces::SabrevinCardSettings plain = settings;
  plain.PictureOn = 0;
  const auto draw = [&](const faces::SabrevinCardSettings& s) {
    QImage image(form->Cardy[7]->Face().size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // 15 twips to the pixel in each direction, the same scale the window's faces are drawn at.
    cardfaces::TwipsCanvas canvas(painter, QSizeF(15, 15));
    faces::DrawCard(canvas, s, 7, 1);
    return image;
  };
  const QImage shown = form->Cardy[7]->Face().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(shown, draw(settings));
  // The shown face matches the one drawn with the picture and differs from the one without it. So
  // the faces were drawn after the picture was loaded.
  EXPECT_NE(shown, draw(plain));
  EXPECT_EQ(form->Locx[7]->Caption(), "7");
  EXPECT_EQ(form->Locx[7]->BackColor(), form->State().cfg.SuitColor[0]);

  // The table lies right under the bar and the buttons under the table, whatever the bar's height.
  ASSERT_NE(form->MenuBar, nullptr);
  EXPECT_FALSE(form->MenuBar->isHidden());
  EXPECT_GT(form->MenuBar->height(), 0);
  EXPECT_EQ(form->MenuBar->height(), form->MenuBar->sizeHint().height());
  EXPECT_EQ(form->MenuBar->width(), form->width());
  // Made after the colours were applied, it still takes the colour of a scheme of the player's.
  EXPECT_EQ(platform::FromQColor(form->MenuBar->palette().color(QPalette::Window)),
            ctx->SchemeColors[platform::kSchemeLighterRow]);
  EXPECT_EQ(form->Picture2->y(), form->MenuBar->height());
  // Each gap is kButtonGap twips converted to pixels, counted from the first row under the widget
  // above, bottom() + 1.
  EXPECT_EQ(form->cmdnewgame->y(), form->Picture2->geometry().bottom() + 1 + platform::TwipsToPixels(Form1::kButtonGap));
  EXPECT_EQ(form->height(), form->cmdnewgame->geometry().bottom() + 1 + platform::TwipsToPixels(Form1::kButtonGap));

  // The options window and the finder are made only when first needed: the first legend release
  // creates the finder.
  EXPECT_FALSE(form->OptionsFormMade());
  EXPECT_EQ(form->Finder, nullptr);
  form->Locx_MouseUp(7, 1, 0, {});
  ASSERT_NE(form->Finder, nullptr);
  EXPECT_FALSE(form->Finder->Block()->isHidden());
}

TEST_F(WindowTest, CardSurfacesShowTheFaceOfTheirCard) {
  WriteCfg(PlainCfg());
  StartWindow();
  QImage expected(form->Cardy[7]->Face().size(), QImage::Format_ARGB32_Premultiplied);
  expected.fill(Qt::transparent);
  {
    QPainter painter(&expected);
    cardfaces::TwipsCanvas canvas(painter, QSizeF(15, 15));
    faces::DrawCard(canvas, form->State().CardSettings(), 7, 1);
  }
  EXPECT_EQ(form->Cardy[7]->Face().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
  // The trigger with unchanged settings leaves every card where it was.
  const std::string before = form->table().Dump();
  const QPoint place = form->Cardy[7]->pos();
  form->Command2_Click();
  EXPECT_EQ(form->table().Dump(), before);
  EXPECT_EQ(form->Cardy[7]->pos(), place);
}

TEST_F(WindowTest, UnreadablePictureAndMissingSchemeFileAreReportedAndSwitchedOff) {
  SabrevinCfg cfg = PlainCfg();
  cfg.PictureOn = 1;
  cfg.CardPicturePath = PathOf("broken.png");
  // A text file under a picture's name. all.col is removed as well, so the scheme "xp.col" cannot
  // be found.
  WriteFile("broken.png", "not a picture");
  WriteCfg(cfg);
  QFile::remove(QString::fromStdString(PathOf("all.col")));
  dialogs->Then(platform::vbOK).Then(platform::vbOK);
  StartWindow();
  // The scheme notice comes first and the picture notice second. Each falls back: default.col for
  // the scheme, the picture off and its path cleared.
  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(dialogs->asked[0].prompt, "Colour Scheme: xp.col not found");
  EXPECT_EQ(form->State().cfg.SchemeName, "default.col");
  EXPECT_EQ(dialogs->asked[1].prompt, "Card Picture file not found:\r\n" + PathOf("broken.png"));
  EXPECT_EQ(form->State().cfg.PictureOn, 0);
  EXPECT_EQ(form->State().cfg.CardPicturePath, "");
}

// The apply trigger with a scheme all.col does not hold: the notice stands over the window drawn
// (the dialogs fail a question asked while the drawing is held) and the default scheme takes over.
TEST_F(WindowTest, ASchemeTheTriggerCannotLoadIsReportedOverTheWindowDrawn) {
  WriteCfg(PlainCfg());
  StartWindow();
  form->State().cfg.SchemeName = "gone.col";
  dialogs->Then(platform::vbOK);
  form->Command2_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Colour Scheme: gone.col not found");
  EXPECT_EQ(form->State().cfg.SchemeName, "default.col");
  // No one still holds the drawing lock after the trigger, so the notice was shown over a drawn
  // window.
  EXPECT_EQ(ctx->updateLock.Holder(), nullptr);
}

TEST_F(WindowTest, MenuItemsInOrder) {
  WriteCfg(PlainCfg());
  StartWindow();
  QStringList items;
  // Separators are written as "-" so the whole menu compares as one string.
  for (QAction* a : form->mnumain->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(form->mnumain->title(), "Sabrevin");
  EXPECT_EQ(items.join('|'), "Options|-|Save Game|Restore Saved Game|-|Show Scores|Print Cards|-|Help|About|-|Exit");
}

TEST_F(WindowTest, DragByMouseOntoAColumn) {
  WriteCfg(PlainCfg());
  StartWindow();
  SetPiles(form->table(), WithFillers({{0, "04S 05H"}, {1, "06H"}}));
  form->ShowAllLabels();
  form->show();
  FaceCard* card = CardOf("05H");
  FaceCard* target = CardOf("06H");
  QTest::mousePress(card, Qt::LeftButton, {}, card->rect().center());
  // The move carries the offset from the dragged card to the target plus 5 pixels. The local and
  // global positions are shifted alike, so the drop lands inside the target card.
  QMouseEvent move(QEvent::MouseMove, QPointF(card->rect().center() + (target->pos() - card->pos()) + QPoint(5, 5)),
                   QPointF(CentreOf(card) + (target->pos() - card->pos()) + QPoint(5, 5)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(card, &move);
  QTest::mouseRelease(card, Qt::LeftButton, {}, move.position().toPoint());
  EXPECT_EQ(PileCodes(form->table(), 1), "06H 05H");
  EXPECT_EQ(card->Left(), target->Left());
  // The dropped card lines up with the target's left edge and sits one row step lower.
  EXPECT_EQ(card->Top(), target->Top() + SabrevinTable::kRowStep);
  EXPECT_EQ(form->table().UndoList.ListCount(), 1);
}

TEST_F(WindowTest, DoubleClickMovesWithoutADrag) {
  WriteCfg(PlainCfg());
  StartWindow();
  SetPiles(form->table(), WithFillers({{0, "04S 05H"}, {1, "06H"}}));
  form->ShowAllLabels();
  form->show();
  QTest::mouseDClick(CardOf("05H"), Qt::LeftButton);
  EXPECT_EQ(PileCodes(form->table(), 1), "06H 05H");
  // The double click moves the card and leaves no drag or activity running.
  EXPECT_EQ(form->table().Dragging, kNotDragging);
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
}

TEST_F(WindowTest, BlockedTableSaysSoInTheMessageBox) {
  WriteCfg(PlainCfg());
  StartWindow();
  // Every pile is set by hand so that no move is left.
  SetPiles(form->table(), {{0, "05S"}, {1, "05H"}, {2, "07S"}, {3, "07H"}, {4, "03S"}, {5, "03H"}, {6, "02D"}, {7, "02C"},
                           {8, "04D"}, {9, "04C"}, {10, "06D"}, {11, "06C"}, {12, "08D"}, {13, "08C"}, {14, "01S"}});
  form->ShowAllLabels();
  dialogs->Then(platform::vbOK);
  // A release with no press before it must ask nothing.
  form->Cardy_MouseUp(Card("05S"), 1, 0, {});  // a release without a press: ignored
  EXPECT_TRUE(dialogs->asked.empty());
  // With button value 4, the press and release raise the "No more valid moves" notice.
  form->Cardy_MouseDown(Card("05S"), 4, 0, {});
  form->Cardy_MouseUp(Card("05S"), 4, 0, {});
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt, "No more valid moves");
}

TEST_F(WindowTest, QuandrelSavedGameLoadsOnItsPiles) {
  WriteCfg(PlainCfg());
  StartWindow();
  // Written by the other table: its own places, which this one does not use.
  SavedPiles piles;
  SavedCardPlaces places;
  // Forty-five cards are dealt round the 10 columns, card c to column c % 10. Card 12, for
  // example, goes to column 2 at x 40 + 475·2 = 990 and y 575 + 375·1 = 950, places this table
  // ignores.
  for (int c = 0; c < 45; ++c) {
    piles[static_cast<std::size_t>(c % 10)].push_back(c);
    places[static_cast<std::size_t>(c)] = {40 + 475 * (c % 10), 575 + 375 * (c / 10)};
  }
  piles[10] = {45};
  // Cards 46 and 47 on pile 15 make the file unloadable.
  piles[15] = {46, 47};  // 06O, 07O: not a foundation
  WriteFile("bad.gam", FormatGameFile(piles, places));
  // Column 0 holds 0, 10, 20, 30, 40, so index 4 is card 40. It moves to pile 15 with 47–49 on
  // piles 11–13.
  piles[0].erase(piles[0].begin() + 4);  // 00O goes up
  piles[15] = {40};
  piles[11] = {47};
  piles[12] = {48};
  piles[13] = {49};

  const std::string before = form->table().MakeUndoRecord();
  dialogs->Then(platform::vbOK);
  // The failed load leaves the table exactly as it was and reports once.
  EXPECT_FALSE(form->LoadGameFile(PathOf("bad.gam")));
  EXPECT_EQ(form->table().MakeUndoRecord(), before);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_NE(dialogs->asked[0].prompt.find("Cannot load game file:"), std::string::npos);

  // With 45 and 46 on their own piles the file is valid and loads.
  piles[10] = {45};
  piles[14] = {46};
  WriteFile("q.gam", FormatGameFile(piles, places));
  ASSERT_TRUE(form->LoadGameFile(PathOf("q.gam")));
  EXPECT_EQ(form->table().TopCardOf(15), 40);
  const Label& l = form->table().Labels[21];  // second card of column 1
  // Places come from this table's layout, not from the file's stored coordinates.
  EXPECT_EQ(l.Left, 150 + 1265);
  EXPECT_EQ(l.Top, 1750 + 400 * 2);
  EXPECT_EQ(form->Cardy[46]->Left(), 4610);
  EXPECT_EQ(form->Cardy[46]->Top(), 150);
}

TEST_F(WindowTest, UndoResetAndNewGame) {
  WriteCfg(PlainCfg());
  StartWindow();
  SabrevinTable& t = form->table();
  const std::string deal = t.MakeUndoRecord();
  // One move by button value 2 on column 3's top card, so the table differs from the deal.
  form->Cardy_MouseDown(t.TopCardOf(3), 2, 0, {});
  form->Cardy_MouseUp(t.TopCardOf(3), 2, 0, {});
  ASSERT_NE(t.MakeUndoRecord(), deal);
  dialogs->Then(platform::vbNo);
  form->CmdReset_MouseUp(1, 0, 0, 0);
  EXPECT_NE(t.MakeUndoRecord(), deal);
  dialogs->Then(platform::vbYes);
  // Only a Yes restores the deal, and it also empties the undo list.
  form->CmdReset_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(t.MakeUndoRecord(), deal);
  EXPECT_EQ(t.UndoList.ListCount(), 0);
  form->cmdundo_MouseUp(1, 0, 0, 0);  // nothing left: nothing happens, nothing is asked
  // The two reset questions are still the only ones asked.
  EXPECT_EQ(dialogs->asked.size(), 2u);

  dialogs->Then(platform::vbNo);
  form->cmdnewgame_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(t.MakeUndoRecord(), deal);
  dialogs->Then(platform::vbYes);
  // A Yes to "Abandon current game?" deals anew, leaving one undo entry.
  form->cmdnewgame_MouseUp(1, 0, 0, 0);
  EXPECT_NE(t.MakeUndoRecord(), deal);
  EXPECT_EQ(t.UndoList.ListCount(), 1);
  EXPECT_EQ(dialogs->asked.back().prompt, "Abandon current game?");
}

TEST_F(WindowTest, QuestionsOpenInTheMiddleOfTheScreenWhereverTheWindowStands) {
  WriteCfg(PlainCfg());
  StartWindow();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The window is pushed to the screen's bottom right, so a question centred on the window would
  // show off-centre.
  form->move(screen.right() - 200, screen.bottom() - 150);
  form->show();
  dialogs->ThenShow("MsgboxA");
  QPoint shown;
  QTimer::singleShot(0, [&] {
    // Runs inside the question's own loop: it records where the question stands, then presses its
    // second button.
    shown = form->MsgForm.Form().frameGeometry().center();
    QTest::mouseClick(form->MsgForm.Form().cmd[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  });
  form->mnuexit_Click();
  // That button leaves the program running.
  EXPECT_EQ(quits, 0);
  // The question's centre may lie within 2 pixels of the screen centre, counted as summed x and y
  // distance.
  EXPECT_LE((shown - screen.center()).manhattanLength(), 2);
}

TEST_F(WindowTest, AboutShowsTheProgramsIconAndTellsOfPrinting) {
  WriteCfg(PlainCfg());
  StartWindow();
  dialogs->Then(platform::vbOK, {}, "AboutForm");
  form->mnuabout_Click();
  EXPECT_NE(dialogs->LastPrompt().find("Print Cards prints your own deck"), std::string::npos);
  ASSERT_NE(form->Shell().AboutBox(), nullptr);
  EXPECT_FALSE(form->Shell().AboutBox()->Image1->pixmap().isNull());
}

TEST_F(WindowTest, SaveRestoreAndExit) {
  WriteCfg(PlainCfg());
  StartWindow();
  dialogs->Then(platform::vbOK);
  form->mnusave_Click();
  // The first save is named savedgame;01.gam in the program folder.
  EXPECT_EQ(dialogs->LastPrompt(), "Game saved to file:\r\n" + PathOf("savedgame;01.gam"));
  // The first answer returns that path from the file chooser. The OK answers the "restored"
  // notice.
  dialogs->Then(platform::vbOK, PathOf("savedgame;01.gam")).Then(platform::vbOK);
  form->mnurestore_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Game restored from file:\r\n" + PathOf("savedgame;01.gam"));
  EXPECT_EQ(form->table().UndoList.ListCount(), 1);

  dialogs->Then(platform::vbYes);
  // Yes to Exit ends the program and writes the settings file.
  form->mnuexit_Click();
  EXPECT_EQ(quits, 1);
  const auto read = CfgFile().Read(PathOf(kCfgFileName));
  ASSERT_TRUE(read.ok);
  // The radius is computed from the switch: 1065 / 10 rounded to the even neighbour.
  EXPECT_EQ(read.settings.CornerRadius, 106);
}

// The close box ends the program at once: no question, and the settings file stays as it was.
TEST_F(WindowTest, CloseBoxEndsAtOnceWithoutAskingOrSaving) {
  WriteCfg(PlainCfg());
  const std::string before = ReadFile(kCfgFileName);
  StartWindow();
  form->show();
  // The change in memory must not reach the file, since closing saves nothing.
  form->State().cfg.RoundedOn = 0;
  form->close();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(ReadFile(kCfgFileName), before);
}

}  // namespace
}  // namespace sabrevin::testing
