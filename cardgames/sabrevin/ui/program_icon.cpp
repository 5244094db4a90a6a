/*
 * Paints a card face, picture off, coloured-background style, a blue suit colour at index 1 and
 * white numbers, through a screen-scale twips canvas onto a transparent 71 by 96 image, then makes
 * it a pixmap.
 */
#include "sabrevin/ui/program_icon.h"

#include <QPainter>

#include "sabrevin/faces/sabrevin_face.h"

namespace sabrevin {

QPixmap ProgramIcon() {
  faces::SabrevinCardSettings s;
  s.PictureOn = 0;
  s.CardStyle = faces::SabrevinCardSettings::kColouredBackground;
  s.SuitColor[1] = platform::RGB(40, 90, 200);
  s.NumberColor = platform::RGB(255, 255, 255);
  QImage face(71, 96, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  {
    QPainter painter(&face);
    cardfaces::TwipsCanvas canvas(painter, QSizeF(cardfaces::kScreenPixelTwips, cardfaces::kScreenPixelTwips));
    faces::DrawCard(canvas, s, 9, 2);
  }
  return QPixmap::fromImage(face);
}

}  // namespace sabrevin
