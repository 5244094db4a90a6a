#pragma once

#include <QColor>
#include <QSizeF>

#include "cardfaces/card_settings.h"
#include "cardfaces/twips_canvas.h"

// Steps that the faces of both games take alike.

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

// The plain background, then the picture within its margin when the picture is on, then the frame:
// a black line one screen pixel wide, rounded by the corner ellipse when RoundedOn, else square.
void DrawFaceGround(TwipsCanvas& canvas, const CardSettings& clamped, const QColor& background);

}  // namespace cardfaces
