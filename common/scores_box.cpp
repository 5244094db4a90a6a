#include "common/scores_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <cerrno>

#include "platform/core/file_io.h"
#include "platform/core/file_lock.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"

namespace common {

namespace {

// A valid line is about a hundred characters; anything longer than this is not read further.
constexpr std::size_t kMaxLineBytes = 4096;

constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QFont PanelFont(const char* family, double points, bool bold) {
  QFont font{QString::fromLatin1(family)};
  font.setPixelSize(platform::PointsToPixels(points));
  font.setBold(bold);
  return font;
}

void SetColors(QWidget* widget, platform::Color back, platform::Color fore) {
  platform::SetColorRole(widget, QPalette::Window, back);
  platform::SetColorRole(widget, QPalette::WindowText, fore);
  widget->setAutoFillBackground(true);
}

// The back colour of a panel or label, or the face of a button.
void SetBack(QWidget* widget, platform::Color back) {
  const bool button = qobject_cast<QPushButton*>(widget) != nullptr;
  platform::SetColorRole(widget, button ? QPalette::Button : QPalette::Window, back);
  widget->setAutoFillBackground(!button);
}

// A label placed in twips.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& twips, const QFont& font,
                  Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  platform::PlaceInTwips(label, twips.x(), twips.y(), twips.width(), twips.height());
  label->setFont(font);
  label->setAlignment(alignment);
  return label;
}

}  // namespace

QString ScoreDate(const QDate& date) {
  return QStringLiteral("%1%2%3")
      .arg(date.day(), 2, 10, QLatin1Char('0'))
      .arg(QLatin1String(kMonths[date.month() - 1]))
      .arg(date.year(), 4, 10, QLatin1Char('0'));
}

ScoresBox::ScoresBox(ProgramContext& ctx, QWidget* parent, DateSource today)
    : QWidget(parent), ctx_(ctx), today_(today ? std::move(today) : [] { return QDate::currentDate(); }) {
  program_name_ = QString::fromStdString(ctx_.ProductName).toLower();
  if (program_name_.isEmpty()) program_name_ = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  resize(platform::TwipsToPixels(kWidthTwips), platform::TwipsToPixels(kHeightTwips));
  SetColors(this, platform::SystemColorValue(platform::kButtonFace), platform::SystemColorValue(platform::kButtonText));
  Start();
}

void ScoresBox::setVisible(bool visible) {
  // Built before the base class shows the children, so they show with the panel.
  if (visible) BuildControls();
  QWidget::setVisible(visible);
}

void ScoresBox::BuildControls() {
  if (frame1_) return;
  const platform::Color face = platform::SystemColorValue(platform::kButtonFace);
  const platform::Color text = platform::SystemColorValue(platform::kButtonText);
  const platform::Color white = platform::RGB(255, 255, 255);
  const platform::Color black = platform::RGB(0, 0, 0);

  frame1_ = new QGroupBox(program_name_ + QStringLiteral(" Scores"), this);
  platform::PlaceInTwips(frame1_, 60, 60, 3675, 2865);
  frame1_->setFont(PanelFont("Arial", 9, false));
  SetColors(frame1_, face, text);

  const QFont title_font = PanelFont("Arial", 9, true);
  const QFont count_font = PanelFont("Courier New", 9.75, false);
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;

  const char* title_texts[4] = {"Played ", "Won ", "Drawn ", "Lost "};
  const int title_tops[4] = {600, 855, 1140, 1425};
  const int title_heights[4] = {225, 255, 255, 255};
  for (int i = 0; i < 4; ++i) {
    auto* label = MakeLabel(frame1_, QString::fromLatin1(title_texts[i]), QRect(90, title_tops[i], 1005, title_heights[i]),
                            title_font, right);
    SetColors(label, black, white);
    titles_[static_cast<std::size_t>(i)] = label;
  }

  this_session_[0] = MakeLabel(frame1_, QStringLiteral(" This Session"), QRect(1215, 300, 1275, 255), title_font, left);
  all_sessions_[0] = MakeLabel(frame1_, QStringLiteral(" Total"), QRect(2565, 300, 1005, 255), title_font, left);
  SetColors(this_session_[0], black, white);
  SetColors(all_sessions_[0], black, white);
  const int count_tops[4] = {600, 885, 1170, 1455};
  for (std::size_t i = 1; i <= 4; ++i) {
    this_session_[i] = MakeLabel(frame1_, QStringLiteral("0"), QRect(1215, count_tops[i - 1], 900, 255), count_font, left);
    all_sessions_[i] = MakeLabel(frame1_, QStringLiteral("0"), QRect(2565, count_tops[i - 1], 900, 255), count_font, left);
    SetColors(this_session_[i], face, text);
    SetColors(all_sessions_[i], face, text);
  }

  label1_ = MakeLabel(frame1_, QString(), QRect(90, 1890, 3465, 345), PanelFont("Courier New", 9, false),
                      Qt::AlignHCenter | Qt::AlignTop);
  SetColors(label1_, black, white);

  const QFont button_font = PanelFont("Arial", 8.25, false);
  command1_ = new QPushButton(QStringLiteral("Close"), frame1_);
  platform::PlaceInTwips(command1_, 750, 2340, 1095, 405);
  command1_->setFont(button_font);
  command2_ = new QPushButton(QStringLiteral("Clear"), frame1_);
  platform::PlaceInTwips(command2_, 1845, 2340, 1095, 405);
  command2_->setFont(button_font);
  SetBack(command1_, face);
  SetBack(command2_, face);

  command1_->installEventFilter(this);
  command2_->installEventFilter(this);

  if (coloured_) ColourControls();
  ShowCounts();
}

