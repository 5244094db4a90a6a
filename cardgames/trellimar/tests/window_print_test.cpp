// Print Cards: the pack on nine pages with the card and joker places, the faces that go on paper,
// the question and the report of the job's end.

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include "common/box_control.h"
#include "platform/printer.h"
#include "platform/qt_color.h"
#include "trellimar/faces/trellimar_face.h"
#include "trellimar/tests/window_fixture.h"
#include "trellimar/ui/card_printing.h"

namespace trellimar::testing {
namespace {

constexpr double kDpi = 150;
constexpr double kDot = 1440 / kDpi;

// Pixels of a picture near a colour.
int Count(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 200 && std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                     std::abs(c.blue() - colour.blue()) < 60)
        ++n;
    }
  return n;
}

faces::TrellimarCardSettings PictureSettings(int style) {
  faces::TrellimarCardSettings s;
  s.CardStyle = style;
  s.PictureOn = 1;
  s.PictureMargin = 0;
  s.CardBackColor = platform::RGB(255, 255, 255);
  s.Picture1 = QImage(20, 20, QImage::Format_RGB32);
  s.Picture1.fill(QColor(0, 200, 0));
  return s;
}

TEST(TrellimarCardPrinting, NinePagesOfSixPlacesWithTheJokersLast) {
  platform::RecordingPrinter printer(kDpi);
  PrintPack(printer, faces::TrellimarCardSettings{});
  ASSERT_TRUE(printer.EndDoc().ok);
  EXPECT_EQ(printer.pages, kPrintPages);
  ASSERT_EQ(printer.calls.size(), static_cast<std::size_t>(kPrintPlaces));
  const QSizeF card = cardfaces::PrintedCardSize(cardfaces::kCardWidth, cardfaces::kCardHeight);
  struct Place {
    int k;
    int page;
    double x;
    double y;
  };
  // The first card, the last of page 1, the king of clubs and the two jokers.
  for (const Place& p : {Place{1, 1, 400, 800}, Place{6, 1, 7800, 7800}, Place{52, 9, 400, 7800},
                         Place{53, 9, 4100, 7800}, Place{54, 9, 7800, 7800}}) {
    SCOPED_TRACE(p.k);
    const platform::PrintCall& call = printer.calls[static_cast<std::size_t>(p.k - 1)];
    EXPECT_EQ(call.op, "Picture");
    EXPECT_EQ(call.page, p.page);
    EXPECT_NEAR(call.values[0], p.x / kDot, 0.01);
    EXPECT_NEAR(call.values[1], p.y / kDot, 0.01);
    EXPECT_NEAR(call.values[2], card.width() / kDot, 0.01);
    EXPECT_NEAR(call.values[3], card.height() / kDot, 0.01);
  }
}

TEST(TrellimarCardPrinting, JokersPrintAsJokersAndStyleZeroCardsAsStandardFaces) {
  const QColor green(0, 200, 0);
  const QColor red = platform::ToQColor(platform::QBColor(4));
  for (int style : {0, 3}) {
    SCOPED_TRACE(style);
    const faces::TrellimarCardSettings s = PictureSettings(style);
    const QImage black = PrintedFace(s, 53, kDot);
    const QImage redJoker = PrintedFace(s, 54, kDot);
    // The jokers show the picture and their word in their own colour in every style.
    EXPECT_GT(Count(black, green), 1000);
    EXPECT_GT(Count(black, Qt::black), 200);
    EXPECT_EQ(Count(black, red), 0);
    EXPECT_GT(Count(redJoker, red), 200);
    // A card of style 0 is the standard face, without the picture; other styles paint it.
    const QImage ace = PrintedFace(s, 1, kDot);
    EXPECT_EQ(Count(ace, green) > 1000, style != 0);
  }
}

