#pragma once

// The printed deck: the 50 number cards and 10 blanks, six to a page on ten pages, each painted by
// the face routines at the printed card size in the card settings of the screen (style, colours,
// font, picture, corners, decoration) with a layout of its own.

#include <QImage>

#include <string>

#include "cardfaces/print_sheet.h"
#include "platform/printer.h"
#include "sabrevin/faces/card_settings.h"

namespace sabrevin {

inline constexpr int kPrintPlaces = 60;
inline constexpr int kPrintPages = kPrintPlaces / cardfaces::kPlacesPerPage;
// Places 51 to 55 are blanks only outlined, 56 to 60 blanks filled with the suit colours.
inline constexpr int kFirstBlankPlace = 51;
inline constexpr int kFirstFilledBlankPlace = 56;

// "Print a set of 50 cards and 10 blanks" ... "Proceed ?".
std::string PrintQuestion();

// The picture that goes on paper for place k (1 to 60) at the printed card size, painted at the
// printer's resolution (printerTwips twips a pixel) up to cardfaces::kPrintDpiLimit.
QImage PrintedFace(const faces::SabrevinCardSettings& settings, int k, double printerTwips);

// Prints all 60 places in deck order (suits 1 to 5, values 0 to 9 within a suit, then the blanks)
// and ends the job.
platform::PrintResult PrintDeck(platform::Printer& printer, const faces::SabrevinCardSettings& settings);

}  // namespace sabrevin
