/*
 * FNDialog is a widget made of one push button that fills it. Its settings come from setters, each
 * calling PropertyChanged, or from a property bag through ReadProperties and WriteProperties.
 * GetFileName shows the standard open or save dialog through ctx_.dialogs with a filter and folder
 * built from those settings. It then trims the chosen path, may append the first type's extension,
 * refuses paths too long and asks before replacing a file. The button's mouse and key events go on
 * as signals with positions in twips.
 */
#include "common/fn_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/core/shown_value.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"

namespace common {

namespace {

// The key codes hosts compare with: letters, digits and the blank are their upper-case character
// codes; the common keys below keep their desktop codes; any other key gives 0.
int KeyCodeOf(int key) {
  // Qt gives these keys the codes of their upper-case characters, so they pass unchanged.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space) {
    return key;
  }
  // Qt numbers F1 to F12 one after another, so F1 gives 112 and F12 gives 123.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

}  // namespace

// The event filter routes the button's input to eventFilter, and auto-fill lets the palette colour
// set by ApplyBackColor show.
FNDialog::FNDialog(ProgramContext& ctx, QWidget* parent, Version version)
    : QWidget(parent), Command1(new QPushButton("...", this)), ctx_(ctx), version_(version) {
  Command1->setAutoFillBackground(true);
  Command1->installEventFilter(this);
  connect(Command1, &QPushButton::clicked, this, &FNDialog::Click);
  ApplyBackColor();
}

void FNDialog::ApplyBackColor() { platform::SetColorRole(Command1, QPalette::Button, back_color_); }

void FNDialog::SetBackColor(platform::Color colour) {
  back_color_ = colour;
  ApplyBackColor();
  PropertyChanged();
}

void FNDialog::SetForeColor(platform::Color colour) {
  fore_color_ = colour;
  PropertyChanged();
}

void FNDialog::SetEnabled(bool on) {
  setEnabled(on);
  PropertyChanged();
}

void FNDialog::SetFont(const QFont& font) {
  Command1->setFont(font);
  PropertyChanged();
}

void FNDialog::SetFileTypes(const QString& types) {
  file_types_ = types;
  PropertyChanged();
}

void FNDialog::SetTitle(const QString& title) {
  title_ = title;
  PropertyChanged();
}

void FNDialog::SetFileTypesName(const QString& name) {
  file_types_name_ = name;
  PropertyChanged();
}

void FNDialog::SetDefaultDir(const QString& folder) {
  default_dir_ = folder;
  PropertyChanged();
}

void FNDialog::SetCaption(const QString& caption) {
  Command1->setText(caption);
  PropertyChanged();
}

void FNDialog::SetPicture(const QPixmap& picture) {
  ShowPicture(picture);
  PropertyChanged();
}

// Kept apart from SetPicture so ReadProperties can show a picture without calling PropertyChanged;
// the icon takes the picture's own size.
void FNDialog::ShowPicture(const QPixmap& picture) {
  picture_ = picture;
  Command1->setIcon(QIcon(picture));
  Command1->setIconSize(picture.size());
}

// With types "*.txt;*.log" and name "Text" the filter is "Text (*.txt *.log)"; simplified also
// collapses doubled blanks.
QString FNDialog::Filter() const {
  // The file dialog separates patterns with blanks; the control's list joins them with ";".
  QString patterns = file_types_;
  patterns.replace(';', ' ');
  return file_types_name_ + " (" + patterns.simplified() + ")";
}

// Only the first type counts: "*.txt;*.log" gives ".txt", while "*.*", "*." or a type not starting
// with "*." gives an empty string, so nothing is appended.
QString FNDialog::DefaultExtension() const {
  const QString first = file_types_.section(';', 0, 0).trimmed();
  if (!first.startsWith("*.")) return {};
  const QString extension = first.mid(1);
  static const QString kNotInAnExtension = "*?[]/\\ ";
  for (const QChar c : extension) {
    if (kNotInAnExtension.contains(c)) return {};
  }
  return extension.size() > 1 ? extension : QString();
}

// Any s other than "save" in some letter case opens a file; the working folder is remembered here
// and restored before returning, so a change made while the dialog ran does not last.
QString FNDialog::GetFileName(const QString& s, ExistingFile existing) {
  const QString remembered = QDir::currentPath();
  const bool save = s.toUpper() == "SAVE";
  // The folder handed over always ends in "/".
  const std::string folder = (default_dir_.endsWith('/') ? default_dir_ : default_dir_ + '/').toStdString();
  const std::string filter = Filter().toStdString();
  const std::string caption = title_.toStdString();

  const std::string chosen = save ? platform::StandardSaveFile(*ctx_.dialogs, window(), caption, folder, filter)
                                  : platform::StandardOpenFile(*ctx_.dialogs, window(), caption, folder, filter);
  QString path = QString::fromStdString(chosen);
  // Only the blanks at either end are dropped: a blank inside a name belongs to it.
  while (path.startsWith(' ')) path.remove(0, 1);
  while (path.endsWith(' ')) path.chop(1);

  // A name typed without an extension gets the filter's; a "." in a folder's name does not count.
  if (version_ == Version::kFirst && !path.isEmpty() && !QFileInfo(path).fileName().contains('.')) {
    path += DefaultExtension();
  }

  // The limit counts bytes of the name in the local file encoding; the cleared path also skips the
  // replace prompt below.
  if (QFile::encodeName(path).size() > kMaxPathBytes) {
    platform::StandardMsgBox(*ctx_.dialogs, window(),
                             "The path of the chosen file is longer than " + std::to_string(kMaxPathBytes) +
                                 " characters and cannot be used.",
                             platform::vbOKOnly + platform::vbExclamation, caption);
    path.clear();
  }

  // The dialog itself does not confirm a replacement, since the extension may only now be added.
  if (save && existing == ExistingFile::kReplaced && !path.isEmpty() && QFileInfo(path).isFile()) {
    const std::string prompt = platform::ShownValue(QDir::toNativeSeparators(path).toStdString()) +
                               " already exists.\nDo you want to replace it?";
    // Any answer but Yes clears the path, so the caller gets an empty string.
    if (platform::StandardMsgBox(*ctx_.dialogs, window(), prompt, platform::vbYesNo + platform::vbExclamation,
                                 caption) != platform::vbYes) {
      path.clear();
    }
  }

  QDir::setCurrent(remembered);
  // Only the first version lets pending events run before the name is returned.
  if (version_ == Version::kFirst) QCoreApplication::processEvents();
  return path;
}

// The parent's top-level window font, or the application font without a parent; ReadProperties
// starts from it when no Font is stored.
QFont FNDialog::HostFont() const {
  const QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
  return host ? host->font() : QApplication::font();
}

// Each entry absent from the bag takes the default given here, and a stored Font string is applied
// over the host font.
void FNDialog::ReadProperties(const platform::PropertyBag& bag) {
  fore_color_ = bag.Read<platform::Color>("ForeColor", 0);
  setEnabled(bag.Read<bool>("Enabled", true));
  QFont font = HostFont();
  const std::string stored = bag.Read<std::string>("Font", {});
  if (!stored.empty()) font.fromString(QString::fromStdString(stored));
  Command1->setFont(font);
  file_types_ = QString::fromStdString(bag.Read<std::string>("FileTypes", {}));
  title_ = QString::fromStdString(bag.Read<std::string>("Title", "0"));
  file_types_name_ = QString::fromStdString(bag.Read<std::string>("FileTypesName", {}));
  default_dir_ = QString::fromStdString(bag.Read<std::string>("DefaultDir", {}));
  Command1->setText(QString::fromStdString(bag.Read<std::string>("Caption", "...")));
  ShowPicture(platform::PictureFromPng(bag.Read<std::string>("Picture", {})));
}

// For Font the default passed is the host font's string, matching ReadProperties, which falls back
// to the host font when none is stored.
void FNDialog::WriteProperties(platform::PropertyBag& bag) const {
  bag.Write<platform::Color>("BackColor", back_color_, kDefaultBackColor);
  bag.Write<platform::Color>("ForeColor", fore_color_, 0);
  bag.Write<bool>("Enabled", isEnabled(), true);
  bag.Write<std::string>("Font", Command1->font().toString().toStdString(), HostFont().toString().toStdString());
  bag.Write<std::string>("FileTypes", file_types_.toStdString(), {});
  bag.Write<std::string>("Title", title_.toStdString(), "0");
  bag.Write<std::string>("FileTypesName", file_types_name_.toStdString(), {});
  bag.Write<std::string>("DefaultDir", default_dir_.toStdString(), {});
  bag.Write<std::string>("Caption", Command1->text().toStdString(), "...");
  bag.Write<std::string>("Picture", platform::PictureToPng(picture_), {});
}

void FNDialog::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The button covers the whole control after every resize.
  Command1->setGeometry(rect());
}

