// The board as the main window draws it, the cell under the pointer, the information box of a
// cell, the country hint of the right button and the event log.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <cctype>
#include <cmath>

#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"
#include "ondravel/ui/bx.h"
#include "ondravel/ui/form1.h"
#include "ondravel/ui/hint_overlay.h"

namespace ondravel {

namespace {

// Paints the board from the board's cell records, whose positions are kept in twips and turned
// into pixels only for drawing, and maps the pointer from pixels back to twips and then to a cell
// number. Moving, pressing and releasing the pointer all go through Form_MouseMove, which writes
// the cell number into Label7 or empties it. The right-button hint and the left-click information
// box then read that label, not the pointer. Hint lines are kept as point pairs in hint_lines_,
// with the framed hand slots in hint_frames_, and ClearHint undoes both. The event log list is
// filled from the game's log and hidden by a click on it through the event filter.
double Px(double twips) { return twips / platform::PixelsToTwips(1); }
QPointF TwipsOf(QPointF pixels) { return pixels * platform::PixelsToTwips(1); }

// A cell's rectangle in pixels, built from its top-left corner in twips and the one cell size
// shared by every cell.
QRectF CellRect(const CellRecord& c) { return {Px(c.X), Px(c.Y), Px(CellWidth), Px(CellHeight)}; }

// Returns an upper-cased copy; each char goes through unsigned char because std::toupper is
// undefined for negative values other than EOF.
std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

// Nation names are cut to this many characters before upper-casing, so a name of eleven letters
// shows only its first nine on the table.
constexpr int kLabelLength = 9;
// The panels between the tables: the turn buttons, the counter of cards left and the score columns.
constexpr int kPanelCells[] = {45, 46, 47, 123, 124, 125, 69, 82, 95, 75, 88, 101};

}  // namespace

// Maps a window point in twips to a cell number counted from 1, row by row. Example: x half way
// through the third column (BoardLeft + 2.5 × CellWidth) and y in the first row give column
// floor(2.5) + 1 = 3, row 1, cell 3. A point left of or above the board floors to column or row 0
// or less, and one past the last column or row goes over BoardColumns; both give 0, which callers
// treat as off the board.
int Form1::CellAtTwips(double x, double y) {
  const int column = static_cast<int>(std::floor((x - BoardLeft) / CellWidth)) + 1;
  const int row = static_cast<int>(std::floor((y - BoardTop) / CellHeight)) + 1;
  if (column < 1 || column > BoardColumns || row < 1 || row > BoardColumns) return 0;
  return (row - 1) * BoardColumns + column;
}

void Form1::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Nothing is drawn until the game leaves its starting state.
  if (activity_ == Activity::Starting) return;
  PaintBoard(p);
}

