#pragma once

#include <QDialog>
#include <QString>

#include <string>

#include "common/program_context.h"
#include "trellimar/model/high_scores.h"
#include "platform/core/color.h"

class QLabel;
class QLineEdit;

namespace common {
class BoxControl;
}

namespace trellimar {

// The high-score window: the top-ten table drawn in a fixed-width font, highest first in
// alternating bands, and during an entry the heading and the name field. "OK" (or Enter in the
// name field) closes it; during an entry that stores the name.
class Form2 : public QDialog {
  Q_OBJECT

 public:
  // Width and height of one band of the table, and the step from band to band (twips).
  static constexpr int kBandWidth = 4500;
  static constexpr int kBandHeight = 260;
  static constexpr int kBandStep = 300;
  static constexpr int kMargin = 50;

  Form2(common::ProgramContext& ctx, QWidget* parent = nullptr);

  // The table to draw (entries lowest first) and the colours of its bars and bands. A name wider than
  // what its band leaves it is cut, with an ellipsis.
  void SetTable(const HighScoreTable& table, platform::Color dark, platform::Color light);
  // The lines of the table as drawn, top to bottom.
  const std::vector<QString>& Lines() const { return lines_; }

  // Shows the table modally through the dialog seam. With entryScore >= 0 the heading and the name
  // field (starting with name, all of it selected) show; the answer is vbOK with the name typed
  // when "OK" or Enter closed the window, vbCancel when it was closed otherwise.
  platform::Answer ShowTopScores(int entryScore = -1, const std::string& name = {});

  void Form_Activate();
  void Scorex_MouseUp(int Button, int Shift, float X, float Y);

  QLabel* Label1 = nullptr;              // "New High Score" and the score, shown during an entry
  QLineEdit* Text1 = nullptr;            // the player's name, shown during an entry
  common::BoxControl* Scorex = nullptr;  // "OK": closes the window (an entry with the name typed)

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  common::ProgramContext& ctx_;
  std::vector<QString> lines_;
  platform::Color dark_ = 0;
  platform::Color light_ = 0;
  int entryScore_ = -1;
  QString startName_;
};

}  // namespace trellimar
