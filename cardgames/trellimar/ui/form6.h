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
  std::array<QRadioButton*, kSuits> Option1{};
  std::array<QLabel*, kSuits> Label3{};
  QComboBox* Combo1 = nullptr;
  common::BoxControl* ResetSuite = nullptr;
  QGroupBox* CardTextFrame = nullptr;  // "Card Text"
  QLineEdit* Text2 = nullptr;
  QGroupBox* Frame2 = nullptr;  // "Card Style"
  std::array<QRadioButton*, kStyles> cs{};
  QCheckBox* RoundedCheck = nullptr;  // "Rounded Card"
  QGroupBox* Frame4 = nullptr;        // "Picture"
  QCheckBox* Check3 = nullptr;
  common::FNDialog* gf1 = nullptr;
  QLabel* Image1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Label2 = nullptr;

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
