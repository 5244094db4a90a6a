#pragma once

#include <QSizeF>
#include <QString>

#include "cardfaces/face_cache.h"
#include "cardfaces/twips_canvas.h"
#include "sabrevin/faces/card_settings.h"

// The faces of the number deck: values 0 to 9 in the suits 1 to 5 (S, H, D, C, O).

namespace sabrevin::faces {

inline constexpr int kSuits = 5;
inline constexpr int kValues = 10;
inline constexpr int kCards = kSuits * kValues;

// Card number (suit - 1) x 10 + value.
constexpr int CardNumberOf(int value, int suit) { return (suit - 1) * kValues + value; }

// The value in two digits and the suit letter: "07H" for value 7 of suit 2; "" off the deck.
QString CardCode(int value, int suit);

// Draws the face of one card with its top-left corner at the canvas origin, in the settings as
// Clamped() holds them: background by style, the picture within its margin, a rounded or square
// frame, the bold number in the centre and in the corners, and the decoration. Value 0 to 9, suit 1
// to 5; anything else draws nothing. Nothing outside the card is touched.
void DrawCard(cardfaces::TwipsCanvas& canvas, const SabrevinCardSettings& settings, int value, int suit);

// The card back that marks a card found by the finder, filling size (twips) from the origin.
void DrawCardBack(cardfaces::TwipsCanvas& canvas, QSizeF size);

// A card of the printed deck filling size (twips) from the origin, in the screen's settings with a
// layout of its own: the background of the screen faces (white for the clear style) within a thick
// frame with corners of four times CornerRadius, the paper showing beyond them, the number upright and upside down in the middle, small
// numbers in two opposite corners, the card text at the top and, upside down, at the bottom, and
// the decoration at other places than on screen (none in style 2). The central bar carries the
// middle numbers and two small ones instead. Lines are as thick on paper at any resolution. Value
// 0 to 9, suit index 0 to 4; anything else draws nothing.
void PrintCard(cardfaces::TwipsCanvas& canvas, const SabrevinCardSettings& settings, int value, int suitIndex,
               QSizeF size);

// A blank card of the printed deck: a very thick frame, filled with the colour of suit index
// colourIndex (0 to 4) unless outlineOnly, which leaves the inside untouched.
void PrintBlankCard(cardfaces::TwipsCanvas& canvas, const SabrevinCardSettings& settings, bool outlineOnly,
                    int colourIndex, QSizeF size);

// The 50 faces kept by card number.
inline cardfaces::FaceCache<SabrevinCardSettings> MakeSabrevinFaces() {
  return cardfaces::FaceCache<SabrevinCardSettings>(
      kCards, [](cardfaces::TwipsCanvas& canvas, const SabrevinCardSettings& s, int n) {
        DrawCard(canvas, s, n % kValues, n / kValues + 1);
      });
}

}  // namespace sabrevin::faces
