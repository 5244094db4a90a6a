#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QSizeF>

#include "cardfaces/card_settings.h"
#include "cardfaces/twips_canvas.h"

// Steps that the drawn faces of every game take alike.

namespace cardfaces {

// Clips the painter to the card at the canvas origin for as long as it lives, so that a glyph cut
// by the card's edge never reaches a neighbour on a printed page.
class CardClip {
 public:
  CardClip(TwipsCanvas& canvas, QSizeF card);
  ~CardClip();
  CardClip(const CardClip&) = delete;
  CardClip& operator=(const CardClip&) = delete;

 private:
  TwipsCanvas& canvas_;
};

// The outline of a card: its corner ellipse (0 for square corners) and its pen, all in twips, so
// that it is as thick on paper as on screen.
struct FrameLook {
  double Ellipse = 0;
  double PenTwips = kScreenPixelTwips;
  QColor Pen = Qt::black;
};

// The frame of a face on screen: a black line one screen pixel wide, rounded by the corner ellipse
// when RoundedOn, else square.
FrameLook ScreenFrame(const CardSettings& clamped);

// The ground of a card of that size at the canvas origin: the plain background, the picture within
// its margin (and pictureInset twips further in on every side) when the picture is on, then the
// frame over both.
void DrawFaceGround(TwipsCanvas& canvas, const CardSettings& clamped, QSizeF size, const QColor& background,
                    const FrameLook& frame, double pictureInset = 0);

// The ground of a printed card of that size at the canvas origin: the background only inside the
// frame's outline, so that the paper shows beyond the curve of rounded corners, the picture within
// its margin (and pictureInset twips further in on every side) when the picture is on, then the
// frame over both.
void DrawPrintedGround(TwipsCanvas& canvas, const CardSettings& clamped, QSizeF size, const QColor& background,
                       const FrameLook& frame, double pictureInset = 0);

// The font of a printed text: family (cut to the 31 characters a face name holds) at a character
// height of points.
QFont PrintedFont(const TwipsCanvas& canvas, const QString& family, double points);

// Prints text in colour, in the font fontName at a character height of size points, with the
// top-left of its cell at (x, y) twips before it is turned anticlockwise about that point by
// escapement tenths of a degree: 1800 prints it upside down, reaching left of and above the point.
// The name "symbol", in any case, is the "Symbol" font of the suit glyphs, set by the cell that
// the card layouts place its glyphs by.
void PrintRotatedText(TwipsCanvas& canvas, QPointF xy, int escapement, const QString& fontName, double size,
                      const QString& text, const QColor& colour);

// The card text of a printed card of that size, 9 points in fontName and colour: upright along
// the top and, turned upside down, along the bottom, centred across the card by its width in the
// main window's own font (Arial 7.5 points on screen), as the printed layout measures it.
void DrawPrintedCardText(TwipsCanvas& canvas, QSizeF size, const QString& fontName, const QColor& colour,
                         const QString& text);

}  // namespace cardfaces
