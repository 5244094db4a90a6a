#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "common/program_context.h"
#include "platform/core/color.h"
#include "platform/core/scheme_colors.h"
#include "schemepanel/scheme_panel.h"

class QGroupBox;
class QListWidget;
class QScrollBar;

namespace common {
class BoxControl;
}  // namespace common
namespace zolbery {
class ColPik;
}  // namespace zolbery

namespace hestovar {

// "Hestovar Options": picks, previews, stores, replaces and deletes colour schemes of "all.col".
// It works on the program's SchemeName and SchemeColors directly; Apply keeps what they hold and
// presses the main window's apply trigger, Exit (and the close box) puts back the scheme found at
// the opening and presses the exit trigger.
class Form2 : public QDialog {
 public:
  static constexpr int kContrastNormal = schemepanel::SchemePanel::kContrastNormal;

  Form2(common::ProgramContext& ctx, std::string& schemeName, std::function<void()> applyTrigger,
        std::function<void()> exitTrigger, QWidget* parent = nullptr);
  ~Form2() override;

  // Shows the window modally through the program's dialog seam (the question "Form2").
  void ShowModal();

  // The scheme names of "all.col"; at start-up and after Add and Delete.
  void FillSchemeList();

  void Form_Activate();
  platform::Color ReadSchemeForDialog(const std::string& key);
  void ApplyDialogColors();
  // The scheme in effect, shown in Frame1's title.
  void ShowSchemeInEffect();

  void List1_MouseUp();
  void ColPik1_SelColor(platform::Color colour);
  void ContrastV_Change();
  void ShowSch_MouseUp();
  void AddSch_MouseUp();
  void RepSch_MouseUp();
  void DelSch_MouseUp();
  void Command1_Click();
  void Command2_Click();

  // The scheme key found at the opening.
  QString Tag() const { return tag_; }
  // The entry selected in List1, or "".
  QString SelectedScheme() const;

  QGroupBox* Frame1 = nullptr;          // "Color Scheme: " and the scheme shown
  QListWidget* List1 = nullptr;         // the schemes of "all.col", without ".col"
  zolbery::ColPik* ColPik1 = nullptr;   // picks the background colour of a new scheme
  QScrollBar* ContrastV = nullptr;      // contrast of the derived colours
  common::BoxControl* ShowSch = nullptr;
  common::BoxControl* AddSch = nullptr;
  common::BoxControl* RepSch = nullptr;
  common::BoxControl* DelSch = nullptr;
  common::BoxControl* Command1 = nullptr;  // Apply
  common::BoxControl* Command2 = nullptr;  // Exit, putting back the scheme found

 protected:
  void reject() override;

 private:
  void Paint();
  // Frame1's title, "Color Scheme: " and the scheme's name, the name cut in its middle where the
  // frame is too narrow for it, so that its ending stays in view.
  void SetSchemeCaption(const QString& schemeName);
  int Message(const std::string& prompt, int style = 0);

  common::ProgramContext& ctx_;
  std::string& scheme_name_;
  std::function<void()> apply_trigger_;
  std::function<void()> exit_trigger_;
  QString tag_;
  // The colours in effect at the opening, which Exit puts back.
  platform::SchemeColorTable found_colors_{};
  std::unique_ptr<schemepanel::SchemePanel> scheme_panel_;
};

}  // namespace hestovar
