// The main window's start-up layout, the blink of the indicator and the re-layout after a resize.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include <memory>

#include "common/box_control.h"
#include "common/scores_box.h"
#include "common/testing/program_folder_test.h"
#include "platform/core/units.h"
#include "numberdeck/ui/card_label.h"
#include "quandrel/ui/form1.h"
#include "numberdeck/ui/indicator_shape.h"
#include "window_fixture.h"

namespace quandrel {

using namespace numberdeck;
namespace {

using platform::TwipsToPixels;

class WindowTableTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WriteCfg(SoundOnSettings());
    StartWindow();
  }

  // The label stands where the table says, at 15 twips a pixel.
  void ExpectLabelShown(int index) {
    const Label& l = form->table().Labels[static_cast<std::size_t>(index)];
    const QRect r = form->cardy[static_cast<std::size_t>(index)]->geometry();
    EXPECT_EQ(r.left(), TwipsToPixels(l.Left)) << "label " << index;
    EXPECT_EQ(r.top(), TwipsToPixels(l.Top)) << "label " << index;
    EXPECT_EQ(r.right() + 1, TwipsToPixels(l.Left + l.Width)) << "label " << index;
    EXPECT_EQ(r.bottom() + 1, TwipsToPixels(l.Top + l.Height)) << "label " << index;
    EXPECT_FALSE(form->cardy[static_cast<std::size_t>(index)]->isHidden()) << "label " << index;
  }
};

TEST_F(WindowTableTest, StartUpLaysOutTheDesignTable) {
  const FreeCellTable& t = form->table();
  EXPECT_EQ(t.CardWidth, 400);
  EXPECT_EQ(t.CardHeight, 375);
  EXPECT_EQ(t.RowStep, 375);
  EXPECT_EQ(t.CardFontSize, 12);
  for (int k = 0; k < kColumns; ++k) {
    EXPECT_EQ(t.StackLeft[k], 40 + 475 * k);
    EXPECT_EQ(t.StackTop[k], 575);
    EXPECT_EQ(t.Stacks[static_cast<std::size_t>(k)].ListCount(), 5);
  }
  EXPECT_EQ(t.LabelLeft[59], 4315);
  EXPECT_EQ(t.UndoList.ListCount(), 1);
  for (int i = 0; i < kLabels; ++i) ExpectLabelShown(i);

  // The table surface is 4815 twips wide in a window of 4990, to the nearest pixel; the window
  // grows by any further row of buttons, so that the surface keeps its design height.
  EXPECT_EQ(form->Picture2->width(), TwipsToPixels(4815));
  EXPECT_EQ(form->Picture2->height(),
            TwipsToPixels(Form1::kStartHeight - Form1::kPictureTop - Form1::kHeightBesideTable));
  EXPECT_NEAR(form->WidthTwips(), 4990, platform::kTwipsPerPixel / 2.0);
  EXPECT_EQ(form->LayoutWidth(), form->WidthTwips());

  // The indicator sits a quarter card right of the last free cell, hidden.
  EXPECT_EQ(form->Shape1->Left(), 2200);
  EXPECT_EQ(form->Shape1->Top(), 160);
  EXPECT_TRUE(form->Shape1->isHidden());

  // Cards show their value on their suit colour; markers show nothing.
  const int card = 27;  // value 7 of suit D
  EXPECT_EQ(form->cardy[card]->Caption(), "7");
  EXPECT_EQ(form->cardy[card]->BackColor(), form->State().settings.SuitColor[2]);
  EXPECT_EQ(form->cardy[55]->Caption(), "");
  EXPECT_EQ(form->cardy[55]->Appearance(), CardLabel::kFlat);
  EXPECT_EQ(form->cardy[50]->Appearance(), CardLabel::kRaised);

  ASSERT_FALSE(sounds->played.empty());
  EXPECT_EQ(sounds->played.back(), PathOf("_shuf.wav"));
  EXPECT_TRUE(form->Score1->isHidden());
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
}

TEST_F(WindowTableTest, BlinkShowsThreeTimesInFiveTicksAndEndsHidden) {
  EXPECT_EQ(form->Timer1->interval(), 500);
  EXPECT_FALSE(form->Timer1->isActive());

  form->Blink(form->State().AlertColor);
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_EQ(form->Shape1->FillColor(), platform::RGB(180, 9, 9));
  EXPECT_EQ(form->Shape1->BorderColor(), platform::RGB(180, 9, 9));
  EXPECT_FALSE(form->Shape1->isHidden());

  const bool shownAfterTick[] = {false, true, false, true, false};
  for (int tick = 0; tick < 5; ++tick) {
    form->Timer1_Timer();
    EXPECT_EQ(!form->Shape1->isHidden(), shownAfterTick[tick]) << "tick " << tick + 1;
    EXPECT_EQ(form->Timer1->isActive(), tick < 4) << "tick " << tick + 1;
  }
  EXPECT_EQ(form->BlinkCount(), 5);
}

