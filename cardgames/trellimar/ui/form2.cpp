/*
 * Shows the high-score dialog. SetTable turns a lowest-first score table into text lines and
 * colours, paintEvent draws those lines as bands, and ShowTopScores runs the dialog modally
 * through the context's dialog seam. ShowTopScores stores entryScore_ and startName_ first, so
 * that Form_Activate, called inside the seam's callback just before exec, can fill the heading and
 * the name field. Both the OK box and Enter in the name field reach Scorex_MouseUp, which accepts.
 * SetTable must have run before ShowTopScores, because the seam's prompt is built from lines_.
 */
#include "trellimar/ui/form2.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "common/box_control.h"
#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"

namespace trellimar {

namespace {

using platform::TwipsToPixels;

// Rows the table area is sized for; the heading and the name field are placed below them.
constexpr int kTableRows = 12;
// Bands lighter than this take dark text.
constexpr int kLightBand = 150;
// 12 rows of 300 twips plus two margins of 50 puts the entry heading at 3700 twips.
constexpr int kEntryTop = kTableRows * Form2::kBandStep + 2 * Form2::kMargin;
// 4500 + 2 × 50 = 4600 twips.
constexpr int kClientWidth = Form2::kBandWidth + 2 * Form2::kMargin;
constexpr int kButtonWidth = 900;
constexpr int kButtonHeight = 360;
// 3700, plus two 330-twip rows for heading and name, plus the 360-twip button and two margins,
// gives 4820 twips.
constexpr int kClientHeight = kEntryTop + 2 * 330 + kButtonHeight + 2 * Form2::kMargin;

// A fixed-width font keeps the rank and score columns aligned. SetTable measures with this font
// and paintEvent draws with it, so the name cut fits what is drawn.
QFont TableFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setPixelSize(platform::PointsToPixels(10));
  font.setBold(true);
  return font;
}

// Enter in the name field acts as a click of OK.
class NameField : public QLineEdit {
 public:
  NameField(Form2* form, QWidget* parent) : QLineEdit(parent), form_(form) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      // Goes through the OK handler, whose arguments are ignored, and returns without passing the
      // key to QLineEdit.
      form_->Scorex_MouseUp(1, 0, 0, 0);
      return;
    }
    QLineEdit::keyPressEvent(event);
  }

 private:
  Form2* form_;
};

}  // namespace

Form2::Form2(common::ProgramContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("Form2");
  setWindowTitle(QString::fromStdString(ctx.ProductName));
  // The client size is fixed in twips: 4600 × 4820 converted to pixels.
  setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
  setFont(TableFont());

  Label1 = new QLabel(QStringLiteral("NEW HIGH SCORE"), this);
  platform::PlaceInTwips(Label1, kMargin, kEntryTop, kBandWidth, 300);
  Label1->hide();
  // The field keeps the form pointer so that Enter can reach Scorex_MouseUp.
  Text1 = new NameField(this, this);
  Text1->setText(QStringLiteral("Enter your name here"));
  // Typed names are capped at kMaxNameLength characters.
  Text1->setMaxLength(kMaxNameLength);
  platform::PlaceInTwips(Text1, kMargin, kEntryTop + 330, kBandWidth, 300);
  Text1->hide();

  Scorex = new common::BoxControl(this);
  Scorex->setObjectName("Scorex");
  Scorex->SetCaption(QStringLiteral("OK"));
  Scorex->SetFont(QFont(QStringLiteral("Arial")));
  // Centred horizontally at (4600 − 900) / 2 = 1850 twips, with its top at 4820 − 360 − 50 = 4410.
  platform::PlaceInTwips(Scorex, (kClientWidth - kButtonWidth) / 2, kClientHeight - kButtonHeight - kMargin,
                         kButtonWidth, kButtonHeight);
  connect(Scorex, &common::BoxControl::MouseUp, this, &Form2::Scorex_MouseUp);
}

