#pragma once

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QString>

#include "common/box_control.h"
#include "common/program_context.h"

namespace common {

// The about box: the game's about text, its icon, the version line and an OK button, shown
// modally and coloured from the current scheme each time it becomes the active window.
class AboutForm : public QDialog {
  Q_OBJECT

 public:
  // Client size, in twips.
  static constexpr int kClientWidth = 6150;
  static constexpr int kClientHeight = 3150;

  // aboutText is the game's own text; icon defaults to the application's window icon.
  AboutForm(ProgramContext& ctx, const QString& aboutText, const QPixmap& icon = QPixmap(),
            QWidget* parent = nullptr);

  // Shows the box modally through the program's dialog seam. vbOK when OK closed it, vbCancel when
  // a click on the text or the close box did.
  int ShowModal();

  // Handlers.
  virtual void Form_Activate();
  void aboutok_MouseUp(int Button, int Shift, float X, float Y);
  void AboutText_MouseDown();
  void Form_Unload();

  QPlainTextEdit* const AboutText;
  QLabel* const Image1;
  QLabel* const Label1;
  BoxControl* const aboutok;

 protected:
  ProgramContext& ctx() const { return ctx_; }
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  ProgramContext& ctx_;
};

}  // namespace common
