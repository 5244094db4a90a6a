#pragma once

// Parts that the options windows of the card games hold: the font frame, the Apply and Exit
// buttons with the window's modal showing, and the painting of their standard controls in the
// scheme colours. A window places the parts and names them; what it stores on Apply is its own.

#include <QGroupBox>
#include <QObject>
#include <QString>

#include <functional>

#include "platform/core/color.h"

class QDialog;
class QLabel;
class QListWidget;

namespace common {

class BoxControl;
struct ProgramContext;

// Gives a standard control the back colour of an options window: what it fills its area with (a
// list its item area). The roles are set explicitly, so that the window's own colour, which
// children otherwise inherit, does not reach a control that keeps its own; the boxes of check and
// option buttons keep theirs. The text turns light on a dark colour unless readableText is false,
// for a control that keeps its own text colour.
void PaintOptionsControl(QWidget* w, platform::Color colour, bool readableText = true);

// Keeps a control in the application's colours whatever the window is painted in.
void KeepOwnColours(QWidget* w);

// The frame "Font": the installed fonts (List2) and a sample "1" of the font picked (Label1), whose
// font Apply stores. Clicking a font changes the sample only. The window places the frame; its
// controls stand where every card game's window has them.
class FontFrame : public QGroupBox {
 public:
  explicit FontFrame(QWidget* parent);

  // The installed fonts, sorted as the list box sorts them.
  void FillFontList();
  // The sample takes the font name; the list selects the first font that name selects and
  // scrolls it to the top, or stays as it is when there is none.
  void ShowFont(const QString& name);
  // A font clicked: the sample takes it, plain.
  void List2_MouseUp();
  void SetSampleFont(const QString& name);
  QString SampleFontName() const { return sample_font_; }
  // The frame and the list in back; the sample keeps its own text colour.
  void Paint(platform::Color back);

  QListWidget* List2 = nullptr;  // the installed fonts
  QLabel* Label1 = nullptr;      // "1" in the font picked

 private:
  QString sample_font_;
};

// The buttons "Apply" and "Exit" of an options window, and its showing. The window is shown
// modally through the program's dialog seam (as the question "Form6") and filled at every showing;
// Exit and the close box hide it, so its controls and lists stay for the next opening. What Apply
// stores, and whether the window stays open after it, is the window's.
class OptionsButtons : public QObject {
 public:
  OptionsButtons(ProgramContext& ctx, QDialog& window, std::function<void()> apply);

  // Shows the window modally, filled by activate as it opens.
  void ShowModal(const std::function<void()>& activate);
  // Hides the window.
  void Exit();
  void Paint(platform::Color panel);

  BoxControl* ApplyButton = nullptr;
  BoxControl* ExitButton = nullptr;

 private:
  ProgramContext& ctx_;
  QDialog& window_;
};

}  // namespace common