void Form2::SetTable(const HighScoreTable& table, platform::Color dark, platform::Color light) {
  dark_ = dark;
  light_ = light;
  // Cleared first so that repeated calls replace the table instead of appending to it.
  lines_.clear();
  lines_.push_back(QStringLiteral("        TOP 10 HIGH SCORES"));
  lines_.push_back(QStringLiteral("  # Score Name"));
  const QFontMetrics metrics(TableFont());
  // The table is kept lowest first: rank 01 is its last entry.
  for (int i = kHighScoreEntries; i >= 1; --i) {
    // Each entry begins with a five-character score field; NameOf takes its name.
    const std::string& entry = table[static_cast<std::size_t>(i - 1)];
    // The rank is zero-padded to two digits, so 1 becomes "01". With ten entries, i = 10 gives
    // rank 01 from table[9].
    const QString rank = QStringLiteral("%1").arg(kHighScoreEntries + 1 - i, 2, 10, QChar('0'));
    const QString head =
        QStringLiteral(" ") + rank + QStringLiteral(" ") + QString::fromStdString(entry.substr(0, 5)) + QStringLiteral(" ");
    // A name of wide characters can be wider than its band: only the name is cut to what the band
    // holds, rank and score stay whole.
    const int room = TwipsToPixels(kBandWidth) - metrics.horizontalAdvance(head);
    lines_.push_back(head + metrics.elidedText(QString::fromStdString(NameOf(entry)), Qt::ElideRight, room));
  }
  // Schedules a repaint with the new lines.
  update();
}

void Form2::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(TableFont());
  const int panel = ctx_.SchemePanelIndex;
  for (std::size_t row = 0; row < lines_.size(); ++row) {
    // Bands start at 50 twips and step by 300, so row 2 (the first entry) sits at 650.
    const int y = kMargin + static_cast<int>(row) * kBandStep;
    // The two heading rows (0 and 1) keep the dark colour.
    platform::Color band = dark_;
    if (row >= 2) {
      // Entry i of the band: odd entries in the panel colour, even ones in colour 3.
      const int i = kHighScoreEntries - static_cast<int>(row - 2);
      // With ten entries, row 2 maps to i = 10 (even, colour 3) and row 3 to i = 9 (odd, panel
      // colour).
      band = ctx_.SchemeColors[static_cast<std::size_t>(i % 2 == 1 ? panel : 3)];
    }
    const QRect box(TwipsToPixels(kMargin), TwipsToPixels(y), TwipsToPixels(kBandWidth), TwipsToPixels(kBandHeight));
    const QColor colour = platform::ToQColor(band);
    painter.fillRect(box, colour);
    // Light text stays readable on a light band of a light scheme only in the dark colour.
    painter.setPen(platform::ToQColor(colour.lightness() > kLightBand ? dark_ : light_));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines_[row]);
  }
}

platform::Answer Form2::ShowTopScores(int entryScore, const std::string& name) {
  entryScore_ = entryScore;
  startName_ = QString::fromStdString(name);
  // The default score of −1 shows only the table, with the heading and name field hidden.
  const bool entry = entryScore >= 0;
  Label1->setVisible(entry);
  Text1->setVisible(entry);
  // Colours are taken from the current scheme on every showing, so a scheme changed since the last
  // showing applies.
  platform::SetColorRole(this, QPalette::Window, ctx_.SchemeColors[platform::kSchemeBackgroundRow]);
  setAutoFillBackground(true);
  Scorex->SetBackColor(ctx_.SchemeColors[static_cast<std::size_t>(ctx_.SchemePanelIndex)]);
  platform::SetColorRole(Text1, QPalette::Base, ctx_.SchemeColors[static_cast<std::size_t>(ctx_.SchemePanelIndex)]);

  std::string prompt;
  // The prompt is the drawn table, one line per row, so the seam's question carries what the
  // window shows.
  for (const QString& line : lines_) prompt += line.toStdString() + "\n";
  const platform::Question q{"Form2", prompt, windowTitle().toStdString(), entry ? std::to_string(entryScore) : ""};
  // The seam receives a callback that runs the real dialog. Form_Activate runs inside it, so the
  // heading and the name are filled just before exec.
  const platform::Answer answer = ctx_.dialogs->Ask(q, [this] {
    Form_Activate();
    const bool ok = exec() == QDialog::Accepted;
    // The typed name is returned with either button. Only an accepted dialog yields vbOK.
    return platform::Answer{ok ? platform::vbOK : platform::vbCancel, Text1->text().toStdString()};
  });
  Label1->hide();
  Text1->hide();
  // Resetting to −1 makes any later Form_Activate outside an entry return at once.
  entryScore_ = -1;
  return answer;
}

void Form2::Form_Activate() {
  // Outside an entry the heading and field are hidden, so there is nothing to fill.
  if (entryScore_ < 0) return;
  Label1->setText(QStringLiteral("New High Score %1").arg(entryScore_));
  Text1->setText(startName_);
  Text1->setFocus();
  // Selecting the whole starting name means the first key typed replaces it.
  Text1->selectAll();
}

// accept() makes exec return Accepted, which ShowTopScores maps to vbOK.
void Form2::Scorex_MouseUp(int, int, float, float) { accept(); }

}  // namespace trellimar
