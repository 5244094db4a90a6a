#pragma once

// The printed deck: the 50 number cards and 10 blanks, six to a page on ten pages, drawn on the
// printer stand-in in the card settings of the screen (style, colours, font, picture, corners,
// decoration) with a layout of its own: the number twice in the middle, upright and upside down,
// small numbers in two corners and the card text at the top and, upside down, at the bottom.

#include <string>

#include "cardfaces/card_settings.h"
#include "platform/printer.h"

namespace sabrevin {

inline constexpr int kPrintPlaces = 60;
inline constexpr int kPrintPages = 10;

// "Print a set of 50 cards and 10 blanks" ... "Proceed ?".
std::string PrintQuestion();

// The top-left corner of place k (1 to 60) on its page, in twips.
struct PrintPlace {
  int page = 0;
  int x = 0;
  int y = 0;
};
PrintPlace PlaceOf(int k);

// Prints all 60 places and ends the job.
platform::PrintResult PrintDeck(platform::Printer& printer, const cardfaces::SabrevinCardSettings& settings);

void PrintCard(platform::Printer& printer, const cardfaces::SabrevinCardSettings& settings, int x, int y, int value,
               int suitIndex);
void PrintBlankCard(platform::Printer& printer, const cardfaces::SabrevinCardSettings& settings, int x, int y,
                    int outlineOnly, int colourIndex);
// Text in fontName at size points, its reference point at (x, y) printer pixels, turned by
// escapement tenths of a degree.
void PrintRotatedText(platform::Printer& printer, int x, int y, int escapement, const std::string& fontName, int size,
                      const std::string& text);

}  // namespace sabrevin
