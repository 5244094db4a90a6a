/*
 * Paints the places of the printed pack. DrawPlace draws one place: the two last places are jokers
 * and the others are cards picked by rank and suit from the place number. PrintedFace paints one
 * place into an image, and PrintPack hands DrawPlace to PrintPlaces for every place on the
 * printer. Both pass the printer's twips per pixel, which sets the thickness of the frame.
 */
#include "trellimar/ui/card_printing.h"

#include "cardfaces/twips_canvas.h"
#include "trellimar/faces/trellimar_face.h"

namespace trellimar {

namespace {

// Place k of the pack, its frame as thick as the printer's own pen.
void DrawPlace(cardfaces::TwipsCanvas& canvas, const faces::TrellimarCardSettings& s, int k, double printerTwips) {
  const QSizeF size = cardfaces::PrintedCardSize(s.CardWidth, s.CardHeight);
  const cardfaces::FrameLook frame = faces::PrintFrame(s, printerTwips);
  // Place 53 becomes joker 1 and place 54 becomes joker 2.
  if (k >= kFirstJokerPlace) {
    faces::DrawJoker(canvas, s, k - kFirstJokerPlace + 1, size, frame);
    return;
  }
  // Places 1 to 52 map to card indices 0 to 51, and the rank and suit letter come from the index
  // helpers.
  const int index = k - 1;
  faces::DrawPrintedCard(canvas, s, faces::RankOfIndex(index), faces::kSuitLetters[faces::SuitIndexOfIndex(index)],
                         size, frame);
}

}  // namespace

QImage PrintedFace(const faces::TrellimarCardSettings& s, int k, double printerTwips) {
  return cardfaces::PaintPrintedFace(cardfaces::PrintedCardSize(s.CardWidth, s.CardHeight), printerTwips,
                                     [&](cardfaces::TwipsCanvas& canvas) { DrawPlace(canvas, s, k, printerTwips); });
}

void PrintPack(platform::Printer& printer, const faces::TrellimarCardSettings& settings) {
  // This is read once from the printer and shared by every place's frame.
  const double printerTwips = printer.TwipsPerPixelX();
  cardfaces::PrintPlaces(printer, kPrintPlaces, cardfaces::PrintedCardSize(settings.CardWidth, settings.CardHeight),
                         [&](cardfaces::TwipsCanvas& canvas, int k) { DrawPlace(canvas, settings, k, printerTwips); });
}

}  // namespace trellimar
