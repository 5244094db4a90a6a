#include "cardfaces/face_parts.h"

#include <QPainter>

namespace cardfaces {

CardClip::CardClip(TwipsCanvas& canvas, QSizeF card) : canvas_(canvas) {
  canvas_.Painter().save();
  canvas_.Painter().setClipRect(canvas_.ToDevice(QRectF(QPointF(0, 0), card)), Qt::IntersectClip);
}

CardClip::~CardClip() { canvas_.Painter().restore(); }

void DrawFaceGround(TwipsCanvas& canvas, const CardSettings& s, const QColor& background) {
  const QSizeF card(s.CardWidth, s.CardHeight);
  const QRectF whole(QPointF(0, 0), card);
  canvas.Fill(whole, background);
  if (s.PictureOn == 1) canvas.Picture(s.Picture1, PictureRect(card, s.PictureMargin));
  canvas.Frame(whole, s.RoundedOn > 0 ? s.CornerRadius : 0, Qt::black, kScreenPixelTwips);
}

}  // namespace cardfaces