// Paints in layers, each over the one before: cell outlines, the lounge block, the tables with
// flag and name, chairs, lounge outlines, panel fills, the two heavy frames and last the seated
// guests' cards, so the cards lie on top of everything.
void Form1::PaintBoard(QPainter& p) {
  const auto& scheme = ctx_.SchemeColors;
  const QColor grid = platform::ToQColor(GridColor);
  const QColor table = platform::ToQColor(TableColor);
  const Board& b = game_.board;
  p.setBrush(Qt::NoBrush);
  p.setPen(grid);
  for (int cell = 1; cell <= NumCells; ++cell) p.drawRect(CellRect(b.Cell(cell)));
  // The block of rows and columns 5 to 9 is filled with the scheme's lounge colour, covering the
  // grid lines drawn just before.
  const QColor lounge = platform::ToQColor(scheme[5]);
  for (int row = 5; row <= 9; ++row)
    for (int col = 5; col <= 9; ++col) p.fillRect(CellRect(b.Cell((row - 1) * BoardColumns + col)), lounge);

  QFont labelFont(QStringLiteral("Arial Narrow"));
  labelFont.setPixelSize(platform::PointsToPixels(6));
  p.setFont(labelFont);
  const double flagWidth = Px(kTableFlagWidth), flagHeight = Px(kTableFlagHeight);
  for (int t = 1; t <= kTables; ++t) {
    // TableList is indexed from 1, so t runs from 1 to kTables inclusive.
    const CellRecord& c = b.Cell(b.TableList[t]);
    const QRectF r = CellRect(c);
    p.fillRect(r, grid);
    p.setPen(table);
    p.drawRect(r);
    // A nation with no picture file, or one whose pixmap is null, leaves the table without a flag,
    // but the table still gets its name.
    const std::string file = game_.PictureFile(c.Nation);
    if (!file.empty()) {
      const QPixmap& flag = pictures_.Flag(file);
      // The flag sits 2 pixels in from the top-left corner and is scaled from its whole pixmap
      // into the fixed flag size.
      if (!flag.isNull()) p.drawPixmap(QRectF(r.topLeft() + QPointF(2, 2), QSizeF(flagWidth, flagHeight)), flag, QRectF(flag.rect()));
    }
    const std::string label = Upper(game_.NationName(c.Nation).substr(0, kLabelLength));
    p.setPen(Qt::black);
    // The name is centred in the bottom fifth of the cell, in a strip widened 3 pixels upward so
    // the small text fits.
    p.drawText(QRectF(r.left(), r.top() + Px(0.8 * CellHeight) - 3, r.width(), Px(0.2 * CellHeight) + 3),
               Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(label));
  }
  const QPixmap& chair = pictures_.Chair();
  for (int k = 1; k <= kChairs; ++k) {
    const CellRecord& c = b.Cell(b.ChairList[k]);
    // Each chair picture is drawn at its own size, offset from the cell corner by kChairLeft and
    // kChairTop.
    p.drawPixmap(QPointF(Px(c.X + kChairLeft), Px(c.Y + kChairTop)), chair);
  }
  p.setPen(table);
  for (int k = 1; k <= kLoungePlaces; ++k) p.drawRect(CellRect(b.Cell(b.LoungeList[k])));
  const QColor panel = platform::ToQColor(scheme[3]);
  // Panel cells are filled after the outlines, so their fill hides those cell borders.
  for (int cell : kPanelCells) p.fillRect(CellRect(b.Cell(cell)), panel);

  p.setPen(QPen(table, 2));
  const CellRecord& first = b.Cell(1);
  const CellRecord& last = b.Cell(NumCells);
  const CellRecord& loungeFirst = b.Cell(b.LoungeList[1]);
  const CellRecord& loungeLast = b.Cell(b.LoungeList[kLoungePlaces]);
  // The lounge frame starts 10 twips right of the first lounge place and ends at the far corner of
  // the last, so LoungeList has to run from the top-left place to the bottom-right one.
  p.drawRect(QRectF(QPointF(Px(loungeFirst.X + 10), Px(loungeFirst.Y)),
                    QPointF(Px(loungeLast.X + CellWidth), Px(loungeLast.Y + CellHeight))));
  // The board frame stands 24 twips outside the first cell and 56 twips beyond the last cell's far
  // corner.
  p.drawRect(QRectF(QPointF(Px(first.X - 24), Px(first.Y - 24)),
                    QPointF(Px(last.X + CellWidth + 56), Px(last.Y + CellHeight + 56))));

  // The guests seated, as their cards.
  const QColor ground = platform::ToQColor(scheme[2]);
  for (int cell = 1; cell <= NumCells; ++cell) {
    const CellRecord& c = b.Cell(cell);
    // Only chairs and lounge places that hold a guest get a card; tables already show their flag.
    if ((c.Kind != Chair && c.Kind != Lounge) || c.Nation == kNoNation) continue;
    // The card's corner is rounded to whole pixels and set 4 right and 2 down inside the cell.
    PaintCardFace(p, QPointF(std::round(Px(c.X)) + 4, std::round(Px(c.Y)) + 2), pictures_.Flag(game_.PictureFile(c.Nation)),
                  pictures_.Icon(c.Gender), ground);
  }
}

// --- Pointer ------------------------------------------------------------------------------------------

