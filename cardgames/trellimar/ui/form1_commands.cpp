// The main window's commands: scores and the high-score offer, about, help, options and the apply
// trigger, exit, the card finder and the configuration file.

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <optional>

#include "cardfaces/symbol_font.h"
#include "common/module1.h"
#include "platform/core/shown_value.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/program_folder.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"
#include "trellimar/faces/trellimar_face.h"
#include "trellimar/ui/card_printing.h"
#include "trellimar/ui/card_surface.h"
#include "trellimar/ui/form1.h"
#include "trellimar/ui/form2.h"
#include "trellimar/ui/form6.h"

namespace trellimar {

namespace {

constexpr char kPdfFileName[] = "trellimar cards.pdf";

QFont FinderFont() {
  QFont font = cardfaces::SymbolFont();
  font.setPixelSize(platform::PointsToPixels(Form1::kFinderPoints));
  return font;
}

}  // namespace

int Form1::MsgboxA(const std::string& prompt, const std::string& typ) { return MsgForm.MsgboxA(prompt, typ); }

// --- High scores ----------------------------------------------------------------------------------

void Form1::ReadScoresFile() {
  state_.Scores.Take(ReadHighScores(state_.ctx.PathOf(kHighScoreFileName)));
  state_.LowestHighScore = LowestScore(state_.Scores.HighScores);
}

bool Form1::ScoresWritten(const platform::FileWriteResult& written) {
  if (written.ok) return true;
  Ask("Scores file:\r\n" + platform::ShownValue(state_.ctx.PathOf(kHighScoreFileName)) + "\r\ncould not be written: " +
          written.error,
      "vbok+vbcritical");
  return false;
}

void Form1::CheckHighScore(int score) {
  if (state_.LowestHighScore >= score) return;
  ReadScoresFile();
  if (!form2_) form2_ = new Form2(state_.ctx, this);
  form2_->SetTable(state_.Scores.List1, state_.DarkColor, state_.LightTextColor);
  const platform::Answer answer = form2_->ShowTopScores(score, platform::UserName());
  common::DoEvents();
  // Another copy may have entered a score while the name was being typed: the entry joins the
  // table as the file holds it now.
  std::optional<std::string> entry;
  if (answer.button == platform::vbOK) entry = ScoreEntry(score, answer.text);
  ScoresWritten(EnterHighScore(state_.ctx.PathOf(kHighScoreFileName), state_.Scores, entry));
  // The table as it now stands decides the next offer, so a second good win is offered too.
  state_.LowestHighScore = LowestScore(state_.Scores.HighScores);
}

void Form1::cmdShowscore_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  ReadScoresFile();
  if (!form2_) form2_ = new Form2(state_.ctx, this);
  form2_->SetTable(state_.Scores.List1, state_.DarkColor, state_.LightTextColor);
  activity_ = Activity::Asking;
  form2_->ShowTopScores();
  activity_ = Activity::Idle;
  common::DoEvents();
}

// --- About, help, options, printing ---------------------------------------------------------------

std::string Form1::AboutText() const {
  return common::AboutText(
      state_.ctx.ProductName,
      "A solitaire of suit runs: 52 cards and 11 empty places on a grid of 9 by 7, read as one line that wraps "
      "from row to row.\n"
      "Drag a card into an empty place beside the card of its suit one rank above or below it; an Ace may follow "
      "any King. Double-click the end of a run to shift the whole run into the empty place beside it. Shift-click "
      "a card to see where it may go.\n"
      "Form four unbroken runs, one per suit, within 100 moves; the moves left are your score.\n"
      "Print Cards prints your own pack, the 52 cards and two jokers in the card style of the table, so that you "
      "can play it away from the computer.\n\n");
}

void Form1::cmdAbout_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ == Activity::Idle) shell_.ShowAbout(AboutText());
}

void Form1::cmdHelp_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ == Activity::Idle) shell_.ShowHelp();
}

void Form1::cmdOptions_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle || !state_.grid.Dealt) return;
  if (!form6_) form6_ = new Form6(*this);
  // Apply may put the window's preview in the holder: what the file holds must be there first.
  LoadCardPicture();
  // Idle while it is open: the window is modal, and its Apply presses Command2.
  shell_.ShowOptions([this] { form6_->ShowModal(); });
}

void Form1::PrintCards_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle || !state_.grid.Dealt) return;
  const std::string question =
      "Print a set of 52 cards and 2 jokers\r\n"
      "1. Cards will be printed in mirror layout (not exactly as shown on display)\r\n"
      "2. Card size will be of standard cards 55x85 mm\r\n"
      "3. Nine A4 pages will be printed, 6 cards per page\r\n"
      "4. Set your printer to A4 paper before printing\r\n"
      "\r\n"
      "Proceed ?\r\n";
  if (Ask(question, "vbyesno+vbinformation") != platform::vbYes) return;
  activity_ = Activity::Playing;
  platform::SetMousePointer(platform::kHourglassPointer);
  const std::unique_ptr<platform::Printer> printer =
      printer_factory_ ? printer_factory_() : platform::OpenPrinter(state_.ctx.PathOf(kPdfFileName));
  printer->SetJobName(state_.ctx.ProductName + " - cards");
  LoadCardPicture();
  PrintPack(*printer, state_.CardSettings());
  const platform::PrintResult result = printer->EndDoc();
  platform::SetMousePointer(platform::kDefaultPointer);
  activity_ = Activity::Idle;
  if (!result.ok)
    Ask("The cards could not be printed:\r\n" + result.error, "vbok+vbcritical");
  else if (!result.file.empty())
    Ask("Done\r\nNo printer is installed; the cards were printed to the file:\r\n" + platform::ShownValue(result.file),
        "vbok+vbinformation");
  else
    Ask("Done", "vbok+vbinformation");
}