TEST(TrellimarCardPrinting, TheCardTextIsPrintedInWhiteInTheLargeStyle) {
  faces::TrellimarCardSettings s;
  s.PictureOn = 0;
  s.CardBackColor = platform::RGB(0, 0, 160);
  s.CardText = "WWWWWWWW";
  // The spade of style 2 leaves the top edge clear for the text.
  s.CardStyle = 2;
  const QImage two = PrintedFace(s, 2, kDot);
  const QImage top = two.copy(0, 0, two.width(), static_cast<int>(400 / kDot));
  EXPECT_GT(Count(top, Qt::white), 20);
  s.CardText.clear();
  const QImage plain = PrintedFace(s, 2, kDot);
  EXPECT_EQ(Count(plain.copy(0, 0, plain.width(), static_cast<int>(400 / kDot)), Qt::white), 0);
}

using TrellimarPrintWindowTest = TrellimarWindowTest;

TEST_F(TrellimarPrintWindowTest, PrintsOnlyAfterTheFirstDealAndAYes) {
  StartWindow();
  form->SetPrinterFactory([this] { return platform::OpenPdfPrinter(PathOf("cards.pdf")); });
  QTest::mouseClick(form->PrintCards, Qt::LeftButton);
  EXPECT_TRUE(dialogs->asked.empty());

  form->Label3_Click();
  dialogs->Then(platform::vbNo, {}, "MsgboxA");
  QTest::mouseClick(form->PrintCards, Qt::LeftButton);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt,
            "Print a set of 52 cards and 2 jokers\r\n"
            "1. Cards will be printed in mirror layout (not exactly as shown on display)\r\n"
            "2. Card size will be of standard cards 55x85 mm\r\n"
            "3. Nine A4 pages will be printed, 6 cards per page\r\n"
            "4. Set your printer to A4 paper before printing\r\n"
            "\r\n"
            "Proceed ?\r\n");
  EXPECT_EQ(dialogs->asked[0].style, "vbyesno+vbinformation");
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(PathOf("cards.pdf"))));

  // Style 0 prints the standard faces, which take no picture: the user's picture stays in the holder.
  form->State().settings.CardStyle = 0;
  const QImage picture = form->State().Picture1;
  dialogs->Then(platform::vbYes, {}, "MsgboxA").Then(platform::vbOK, {}, "MsgboxA");
  QTest::mouseClick(form->PrintCards, Qt::LeftButton);
  EXPECT_EQ(dialogs->LastPrompt(), "Done\r\nNo printer is installed; the cards were printed to the file:\r\n" +
                                       PathOf("cards.pdf"));
  EXPECT_TRUE(QFileInfo(QString::fromStdString(PathOf("cards.pdf"))).size() > 0);
  EXPECT_EQ(form->State().Picture1, picture);
  // The printout goes by the job's name: its title, UTF-16 high byte first after a byte order mark.
  QFile printout(QString::fromStdString(PathOf("cards.pdf")));
  ASSERT_TRUE(printout.open(QIODevice::ReadOnly));
  QByteArray title("/Title (\xfe\xff");
  for (const QChar c : QStringLiteral("Trellimar - cards")) {
    title.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
  }
  EXPECT_TRUE(printout.readAll().contains(title.append(')')));
}

TEST_F(TrellimarPrintWindowTest, AFailedJobIsReportedNotDone) {
  StartWindow();
  form->Label3_Click();
  form->SetPrinterFactory([] {
    auto printer = std::make_unique<platform::RecordingPrinter>(kDpi);
    printer->FailFinish("The printer is out of paper.");
    return std::unique_ptr<platform::Printer>(std::move(printer));
  });
  dialogs->Then(platform::vbYes, {}, "MsgboxA").Then(platform::vbOK, {}, "MsgboxA");
  QTest::mouseClick(form->PrintCards, Qt::LeftButton);
  EXPECT_EQ(dialogs->LastPrompt(), "The cards could not be printed:\r\nThe printer is out of paper.");
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
}

}  // namespace
}  // namespace trellimar::testing