void Form1::Form_MouseMove(double x, double y) {
  const int cell = CellAtTwips(x, y);
  // Label7 holds the cell under the pointer for the other handlers: it is empty off the board and
  // holds the cell number otherwise.
  Label7->setText(cell == 0 ? QString() : QString::number(cell));
}

void Form1::Form_MouseDown(int button) {
  // Acts only for the right button (2), with the pointer on a cell and nothing else going on.
  if (button != 2 || Label7->text().isEmpty() || activity_ != Activity::Idle) return;
  const int cell = Label7->text().toInt();
  const CellRecord& c = game_.board.Cell(cell);
  // Only a table gets a country hint; on other cells any hint already shown stays as it is.
  if (c.Kind != Table) return;
  ClearHint();
  const int player = game_.CurrentPlayer;
  // Looks through the current player's own card range and links each visible card of the table's
  // nation to that table.
  for (int k = game_.FirstCard(player); k <= game_.LastCard(player); ++k) {
    // Only four lines exist; further matching cards get none.
    if (static_cast<int>(hint_lines_.size()) >= HintLineCount) break;
    if (!game_.HandVisible[k] || game_.HandSlots[k].Nation != c.Nation) continue;
    DrawHintLine(k, cell);
  }
}

void Form1::Form_MouseUp(int button) {
  // Any release clears the message line.
  Msglab->clear();
  if (button == 2) {
    // Releasing the right button removes the lines drawn on its press, so a hint lasts only while
    // the button is held.
    if (activity_ == Activity::Idle) ClearHint();
    return;
  }
  // The information box opens for a release other than the right button, over a cell, when idle or
  // while play is halted.
  if (Label7->text().isEmpty() || !(activity_ == Activity::Idle || halted_)) return;
  const std::string text = CellInformation(Label7->text().toInt());
  // Cells that are not tables, lounge places or chairs give an empty text, and then no box opens.
  if (!text.empty()) Ask(text);
}

// Builds the information box text for one cell, with lines joined by CR LF, from the board's
// counts and scores.
std::string Form1::CellInformation(int cell) const {
  const Board& b = game_.board;
  const CellRecord& c = b.Cell(cell);
  // An empty place reads None; any gender other than Lady or Gentleman is shown with the name at
  // index 0.
  auto guest = [this, &c] {
    return (c.Nation == kNoNation ? std::string("None") : Upper(game_.NationName(c.Nation))) + " " +
           GenderNames[c.Gender == Lady || c.Gender == Gentleman ? c.Gender : 0];
  };
  const std::string at = " (" + std::to_string(cell) + ")";
  const std::string nl = "\r\n";
  switch (c.Kind) {
    case Table: {
      const GenderCount n = b.CountTableGenders(cell);
      // A table with more than one guest nation shows just >1 instead of the count.
      return "TABLE:" + std::to_string(b.TableIndex[cell]) + at + nl + "COUNTRY: " + Upper(game_.NationName(c.Nation)) +
             nl + "GUEST NATIONS:" + (c.NationState > 1 ? std::string(" >1") : Str(c.NationState)) + nl +
             "LADIES:" + Str(n.ladies) + nl + "GENTLEMEN:" + Str(n.gentlemen) + nl + "CHAIRS LEFT:" + Str(c.ChairsLeft) +
             nl + "Table has" + Str(b.TableScore(cell)) + " points";
    }
    case Lounge:
      // The lounge score is looked up by the lounge's own index, not by the cell number.
      return "LOUNGE:" + std::to_string(b.LoungeIndex[cell]) + at + nl + "SCORE:" +
             Str(LoungePoints()[b.LoungeIndex[cell]]) + nl + "COUNTRY: " + guest();
    case Chair:
      return "CHAIR:" + std::to_string(b.ChairIndex[cell]) + at + nl + "OCCUPIED BY: " + guest() + nl +
             "Tables of chair have" + Str(b.PlacementScore(cell)) + " points";
    default:
      return {};
  }
}

