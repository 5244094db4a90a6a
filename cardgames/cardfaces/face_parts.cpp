#include "cardfaces/face_parts.h"

#include <QPainter>

namespace cardfaces {

CardClip::CardClip(TwipsCanvas& canvas, QSizeF card) : canvas_(canvas) {
  canvas_.Painter().save();
  canvas_.Painter().setClipRect(canvas_.ToDevice(QRectF(QPointF(0, 0), card)), Qt::IntersectClip);
}

CardClip::~CardClip() { canvas_.Painter().restore(); }

FrameLook ScreenFrame(const CardSettings& s) {
  return {s.RoundedOn > 0 ? static_cast<double>(s.CornerRadius) : 0.0, kScreenPixelTwips, Qt::black};
}

void DrawFaceGround(TwipsCanvas& canvas, const CardSettings& s, QSizeF size, const QColor& background,
                    const FrameLook& frame) {
  const QRectF whole(QPointF(0, 0), size);
  canvas.Fill(whole, background);
  if (s.PictureOn == 1) canvas.Picture(s.Picture1, PictureRect(size, s.PictureMargin));
  canvas.Frame(whole, frame.Ellipse, frame.Pen, frame.PenTwips);
}

}  // namespace cardfaces
