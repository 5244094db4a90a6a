#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

namespace ondravel {

// Sizes of a card and of the pictures on the board, in twips.
inline constexpr int kCardWidth = 612;
inline constexpr int kCardHeight = 576;
// The flag on a card, and the gender icon above it.
inline constexpr int kCardFlagLeft = 40;
inline constexpr int kCardFlagTop = 280;
inline constexpr int kCardFlagWidth = 552;
inline constexpr int kCardFlagHeight = 290;
inline constexpr int kCardIconLeft = 160;
inline constexpr int kCardIconTop = 5;
// The frame inside a hand card.
inline constexpr int kCardFrameLeft = 24;
inline constexpr int kCardFrameWidth = 564;
// The flag of a table, 2 pixels in from the cell's corner, and the chair in a chair cell.
inline constexpr int kTableFlagWidth = 630;
inline constexpr int kTableFlagHeight = 405;
inline constexpr int kChairLeft = 150;
inline constexpr int kChairTop = 60;
inline constexpr int kChairWidth = 390;
inline constexpr int kChairHeight = 510;

// A flag or UNO picture read from path; null when the file is missing or no picture.
QImage ReadFlagPicture(const std::string& path);

// The flag files of folder that can be read as pictures, in the order the country selection lists
// them: a ".gif" that is no picture is no flag at all.
std::vector<std::string> UsableFlagFiles(const std::string& folder);

// The pictures of the game: flags and the UNO card read from the program folder by their bare file
// names (as the card and country lists name them), and the gender icons and the chair, drawn here.
// A picture that cannot be read shows as an empty box instead of failing the game.
class CardPictures {
 public:
  // The picture of a flag file ("france.gif", "uno.gix"); null when it cannot be read.
  const QPixmap& Flag(const std::string& file);
  const QPixmap& Icon(int gender);
  const QPixmap& Chair();

 private:
  std::map<std::string, QPixmap> flags_;
  QPixmap man_, woman_, chair_;
};

// Paints a card face in a card-sized box whose top left is origin (pixels): the ground, the flag
// and the gender icon.
void PaintCardFace(QPainter& painter, QPointF origin, const QPixmap& flag, const QPixmap& icon, const QColor& ground);

// One card picture: a hand card, the dragged picture or the card that travels to the board. Its
// frame shows in frameColour. The window places it and forwards its mouse events.
class HandCard : public QWidget {
  Q_OBJECT

 public:
  HandCard(int index, QWidget* parent);

  int Index() const { return index_; }
  void SetFace(const QPixmap& flag, const QPixmap& icon);
  void SetGround(const QColor& ground);
  void SetFrameColor(const QColor& colour);
  QColor FrameColor() const { return frame_; }
  // While lifted the card is being dragged: its place shows empty.
  void SetLifted(bool lifted);
  bool Lifted() const { return lifted_; }

 signals:
  // Button 1 left, 2 right; x, y in twips inside the card; global the pointer on the screen.
  void MouseDown(int index, int button, float x, float y);
  void MouseMove(int index, int buttons, float x, float y, QPointF global);
  void MouseUp(int index, int button, float x, float y, QPointF global);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int index_;
  QPixmap flag_, icon_;
  QColor ground_ = Qt::lightGray;
  QColor frame_ = QColor(50, 50, 50);
  bool lifted_ = false;
};

}  // namespace ondravel
