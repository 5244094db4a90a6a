#pragma once

#include <QChar>
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include "cardfaces/face_cache.h"
#include "cardfaces/face_parts.h"
#include "cardfaces/twips_canvas.h"
#include "trellimar/faces/card_settings.h"

// The faces of the playing cards: ranks 1 (ace) to 13 (king) in the suits S, H, D, C.

namespace trellimar::faces {

inline constexpr int kRanks = 13;
inline constexpr int kCards = 52;
inline constexpr QChar kSuitLetters[] = {u'S', u'H', u'D', u'C'};

// 0 to 3 in the order S, H, D, C; -1 for any other letter.
int SuitIndex(QChar suit);
// Card index 13 x suit + rank - 1 (0 to 51), and back.
constexpr int CardIndex(int rank, int suitIndex) { return kRanks * suitIndex + rank - 1; }
constexpr int RankOfIndex(int index) { return index % kRanks + 1; }
constexpr int SuitIndexOfIndex(int index) { return index / kRanks; }

// "01SF" for the ace of spades; "" off the pack.
QString CardCode(int rank, QChar suit);
// "1" to "9", "T", "J", "Q", "K".
QString RankText(int rank);
// Black for spades and clubs, red for hearts and diamonds.
QColor SuitColour(QChar suit);
// The glyph setting of a suit.
int GlyphCode(const TrellimarCardSettings& settings, QChar suit);

// Draws the face of one card with its top-left corner at the canvas origin: styles 1 to 4 with the
// "Symbol" glyphs and the rank in the card font over the picture and frame; style 0 is the
// standard face. Rank 1 to 13, suit S, H, D or C; anything else draws nothing.
void DrawCard(cardfaces::TwipsCanvas& canvas, const TrellimarCardSettings& settings, int rank, QChar suit);

// The standard face of a card (style 0), filling size (twips) from the origin at any resolution:
// corner indexes, the pips of ranks 1 to 10 and framed court cards.
void DrawStandardFace(cardfaces::TwipsCanvas& canvas, int rank, QChar suit, QSizeF size);

// Joker 1 (black) or 2 (red) of the printed pack, filling size from the origin: the printed ground
// of the other cards (background within the frame, picture, frame) and "Joker" in the card
// font upright near the top and upside down near the bottom.
void DrawJoker(cardfaces::TwipsCanvas& canvas, const TrellimarCardSettings& settings, int joker, QSizeF size,
               const cardfaces::FrameLook& frame);

// The frame of a printed card on a device of pixelTwips twips a pixel: 8 of its pixels wide in
// near-black, the corners rounded by an ellipse of four times CornerRadius when RoundedOn.
cardfaces::FrameLook PrintFrame(const TrellimarCardSettings& settings, double pixelTwips);

// A card of the printed pack filling size from the origin: in style 0 the standard face stretched
// to that size; otherwise the printed ground (the paper shows beyond rounded corners), rank and
// glyph in two opposite corners (one pair upside down), the centre of the style upright and upside
// down, and the card text at the top and, upside down, at the bottom. Anything off the pack draws
// nothing.
void DrawPrintedCard(cardfaces::TwipsCanvas& canvas, const TrellimarCardSettings& settings, int rank, QChar suit,
                     QSizeF size, const cardfaces::FrameLook& frame);

// The picture the holder shows until a picture file is loaded: 128 by 128 pixels.
QImage DefaultCardPicture();

// The 52 faces kept by card index (13 x suit + rank - 1).
inline cardfaces::FaceCache<TrellimarCardSettings> MakeTrellimarFaces() {
  return cardfaces::FaceCache<TrellimarCardSettings>(
      kCards, [](cardfaces::TwipsCanvas& canvas, const TrellimarCardSettings& s, int i) {
        DrawCard(canvas, s, RankOfIndex(i), kSuitLetters[SuitIndexOfIndex(i)]);
      });
}

}  // namespace trellimar::faces
