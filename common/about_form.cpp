/*
 * Shows the About box: the product text, an icon, a version label and an OK box. ShowModal runs
 * exec through the dialog seam, mapping accept to vbOK and reject to vbCancel. Scheme colours are
 * reapplied whenever the window activates, and the window is centred each time it shows. OK, a
 * click on the text and the close box end it; Escape is swallowed.
 */
#include "common/about_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "platform/window_place.h"

namespace common {

using platform::PlaceInTwips;

namespace {

constexpr float kOkFontSize = 7.5f;

}  // namespace

AboutForm::AboutForm(ProgramContext& ctx, const QString& aboutText, const QPixmap& icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      AboutText(new QPlainTextEdit(this)),
      Image1(new QLabel(this)),
      Label1(new QLabel("Version 1.0", this)),
      aboutok(new BoxControl(this)),
      ctx_(ctx) {
  setObjectName("AboutForm");
  setWindowTitle("About " + QString::fromStdString(ctx_.ProductName));
  setFixedSize(platform::TwipsToPixels(kClientWidth), platform::TwipsToPixels(kClientHeight));
  setAutoFillBackground(true);

  PlaceInTwips(AboutText, 30, 30, 5505, 2700);
  AboutText->setPlainText(aboutText);
  AboutText->setReadOnly(true);
  // The filter goes on the viewport because mouse presses on the text land there, not on the
  // editor itself.
  AboutText->viewport()->installEventFilter(this);

  PlaceInTwips(Image1, 5616, 96, 480, 432);
  Image1->setScaledContents(true);
  // With a null icon, the application's window icon is used at 32 × 32.
  Image1->setPixmap(icon.isNull() ? QApplication::windowIcon().pixmap(32, 32) : icon);

  PlaceInTwips(Label1, 30, 2760, 5520, 315);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setAutoFillBackground(true);
  platform::SetColorRole(Label1, QPalette::WindowText, platform::RGB(0, 0, 0));

  PlaceInTwips(aboutok, 5610, 2745, 450, 330);
  aboutok->SetCaption("OK");
  aboutok->SetFontSize(kOkFontSize);
  connect(aboutok, &BoxControl::MouseUp, this, &AboutForm::aboutok_MouseUp);
}

int AboutForm::ShowModal() {
  // The question carries the about text and the title, with no default answer.
  const platform::Question q{"AboutForm", AboutText->toPlainText().toStdString(), windowTitle().toStdString(),
                             {}};
  return ctx_.dialogs
      ->Ask(q, [this] { return platform::Answer{exec() == QDialog::Accepted ? platform::vbOK : platform::vbCancel, {}}; })
      .button;
}

void AboutForm::Form_Activate() {
  platform::SetColorRole(this, QPalette::Window, ctx_.SchemeColors[platform::kSchemeBackgroundRow]);
  platform::SetColorRole(AboutText, QPalette::Base, ctx_.SchemeColors[platform::kSchemeBackgroundRow]);
  const std::size_t panel = static_cast<std::size_t>(ctx_.SchemePanelIndex);
  // A panel index beyond the colour list leaves the OK box and the label in their earlier colours.
  if (panel < ctx_.SchemeColors.size()) {
    aboutok->SetBackColor(ctx_.SchemeColors[panel]);
    platform::SetColorRole(Label1, QPalette::Window, ctx_.SchemeColors[panel]);
  }
}

// OK hides the box and so ends its modal showing; the box stays loaded for the next time.
void AboutForm::aboutok_MouseUp(int, int, float, float) { accept(); }

void AboutForm::AboutText_MouseDown() { Form_Unload(); }

// reject() ends exec with Rejected, which ShowModal maps to vbCancel.
void AboutForm::Form_Unload() { reject(); }

bool AboutForm::event(QEvent* e) {
  // Runs on every activation, not only the first showing, so a scheme changed in between is picked
  // up.
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  return QDialog::event(e);
}

bool AboutForm::eventFilter(QObject* watched, QEvent* e) {
  if (watched == AboutText->viewport() && e->type() == QEvent::MouseButtonPress) {
    AboutText_MouseDown();
    // Returning true consumes the press, so it closes the box instead of placing a cursor or
    // starting a selection.
    return true;
  }
  return QDialog::eventFilter(watched, e);
}

void AboutForm::showEvent(QShowEvent* e) {
  // Centring happens before the base show handling, so the window appears already in place.
  platform::CenterOnScreen(this);
  QDialog::showEvent(e);
}

// The box closes only through OK, a click on its text and its close box; Escape does not close it.
void AboutForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void AboutForm::closeEvent(QCloseEvent* e) {
  // The close is accepted, then reject() ends the modal loop the same way a click on the text
  // does.
  e->accept();
  Form_Unload();
}

}  // namespace common
