/*
 * Shared drawing steps for card faces. CardClip confines painting to the card for its lifetime.
 * ScreenFrame and DrawFaceGround lay the background fill, the optional picture and the frame, in
 * that order. PrintedFont and DrawPrintedCardText give the font and the text that a printed card
 * carries at its top and bottom.
 */
#include "cardfaces/face_parts.h"

#include <QPainter>

namespace cardfaces {

// Saves the painter state before narrowing the clip, so the destructor's restore removes exactly
// this clip and nothing a caller set up before.
CardClip::CardClip(TwipsCanvas& canvas, QSizeF card) : canvas_(canvas) {
  canvas_.Painter().save();
  canvas_.Painter().setClipRect(canvas_.ToDevice(QRectF(QPointF(0, 0), card)), Qt::IntersectClip);
}

CardClip::~CardClip() { canvas_.Painter().restore(); }

FrameLook ScreenFrame(const CardSettings& s) {
  // The corner radius counts only when RoundedOn is above zero; otherwise the radius is 0 and the
  // corners are square.
  return {s.RoundedOn > 0 ? static_cast<double>(s.CornerRadius) : 0.0, kScreenPixelTwips, Qt::black};
}

void DrawFaceGround(TwipsCanvas& canvas, const CardSettings& s, QSizeF size, const QColor& background,
                    const FrameLook& frame, double pictureInset) {
  const QRectF whole(QPointF(0, 0), size);
  canvas.Fill(whole, background);
  // The picture lies over the fill and under the frame, and it is drawn only when PictureOn is
  // exactly 1.
  if (s.PictureOn == 1) canvas.Picture(s.Picture1, PictureRect(size, s.PictureMargin, pictureInset));
  canvas.Frame(whole, frame.Ellipse, frame.Pen, frame.PenTwips);
}

QFont PrintedFont(const TwipsCanvas& canvas, const QString& family, double points) {
  // Face names are cut to their first 31 characters before the font is made.
  constexpr int kFaceNameLength = 31;
  return canvas.Font(family.left(kFaceNameLength), points);
}

void DrawPrintedCardText(TwipsCanvas& canvas, QSizeF size, const QFont& font, const QColor& colour,
                         const QString& text, double width) {
  if (text.isEmpty()) return;
  const double left = (size.width() - width) / 2;
  canvas.Text({left, 50}, font, colour, text);
  // The second copy is anchored at the far end of the text's width near the bottom edge, so both
  // copies sit centred. For example, a width of 1500 and a text width of 900 give (300, 50) and
  // (1200, height - 50).
  canvas.Text({left + width, size.height() - 50}, font, colour, text, 1800);
}

}  // namespace cardfaces