void Form1::mouseMoveEvent(QMouseEvent* e) {
  const QPointF at = TwipsOf(e->position());
  Form_MouseMove(at.x(), at.y());
}

// A click names the cell it was made on, even when no move over the window came before it.
void Form1::mousePressEvent(QMouseEvent* e) {
  mouseMoveEvent(e);
  Form_MouseDown(platform::MouseButtonBits(e->button()));
}

void Form1::mouseReleaseEvent(QMouseEvent* e) {
  // The cell is taken from where the button comes up, which may differ from the cell of the press.
  mouseMoveEvent(e);
  Form_MouseUp(platform::MouseButtonBits(e->button()));
}

// --- Hint lines -----------------------------------------------------------------------------------

QPointF Form1::HandCardPoint(int slot) const {
  // Centre of the hand slot the card now occupies, in twips, the same units as the cell centres.
  const SlotPosition at = HandSlotPosition(game_.HandPosition(slot));
  return {at.X + CellWidth / 2.0, at.Y + CellHeight / 2.0};
}

void Form1::DrawHintLine(int slot, int cell) {
  const CellRecord& c = game_.board.Cell(cell);
  // Each line runs from the card centre to the cell centre, both in twips.
  hint_lines_.emplace_back(HandCardPoint(slot), QPointF(c.X + CellWidth / 2.0, c.Y + CellHeight / 2.0));
  // The slot is remembered so ClearHint can take the highlight frame off again.
  hint_frames_.push_back(slot);
  CardInHand[static_cast<std::size_t>(slot)]->SetFrameColor(platform::ToQColor(Player2Color));
  // The overlay is stretched over the whole window each time, so lines can reach any cell.
  overlay_->setGeometry(rect());
  overlay_->SetLines(hint_lines_, platform::ToQColor(Player2Color));
}

void Form1::ClearHint() {
  // Frames are reset before the lists are emptied, since hint_frames_ is the only record of which
  // cards were framed.
  for (int slot : hint_frames_) CardInHand[static_cast<std::size_t>(slot)]->SetFrameColor(platform::ToQColor(TableColor));
  hint_frames_.clear();
  hint_lines_.clear();
  // Handing the overlay the now-empty list takes the drawn lines away.
  overlay_->SetLines(hint_lines_, platform::ToQColor(Player2Color));
}

// --- Event log ------------------------------------------------------------------------------------

void Form1::ShowLog_MouseUp() {
  PlaySound("command.wav");
  QListWidget* log = EventLog();
  // The same button shows and hides the log; its caption reads Hide Log while the log is shown.
  if (log->isHidden()) {
    log->show();
    log->raise();
    ShowLog->SetCaption("Hide Log");
  } else {
    HideEventLog();
  }
}

void Form1::EventLog_MouseUp() { HideEventLog(); }

void Form1::ShowLogLines() {
  // A log not made yet is filled when it is made.
  if (!event_log_) return;
  // The list is refilled from scratch from the game's log on each call, so it matches that log
  // line for line.
  event_log_->clear();
  for (const std::string& line : game_.EventLog) event_log_->addItem(QString::fromStdString(line));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event_log_ && watched == event_log_->viewport()) {
    if (event->type() == QEvent::MouseButtonRelease) {
      // A release anywhere on the log hides it and is consumed, so the list does not act on it.
      EventLog_MouseUp();
      return true;
    }
    if (event->type() == QEvent::MouseMove) {
      const QListWidgetItem* item = event_log_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      const QString tip = item ? item->text() : QString();
      // The tooltip shows the full text of the line under the pointer and is set only when it
      // differs; over empty space the last tooltip stays.
      if (item && tip != event_log_->toolTip()) event_log_->setToolTip(tip);
    }
  } else if (watched == website && event->type() == QEvent::MouseButtonRelease) {
    website_MouseUp();
    return true;
  } else if (watched == Combo1 && event->type() == QEvent::FocusIn) {
    // The scheme list is refilled whenever the combo box takes focus; the event still goes on to
    // the combo box.
    FillSchemeList();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace ondravel
