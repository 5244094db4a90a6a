#include "common/button_rows.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>

#include <memory>
#include <vector>

#include "common/box_control.h"

namespace common {
namespace {

TEST(ButtonRowsTest, FewestRowsThenTheEvenestSplit) {
  const struct {
    std::vector<int> widths;
    int available;
    std::vector<std::size_t> rows;
  } cases[] = {
      {{}, 100, {}},
      {{30, 30, 30}, 100, {3}},
      {{30, 30, 30}, 89, {1, 2}},
      // Two rows fit either 3+1 or 2+2; 2+2 keeps the wider row narrower.
      {{25, 25, 25, 25}, 80, {2, 2}},
      {{10, 10, 60, 10}, 70, {2, 2}},
      // A button wider than the window still gets a row of its own.
      {{150, 20}, 100, {1, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitIntoRows(c.widths, c.available), c.rows) << c.available;
}

TEST(ButtonRowsTest, AtLeastTheRowsAskedFor) {
  EXPECT_EQ(SplitIntoRows({30, 30, 30}, 100, 2), (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(SplitIntoRows({30, 30, 30}, 100, 5), (std::vector<std::size_t>{1, 1, 1}));
  EXPECT_EQ(SplitIntoRows({30, 30, 30}, 59, 2), (std::vector<std::size_t>{1, 1, 1}));
}

// Rows counted before any font is asked are never fewer than the measured captions need, and no
// more where the measured row is nearly full: the window that shows with the counted rows keeps
// its height once the captions are measured.
TEST(ButtonRowsTest, RowsCountedWithoutAFontHoldOnceTheCaptionsAreMeasured) {
  QWidget host;
  std::vector<std::unique_ptr<BoxControl>> owned;
  std::vector<BoxControl*> buttons;
  for (const char* caption : {"New Game", "Undo", "Reset", "Save Game", "Load Saved Game", "Options", "Scores", "Help",
                              "About", "Exit", "Restore current game", "WM ~@%"}) {
    auto b = std::make_unique<BoxControl>(&host);
    b->SetFont(QFont(QStringLiteral("Arial")));
    b->SetFontSize(8.0f);
    b->SetCaption(QString::fromLatin1(caption));
    buttons.push_back(b.get());
    owned.push_back(std::move(b));
  }
  constexpr int kMinWidth = 36;
  constexpr int kPadding = 12;
  std::vector<int> measured;
  for (const BoxControl* b : buttons) measured.push_back(NaturalButtonWidth(*b, kMinWidth, kPadding));
  for (int available = 40; available <= 900; available += 7) {
    SCOPED_TRACE(available);
    const ButtonRowLayout layout{0, 0, available, 24, 3, kMinWidth, kPadding};
    const std::size_t needed = SplitIntoRows(measured, available).size();
    const int counted = EstimatedRowCount(buttons, layout);
    EXPECT_GE(counted, static_cast<int>(needed));
    EXPECT_LE(counted, static_cast<int>(SplitIntoRows(measured, available - 12).size()));
    EXPECT_EQ(PlaceButtonRows(buttons, layout), counted);
  }
}

}  // namespace
}  // namespace common