void Form1::Command2_Click() {
  if (activity_ != Activity::Idle) return;
  // A scheme that cannot be loaded is reported over the window as it stands, so the drawing is held
  // only once the scheme is in.
  shell_.LoadScheme();
  common::LockUpdate(state_.ctx, this, true);
  shell_.ApplyScheme();
  DrawCards();
  const platform::Color table = state_.ctx.SchemeColors[2];
  for (int c = kFirstBlank; c < kControls; ++c) Cardy[c]->SetBackColor(table);
  Spacer->SetBackColor(table);
  DrawFinder();
  common::LockUpdate(state_.ctx, this, false);
}

// --- Exit and the close box -----------------------------------------------------------------------

void Form1::cmdExit_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ == Activity::Idle) shell_.Exit();
}

// --- The card finder ------------------------------------------------------------------------------

void Form1::DrawFinder() {
  const QFont font = FinderFont();
  const double row = FinderRowHeight();
  QPixmap legend(piclist->size());
  legend.fill(platform::ToQColor(state_.ctx.SchemeColors[2]));
  QPainter painter(&legend);
  painter.setFont(font);
  const CfgSettings& s = state_.settings;
  struct Column {
    int glyph;
    int left;
    int firstRow;
    int colour;
  };
  // Spades and hearts down the left column, diamonds and clubs down the right, as the card index
  // runs: a row and a column give the card.
  const Column columns[] = {{s.SpadeGlyph, kFinderLeft, 0, 0},
                            {s.DiamondGlyph, kFinderRight, 0, 4},
                            {s.HeartGlyph, kFinderLeft, kRanks, 4},
                            {s.ClubGlyph, kFinderRight, kRanks, 0}};
  for (const Column& column : columns) {
    painter.setPen(platform::ToQColor(platform::QBColor(column.colour)));
    const QString sign = cardfaces::SymbolText(column.glyph, font);
    for (int rank = 1; rank <= kRanks; ++rank) {
      const double top = (column.firstRow + rank - 1) * row;
      painter.drawText(QPointF(platform::TwipsToPixels(column.left), top + QFontMetricsF(font).ascent()),
                       QString::fromStdString(TwoDigits(rank)) + sign);
    }
  }
  painter.end();
  static_cast<QLabel*>(piclist)->setPixmap(legend);
}

double Form1::FinderRowHeight() const { return QFontMetricsF(FinderFont()).height(); }

int Form1::FinderCardAt(QPoint pixels) const {
  const double row = FinderRowHeight();
  if (pixels.y() < 0 || row <= 0) return kNoCard;
  const int r = static_cast<int>(pixels.y() / row);
  if (r >= 2 * kRanks) return kNoCard;
  return platform::PixelsToTwips(pixels.x()) <= kFinderRight ? r : r + 2 * kRanks;
}

void Form1::piclist_MouseDown(int /*Button*/, int /*Shift*/, QPoint pixels) {
  if (activity_ != Activity::Idle) return;
  const int c = FinderCardAt(pixels);
  if (!IsPlayingCard(c)) return;
  const Grid& g = state_.grid;
  // Before the first deal no card has a place to mark.
  const int p = g.PosOfCard[c];
  if (!IsPosition(p)) return;
  Block->move(platform::TwipsToPixels(g.PosLeft[p]), platform::TwipsToPixels(g.PosTop[p]));
  Block->show();
  Block->raise();
  activity_ = Activity::Marking;
  Timer1->start();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == piclist && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    piclist_MouseDown(platform::MouseButtonBits(mouse->button()), platform::ShiftBits(mouse->modifiers()),
                      mouse->position().toPoint());
    return true;
  }
  if (watched == Label3 && event->type() == QEvent::MouseButtonRelease) {
    Label3_Click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// --- The configuration file -----------------------------------------------------------------------

void Form1::ReadcfgFile() {
  shell_.ReadSettings();
  CfgSettings& s = state_.settings;
  if (s.PictureOn == state_.ctx.TrueValue && !common::FileExists(s.CardPicturePath)) {
    Ask(PictureMissingMessage(s.CardPicturePath), "vbok+vbcritical");
    s.CardPicturePath.clear();
    s.PictureOn = state_.ctx.FalseValue;
  }
}

void Form1::SavecfgFile() { shell_.SaveSettings(); }

}  // namespace trellimar
