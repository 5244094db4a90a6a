#pragma once

#include <QImage>

#include <array>

#include "numberdeck/config_file.h"
#include "numberdeck/options/form6.h"

class QComboBox;
class QLineEdit;

namespace common {
class FNDialog;
}  // namespace common

namespace trellimar {

class Form1;

// The options window "Trellimar Options": the scheme list with its preview, Add, Replace, Delete
// and View, the font list and Exit are the number-deck options window's own; this window hides its
// sound and card-colour parts, keeps its colour picker ColPik2 for the card background and adds the
// suit glyph picker, the card text, the card styles, the rounded frame and the card picture with its
// margin. The glyph codes and the picture path change at once; everything else only through Apply,
// which stores the settings and presses the main window's hidden trigger Command2.
//
// It is its own host: the number-deck window's settings are a scratch copy that carries the scheme
// name and the font between the two.
class Form6 : private numberdeck::OptionsHost, public numberdeck::Form6 {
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
  // Apply: the number-deck window's Apply, which ends in the trigger below.
  void Command3_MouseUp() { command3_MouseUp(); }
  void ApplyDialogColors();

  // The preview of the card picture.
  const QImage& PreviewPicture() const { return preview_; }

  // Controls named as the handlers name them; the frame of the card text and the rounded-frame box
  // take descriptive names, as the number-deck window already has a Frame1 and a Check1.
  QGroupBox* SymbolsFrame = nullptr;  // "Suite Symbols"
  // "Spade", "Heart", "Diamond", "Club": which suit's glyph Combo1 sets.
  std::array<QRadioButton*, kSuits> Option1{};
  // The glyph each suit has now, in the "Symbol" font.
  std::array<QLabel*, kSuits> Label3{};
  QComboBox* Combo1 = nullptr;               // the glyphs to choose from, in the "Symbol" font
  common::BoxControl* ResetSuite = nullptr;  // "Reset": the four default glyphs
  QGroupBox* CardTextFrame = nullptr;        // "Card Text"
  QLineEdit* Text2 = nullptr;                // the text printed at the top and bottom of a card
  QGroupBox* Frame2 = nullptr;               // "Card Style"
  std::array<QRadioButton*, kStyles> cs{};   // the five card styles
  QCheckBox* RoundedCheck = nullptr;         // "Rounded Card"
  QGroupBox* Frame4 = nullptr;               // "Picture"
  QCheckBox* Check3 = nullptr;               // "Card Picture": the picture on the cards on or off
  common::FNDialog* gf1 = nullptr;           // chooses the card picture's file
  QLabel* Image1 = nullptr;                  // the preview of the card picture
  QLineEdit* Text1 = nullptr;                // the picture's margin, in per cent of the card
  QLabel* Label2 = nullptr;                  // "% Margin (1-99)": the caption of Text1

 private:
  // numberdeck::OptionsHost
  numberdeck::CfgSettings& Settings() override { return scratch_; }
  int MsgboxA(const std::string& prompt, const std::string& typ) override;
  void PressApplyTrigger() override;
  void ShowCardColors(numberdeck::Form6&) override {}
  void ApplyDialogColors(numberdeck::Form6&) override { ApplyDialogColors(); }

  void CreateOwnControls();
  // The glyph codes on the four labels and the selected suit's in the list.
  void ShowGlyphs();
  int& GlyphOfSuit(int suit);
  void ShowPreview(const QImage& picture);

  Form1& main_;
  numberdeck::CfgSettings scratch_;
  QImage preview_;
};

}  // namespace trellimar
