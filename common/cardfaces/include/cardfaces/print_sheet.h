#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>

#include <functional>

#include "cardfaces/twips_canvas.h"

namespace platform {
class Printer;
}  // namespace platform

// The printed decks of the games that draw their faces: cards about 55 by 85 mm, six to an A4 page
// in two rows of three, each painted by the face routines into a picture at the printer's
// resolution and placed on the page.

namespace cardfaces {

inline constexpr int kPlacesPerPage = 6;
// The finest resolution a card is painted at before it goes on paper: sharp on any printer, and a
// printout of a deck stays a few megabytes.
inline constexpr double kPrintDpiLimit = 300;

// The size in twips of a printed card whose screen face is cardWidth by cardHeight: 3.65 times as
// high and a little narrower, in single precision as the page grid was laid out for.
QSizeF PrintedCardSize(int cardWidth, int cardHeight);

// The top-left corner in twips of place k (from 1) on its page, rows of three filled row by row.
QPointF PrintPlace(int k);
// The page of place k, from 1.
constexpr int PrintPageOf(int k) { return (k - 1) / kPlacesPerPage + 1; }

// Paints a card of size twips into a picture of the printer's resolution (printerTwips twips a
// pixel), no finer than kPrintDpiLimit: transparent where draw leaves it, so that paper shows
// through, with draw's canvas origin at the card's top-left corner.
using DrawPrintedFace = std::function<void(TwipsCanvas& canvas)>;
QImage PaintPrintedFace(QSizeF size, double printerTwips, const DrawPrintedFace& draw);

// Prints places 1 to places in order, each a picture of size twips painted by draw(canvas, k) and
// placed at PrintPlace(k), ending each page after its sixth place. The caller ends the job.
void PrintPlaces(platform::Printer& printer, int places, QSizeF size,
                 const std::function<void(TwipsCanvas& canvas, int k)>& draw);

}  // namespace cardfaces
