#pragma once

#include <QPixmap>
#include <QString>

#include <optional>

#include "common/about_form.h"
#include "platform/core/color.h"

namespace zolbery {

// The scheme colours an about box takes on every activation: the window and its text take colour
// 2, the OK button and the version line colour panel; text, when given, colours the writing of both.
struct AboutColours {
  int panel = 3;
  std::optional<platform::Color> text;
};

// The about box of the puzzles and of the guest-seating game: the common about box in a smaller
// layout, coloured as AboutColours says, and closed by Escape as well as by OK, whichever control
// has the focus.
class AboutForm : public common::AboutForm {
 public:
  static constexpr int kClientWidth = 5985;
  static constexpr int kClientHeight = 2730;

  AboutForm(common::ProgramContext& ctx, const QString& aboutText, AboutColours colours,
            const QPixmap& icon = QPixmap(), QWidget* parent = nullptr);

  void Form_Activate() override;
  // Escape (27) closes the box; the other keys go on to the control with the focus. Returns the
  // key that goes on, 0 for a swallowed one.
  int Form_KeyPress(int KeyAscii);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AboutColours colours_;
};

}  // namespace zolbery
