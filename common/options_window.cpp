/*
 * Builds the Font frame and the Apply and Exit buttons that options windows share, and colours
 * widgets through their palettes. PaintOptionsControl sets a widget's background roles to one
 * colour and, if asked, its text to black or white. KeepOwnColours puts the same roles and the
 * button and text roles back to the application's colours. FontFrame fills its list with installed
 * font names and keeps the selected row and an 18-point sample label in step with the chosen name.
 * OptionsButtons puts both buttons on the dialog, runs the caller's apply on Apply and ends the
 * dialog as accepted on Exit.
 */
#include "common/options_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QListWidget>

#include "common/box_control.h"
#include "common/font_list.h"
#include "common/program_context.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"

namespace common {

using platform::PlaceInTwips;

namespace {

constexpr float kSampleFontPoints = 18.0f;

// A text colour that stays readable on back.
QColor TextColorOn(const QColor& back) {
  // Lightness runs from 0 to 255, so 128 splits it in half: a background of lightness 100 gets
  // white text, one of 200 gets black.
  return back.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace

void PaintOptionsControl(QWidget* w, platform::Color colour, bool readableText) {
  const QColor c = platform::ToQColor(colour);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Button, c);
  // Only item views paint their content from Base, so only they get Base and Text changed; other
  // widgets keep theirs.
  const bool list = qobject_cast<QAbstractItemView*>(w) != nullptr;
  if (list) p.setColor(QPalette::Base, c);
  if (readableText) {
    p.setColor(QPalette::WindowText, TextColorOn(c));
    if (list) p.setColor(QPalette::Text, TextColorOn(c));
  }
  w->setPalette(p);
  // Without auto-fill a plain widget would not paint the Window colour behind itself.
  w->setAutoFillBackground(true);
}

void KeepOwnColours(QWidget* w) {
  // The roles are copied one by one from the application palette, so a widget painted earlier goes
  // back to the application's colours in just these roles.
  const QPalette app = QApplication::palette();
  QPalette p = w->palette();
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::WindowText,
                                   QPalette::ButtonText, QPalette::Text}) {
    p.setColor(role, app.color(role));
  }
  w->setPalette(p);
}

// --- Font frame ------------------------------------------------------------------------------------

FontFrame::FontFrame(QWidget* parent) : QGroupBox(QStringLiteral("Font"), parent) {
  List2 = new QListWidget(this);
  PlaceInTwips(List2, 120, 300, 2400, 2220);
  Label1 = new QLabel(QStringLiteral("1"), this);
  PlaceInTwips(Label1, 2640, 780, 1140, 1140);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setTextFormat(Qt::PlainText);
  connect(List2, &QListWidget::itemClicked, this, [this] { List2_MouseUp(); });
}

void FontFrame::FillFontList() {
  List2->clear();
  List2->addItems(InstalledFontNames());
}

void FontFrame::ShowFont(const QString& name) {
  SetSampleFont(name);
  QStringList fonts;
  for (int i = 0; i < List2->count(); ++i) fonts << List2->item(i)->text();
  // A negative result leaves the list's selection and scroll position as they were, while the
  // sample still shows the requested name.
  if (const int found = FindFontEntry(fonts, sample_font_); found >= 0) {
    List2->setCurrentRow(found);
    // Scrolling the match to the top shows the chosen font as the first visible row.
    List2->scrollToItem(List2->item(found), QAbstractItemView::PositionAtTop);
  }
}

void FontFrame::List2_MouseUp() {
  if (QListWidgetItem* item = List2->currentItem()) SetSampleFont(item->text());
}

void FontFrame::SetSampleFont(const QString& name) {
  sample_font_ = name;
  QFont font(name);
  // The size is converted from points to pixels for this screen, and bold and italic are cleared
  // so the sample shows only the face.
  font.setPixelSize(platform::PointsToPixels(kSampleFontPoints));
  font.setBold(false);
  font.setItalic(false);
  Label1->setFont(font);
}

void FontFrame::Paint(platform::Color back) {
  PaintOptionsControl(this, back);
  PaintOptionsControl(List2, back);
  // The sample keeps the text colour of the card font.
  PaintOptionsControl(Label1, back, false);
}

// --- Apply and Exit --------------------------------------------------------------------------------

OptionsButtons::OptionsButtons(ProgramContext& ctx, QDialog& window, std::function<void()> apply)
    : QObject(&window), ctx_(ctx), window_(window) {
  ApplyButton = new BoxControl(&window);
  ApplyButton->SetCaption(QStringLiteral("Apply"));
  ExitButton = new BoxControl(&window);
  ExitButton->SetCaption(QStringLiteral("Exit"));
  for (BoxControl* b : {ApplyButton, ExitButton}) b->SetForeColor(platform::QBColor(0));
  // The apply function is moved into the lambda, and the connection belongs to this object, a
  // child of the dialog, so both go away with the dialog.
  connect(ApplyButton, &BoxControl::MouseUp, this, [apply = std::move(apply)] { apply(); });
  connect(ExitButton, &BoxControl::MouseUp, this, [this] { Exit(); });
}

void OptionsButtons::ShowModal(const std::function<void()>& activate) {
  platform::ShowModalThroughSeam(*ctx_.dialogs, window_, "Form6", [] { return platform::vbOK; }, activate);
}

void OptionsButtons::Exit() { window_.done(QDialog::Accepted); }

void OptionsButtons::Paint(platform::Color panel) {
  for (BoxControl* b : {ApplyButton, ExitButton}) b->SetBackColor(panel);
}

}  // namespace common
