/*
 * Draws the program icon by painting a card face into an image: rank 1 of 'S' in the large custom
 * style, with no picture and a white back.
 */
#include "trellimar/ui/program_icon.h"

#include <QImage>
#include <QPainter>

#include "cardfaces/card_settings.h"
#include "cardfaces/twips_canvas.h"
#include "platform/core/color.h"
#include "trellimar/faces/trellimar_face.h"

namespace trellimar {

QPixmap ProgramIcon() {
  faces::TrellimarCardSettings s;
  s.PictureOn = 0;
  s.CardStyle = faces::TrellimarCardSettings::kCustomLarge;
  s.CardBackColor = platform::RGB(255, 255, 255);
  // Twips are converted to pixels by integer division by the twips per screen pixel.
  QImage face(s.CardWidth / static_cast<int>(cardfaces::kScreenPixelTwips),
              s.CardHeight / static_cast<int>(cardfaces::kScreenPixelTwips), QImage::Format_ARGB32_Premultiplied);
  // Starts transparent, so anything outside the drawn card stays clear.
  face.fill(Qt::transparent);
  {
    // The painter lives in its own scope so that it finishes before the image is converted.
    QPainter painter(&face);
    cardfaces::TwipsCanvas canvas(painter, QSizeF(cardfaces::kScreenPixelTwips, cardfaces::kScreenPixelTwips));
    faces::DrawCard(canvas, s, 1, u'S');
  }
  return QPixmap::fromImage(face);
}

}  // namespace trellimar
