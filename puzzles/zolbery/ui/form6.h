#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "common/program_context.h"
#include "platform/core/color.h"
#include "schemepanel/scheme_panel.h"
#include "zolbery/model/config_file.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace common {
class BoxControl;
}  // namespace common

namespace zolbery {

class ColPik;

// The options window "Zolbery Options": the colour scheme (previewed, never added or changed here),
// the font, size and colour of the numbers, the fill colour of the number cells and the cell style.
// It never changes the main window itself: Apply stores the settings and runs the apply trigger,
// the main window's hidden button. It is made on its first use (which fills its scheme and font
// lists) and then only shown modally and hidden.
//
// A preview changes only SchemeColors, which the main window puts back when the window closes;
// the saved scheme name changes on Apply alone.
class Form6 : public QDialog {
 public:

  // settings and the trigger outlive the window.
  Form6(common::ProgramContext& ctx, ZolberyConfig& settings, std::function<void()> applyTrigger,
        QWidget* parent = nullptr);
  ~Form6() override;

  // Shows the window modally through the program's dialog seam (as the question "Form6").
  void ShowModal();
  // The scheme names of "all.col" without their ending, sorted, and the installed fonts.
  void FillSchemeList();
  void FillFontList();

  void Form_Activate();
  void List1_MouseUp();
  void List2_Click();
  // Button: 1 left, 2 right.
  void Label1_MouseUp(int Button);
  void Label3_MouseUp();
  void Label6_MouseUp();
  void ColPik1_SelColor(platform::Color colour);
  void Command1_Click();
  void Command2_Click();

  // Fills SchemeColors with the stored scheme of key and gives its colour 2; 0 after a failure,
  // which has been reported and leaves SchemeColors as they were.
  platform::Color ReadSchemeForDialog(const std::string& key);
  void ApplyDialogColors();

  // What the sample shows and Apply stores.
  QString SampleFontName() const { return sample_font_; }
  int SampleFontSize() const { return sample_size_; }
  // The entry selected in List1, or "".
  QString SelectedScheme() const;

  QGroupBox* Frame1 = nullptr;  // "Colour Scheme: " and the scheme name
  QListWidget* List1 = nullptr;  // the schemes of "all.col", without ".col"
  QGroupBox* FrameFonts = nullptr;
  QListWidget* List2 = nullptr;  // the installed fonts
  QGroupBox* FrameSelector = nullptr;
  ColPik* ColPik1 = nullptr;  // the colour picker the swatch and "Colour" take from
  QGroupBox* FrameNumber = nullptr;
  QLabel* Label1 = nullptr;  // the sample number
  QLabel* Label2 = nullptr;  // "Size=" and the size
  QLabel* Label6 = nullptr;  // "Colour"
  QGroupBox* FrameDisc = nullptr;
  QLabel* Label3 = nullptr;  // the disc colour swatch
  QGroupBox* FrameGrid = nullptr;
  QRadioButton* Option3 = nullptr;  // Flat
  QRadioButton* Option4 = nullptr;  // Raised
  QRadioButton* Option5 = nullptr;  // Sunk
  common::BoxControl* Command1 = nullptr;  // "Apply"
  common::BoxControl* Command2 = nullptr;  // "Exit"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void ConnectControls();
  void ShowSample();
  void SetSwatch(platform::Color colour);
  // Frame1's title, "Colour Scheme: " and the scheme's name; where the frame is too narrow for it,
  // in smaller letters (down to 8 pixels) so that the name shows whole, and past that with the name
  // cut in its middle, so that its ending stays in view.
  void SetSchemeCaption(const QString& schemeName);

  common::ProgramContext& ctx_;
  ZolberyConfig& settings_;
  std::function<void()> apply_;
  QString sample_font_;
  int sample_size_ = 11;
  platform::Color sample_colour_ = 0;
  platform::Color disc_colour_ = 0;
  std::unique_ptr<schemepanel::SchemePanel> scheme_panel_;
};

}  // namespace zolbery
