#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <string>

#include "common/program_context.h"
#include "numberdeck/config_file.h"
#include "platform/core/color.h"
#include "schemepanel/scheme_panel.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QScrollBar;

namespace common {
class BoxControl;
class ColPik;
class FontFrame;
class OptionsButtons;
}  // namespace common

namespace schemepanel {
class SchemeFrame;
}  // namespace schemepanel

namespace numberdeck {

class Form6;

// What the options window needs of the program that shows it; the main window of each number-deck
// program implements it. The window never changes the main window itself: it stores the settings
// here and in the ProgramContext (SoundOn, SchemeColors) and presses the trigger.
class OptionsHost {
 public:
  virtual ~OptionsHost() = default;

  // The program-wide settings the window edits: SuitColor, CardTextColor, FontName and
  // SchemeName. SoundOn is kept in the ProgramContext; the window copies it here as well, so the
  // configuration file written at exit sees it either way. ScaleFactor and SpareSetting are left
  // alone.
  virtual CfgSettings& Settings() = 0;

  // The program's keyword message box: the number of the button pressed (6 = Yes).
  virtual int MsgboxA(const std::string& prompt, const std::string& typ) = 0;

  // Presses the main window's hidden button Command2, whose handler reloads the scheme named by
  // SchemeName, recolours the windows and sets up the card faces again.
  virtual void PressApplyTrigger() = 0;

  // Hooks that a program may supply for itself. The defaults do what the free-cell table does:
  // form.ShowCardColors(), form.ApplyDialogColors() and form.ReadSchemeForDialog(key).
  // Shows the card colours on the colour buttons; called by Form_Activate, the colour buttons
  // and Reset.
  virtual void ShowCardColors(Form6& form);
  // Paints the window in SchemeColors; called by Form_Activate, the scheme list and View.
  virtual void ApplyDialogColors(Form6& form);
  // Fills SchemeColors with the stored scheme of key for the preview and gives its colour 2;
  // 0 after a failure, which has been reported.
  virtual platform::Color ReadSchemeForDialog(Form6& form, const std::string& key);
};

// The options window of the number-deck programs ("<ProductName> Options"): sound switch, card
// font, suit and value colours, and the colour scheme with its preview and the Add, Replace and
// Delete buttons that rewrite "all.col". It is made once, when first needed (which fills its scheme
// and font lists; AppPath must be set by then), shown modally by ShowModal and hidden, not
// discarded, by Exit or the close box, so its lists stay for the next opening.
//
// While the window is open, SchemeColors holds whatever it previews; the main window changes only
// through Apply, which names the selected scheme in SchemeName, stores the card colours and font
// and presses the trigger. Only the sound switch changes a setting at once. Every opening shows
// the settings in use again.
class Form6 : public QDialog {
  Q_OBJECT

 public:
  // The colour the card-colour picker shows at every opening.
  static constexpr platform::Color kCardPickerStartColor = platform::RGB(220, 220, 220);
  // The colour buttons: 0 to 4 the suits, 5 the card values.
  static constexpr int kValueColourButton = 5;
  static constexpr int kColourButtons = 6;
  static constexpr int kContrastNormal = schemepanel::SchemePanel::kContrastNormal;

  Form6(common::ProgramContext& ctx, OptionsHost& host, QWidget* parent = nullptr);
  ~Form6() override;

  // Shows the window modally through the program's dialog seam (as the question "Form6"),
  // filled from the current settings.
  void ShowModal();

  // The scheme names of "all.col", sorted with letter case ignored; at start-up and after Add and
  // Delete.
  void FillSchemeList();
  // The installed fonts, sorted.
  void FillFontList();

  // Fills the window from the settings in use; at every showing, so that edits left without Apply
  // are gone.
  void Form_Activate();

  // What a click on each control does. The window connects Check1, the NumCol buttons, ColPik2,
  // cmdreset and Apply to theirs. The font frame, the scheme frame and Exit connect their controls
  // themselves: List2_MouseUp, List1_MouseUp and command4_MouseUp do what a click there does, for
  // a caller in code.
  void Check1_MouseUp();
  void List2_MouseUp();
  void NumCol_MouseUp(int Index);
  void ColPik2_SelColor(platform::Color colour);
  void cmdreset_MouseUp();
  void List1_MouseUp();
  void command3_MouseUp();
  void command4_MouseUp();

