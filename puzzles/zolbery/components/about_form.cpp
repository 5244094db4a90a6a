/*
 * Fits the common about box to a smaller fixed layout placed in twips. It reapplies the scheme
 * colours on each activation and makes Escape close the box from any control. An event filter on
 * the box and on each child turns an Escape key press into Form_KeyPress, which accepts the
 * dialog.
 */
#include "zolbery/components/about_form.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/core/units.h"
#include "platform/widgets.h"

namespace zolbery {

using platform::PlaceInTwips;

namespace {

// The ASCII code Form_KeyPress receives for Escape.
constexpr int kEscape = 27;

}  // namespace

AboutForm::AboutForm(common::ProgramContext& ctx, const QString& aboutText, AboutColours colours,
                     const QPixmap& icon, QWidget* parent)
    : common::AboutForm(ctx, aboutText, icon, parent), colours_(colours) {
  setFixedSize(platform::TwipsToPixels(kClientWidth), platform::TwipsToPixels(kClientHeight));
  PlaceInTwips(AboutText, 30, 30, 5055, 2265);
  PlaceInTwips(Label1, 30, 2370, 5055, 315);
  PlaceInTwips(aboutok, 5370, 990, 450, 330);
  aboutok->SetFont(QFont("Arial"));
  aboutok->SetFontSize(7.5f);
  PlaceInTwips(Image1, 5355, 150, 480, 480);
  // The box sees every key before its controls do.
  installEventFilter(this);
  // Only children that exist at this point get the filter; widgets added later do not.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void AboutForm::Form_Activate() {
  const auto& colours = ctx().SchemeColors;
  platform::SetColorRole(this, QPalette::Window, colours[2]);
  platform::SetColorRole(AboutText, QPalette::Base, colours[2]);
  // The panel index is checked against the scheme's size. A negative panel converts to a huge
  // size_t, so it skips the panel colours as well.
  const std::size_t panel = static_cast<std::size_t>(colours_.panel);
  if (panel < colours.size()) {
    aboutok->SetBackColor(colours[panel]);
    platform::SetColorRole(Label1, QPalette::Window, colours[panel]);
  }
  // Without a text colour, the label and button keep their own writing colour.
  if (colours_.text) {
    platform::SetColorRole(Label1, QPalette::WindowText, *colours_.text);
    aboutok->SetForeColor(*colours_.text);
  }
}

int AboutForm::Form_KeyPress(int KeyAscii) {
  // Any key but Escape is returned unchanged and goes on to the focused control.
  if (KeyAscii != kEscape) return KeyAscii;
  accept();
  return 0;
}

bool AboutForm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    Form_KeyPress(kEscape);
    // Returning true consumes the Escape, so the control with the focus never sees it.
    return true;
  }
  return common::AboutForm::eventFilter(watched, e);
}

}  // namespace zolbery
