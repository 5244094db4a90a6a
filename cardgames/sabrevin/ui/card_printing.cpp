/*
 * Turns a place number from 1 to 60 into a card picture for printing. DrawPlace sends places below
 * kFirstBlankPlace to the number-card painter and the rest to the blank painter. PrintedFace uses
 * it to paint one image and PrintDeck to print every place. Both clamp the settings first and hand
 * DrawPlace to the shared cardfaces painters.
 */
#include "sabrevin/ui/card_printing.h"

#include "cardfaces/twips_canvas.h"
#include "sabrevin/faces/sabrevin_face.h"

namespace sabrevin {

namespace {

void DrawPlace(cardfaces::TwipsCanvas& canvas, const faces::SabrevinCardSettings& s, int k) {
  const QSizeF size = cardfaces::PrintedCardSize(s.CardWidth, s.CardHeight);
  if (k < kFirstBlankPlace) {
    // Places count from 1, so one is taken off before splitting: place 1 gives value 0 of index 0,
    // and each run of kValues places fills one suit.
    faces::PrintCard(canvas, s, (k - 1) % faces::kValues, (k - 1) / faces::kValues, size);
  } else if (k < kFirstFilledBlankPlace) {
    // Outlined blanks are numbered from 0: place 51 is blank 0 and 55 is blank 4.
    faces::PrintBlankCard(canvas, s, true, k - kFirstBlankPlace, size);
  } else {
    // Filled blanks also start at 0, from place 56.
    faces::PrintBlankCard(canvas, s, false, k - kFirstFilledBlankPlace, size);
  }
}

}  // namespace

std::string PrintQuestion() {
  return "Print a set of 50 cards and 10 blanks\r\n"
         "1. Cards will be printed in mirror layout (not exactly as shown on display)\r\n"
         "2. Card size will be of standard cards 55x85 mm\r\n"
         "3. Ten A4 pages will be printed, 6 cards per page\r\n"
         "4. Set your printer to A4 paper before printing\r\n"
         "\r\n"
         "Proceed ?\r\n";
}

QImage PrintedFace(const faces::SabrevinCardSettings& settings, int k, double printerTwips) {
  const faces::SabrevinCardSettings s = faces::Clamped(settings);
  return cardfaces::PaintPrintedFace(cardfaces::PrintedCardSize(s.CardWidth, s.CardHeight), printerTwips,
                                     [&](cardfaces::TwipsCanvas& canvas) { DrawPlace(canvas, s, k); });
}

platform::PrintResult PrintDeck(platform::Printer& printer, const faces::SabrevinCardSettings& settings) {
  const faces::SabrevinCardSettings s = faces::Clamped(settings);
  cardfaces::PrintPlaces(printer, kPrintPlaces, cardfaces::PrintedCardSize(s.CardWidth, s.CardHeight),
                         [&](cardfaces::TwipsCanvas& canvas, int k) { DrawPlace(canvas, s, k); });
  // The job is only ended after every place has been sent to the printer, and its result is passed
  // back to the caller.
  return printer.EndDoc();
}

}  // namespace sabrevin
