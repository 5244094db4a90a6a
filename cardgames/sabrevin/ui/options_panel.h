#pragma once

#include <QImage>
#include <QObject>

#include <array>

#include "sabrevin/model/sabrevin_config.h"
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
// decoration, animation speed, the card text, the card picture with its margin, the background
// swatches and its own Reset of the card style and colours, which takes the place of the shared
// one. It places its controls on the shared window, which it widens, and takes the place of the
// sound switch, which this silent program has no use for.
class OptionsPanel : public QObject {
  Q_OBJECT

 public:
  // Animation steps of the buttons None, Slow, Medium, Fast; decorations of the buttons None,
  // Rounded, Rectangle, Circle, Central Bar, top to bottom.
  static constexpr std::array<int, 4> kAnimSteps = {0, 36, 10, 4};
  static constexpr std::array<int, 5> kBarOfButton = {0, 2, 1, 3, 4};
  static constexpr int kFixedSwatch = 5;

  OptionsPanel(common::ProgramContext& ctx, numberdeck::Form6& form);

  // Fills the controls from the settings; at every showing. The picture path is kept even while
  // the picture is switched off, so that switching it on again finds it.
  void Load(const SabrevinCfg& cfg, const QString& cardText);
  // Stores the controls in the settings (the Apply of this window's part); picture: the main
  // window's picture holder, which takes the picture shown when the picture is on.
  void Apply(SabrevinCfg& cfg, QString& cardText, QImage& picture) const;
  // The host's ShowCardColors: every swatch in the window colour, then those the card style uses
  // enabled in their colours (coloured numbers: the suit colours on the number swatches and, in
  // style 1, the fixed background; coloured backgrounds: the suit colours on the background
  // swatches and the fixed number colour); the font sample in black.
  void ShowCardColors();
  // The colour picker shows the background swatch's colour.
  void BGCol_MouseUp(int Index);
  // A colour picked goes to the background swatch selected, when it is in use, and to the font
  // sample when the fixed number swatch is.
  void ColPik2_SelColor(platform::Color colour);
  // "Reset Style/Colours": after a Yes, style 0, the suit colours of the standard palette, no
  // picture, rounded corners, no margin, Arial, the rectangle decoration and no animation, applied
  // at once.
  void CmdReset_MouseUp();
  // The host's ApplyDialogColors, after the shared window's: the panel colour on this part's
  // buttons and text boxes, and on the scheme's Add button, which the shared window leaves in the
  // system button colour.
  void ApplyDialogColors();

  // The picture chooser.
  void gf1_MouseUp();

  // Controls, named as the handlers name them.
  QGroupBox* Frame2 = nullptr;             // "Card Style": the card style and the corners
  std::array<QRadioButton*, 3> cs{};       // CardStyle 0-2: suit colours on the numbers (clear, fixed face) or the face
  QCheckBox* Check1 = nullptr;             // "Rounded Card": rounded corners on
  common::BoxControl* CmdReset = nullptr;  // "Reset Style/Colours": the default card look, applied at once
  QGroupBox* Frame10 = nullptr;            // "Bar Style": the decoration behind the number
  std::array<QRadioButton*, 5> BarOption{};  // the decorations, top to bottom (kBarOfButton)
  QGroupBox* Frame9 = nullptr;             // "Animation": the speed of a sliding card
  std::array<QRadioButton*, 4> Option1{};  // None, Slow, Medium, Fast (kAnimSteps)
  QGroupBox* Frame1 = nullptr;             // "Card Text"
  QLineEdit* Text2 = nullptr;              // the text printed on the cards
  QGroupBox* Frame8 = nullptr;             // "BackGround": the face colour swatches
  std::array<QRadioButton*, 6> BGCol{};    // 0 to 4 the suit colours, 5 the fixed background
  QGroupBox* Frame4 = nullptr;             // "Picture": the card picture
  QCheckBox* Check3 = nullptr;             // "Card Picture": the picture on the faces on
  common::FNDialog* gf1 = nullptr;         // "...": chooses the picture file
  QLabel* Image1 = nullptr;                // the preview of the picture chosen
  QLineEdit* Text1 = nullptr;              // the picture's margin in percent of the card (1-99)

 private:
  int CheckedStyle() const;
  // The colour of "BackGround", which a swatch out of use shows.
  platform::Color FrameColour() const;
  void ShowPreview(const QImage& picture);

  common::ProgramContext& ctx_;
  numberdeck::Form6& form_;
  // The colour of the fixed background swatch. The suit colours of the background swatches are
  // those of the shared window's number swatches: one colour a suit, whichever swatch edits it.
  platform::Color fixedBackground_ = 0;
  QString picturePath_;
  QImage picture_;
};

}  // namespace sabrevin