TEST_F(WindowTableTest, ALayoutStopsABlinkAndTheNextBlinkGetsItsFullCount) {
  form->Blink(form->State().DoneColor);
  form->Timer1_Timer();
  form->Timer1_Timer();
  form->ArrangeCards(1.0f);
  EXPECT_TRUE(form->Shape1->isHidden());
  EXPECT_FALSE(form->Timer1->isActive());

  form->Blink(form->State().DoneColor);
  int ticks = 0;
  while (form->Timer1->isActive() && ticks < 10) {
    form->Timer1_Timer();
    ++ticks;
  }
  EXPECT_EQ(ticks, 5);
  EXPECT_TRUE(form->Shape1->isHidden());
}

TEST_F(WindowTableTest, ResizeReLaysTheTableOnTheTimerTick) {
  ShowWindow();
  const int before = form->WidthTwips();
  const int firstCard = form->table().TopCardOf(1);

  // Wide enough for the buttons to need fewer rows; the height is the user's to choose.
  const QSize asked(form->width() * 2, form->height() + 100);
  form->resize(asked);
  EXPECT_TRUE(form->Timer3->isActive());
  EXPECT_EQ(form->Timer3->interval(), 100);
  // Nothing moves before the tick.
  EXPECT_EQ(form->table().CardWidth, 400);

  const float ratio = static_cast<float>(form->WidthTwips()) / static_cast<float>(before);
  form->Timer3_Timer();
  EXPECT_FALSE(form->Timer3->isActive());
  const FreeCellTable& t = form->table();
  EXPECT_EQ(t.CardWidth, platform::RoundEven(400 * ratio));
  EXPECT_EQ(t.StackLeft[0], 40);
  EXPECT_EQ(t.StackLeft[1], platform::RoundEven(515 * ratio));
  EXPECT_EQ(form->LayoutWidth(), form->WidthTwips());
  // The window snaps to the scaled table, near the width the user chose.
  EXPECT_EQ(form->WidthTwips(), form->LayoutWidth());
  EXPECT_NEAR(form->Picture2->width(), TwipsToPixels(t.TableWidth()), 1);
  EXPECT_EQ(form->height(), asked.height()) << "the window keeps the height it was given";
  EXPECT_EQ(form->Picture2->height(),
            TwipsToPixels(form->HeightTwips() - form->PictureTop() - Form1::kHeightBesideTable));
  for (int i = 0; i < kLabels; ++i) ExpectLabelShown(i);
  EXPECT_EQ(form->cardy[static_cast<std::size_t>(firstCard)]->width(), TwipsToPixels(t.CardWidth));
}

TEST_F(WindowTableTest, ResizeWaitsForADragToEnd) {
  ShowWindow();
  const int card = form->table().TopCardOf(0);
  CardLabel* label = form->cardy[static_cast<std::size_t>(card)];
  QTest::mousePress(label, Qt::LeftButton);
  ASSERT_EQ(form->CurrentActivity(), Activity::Dragging);

  form->resize(form->width() * 2, form->height());
  form->Timer3_Timer();
  EXPECT_EQ(form->table().CardWidth, 400);
  EXPECT_TRUE(form->Timer3->isActive()) << "the re-layout is kept for a later tick";

  QTest::mouseRelease(label, Qt::LeftButton);
  ASSERT_EQ(form->CurrentActivity(), Activity::Idle);
  form->Timer3_Timer();
  EXPECT_GT(form->table().CardWidth, 400);
  EXPECT_FALSE(form->Timer3->isActive());
}

TEST_F(WindowTableTest, CardsKeepASensibleSizeInANarrowOrWideWindow) {
  ShowWindow();
  struct Case {
    int widthPixels;
    int smallestCard;
    int largestCard;
  };
  for (const Case& c : {Case{20, 200, 200}, Case{1, 200, 200}, Case{20000, 2400, 2400}}) {
    form->resize(c.widthPixels, form->height());
    form->Timer3_Timer();
    const FreeCellTable& t = form->table();
    EXPECT_GE(t.CardWidth, c.smallestCard) << c.widthPixels;
    EXPECT_LE(t.CardWidth, c.largestCard) << c.widthPixels;
    EXPECT_GE(t.CardFontSize, 1);
    // The window takes the whole table, whatever width was asked for.
    EXPECT_EQ(form->WidthTwips(), form->LayoutWidth());
    EXPECT_GE(form->Picture2->width(), TwipsToPixels(t.TableWidth()) - 1);
    for (int i = 0; i < kLabels; ++i) EXPECT_GT(form->cardy[static_cast<std::size_t>(i)]->width(), 5);
  }
}