// Both buttons act on the release of any mouse button that went down on them, wherever the pointer
// is by then.
bool ScoresBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease || (watched != command1_ && watched != command2_)) {
    return QWidget::eventFilter(watched, event);
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const int button = platform::MouseButtonBits(mouse->button());
  if (button == 0) return false;
  if (watched == command1_) {
    // The host hides the panel in its handler; the button still finishes its own release.
    emit MouseUp(button, 1, static_cast<float>(platform::PixelsToTwips(mouse->position().x())),
                 static_cast<float>(platform::PixelsToTwips(mouse->position().y())));
  } else {
    // The question comes up once the button has finished its release, not over a pressed button.
    QMetaObject::invokeMethod(this, &ScoresBox::Clear, Qt::QueuedConnection);
  }
  return false;
}

QString ScoresBox::Today() const { return ScoreDate(today_()); }

void ScoresBox::Start() {
  const std::string name = ScoreFile().toStdString();
  const auto blank = [](const platform::FileReadResult& read) { return read.missing || (read.ok && read.text.empty()); };
  // A pipe or a device in the file's place is refused at once rather than waited on.
  platform::FileReadResult read = platform::ReadFileStart(name, kMaxLineBytes);
  if (blank(read)) {
    // Made under the lock, and only while it is still missing or empty, so that the first game
    // that another copy records meanwhile stays. A file that cannot be created leaves nothing to
    // lose: the zeros shown are the totals, and the first save makes the file.
    const QString zeros = Today() + QStringLiteral(" 0 0 0 0 0 0 ");
    platform::FileLock lock;
    const bool locked = lock.Take(name).ok;
    if (locked) read = platform::ReadHeldFile(lock, kMaxLineBytes);
    if (blank(read)) {
      if (locked) WriteScoreFile(lock.Path(), zeros);
      ShowScores(zeros);
      return;
    }
  }
  if (!read.ok) {
    // The totals in it are unknown, so nothing may write over it. A file that another program
    // held is no lost one: each save tries it again.
    file_unreadable_ = !read.held;
    ShowScores(QString());
    return;
  }
  const std::size_t end = read.text.find('\n');
  ShowScores(QString::fromLatin1(PlainScoreLine(end == std::string::npos ? read.text : read.text.substr(0, end + 1))));
}

void ScoresBox::ShowScores(const QString& line) {
  const std::optional<ScoreTotals> read = ParseScoreLine(line.toLatin1().toStdString());
  session_ = {};
  total_ = read ? read->counts : Counts{};
  last_update_ = read ? QString::fromLatin1(read->date) : Today();
  ShowCounts();
}

void ScoresBox::ShowCounts() {
  if (!frame1_) return;
  for (std::size_t i = 1; i <= 4; ++i) {
    this_session_[i]->setText(QString::number(session_[i]));
    all_sessions_[i]->setText(QString::number(total_[i]));
  }
  label1_->setText(QStringLiteral("Last Update: ") + last_update_);
}

void ScoresBox::SetWonSession(bool value) {
  won_ = value;
  PropertyChanged();
  Record(kWon);
}

void ScoresBox::SetDrawnSession(bool value) {
  drawn_ = value;
  PropertyChanged();
  Record(kDrawn);
}