// Only the button's events are handled here, and false is returned for them too, so the button
// still acts on each press, release and key.
bool FNDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Command1) return QWidget::eventFilter(watched, event);
  const auto twips = [](double pixels) { return static_cast<float>(platform::PixelsToTwips(pixels)); };
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      const auto* m = static_cast<QMouseEvent*>(event);
      // A press or release names the button that changed; a move names the buttons held.
      const int button = platform::MouseButtonBits(event->type() == QEvent::MouseMove ? m->buttons() : m->button());
      const int shift = platform::ShiftBits(m->modifiers());
      const float x = twips(m->position().x());
      const float y = twips(m->position().y());
      if (event->type() == QEvent::MouseButtonPress) emit MouseDown(button, shift, x, y);
      else if (event->type() == QEvent::MouseButtonRelease) emit MouseUp(button, shift, x, y);
      else emit MouseMove(button, shift, x, y);
      break;
    }
    case QEvent::KeyPress: {
      const auto* k = static_cast<QKeyEvent*>(event);
      emit KeyDown(KeyCodeOf(k->key()), platform::ShiftBits(k->modifiers()));
      const QString text = k->text();
      // KeyPress is sent only for keys that produce text whose first character is below 256;
      // arrows or function keys give KeyDown alone.
      if (!text.isEmpty() && text.at(0).unicode() < 256) emit KeyPress(text.at(0).unicode());
      break;
    }
    case QEvent::KeyRelease: {
      const auto* k = static_cast<QKeyEvent*>(event);
      emit KeyUp(KeyCodeOf(k->key()), platform::ShiftBits(k->modifiers()));
      break;
    }
    default: break;
  }
  return false;
}

}  // namespace common
