/*
 * Makes and draws card pictures. CardPictures reads flag files as GIF and keeps them by file name,
 * and it draws the figure icons and the chair once, on first use. PaintCardFace lays out a card's
 * ground, flag (or an empty black box when there is no picture) and icon at fixed twip offsets
 * converted to pixels. HandCard is one card in the hand: its setters store state and repaint, its
 * paint draws the face, a veil when disabled and the frame, and its mouse handlers emit signals
 * carrying the card's index and position in twips.
 */
#include "ondravel/ui/card_face.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <filesystem>

#include "ondravel/model/board.h"
#include "ondravel/model/option_files.h"
#include "platform/core/units.h"
#include "platform/picture_file.h"
#include "platform/widgets.h"

namespace ondravel {

namespace {

// Px turns twips into pixels and Twips turns pixels into twips, both through PixelsToTwips.
double Px(double twips) { return twips / platform::PixelsToTwips(1); }
float Twips(double pixels) { return static_cast<float>(platform::PixelsToTwips(pixels)); }

// Every coordinate in DrawFigure lies within this 18-pixel square.
constexpr int kIconPixels = 18;
// How much of the ground covers a card that cannot be picked up.
constexpr double kDisabledVeil = 0.55;

// A small standing figure: trousers for a gentleman, a skirt for a lady.
QPixmap DrawFigure(bool lady) {
  // A round head at the top, then either a triangular dress with two short legs or a rounded torso
  // with two trouser legs, each figure in its own colour.
  QPixmap icon(kIconPixels, kIconPixels);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(lady ? QColor(150, 20, 90) : QColor(20, 40, 120));
  p.drawEllipse(QRectF(6.5, 0.5, 5, 5));
  if (lady) {
    QPainterPath dress;
    dress.moveTo(9, 6);
    dress.lineTo(14.5, 15);
    dress.lineTo(3.5, 15);
    dress.closeSubpath();
    p.drawPath(dress);
    p.drawRect(QRectF(6.5, 15, 1.5, 3));
    p.drawRect(QRectF(10, 15, 1.5, 3));
  } else {
    p.drawRoundedRect(QRectF(5.5, 6, 7, 7), 1.5, 1.5);
    p.drawRect(QRectF(6, 12.5, 2.5, 5.5));
    p.drawRect(QRectF(9.5, 12.5, 2.5, 5.5));
  }
  return icon;
}

QPixmap DrawChair() {
  // Sized from the chair's twip dimensions: a rounded back over the top 45%, a seat bar from 50%
  // to 64%, and two legs from there to the bottom.
  const int w = static_cast<int>(Px(kChairWidth)), h = static_cast<int>(Px(kChairHeight));
  QPixmap chair(w, h);
  chair.fill(Qt::transparent);
  QPainter p(&chair);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 55, 25), 2));
  p.setBrush(QColor(170, 110, 60));
  p.drawRoundedRect(QRectF(4, 1, w - 8, h * 0.45), 2, 2);
  p.drawRect(QRectF(2, h * 0.5, w - 4, h * 0.14));
  p.drawLine(QPointF(4, h * 0.64), QPointF(4, h - 1));
  p.drawLine(QPointF(w - 4, h * 0.64), QPointF(w - 4, h - 1));
  return chair;
}

}  // namespace

QImage ReadFlagPicture(const std::string& path) {
  // The UNO card's picture is a GIF under its own extension, so the format is named, not guessed
  // from the name.
  return platform::ReadPicture(path, "gif");
}

std::vector<std::string> UsableFlagFiles(const std::string& folder) {
  // Keeps only listed files whose picture decodes to a non-null image, so each file is read in
  // full once here.
  std::vector<std::string> usable;
  for (std::string& name : ListFlagFiles(folder))
    if (!ReadFlagPicture((std::filesystem::path(folder) / name).string()).isNull()) usable.push_back(std::move(name));
  return usable;
}

