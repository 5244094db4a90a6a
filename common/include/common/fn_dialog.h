#pragma once

#include <QFont>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "common/program_context.h"
#include "platform/core/color.h"
#include "platform/core/property_bag.h"

namespace common {

// The file-name dialog control: on its host window a "..." button that fills the control. The host
// sets the dialog's title, its one file-type filter and its starting folder, and calls GetFileName
// with "OPEN" or "SAVE" (usually from its MouseUp handler) to let the user choose a file. The
// control opens no dialog by itself. The process's current directory is the same after the dialog
// as before it, so that files named without a folder stay where they were.
class FNDialog : public QWidget {
  Q_OBJECT

 public:
  // Mouse buttons and shift state of the events, as the flat button gives them.
  enum MouseButtonBit : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
  enum ShiftBit : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

  // The face colour of a new control: the system's button face.
  static constexpr platform::Color kDefaultBackColor = platform::kSystemColorBase + platform::kButtonFace;

  // How GetFileName finishes. The first version gives a name chosen without an extension the one of
  // the filter and lets pending events run before it returns; the second returns the name as
  // chosen, at once.
  enum class Version { kFirst, kSecond };

  // What the caller does with a file chosen for saving that exists already.
  enum class ExistingFile {
    // Replaces it: the dialog asks first, and No gives "".
    kReplaced,
    // Adds to it, or asks its own question before it replaces it: the dialog asks nothing.
    kLeftToCaller,
  };

  // The longest path, in bytes of the file system's encoding, that GetFileName hands back.
  static constexpr int kMaxPathBytes = 4095;

  explicit FNDialog(ProgramContext& ctx, QWidget* parent = nullptr, Version version = Version::kFirst);

  platform::Color BackColor() const { return back_color_; }
  void SetBackColor(platform::Color colour);

  // Stored and persisted only; nothing shows it.
  platform::Color ForeColor() const { return fore_color_; }
  void SetForeColor(platform::Color colour);

  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool on);

  QFont Font() const { return Command1->font(); }
  void SetFont(const QFont& font);

  // The filter pattern, for example "*.gam", or several joined by ";".
  QString FileTypes() const { return file_types_; }
  void SetFileTypes(const QString& types);

  // The dialog's title; "0" until set.
  QString title() const { return title_; }
  void SetTitle(const QString& title);

  // The filter's description.
  QString FileTypesName() const { return file_types_name_; }
  void SetFileTypesName(const QString& name);

  // The folder the dialog opens in.
  QString DefaultDir() const { return default_dir_; }
  void SetDefaultDir(const QString& folder);

  // "SAVE" in any letter case shows the save dialog, anything else the open dialog. Returns the
  // chosen path, or "" when the user cancels. In the first version a chosen file name without an
  // extension gets the one of the first pattern of FileTypes. Saving over an existing file asks
  // first, unless existing leaves that to the caller; No gives "". A path longer than the system
  // takes is refused with a message and gives "".
  QString GetFileName(const QString& s = QString(), ExistingFile existing = ExistingFile::kReplaced);

  QString Caption() const { return Command1->text(); }
  void SetCaption(const QString& caption);

  QPixmap Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);

  // The filter line the dialog shows: "Description (*.a *.b)", one entry, no entry for all files.
  QString Filter() const;
  // The extension that a file name without one gets (".gam"), or "" when the first pattern of
  // FileTypes gives none.
  QString DefaultExtension() const;

  // Persisted properties. Reading takes each absent key as its default ("Font": the host window's
  // font) and does not count as a change; writing leaves out every value equal to its default.
  // "BackColor" is written but not read back: the host sets it at run time.
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;

  // Set whenever a persisted property is set; a host that stores the properties clears it.
  bool PropertiesChanged() const { return properties_changed_; }
  void ClearPropertiesChanged() { properties_changed_ = false; }

  QPushButton* const Command1;

 signals:
  void Click();
  // Declared for hosts that connect it; never raised.
  void DblClick();
  void KeyDown(int KeyCode, int Shift);
  void KeyPress(int KeyAscii);
  void KeyUp(int KeyCode, int Shift);
  // Button: 1 left, 2 right, 4 middle. Shift: 1 shift, 2 ctrl, 4 alt. X, Y in twips.
  void MouseDown(int Button, int Shift, float X, float Y);
  void MouseMove(int Button, int Shift, float X, float Y);
  void MouseUp(int Button, int Shift, float X, float Y);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QFont HostFont() const;
  void ApplyBackColor();
  void ShowPicture(const QPixmap& picture);
  void PropertyChanged() { properties_changed_ = true; }

  ProgramContext& ctx_;
  Version version_;
  platform::Color back_color_ = kDefaultBackColor;
  platform::Color fore_color_ = 0;
  QString file_types_;
  QString title_ = "0";
  QString file_types_name_;
  QString default_dir_;
  QPixmap picture_;
  bool properties_changed_ = false;
};

}  // namespace common
