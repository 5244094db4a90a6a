#include "numberdeck/ui/table_window.h"

#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "common/box_control.h"
#include "common/fn_dialog.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "numberdeck/ui/card_label.h"
#include "numberdeck/ui/saved_game_picker.h"
#include "numberdeck/ui/window_support.h"
#include "platform/core/units.h"
#include "platform/widgets.h"

namespace numberdeck {

namespace {

constexpr int kLeftButton = 1;

}  // namespace

using platform::TwipsToPixels;

TableWindow::TableWindow(common::ProgramContext& ctx, QPixmap (*drawIcon)(), QWidget* parent)
    : QWidget(parent), MsgForm(ctx, this), ctx_(ctx), shell_(ctx, *this, drawIcon) {
  shell_.SetMessageBox([this](const std::string& prompt, const std::string& typ) { return MsgboxA(prompt, typ); });
  shell_.SetAskingState(activity_, Activity::Asking);

  Picture2 = new QWidget(this);
  Picture2->setObjectName("Picture2");
  Spacer = new QWidget(this);
  Spacer->setObjectName("Spacer");

  // The score box shows over the table when asked for.
  Score1 = new common::ScoresBox(ctx, Picture2);
  Score1->resize(TwipsToPixels(common::ScoresBox::kWidthTwips), TwipsToPixels(common::ScoresBox::kHeightTwips));
  Score1->hide();
  connect(Score1, &common::ScoresBox::MouseUp, this, &TableWindow::Score1_MouseUp);

  Timer2 = new QTimer(this);
  connect(Timer2, &QTimer::timeout, this, &TableWindow::Timer2_Timer);

  Command2 = shell_.MakeApplyTrigger(QStringLiteral("Command2Trigger"), this, [this] { Command2_Click(); });
}

Form6* TableWindow::OptionsForm() {
  if (!options_) options_ = new Form6(ctx_, *this, this);
  return options_;
}

// --- Mouse on the cards ---------------------------------------------------------------------------

void TableWindow::ConnectCard(CardLabel* label) {
  connect(label, &CardLabel::MouseDown, this, &TableWindow::cardy_MouseDown, Qt::UniqueConnection);
  connect(label, &CardLabel::MouseMove, this, &TableWindow::cardy_MouseMove, Qt::UniqueConnection);
  connect(label, &CardLabel::MouseUp, this, &TableWindow::cardy_MouseUp, Qt::UniqueConnection);
}

void TableWindow::cardy_MouseDown(int Index, int Button, int Shift, QPoint global) {
  Table& t = table();
  if (activity_ == Activity::Dragging && Button == kLeftButton) {
    // A new left press while a drag runs means its release never reached us (the mouse was taken
    // away mid-drag): end that drag by putting its cards back before taking the press.
    pressesTaken_ &= ~kLeftButton;
    t.Dragging = kNotDragging;
    activity_ = Activity::Idle;
    PlayOutcome(t.ReturnCards());
  }
  // During a drag the other buttons are ignored: a press would reset where the drag began, and
  // a refused drop could then not put the cards back.
  if (activity_ != Activity::Idle) return;
  pressesTaken_ |= Button;
  if (!t.BeginDrag(Index, Button, Shift)) return;
  for (int i = 1; i <= t.DragList[0] && i <= kMaxRun; ++i) CardAt(t.DragList[static_cast<std::size_t>(i)]).raise();
  KeepOverlaysInFront();
  LastCursor = global;
  activity_ = Activity::Dragging;
}

void TableWindow::cardy_MouseMove(int /*Index*/, int /*Button*/, int /*Shift*/, QPoint global) {
  if (activity_ != Activity::Dragging) return;
  Table& t = table();
  // The cursor, not the event's place on the label, leads: the run follows it even where it
  // leaves the pressed label behind.
  const int dx = (global.x() - LastCursor.x()) * platform::kTwipsPerPixel;
  const int dy = (global.y() - LastCursor.y()) * platform::kTwipsPerPixel;
  LastCursor = global;
  t.CarryDrag(dx, dy);
  for (int i = 1; i <= t.DragList[0] && i <= kMaxRun; ++i) {
    const auto c = static_cast<std::size_t>(t.DragList[static_cast<std::size_t>(i)]);
    CardAt(static_cast<int>(c)).Move(t.Labels[c].Left, t.Labels[c].Top);
  }
}

void TableWindow::cardy_MouseUp(int Index, int Button, int /*Shift*/, QPoint /*global*/) {
  const bool taken = (pressesTaken_ & Button) != 0;
  pressesTaken_ &= ~Button;
  // A release whose press the table did not take (one made while the table was busy, or the
  // second press of a double click) belongs to no command.
  if (!taken) return;
  if (activity_ == Activity::Dragging) {
    if (Button != kLeftButton) return;
    activity_ = Activity::Idle;
  } else if (activity_ != Activity::Idle) {
    return;
  }
  ActivityScope scope(activity_, Activity::Sliding);
  ReleaseOnTable(Index, Button);
}

// --- Steps of a move ------------------------------------------------------------------------------

void TableWindow::PlayDeal(const Outcome& deal) {
  ActivityScope scope(activity_, Activity::Dealing);
  common::LockUpdate(ctx_, Picture2, true);
  PlayOutcome(deal);
  common::LockUpdate(ctx_, Picture2, false);
  platform::SetMousePointer(platform::kDefaultPointer);
}

void TableWindow::PlayOutcome(const Outcome& outcome) {
  // The close box may end the program during a slide or a wait; what the move had still to show
  // or sound is dropped with the window.
  const bool returned = PlaySteps(outcome, table(), *this);
  if (Ending()) return;
  KeepOverlaysInFront();
  if (returned) {
    ActivityScope scope(activity_, Activity::Returning);
    common::DoEvents();
  }
}

void TableWindow::PlaySound(const std::string& sound) { common::PlayWav(ctx_, sound); }

void TableWindow::ReturnCard(int card, int left, int top) { CardAt(card).Move(left, top); }

void TableWindow::RaiseCard(int card) { CardAt(card).raise(); }

void TableWindow::SlideCard(int card, int left, int top) {
  if (!IsCard(card)) return;
  ActivityScope scope(activity_, Activity::Sliding);
  SlideLabel(CardAt(card), table().AnimSteps, left, top, [this] {
    WaitTimer2(kSlidePause);
    return !Ending();
  });
}

void TableWindow::WaitTimer2(int ms) {
  ActivityScope scope(activity_, Activity::Waiting);
  WaitForTick(*Timer2, ms, waitPump_);
}

void TableWindow::Timer2_Timer() { Timer2->stop(); }

void TableWindow::ShowAllLabels() {
  for (int i = 0; i < kLabels; ++i) ShowLabel(i);
  for (int i : table().DrawingOrder()) CardAt(i).raise();
  KeepOverlaysInFront();
}

void TableWindow::KeepOverlaysInFront() {
  if (!Score1->isHidden()) Score1->raise();
}

// --- Questions and colours ------------------------------------------------------------------------

int TableWindow::MsgboxA(const std::string& prompt, const std::string& typ) { return MsgForm.MsgboxA(prompt, typ); }

common::FNDialog& TableWindow::SavedGameDialog() {
  if (!gf1) {
    gf1 = new common::FNDialog(ctx_, this);
    gf1->setObjectName("gf1");
    gf1->hide();
  }
  return *gf1;
}

std::string TableWindow::PickSavedGame(const QString& name) {
  const QString path = PickSavedGameFile(SavedGameDialog(), ctx_.AppPath, name, activity_);
  if (!path.isEmpty()) platform::SetMousePointer(platform::kHourglassPointer);
  return path.toStdString();
}

void TableWindow::ReportFile(bool done, const std::string& notice) {
  platform::SetMousePointer(platform::kDefaultPointer);
  Ask(notice, done ? "vbok+vbinformation" : "vbcritical+vbok");
}

void TableWindow::UseScheme(std::string& schemeName, std::vector<common::BoxControl*> buttons, platform::Color text,
                            std::function<void()> colourOwn) {
  shell_.UseScheme({.name = &schemeName,
                    .ground = this,
                    .box = &MsgForm,
                    .boxText = text,
                    .colourOwn = [this, buttons = std::move(buttons), colourOwn = std::move(colourOwn)] {
                      const platform::Color background = ctx_.SchemeColors[platform::kSchemeBackgroundRow];
                      Score1->SetBackColor(background);
                      PaintBackground(Picture2, background);
                      for (common::BoxControl* b : buttons) b->SetBackColor(ctx_.SchemeColors[platform::kSchemePanelRow]);
                      if (colourOwn) colourOwn();
                    }});
}

// --- Commands -------------------------------------------------------------------------------------

void TableWindow::PressApplyTrigger() { Command2->click(); }

void TableWindow::ShowOptions() {
  shell_.ShowOptions([this] {
    ActivityScope scope(activity_, Activity::Options);
    OptionsForm()->ShowModal();
  });
}

void TableWindow::PlaceScoreBox() {
  // Over the columns, in the middle of the table as far as it is wide enough.
  const int left = std::max(0, (Picture2->width() - Score1->width()) / 2);
  const int top = std::max(0, std::min(TwipsToPixels(table().StackTop[0]), Picture2->height() - Score1->height()));
  Score1->move(left, top);
}

void TableWindow::ShowScores() {
  PlaceScoreBox();
  Score1->show();
  Score1->raise();
}

void TableWindow::Score1_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) { Score1->hide(); }

}  // namespace numberdeck
