#pragma once

#include <QImage>
#include <QObject>

#include <array>

#include "model/sabrevin_config.h"
#include "platform/core/color.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace common {
class BoxControl;
class FNDialog;
struct ProgramContext;
}  // namespace common

namespace numberdeck {
class Form6;
}  // namespace numberdeck

namespace sabrevin {

// What the options window of this program holds beyond the shared number-deck options window
// (font, number colours, colour scheme, Apply and Exit): card style and rounded corners,
// decoration, animation speed, the card text and the card picture with its margin. It places its
// controls on the shared window, which it widens, and takes the place of the sound switch, which
// this silent program has no use for.
class OptionsPanel : public QObject {
  Q_OBJECT

 public:
  // Animation steps of the buttons None, Slow, Medium, Fast; decorations of the buttons None,
  // Rounded, Rectangle, Circle, Central Bar, top to bottom.
  static constexpr std::array<int, 4> kAnimSteps = {0, 36, 10, 4};
  static constexpr std::array<int, 5> kBarOfButton = {0, 2, 1, 3, 4};

  OptionsPanel(common::ProgramContext& ctx, numberdeck::Form6& form);

  // Fills the controls from the settings; at every showing. The picture path is kept even while
  // the picture is switched off, so that switching it on again finds it.
  void Load(const SabrevinCfg& cfg, const QString& cardText);
  // Stores the controls in the settings (the Apply of this window's part); picture: the main
  // window's picture holder, which takes the picture shown when the picture is on.
  void Apply(SabrevinCfg& cfg, QString& cardText, QImage& picture) const;
  // The host's ShowCardColors: the number swatches of the shared window and this panel's
  // background swatches enabled by the card style (coloured numbers: the suit colours on the
  // number swatches and, in style 1, the fixed background; coloured backgrounds: the suit colours
  // on the background swatches and the fixed number colour).
  void ShowCardColors();
  // The colour picker shows the background swatch's colour.
  void BGCol_MouseUp(int Index);
  // A colour picked goes to the background swatch selected, when it is in use.
  void ColPik2_SelColor(platform::Color colour);
  platform::Color BGColColor(int i) const { return bg_[static_cast<std::size_t>(i)]; }

  // The picture chooser; a file that is no picture leaves everything as it was.
  void gf1_MouseUp();
  void ChoosePicture(const QString& path);

  QGroupBox* Frame2 = nullptr;  // "Card Style"
  std::array<QRadioButton*, 3> cs{};
  QCheckBox* Check1 = nullptr;  // "Rounded Card"
  QGroupBox* Frame10 = nullptr;  // "Bar Style"
  std::array<QRadioButton*, 5> BarOption{};
  QGroupBox* Frame9 = nullptr;  // "Animation"
  std::array<QRadioButton*, 4> Option1{};
  QGroupBox* Frame1 = nullptr;  // "Card Text"
  QLineEdit* Text2 = nullptr;
  QGroupBox* Frame8 = nullptr;  // "BackGround"
  std::array<QRadioButton*, 6> BGCol{};
  QGroupBox* Frame4 = nullptr;  // "Picture"
  QCheckBox* Check3 = nullptr;
  common::BoxControl* gf1 = nullptr;
  QLabel* Image1 = nullptr;
  QLineEdit* Text1 = nullptr;

 private:
  int CheckedStyle() const;

  common::ProgramContext& ctx_;
  numberdeck::Form6& form_;
  // The colours of the background swatches: suits 1 to 5, then the fixed background.
  std::array<platform::Color, 6> bg_{};
  QString picturePath_;
  QImage picture_;
};

// The margin text as a number: its leading numeric part rounded, halves to the even number; 0 for
// anything outside 1-99.
int MarginOfText(const QString& text);

}  // namespace sabrevin
