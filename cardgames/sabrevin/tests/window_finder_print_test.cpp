// The legend and card finder, and the printed deck.

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <cstdlib>

#include "cardtable/card_finder.h"
#include "numberdeck/ui/card_label.h"
#include "platform/printer.h"
#include "platform/qt_color.h"
#include "sabrevin/tests/window_fixture.h"
#include "sabrevin/ui/card_printing.h"

namespace sabrevin::testing {
namespace {

using namespace numberdeck;
using numberdeck::testing::Card;
using numberdeck::testing::SetPiles;
using numberdeck::testing::WithFillers;

// Gives w's place among its parent's children. Qt reorders that list when a widget is raised or
// lowered, so a larger index means w is drawn over a sibling with a smaller one. The parent must
// exist. A widget not found gives -1.
int StackIndex(QWidget* w) { return static_cast<int>(w->parentWidget()->children().indexOf(w)); }

// Column 0 holds 04S, 00S, 07H, so 00S is covered by 07H. The finder marker must sit over 00S and
// still under 07H.
TEST_F(WindowTest, LegendFindsACardInTheMiddleOfItsColumn) {
  WriteCfg(PlainCfg());
  StartWindow();
  SetPiles(form->table(), WithFillers({{0, "04S 00S 07H"}, {15, "00O 01O 02O"}}));
  form->ShowAllLabels();
  form->show();
  // The legend is drawn at start-up: label 0 carries suit 0's colour behind white text,
  // QBColor(15).
  EXPECT_EQ(form->Locx[0]->Caption(), "0");
  EXPECT_EQ(form->Locx[0]->BackColor(), form->State().cfg.SuitColor[0]);
  EXPECT_EQ(form->Locx[0]->ForeColor(), platform::QBColor(15));

  // The arguments are the card index, button 1, no shift keys and an empty point, as a plain left
  // release would give.
  form->Locx_MouseUp(Card("00S"), 1, 0, {});
  QWidget* block = form->Finder->Block();
  EXPECT_TRUE(block->isVisible());
  // The marker takes the found card's own position, not the column's top.
  EXPECT_EQ(block->pos(), CardOf("00S")->pos());
  // The two stacking checks together place the marker exactly between the found card and the card
  // dealt onto it.
  EXPECT_GT(StackIndex(block), StackIndex(CardOf("00S")));
  EXPECT_LT(StackIndex(block), StackIndex(CardOf("07H")));
  // Calling the tick directly ends the 500 ms display without waiting on the event loop.
  EXPECT_EQ(form->Finder->Timer1()->interval(), 500);
  form->Finder->Timer1_Timer();
  EXPECT_FALSE(block->isVisible());

  // On a foundation the marker lies over the cards above the found one.
  form->Locx_MouseUp(Card("00O"), 1, 0, {});
  // In pile 15 the found card 00O lies under 01O and 02O. The marker must rise above 02O, the top
  // card, not stop over 00O.
  EXPECT_GT(StackIndex(block), StackIndex(CardOf("02O")));

  // New suit colours reach the legend through the trigger.
  form->State().cfg.SuitColor[0] = platform::RGB(1, 2, 3);
  // Changing the colour in memory alone shows nothing. Command2_Click applies it, and label 5,
  // like label 0, takes suit 0's colour.
  form->Command2_Click();
  EXPECT_EQ(form->Locx[5]->BackColor(), platform::RGB(1, 2, 3));
}

// Shares the window fixture and swaps the real printer for one that records every call, so pages
// and placements can be checked.
class PrintTest : public WindowTest {
 protected:
  // Starts the window with printing recorded on a printer of dpi.
  platform::RecordingPrinter* StartRecording(double dpi = 600) {
    WriteCfg(PlainCfg());
    StartWindow();
    // The factory runs once for each print job, so recorder stays null until a job is started.
    // Each job replaces the previous recording.
    form->SetPrinterFactory([this, dpi] {
      recorder = std::make_shared<platform::RecordingPrinter>(dpi);
      return recorder;
    });
    return recorder.get();
  }
  // Keeps the recorded calls of one page with one operation name, in the order they were made.
  std::vector<platform::PrintCall> CallsOf(int page, const std::string& op) const {
    std::vector<platform::PrintCall> found;
    for (const auto& c : recorder->calls)
      if (c.page == page && c.op == op) found.push_back(c);
    return found;
  }
  std::shared_ptr<platform::RecordingPrinter> recorder;
};

// Pixels of a printed face near a colour, transparent ones left out.
int Count(const QImage& image, const QColor& colour, const QRect& area = {}) {
  // A default QRect is null and means the whole image. Any other area is clipped to the image, so
  // pixelColor never reads outside it.
  const QRect r = area.isNull() ? image.rect() : area.intersected(image.rect());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // A pixel counts when it is nearly opaque (alpha over 200) and its summed channel distance
      // is under 60. Against (10,10,10), the pixel (30,30,29) gives 59 and counts, while
      // (30,30,30) gives 60 and does not.
      if (c.alpha() > 200 && std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                     std::abs(c.blue() - colour.blue()) < 60)
        ++n;
    }
  return n;
}

TEST_F(PrintTest, TenPagesWithTheDeckInItsPlaces) {
  StartRecording();
  // A No to the notice must print nothing: the factory is never called and recorder stays null.
  dialogs->Then(platform::vbNo);
  form->mnuprint_Click();
  EXPECT_EQ(recorder, nullptr);
  EXPECT_EQ(dialogs->LastPrompt(),
            "Print a set of 50 cards and 10 blanks\r\n"
            "1. Cards will be printed in mirror layout (not exactly as shown on display)\r\n"
            "2. Card size will be of standard cards 55x85 mm\r\n"
            "3. Ten A4 pages will be printed, 6 cards per page\r\n"
            "4. Set your printer to A4 paper before printing\r\n"
            "\r\n"
            "Proceed ?\r\n");
  EXPECT_EQ(dialogs->asked.back().style, "vbyesno+vbinformation");

  // Yes starts the job. The OK answers the closing "Done" notice.
  dialogs->Then(platform::vbYes).Then(platform::vbOK);
  form->mnuprint_Click();
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(recorder->pages, 10);
  EXPECT_EQ(recorder->JobName(), "Sabrevin - cards") << "the name the print queue lists";
  EXPECT_EQ(dialogs->LastPrompt(), "Done");
  // One recorded call per print place; ASSERT stops here so the indexing below cannot run past the
  // end.
  ASSERT_EQ(recorder->calls.size(), static_cast<std::size_t>(kPrintPlaces));

  // Twips per printer pixel at 600 dpi: 1440 / 600 = 2.4. A place at 4100 twips therefore lands at
  // 4100 / 2.4 ≈ 1708.33 pixels, and 800 twips at ≈ 333.33.
  const double tx = 1440.0 / 600;
  const faces::SabrevinCardSettings settings = form->State().CardSettings();
  // Place 50, the 9 of suit 5, on page 9, row 1, column 2: on the fixed background, in its suit
  // colour.
  const platform::PrintCall& place50 = recorder->calls[49];
  EXPECT_EQ(place50.op, "Picture");
  EXPECT_EQ(place50.page, 9);
  EXPECT_NEAR(place50.values[0], 4100 / tx, 0.01);
  EXPECT_NEAR(place50.values[1], 800 / tx, 0.01);
  const QImage nine = PrintedFace(settings, 50, tx);
  // More than half the face shows the card background, and suit 5's colour (SuitColor[4]) covers
  // over 1000 pixels.
  EXPECT_GT(Count(nine, platform::ToQColor(form->State().cfg.CardBackColor)), nine.width() * nine.height() / 2);
  EXPECT_GT(Count(nine, platform::ToQColor(form->State().cfg.SuitColor[4])), 1000);
  // Place 55, the last outlined blank: page 10, row 1, column 1, its inside left to the paper;
  // place 56 is filled with the colour of suit 1.
  const platform::PrintCall& place55 = recorder->calls[54];
  EXPECT_EQ(place55.page, 10);
  EXPECT_NEAR(place55.values[0], 400 / tx, 0.01);
  EXPECT_NEAR(place55.values[1], 800 / tx, 0.01);
  const QImage outline = PrintedFace(settings, 55, tx);
  const QPoint middle(outline.width() / 2, outline.height() / 2);
  // An outlined blank has a transparent inside and a dark frame. The one-pixel strip 40 wide on
  // the middle row must cross it.
  EXPECT_EQ(outline.pixelColor(middle).alpha(), 0);
  EXPECT_GT(Count(outline, QColor(10, 10, 10), QRect(0, middle.y(), 40, 1)), 10);
  const QImage filled = PrintedFace(settings, 56, tx);
  // The filled blank is suit 1's colour exactly at its centre, not merely near it.
  EXPECT_EQ(filled.pixelColor(middle), platform::ToQColor(form->State().cfg.SuitColor[0]));
}

TEST_F(PrintTest, PensAreTheSameOnPaperAtAnyResolution) {
  StartRecording();
  // The thickness of the left edge of the frame of card 1, in twips.
  auto penOfFirstCard = [this](double dpi) {
    // Twips per pixel at the given resolution: 4.8 at 300 dpi, 9.6 at 150 dpi.
    const double tx = 1440.0 / dpi;
    const QImage face = PrintedFace(form->State().CardSettings(), 1, tx);
    // Dark pixels along the middle row of the left quarter measure the frame's left edge.
    // Multiplying by tx turns that pixel count back into twips.
    return Count(face, QColor(10, 10, 10), QRect(0, face.height() / 2, face.width() / 4, 1)) * tx;
  };
  // The tolerance is one pixel at the coarser 150 dpi, 9.6 twips, since a pen can round by up to a
  // pixel there.
  EXPECT_NEAR(penOfFirstCard(300), penOfFirstCard(150), 1440.0 / 150);
  EXPECT_GT(penOfFirstCard(300), 0);
}

TEST_F(PrintTest, FailedJobIsReportedNotDone) {
  StartRecording();
  // This replaces the factory set by StartRecording, so the job gets a printer that fails when
  // opened.
  form->SetPrinterFactory([this] {
    recorder = std::make_shared<platform::RecordingPrinter>();
    recorder->FailOpen("the printer is offline");
    return recorder;
  });
  dialogs->Then(platform::vbYes).Then(platform::vbOK);
  form->mnuprint_Click();
  // The closing notice carries both the general heading and the printer's own reason, instead of
  // "Done".
  EXPECT_NE(dialogs->LastPrompt().find("Cards could not be printed:"), std::string::npos);
  EXPECT_NE(dialogs->LastPrompt().find("the printer is offline"), std::string::npos);
}

}  // namespace
}  // namespace sabrevin::testing
