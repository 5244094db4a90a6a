#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "common/program_context.h"
#include "platform/core/scheme_colors.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace ondravel {

// The country selection window "Options": every flag picture of the program folder under
// "Choices", the twelve chosen ones under "Selection" (in their order). A left click shows a flag,
// a right click moves it to the other list. Set saves the selection to countries.txt; the lists
// keep their contents between showings.
class Form2 : public QDialog {
  Q_OBJECT

 public:
  // The window's marker after it closes.
  static constexpr char kUnchanged = 'X';
  static constexpr char kChanged = 'Y';

  Form2(common::ProgramContext& ctx, QWidget* parent);

  // Fills the lists from the flag pictures and countries.txt.
  void Form_Load();
  // Shows the window modally through the dialog seam; the marker.
  char ShowModal();
  char Marker() const { return marker_; }
  // The twelve flags in use: what the board was built with, or what Set saved.
  const std::vector<std::string>& InUse() const { return in_use_; }
  void SetInUse(std::vector<std::string> flags) { in_use_ = std::move(flags); }
  void SetColors(const platform::SchemeColorTable& colours);

  std::vector<std::string> Choices() const;
  std::vector<std::string> Selection() const;
  // The flag the preview shows, "" when none.
  std::string Preview() const { return preview_; }

  // button 1 left, 2 right; row: the entry under the pointer, -1 below the last.
  void List1_MouseUp(int button, int row);
  void List2_MouseUp(int button, int row);
  void Command2_MouseUp();  // Random
  void Command3_MouseUp();  // Clear
  void Command5_MouseUp();  // Cancel
  void Command6_MouseUp();  // Set

  QListWidget* List1 = nullptr;  // the choices: flags not selected, sorted
  QListWidget* List2 = nullptr;  // the selection: the twelve countries in their order
  QLabel* flagtab = nullptr;     // the preview of the flag last clicked
  QPushButton *Command2 = nullptr, *Command3 = nullptr, *Command5 = nullptr, *Command6 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int Message(const std::string& text, int style = 0);
  void ShowFlag(const std::string& name);
  void ClearPreview();
  void AddChoice(const std::string& name);

  common::ProgramContext& ctx_;
  std::vector<std::string> in_use_;
  std::string preview_;
  char marker_ = kUnchanged;
  std::vector<QGroupBox*> frames_;
  std::vector<QLabel*> labels_;
};

}  // namespace ondravel