void ScoresBox::SetLostSession(bool value) {
  lost_ = value;
  PropertyChanged();
  Record(kLost);
}

void ScoresBox::Record(Result result) {
  const auto r = static_cast<std::size_t>(result);
  for (Counts* counts : {&session_, &unsaved_, &total_}) {
    ++(*counts)[kPlayed];
    ++(*counts)[r];
  }
  ShowCounts();
  SaveScores();
}

void ScoresBox::SaveScores() {
  if (file_unreadable_) {
    Report(QStringLiteral("The scores file %1 could not be read, so the scores were not saved in it.").arg(ScoreFile()));
    return;
  }
  // The results not saved stay on the display, and the next save that succeeds adds them.
  bool inUse = false;
  if (AddUnsavedToFile(&inUse)) return;
  Report(inUse ? QStringLiteral("The scores file %1 is in use by another program, so the scores were not saved in it yet.")
                     .arg(ScoreFile())
               : QStringLiteral("The scores could not be saved in %1.").arg(ScoreFile()));
}

bool ScoresBox::AddUnsavedToFile(bool* inUse) {
  // From the read to the write no other copy of the program changes the file.
  platform::FileLock lock;
  if (const platform::FileWriteResult taken = lock.Take(ScoreFile().toStdString()); !taken.ok) {
    *inUse = taken.errorNumber == EWOULDBLOCK;
    return false;
  }
  const platform::FileReadResult read = platform::ReadHeldFile(lock, kMaxLineBytes);
  // Totals that cannot be read now are not written over.
  if (!read.ok && !read.missing) return false;
  // The totals as the file holds them now, with the games that other copies recorded since it was
  // read; a missing file or one without totals is replaced by the totals shown, as at start.
  const std::optional<ScoreTotals> held = read.ok ? ParseScoreLine(PlainScoreLine(read.text)) : std::nullopt;
  Counts totals = total_;
  if (held) {
    for (std::size_t i = 1; i <= 4; ++i) totals[i] = held->counts[i] + unsaved_[i];
  }
  if (!WriteScoreFile(lock.Path(), QString::fromLatin1(FormatScoreLine(Today().toStdString(), totals)))) return false;
  total_ = totals;
  unsaved_ = {};
  ShowCounts();
  return true;
}

void ScoresBox::Clear() {
  const int answer = platform::StandardMsgBox(*ctx_.dialogs, this, "Clear ALL scores", platform::vbYesNo, ctx_.ProductName);
  if (answer != platform::vbYes) return;
  const QString zeros = Today() + QStringLiteral(" 0 0 0 0 0 ");
  if (!WriteScoreFile(ScoreFile().toStdString(), zeros)) {
    Report(QStringLiteral("The scores could not be cleared: %1 could not be written.").arg(ScoreFile()));
    return;
  }
  file_unreadable_ = false;
  unsaved_ = {};
  ShowScores(zeros);
}

bool ScoresBox::WriteScoreFile(const std::string& path, const QString& plain) const {
  const std::string bytes = ScrambleScoreLine(plain.toLatin1().toStdString()) + "\r\n";
  return platform::ReplaceFileAtomically(path, bytes).ok;
}

void ScoresBox::Report(const QString& message) {
  platform::StandardMsgBox(*ctx_.dialogs, this, message.toStdString(), platform::vbExclamation, ctx_.ProductName);
}

void ScoresBox::SetBackColor(platform::Color colour) {
  back_color_ = colour;
  coloured_ = true;
  PropertyChanged();
  SetBack(this, colour);
  if (frame1_) ColourControls();
}

void ScoresBox::ColourControls() {
  SetBack(frame1_, back_color_);
  SetBack(command1_, back_color_);
  SetBack(command2_, back_color_);
  for (std::size_t i = 1; i <= 4; ++i) {
    SetBack(this_session_[i], back_color_);
    SetBack(all_sessions_[i], back_color_);
  }
}

void ScoresBox::ReadProperties(const platform::PropertyBag& bag) {
  back_color_ = bag.Read<platform::Color>("BackColor", 0);
  won_ = bag.Read<bool>("WonSession", true);
  drawn_ = bag.Read<bool>("DrawnSession", true);
  lost_ = bag.Read<bool>("LostSession", true);
}

void ScoresBox::WriteProperties(platform::PropertyBag& bag) const {
  bag.Write<platform::Color>("BackColor", back_color_, 0);
}

}  // namespace common
