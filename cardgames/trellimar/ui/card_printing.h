#pragma once

// The printed pack: the 52 cards and two jokers, six to an A4 page on nine pages, each card painted
// by the face routines of the screen at the printed card size.

#include <QImage>

#include "cardfaces/print_sheet.h"
#include "platform/printer.h"
#include "trellimar/faces/card_settings.h"

namespace trellimar {

inline constexpr int kPrintPlaces = 54;
inline constexpr int kPrintPages = kPrintPlaces / cardfaces::kPlacesPerPage;
// Places 53 and 54 hold jokers 1 and 2.
inline constexpr int kFirstJokerPlace = 53;

// The picture that goes on paper for place k at the printed card size, painted at the printer's
// resolution (printerTwips twips a pixel) up to cardfaces::kPrintDpiLimit.
QImage PrintedFace(const faces::TrellimarCardSettings& settings, int k, double printerTwips);

// Prints the pack in place order, spades ace to king, then hearts, diamonds, clubs and the two
// jokers, ending each page after its sixth place. The caller ends the job. The settings are only
// read: a style-0 face is painted from the standard face routine, never through the card picture.
void PrintPack(platform::Printer& printer, const faces::TrellimarCardSettings& settings);

}  // namespace trellimar