const QPixmap& CardPictures::Flag(const std::string& file) {
  // Kept by the path string exactly as given; a file that fails to read is stored as a null pixmap
  // and is not read again.
  auto it = flags_.find(file);
  if (it != flags_.end()) return it->second;
  return flags_.emplace(file, QPixmap::fromImage(ReadFlagPicture(file))).first->second;
}

const QPixmap& CardPictures::Icon(int gender) {
  // Both figures are drawn together the first time; any gender other than Lady gets the man icon.
  if (man_.isNull()) {
    man_ = DrawFigure(false);
    woman_ = DrawFigure(true);
  }
  return gender == Lady ? woman_ : man_;
}

const QPixmap& CardPictures::Chair() {
  if (chair_.isNull()) chair_ = DrawChair();
  return chair_;
}

void PaintCardFace(QPainter& painter, QPointF origin, const QPixmap& flag, const QPixmap& icon, const QColor& ground) {
  painter.fillRect(QRectF(origin, QSizeF(Px(kCardWidth), Px(kCardHeight))), ground);
  const QRectF flagBox(origin + QPointF(Px(kCardFlagLeft), Px(kCardFlagTop)), QSizeF(Px(kCardFlagWidth), Px(kCardFlagHeight)));
  if (flag.isNull()) {
    painter.setPen(Qt::black);
    painter.drawRect(flagBox);
  } else {
    // The whole flag picture is scaled into the flag box whatever its own size.
    painter.drawPixmap(flagBox, flag, QRectF(flag.rect()));
  }
  painter.drawPixmap(origin + QPointF(Px(kCardIconLeft), Px(kCardIconTop)), icon);
}

HandCard::HandCard(int index, QWidget* parent) : QWidget(parent), index_(index) {
  // Placed at the origin with the card's size in twips; the parent moves it later.
  platform::PlaceInTwips(this, 0, 0, kCardWidth, kCardHeight);
  setCursor(Qt::UpArrowCursor);
}

void HandCard::SetFace(const QPixmap& flag, const QPixmap& icon) {
  flag_ = flag;
  icon_ = icon;
  update();
}

void HandCard::SetGround(const QColor& ground) {
  ground_ = ground;
  update();
}

void HandCard::SetFrameColor(const QColor& colour) {
  frame_ = colour;
  update();
}

void HandCard::SetLifted(bool lifted) {
  lifted_ = lifted;
  update();
}

void HandCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (lifted_) {
    // A lifted card leaves only its ground showing: no face and no frame.
    p.fillRect(rect(), ground_);
    return;
  }
  PaintCardFace(p, QPointF(0, 0), flag_, icon_, ground_);
  // A card that cannot be picked up now shows faded under a veil of the ground; its frame stays
  // clear, so a hint still marks it.
  if (!isEnabled()) {
    QColor veil = ground_;
    veil.setAlphaF(kDisabledVeil);
    p.fillRect(rect(), veil);
  }
  p.setPen(QPen(frame_, 1));
  p.setBrush(Qt::NoBrush);
  // The 0.5 and height−1 offsets keep the 1-pixel frame inside the widget's rows.
  p.drawRect(QRectF(Px(kCardFrameLeft), 0.5, Px(kCardFrameWidth), height() - 1.0));
}

void HandCard::mousePressEvent(QMouseEvent* e) {
  // Every signal carries index_, so one handler can serve all hand cards. Press and release report
  // the single button that changed, while move reports all buttons held. Move and release also
  // pass the global position.
  emit MouseDown(index_, platform::MouseButtonBits(e->button()), Twips(e->position().x()), Twips(e->position().y()));
}

void HandCard::mouseMoveEvent(QMouseEvent* e) {
  emit MouseMove(index_, platform::MouseButtonBits(e->buttons()), Twips(e->position().x()), Twips(e->position().y()),
                 e->globalPosition());
}

void HandCard::mouseReleaseEvent(QMouseEvent* e) {
  emit MouseUp(index_, platform::MouseButtonBits(e->button()), Twips(e->position().x()), Twips(e->position().y()),
               e->globalPosition());
}

}  // namespace ondravel