TEST_F(WindowTableTest, TheButtonsShowTheirWholeCaptionsAboveTheTable) {
  ShowWindow();
  const int windowHeight = form->height();
  for (const float scale : {1.0f, 1.5f, 2.5f / 1.5f, 0.5f / 2.5f}) {
    form->ArrangeCards(scale);
    SCOPED_TRACE("card width " + std::to_string(form->table().CardWidth));
    const std::vector<common::BoxControl*> buttons = form->Buttons();
    ASSERT_EQ(buttons.size(), 10u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const common::BoxControl* b = buttons[i];
      QFont font = b->Font();
      font.setPixelSize(platform::PointsToPixels(b->FontSize()));
      EXPECT_LE(QFontMetrics(font).horizontalAdvance(b->Caption()) + 4, b->width()) << b->Caption().toStdString();
      EXPECT_GE(b->x(), 0);
      EXPECT_LE(b->geometry().right(), form->width() - 1);
      EXPECT_LT(b->geometry().bottom(), form->Picture2->y()) << b->Caption().toStdString();
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(b->geometry().intersects(buttons[j]->geometry()));
    }
    // However many rows the buttons take, the window keeps its height and the table surface
    // takes the rest.
    EXPECT_EQ(form->height(), windowHeight);
    EXPECT_EQ(form->Picture2->geometry().bottom() + 1,
              TwipsToPixels(form->HeightTwips() - Form1::kHeightBesideTable));
  }
  // A window wide enough for one row puts the table where the design has it.
  form->ArrangeCards(1000.0f / static_cast<float>(form->table().CardWidth));
  ASSERT_EQ(form->table().CardWidth, 1000);
  EXPECT_EQ(form->ButtonRows(), 1);
  EXPECT_EQ(form->PictureTop(), Form1::kPictureTop);
  EXPECT_EQ(form->Picture2->y(), TwipsToPixels(Form1::kPictureTop));
}

TEST_F(WindowTableTest, TheWindowShowsAtItsFinalSizeAndTheButtonsAreLaidOutBeforeAnyPaint) {
  // A window made as the program makes it, without the fixture's first turn.
  form = std::make_unique<Form1>(*ctx);
  // The design window is too narrow for one row: it takes the second row's height before it
  // shows, so the first turn changes nothing of its size.
  EXPECT_EQ(form->ButtonRows(), 2);
  EXPECT_EQ(form->HeightTwips(), Form1::kStartHeight + Form1::kButtonHeight + Form1::kButtonRowGap);
  const QSize shown = form->size();
  form->show();
  EXPECT_FALSE(form->Shell().StartUpFinished());
  EXPECT_FALSE(form->updatesEnabled()) << "nothing is painted before the buttons stand";
  EXPECT_FALSE(form->OptionsFormMade()) << "the options window waits for the first Options click";
  QCoreApplication::sendPostedEvents(form.get());
  EXPECT_TRUE(form->Shell().StartUpFinished());
  EXPECT_TRUE(form->updatesEnabled());
  EXPECT_EQ(form->ButtonRows(), 2);
  EXPECT_EQ(form->size(), shown);
  for (common::BoxControl* b : form->Buttons()) EXPECT_LT(b->geometry().bottom(), form->Picture2->geometry().top());
  EXPECT_EQ(form->Picture2->height(), TwipsToPixels(Form1::kDesignTableHeight));
}

TEST_F(WindowTableTest, AStoredScaleGrowsTheHeightTooAndTheWindowFitsTheScreen) {
  struct Case {
    float stored;
    int cardWidth;  // 0: held to the screen
  };
  for (const Case& c : {Case{1.2f, 480}, Case{3.0f, 0}, Case{kMaxScaleFactor, 0}}) {
    SCOPED_TRACE(c.stored);
    CfgSettings settings = SoundOnSettings();
    settings.ScaleFactor = c.stored;
    WriteCfg(settings);
    StartWindow();
    const FreeCellTable& t = form->table();
    const QRect screen = form->ScreenArea();
    EXPECT_LE(form->WidthTwips(), screen.width());
    EXPECT_LE(form->HeightTwips(), screen.height());
    if (c.cardWidth > 0) {
      EXPECT_EQ(t.CardWidth, c.cardWidth);
      // 1.2 x the design table's 6200 twips, to the nearest pixel.
      EXPECT_NEAR(form->HeightTwips(), form->PictureTop() + 1.2 * 6200 + Form1::kHeightBesideTable,
                  platform::kTwipsPerPixel / 2.0);
    } else {
      EXPECT_LT(t.CardWidth, 400 * c.stored);
      EXPECT_GT(form->HeightTwips(), screen.height() * 97 / 100) << "as large as the screen allows";
    }
    // A column of fifteen cards, as many as the design table holds, keeps its last card on the
    // table surface, and so on the screen (to the pixel that the rounding of the scaled places
    // may add).
    const int lastCardBottom = t.StackTop[0] + 14 * t.RowStep + t.CardHeight;
    EXPECT_LE(TwipsToPixels(lastCardBottom), form->Picture2->height() + 1);
  }
}

}  // namespace
}  // namespace quandrel
