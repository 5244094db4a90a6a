#pragma once

#include <QDialog>
#include <QImage>

#include <array>

#include "platform/core/color.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace common {
class BoxControl;
class ColPik;
class FNDialog;
class FontFrame;
class OptionsButtons;
}  // namespace common

namespace schemepanel {
class SchemeFrame;
}  // namespace schemepanel

namespace trellimar {

class Form1;

// The options window "Trellimar Options": the suit glyph picker, the card text, the card styles,
// the rounded frame, the card font, the card picture with its margin, the card background colour
// and the colour scheme. The font frame, the scheme frame (list, preview, Add, Replace, Delete,
// View) and Apply with Exit are the parts every card game's options window holds. The glyph codes
// and the picture path change at once; everything else only through Apply, which stores the
// settings, presses the main window's hidden trigger Command2 and hides the window.
//
// It is made on first use (which fills its scheme and font lists) and hidden, not discarded, by
// Exit and the close box; every opening shows the settings in use again.
class Form6 : public QDialog {
 public:
  static constexpr int kSuits = 4;
  static constexpr int kStyles = 5;

  explicit Form6(Form1& main);
  ~Form6() override;

  // Shows the window modally through the program's dialog seam, filled from the settings.
  void ShowModal();

  void Form_Activate();
  void Combo1_Click();
  void ResetSuite_MouseUp();
  void gf1_MouseUp();
  void Command3_MouseUp();
  void command4_MouseUp();
  // Paints the window in SchemeColors; at every opening and after each preview of a scheme.
  void ApplyDialogColors();
  // A scheme picked in the list: previewed in SchemeColors and on this window.
  void List1_MouseUp();

  // Controls, named as the handlers name them.
  QGroupBox* Frame7 = nullptr;  // "Suite Symbols"
  // "Spade", "Heart", "Diamond", "Club": which suit's glyph Combo1 sets.
  std::array<QRadioButton*, kSuits> Option1{};
  // The glyph each suit has now, in the "Symbol" font.
  std::array<QLabel*, kSuits> Label3{};
  QComboBox* Combo1 = nullptr;               // the glyphs to choose from, in the "Symbol" font
  common::BoxControl* ResetSuite = nullptr;  // "Reset": the four default glyphs
  QGroupBox* Frame1 = nullptr;               // "Card Text"
  QLineEdit* Text2 = nullptr;                // the text printed at the top and bottom of a card
  QGroupBox* Frame2 = nullptr;               // "Card Style"
  std::array<QRadioButton*, kStyles> cs{};   // the five card styles
  QCheckBox* Check1 = nullptr;               // "Rounded Card"
  // "Font": the installed fonts List2 and the sample Label1, whose font name Apply stores.
  common::FontFrame* Frame6 = nullptr;
  QGroupBox* Frame4 = nullptr;               // "Picture"
  QCheckBox* Check3 = nullptr;               // "Card Picture": the picture on the cards on or off
  common::FNDialog* gf1 = nullptr;           // chooses the card picture's file
  QLabel* Image1 = nullptr;                  // the preview of the card picture
  QLineEdit* Text1 = nullptr;                // the picture's margin, in per cent of the card
  QLabel* Label2 = nullptr;                  // "% Margin (1-99)": the caption of Text1
  QGroupBox* Frame3 = nullptr;               // "Background Colour"
  common::ColPik* ColPik2 = nullptr;         // the card background colour, read on Apply
  // "Colour Scheme": List1, ColPik1, ContrastV, addsch, delsch, repsch and showsch.
  schemepanel::SchemeFrame* Frame5 = nullptr;
  common::BoxControl* Command3 = nullptr;    // "Apply"
  common::BoxControl* command4 = nullptr;    // "Exit"

 private:
  void CreateControls();
  void CreateCardControls();
  // The glyph codes on the four labels and the selected suit's in the list.
  void ShowGlyphs();
  int& GlyphOfSuit(int suit);
  void ShowPreview(const QImage& picture);

  Form1& main_;
  common::OptionsButtons* buttons_ = nullptr;
  QImage preview_;
};

}  // namespace trellimar
