// The legend and card finder, and the printed deck.

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>

#include "cardtable/card_finder.h"
#include "numberdeck/ui/card_label.h"
#include "platform/printer.h"
#include "tests/window_fixture.h"
#include "ui/card_printing.h"

namespace sabrevin::testing {
namespace {

using namespace numberdeck;
using numberdeck::testing::Card;
using numberdeck::testing::SetPiles;
using numberdeck::testing::WithFillers;

int StackIndex(QWidget* w) { return static_cast<int>(w->parentWidget()->children().indexOf(w)); }

TEST_F(WindowTest, LegendFindsACardInTheMiddleOfItsColumn) {
  WriteCfg(PlainCfg());
  StartWindow();
  SetPiles(form->table(), WithFillers({{0, "04S 00S 07H"}, {15, "00O 01O 02O"}}));
  form->ShowAllLabels();
  form->show();
  EXPECT_EQ(form->Locx[0]->Caption(), "0");
  EXPECT_EQ(form->Locx[0]->BackColor(), form->State().cfg.SuitColor[0]);
  EXPECT_EQ(form->Locx[0]->ForeColor(), platform::QBColor(15));

  form->Locx_MouseUp(Card("00S"), 1, 0, {});
  QWidget* block = form->Finder->Block();
  EXPECT_TRUE(block->isVisible());
  EXPECT_EQ(block->pos(), CardOf("00S")->pos());
  EXPECT_GT(StackIndex(block), StackIndex(CardOf("00S")));
  EXPECT_LT(StackIndex(block), StackIndex(CardOf("07H")));
  EXPECT_EQ(form->Finder->Timer1()->interval(), 500);
  form->Finder->Timer1_Timer();
  EXPECT_FALSE(block->isVisible());

  // On a foundation the marker lies over the cards above the found one.
  form->Locx_MouseUp(Card("00O"), 1, 0, {});
  EXPECT_GT(StackIndex(block), StackIndex(CardOf("02O")));

  // New suit colours reach the legend through the trigger.
  form->State().cfg.SuitColor[0] = platform::RGB(1, 2, 3);
  form->Command2_Click();
  EXPECT_EQ(form->Locx[5]->BackColor(), platform::RGB(1, 2, 3));
}

class PrintTest : public WindowTest {
 protected:
  // Starts the window with printing recorded on a printer of dpi.
  platform::RecordingPrinter* StartRecording(double dpi = 600) {
    WriteCfg(PlainCfg());
    StartWindow();
    form->SetPrinterFactory([this, dpi] {
      recorder = std::make_shared<platform::RecordingPrinter>(dpi);
      return recorder;
    });
    return recorder.get();
  }
  std::vector<platform::PrintCall> CallsOf(int page, const std::string& op) const {
    std::vector<platform::PrintCall> found;
    for (const auto& c : recorder->calls)
      if (c.page == page && c.op == op) found.push_back(c);
    return found;
  }
  std::shared_ptr<platform::RecordingPrinter> recorder;
};

TEST_F(PrintTest, TenPagesWithTheDeckInItsPlaces) {
  StartRecording();
  dialogs->Then(platform::vbNo);
  form->mnuprint_Click();
  EXPECT_EQ(recorder, nullptr);
  EXPECT_EQ(dialogs->LastPrompt(), PrintQuestion());

  dialogs->Then(platform::vbYes).Then(platform::vbOK);
  form->mnuprint_Click();
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(recorder->pages, 10);
  EXPECT_EQ(dialogs->LastPrompt(), "Done");

  const double tx = 1440.0 / 600;
  // Place 50, the 9 of suit 5, on page 9, row 1, column 2.
  const auto outlines9 = CallsOf(9, "RoundRect");
  ASSERT_FALSE(outlines9.empty());
  EXPECT_EQ(PlaceOf(50).page, 9);
  EXPECT_TRUE(std::any_of(outlines9.begin(), outlines9.end(), [&](const platform::PrintCall& c) {
    return std::lround(c.values[0]) == std::lround(4100 / tx) && std::lround(c.values[1]) == std::lround(800 / tx) &&
           c.fill == form->State().cfg.CardBackColor;
  }));
  const auto texts9 = CallsOf(9, "Text");
  EXPECT_TRUE(std::any_of(texts9.begin(), texts9.end(), [&](const platform::PrintCall& c) {
    return c.text == "9" && c.line == form->State().cfg.SuitColor[4];
  }));
  // Place 55, the last outlined blank: page 10, row 1, column 1, no fill.
  const auto outlines10 = CallsOf(10, "RoundRect");
  ASSERT_EQ(outlines10.size(), 6u);
  EXPECT_EQ(std::lround(outlines10[0].values[0]), std::lround(400 / tx));
  EXPECT_EQ(std::lround(outlines10[0].values[1]), std::lround(800 / tx));
  EXPECT_FALSE(outlines10[0].fill.has_value());
  EXPECT_EQ(outlines10[1].fill, form->State().cfg.SuitColor[0]);
}

TEST_F(PrintTest, PensAreTheSameOnPaperAtAnyResolution) {
  auto penOfFirstCard = [this](double dpi) {
    platform::RecordingPrinter printer(dpi);
    PrintCard(printer, form->State().CardSettings(), 400, 800, 3, 1);
    return printer.calls.at(0).width * 1440.0 / dpi;
  };
  StartRecording();
  EXPECT_NEAR(penOfFirstCard(600), penOfFirstCard(300), 1440.0 / 300);
}

TEST_F(PrintTest, FailedJobIsReportedNotDone) {
  StartRecording();
  form->SetPrinterFactory([this] {
    recorder = std::make_shared<platform::RecordingPrinter>();
    recorder->FailOpen("the printer is offline");
    return recorder;
  });
  dialogs->Then(platform::vbYes).Then(platform::vbOK);
  form->mnuprint_Click();
  EXPECT_NE(dialogs->LastPrompt().find("Cards could not be printed:"), std::string::npos);
  EXPECT_NE(dialogs->LastPrompt().find("the printer is offline"), std::string::npos);
}

}  // namespace
}  // namespace sabrevin::testing
