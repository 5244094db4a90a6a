#include "platform/dialogs.h"

#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include <algorithm>

#include "platform/shown_text.h"
#include "platform/window_place.h"

namespace platform {

int ShowModalThroughSeam(DialogSeam& seam, QDialog& window, const char* kind, const std::function<int()>& button,
                         const std::function<void()>& prepare) {
  return seam
      .Ask({kind, "", window.windowTitle().toStdString(), ""},
           [&] {
             if (prepare) prepare();
             window.exec();
             return Answer{button(), {}};
           })
      .button;
}

namespace {

QMessageBox::StandardButtons ButtonsOf(int style) {
  switch (style & 7) {
    case vbOKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case vbAbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case vbYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case vbYesNo: return QMessageBox::Yes | QMessageBox::No;
    case vbRetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
  }
}

QMessageBox::Icon IconOf(int style) {
  switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The prompt as the box can show it whole: the box widens itself only up to about the screen's
// width less 480 pixels (and no more than 1000) before it wraps words, and a wrapped word too long
// for a line would still run off the screen; the icon, buttons and margins take the rest.
QString PromptToShow(const QMessageBox& box, const std::string& prompt) {
  const QRect area = AvailableScreenArea(&box);
  const QSize room(std::clamp(area.width() - 480, 200, 1000), std::max(100, area.height() - 200));
  return FitTextInto(QString::fromStdString(prompt), box.font(), room);
}

int ResultOf(int button, int style) {
  switch (button) {
    case QMessageBox::Ok: return vbOK;
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Abort: return vbAbort;
    case QMessageBox::Retry: return vbRetry;
    case QMessageBox::Ignore: return vbIgnore;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    default:
      // Closed without a button: the cancelling answer of the set, never Yes.
      switch (style & 7) {
        case vbYesNo: return vbNo;
        case vbAbortRetryIgnore: return vbAbort;
        case vbOKOnly: return vbOK;
        default: return vbCancel;
      }
  }
}

// The platform's box, sized by itself to its text (as it shows and on every layout request) but at
// least as wide as its title needs, and opening where the program's own boxes open.
class PlainBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  bool event(QEvent* e) override {
    const bool done = QMessageBox::event(e);
    if (e->type() == QEvent::LayoutRequest) WidenForTitle();
    return done;
  }
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    WidenForTitle();
    CenterOverOwnerOrScreen(this);
  }

 private:
  // The width the box gave itself for its text is its minimum width: its current width may be an
  // older one that the window system has not caught up with, or the first before the box sized
  // itself, and fixing the width from it would cut the text. The title's width is only ever added
  // as a minimum.
  void WidenForTitle() {
    if (!isVisible()) return;
    const int titleWidth = TitleBarWidth(windowTitle());
    if (minimumWidth() < titleWidth) setMinimumWidth(titleWidth);
  }
};

}  // namespace

int StandardMsgBox(DialogSeam& seam, QWidget* parent, const std::string& prompt, int style,
                   const std::string& title) {
  const Question q{"MsgBox", prompt, title, std::to_string(style)};
  return seam.Ask(q, [&] {
           PlainBox box(IconOf(style), QString::fromStdString(title), QString(), ButtonsOf(style), parent);
           box.setTextFormat(Qt::PlainText);
           box.setText(PromptToShow(box, prompt));
           const int pressed = box.exec();
           return Answer{ResultOf(box.clickedButton() ? pressed : -1, style), {}};
         }).button;
}

std::string StandardInputBox(DialogSeam& seam, QWidget* parent, const std::string& prompt,
                             const std::string& title, const std::string& initial) {
  const Question q{"InputBox", prompt, title, initial};
  return seam.Ask(q, [&] {
           bool ok = false;
           const QString text = QInputDialog::getText(parent, QString::fromStdString(title),
                                                      QString::fromStdString(prompt), QLineEdit::Normal,
                                                      QString::fromStdString(initial), &ok);
           return ok ? Answer{vbOK, text.toStdString()} : Answer{vbCancel, {}};
         }).text;
}

namespace {

using FileDialogFunction = decltype(&QFileDialog::getOpenFileName);

std::string AskForFile(DialogSeam& seam, const char* kind, FileDialogFunction run, QFileDialog::Options options,
                       QWidget* parent, const std::string& title, const std::string& directory,
                       const std::string& filter) {
  const Question q{kind, directory, title, filter};
  return seam.Ask(q, [&] {
           const QString path = run(parent, QString::fromStdString(title), QString::fromStdString(directory),
                                    QString::fromStdString(filter), nullptr, options);
           return path.isEmpty() ? Answer{vbCancel, {}} : Answer{vbOK, path.toStdString()};
         }).text;
}

}  // namespace

std::string StandardOpenFile(DialogSeam& seam, QWidget* parent, const std::string& title,
                             const std::string& directory, const std::string& filter) {
  return AskForFile(seam, "OpenFile", &QFileDialog::getOpenFileName, {}, parent, title, directory, filter);
}

std::string StandardSaveFile(DialogSeam& seam, QWidget* parent, const std::string& title,
                             const std::string& directory, const std::string& filter) {
  // Overwriting is confirmed by the caller, so that the question goes through the seam too.
  return AskForFile(seam, "SaveFile", &QFileDialog::getSaveFileName, QFileDialog::DontConfirmOverwrite, parent, title,
                    directory, filter);
}

}  // namespace platform