  // The free-cell table's own versions of the host's hooks.
  void ShowCardColors();
  void ApplyDialogColors();
  platform::Color ReadSchemeForDialog(const std::string& key);

  common::ProgramContext& Context() { return ctx_; }
  OptionsHost& Host() { return host_; }

  // The back colour of colour button i (0 to 5), which Apply stores.
  platform::Color NumColColor(int i) const;
  void SetNumColColor(int i, platform::Color colour);
  // Shows colour in a picker without taking the SelColor events that showing raises as picks; a
  // host that handles ColPik2's picks itself skips those made while ShowingInPicker().
  void ShowInPicker(common::ColPik* picker, platform::Color colour);
  bool ShowingInPicker() const { return showing_in_picker_; }
  // The colour ColPik2 shows at every opening; kCardPickerStartColor unless the host sets another.
  void SetCardPickerStartColor(platform::Color colour) { card_picker_start_ = colour; }
  void SetPreviewFont(const QString& name);
  // The font of the preview Label1, which Apply stores as FontName.
  QString PreviewFontName() const;
  // ContrastV's Tag: "X" while the window moves the bar itself.
  QString ContrastVTag() const;
  // The entry selected in List1, or "" when none is.
  QString SelectedScheme() const;

  // Controls, named as the handlers name them.
  QGroupBox* Frame1 = nullptr;            // "Sound": the sound switch
  QCheckBox* Check1 = nullptr;            // "Yes": sounds on
  QGroupBox* Frame6 = nullptr;            // "Font": the card font and the value colour
  QListWidget* List2 = nullptr;           // the installed fonts, to pick the card font from
  QLabel* Label1 = nullptr;               // "1" in the card font: the font's preview
  QGroupBox* Frame3 = nullptr;            // "Card Colour": suit colours and their picker
  QGroupBox* Frame7 = nullptr;            // "Numbers": the five suit colour buttons
  // 0 to 4 the suit colours, 5 the value colour: the one selected is what ColPik2 edits.
  std::array<QRadioButton*, kColourButtons> NumCol{};
  common::ColPik* ColPik2 = nullptr;      // picks the colour of the NumCol button selected
  common::BoxControl* cmdreset = nullptr;  // "Reset": default card colours and font
  QGroupBox* Frame5 = nullptr;            // "Colour Scheme": the scheme store
  QListWidget* List1 = nullptr;           // the stored scheme names
  common::ColPik* ColPik1 = nullptr;      // the base colour a new scheme is made from
  QScrollBar* ContrastV = nullptr;        // the contrast a new scheme is made with
  common::BoxControl* showsch = nullptr;  // "View": previews the scheme made from ColPik1
  common::BoxControl* addsch = nullptr;   // "Add": stores the previewed scheme under a new name
  common::BoxControl* repsch = nullptr;   // "Replace": stores it over the scheme selected
  common::BoxControl* delsch = nullptr;   // "Delete": removes the scheme selected
  common::BoxControl* command3 = nullptr;  // "Apply": stores the settings, presses the trigger
  common::BoxControl* command4 = nullptr;  // "Exit": hides the window

 private:
  void CreateControls();
  void ConnectControls();

  common::ProgramContext& ctx_;
  OptionsHost& host_;
  std::array<platform::Color, kColourButtons> numcol_back_{};
  // Set while the window itself shows a colour in the card-colour picker.
  bool showing_in_picker_ = false;
  platform::Color card_picker_start_ = kCardPickerStartColor;
  // The shared parts: the font frame, the scheme frame and Apply with Exit.
  common::FontFrame* font_frame_ = nullptr;
  schemepanel::SchemeFrame* scheme_frame_ = nullptr;
  common::OptionsButtons* buttons_ = nullptr;
};

}  // namespace numberdeck
