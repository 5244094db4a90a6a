#include "ui/card_printing.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>

#include "platform/core/units.h"

namespace sabrevin {

namespace {

using S = cardfaces::SabrevinCardSettings;
using platform::Printer;
using platform::PrintFill;
using platform::PrintScale;

// Pens and the picture's inset are kept in twips, so that a card looks the same from a 300 and a
// 600 dpi printer; the values are those of 8, 48 and 64 pixels at 600 dpi.
constexpr double kCardPenTwips = 19.2;
constexpr double kBlankPenTwips = 115.2;
constexpr double kPictureInsetTwips = 153.6;
constexpr int kMaxFaceNameLength = 31;

int Round(double v) { return static_cast<int>(platform::RoundEven(v)); }

struct CardBox {
  Printer& printer;
  double tx;
  double ty;
  double x;
  double y;
  double w;
  double h;

  int Px(double twips) const { return Round(twips / tx); }
  int Py(double twips) const { return Round(twips / ty); }
  int PenPixels(double twips) const { return std::max(1, Round(twips / tx)); }
};

CardBox StartCard(Printer& printer, const S& s, int x, int y) {
  printer.SetScale(PrintScale::kTwips);
  // The printed card is about 55 by 85 mm at the start-up card size.
  const double w = static_cast<float>(s.CardWidth * 3.65f * 0.865f);
  const double h = static_cast<float>(s.CardHeight * 3.65f);
  return {printer, printer.TwipsPerPixelX(), printer.TwipsPerPixelY(), static_cast<double>(x), static_cast<double>(y), w, h};
}

void Outline(const CardBox& b, const S& s, double penTwips, std::optional<platform::Color> fill) {
  const double corner = s.RoundedOn > 0 ? 4.0 * s.CornerRadius : 0.0;
  Printer& p = b.printer;
  p.SetForeColor(platform::RGB(10, 10, 10));
  p.SetDrawWidth(b.PenPixels(penTwips));
  p.SetFillStyle(fill ? PrintFill::kSolid : PrintFill::kTransparent);
  if (fill) p.SetFillColor(*fill);
  p.RoundRect(b.Px(b.x), b.Py(b.y), b.Px(b.x) + b.Px(b.w), b.Py(b.y) + b.Py(b.h), b.Px(corner), b.Px(corner));
}

// The number in the middle, upright and upside down.
void CentralNumbers(const CardBox& b, const S& s, const std::string& digit) {
  const int left = b.Px(b.x + b.w / 2 - 450);
  const int top = b.Py(b.y + b.h / 2 - 1950);
  const std::string font = s.FontName.toStdString();
  PrintRotatedText(b.printer, left, top, 0, font, 94, digit);
  PrintRotatedText(b.printer, Round(left + 1060 / b.tx), Round(top + 3950 / b.ty), 1800, font, 94, digit);
}

void CentralBar(const CardBox& b, const S& s, platform::Color suitColour, platform::Color centreColour,
                const std::string& digit) {
  Printer& p = b.printer;
  const std::string font = s.FontName.toStdString();
  p.SetForeColor(centreColour);
  CentralNumbers(b, s, digit);
  p.SetScale(PrintScale::kPixels);
  const double left = b.Px(b.x + 200);
  const double top = b.Py(b.y + 100);
  const double lowerTop = Round(top + 4550 / b.ty);
  p.FilledBox(left, top, left + 3000 / b.tx, top + 500 / b.ty, suitColour);
  p.FilledBox(left, lowerTop, left + 3000 / b.tx, lowerTop + 500 / b.ty, suitColour);
  p.SetScale(PrintScale::kTwips);
  p.SetForeColor(s.NumberColor);
  PrintRotatedText(p, b.Px(b.x + 1500), Round(top), 0, font, 24, digit);
  PrintRotatedText(p, b.Px(b.x + 1800), Round(top + 5050 / b.ty), 1800, font, 24, digit);
}

void CardText(const CardBox& b, const S& s) {
  const std::string text = s.CardText.toStdString();
  if (text.empty()) return;
  // Measured in the main window's own font, Arial 7.5 points, at the screen's 15 twips a pixel.
  QFont measure(QStringLiteral("Arial"));
  measure.setPixelSize(10);
  const double tw = QFontMetricsF(measure).horizontalAdvance(s.CardText) * 15.0;
  const int left = Round((b.w - tw) * 0.5 / b.tx + b.x / b.tx);
  const std::string font = s.FontName.toStdString();
  PrintRotatedText(b.printer, left, b.Py(b.y + 50), 0, font, 9, text);
  PrintRotatedText(b.printer, Round(left + tw / b.tx), b.Py(b.y + b.h - 50), 1800, font, 9, text);
}

void Decoration(const CardBox& b, const S& s, platform::Color numberColour, platform::Color suitColour) {
  Printer& p = b.printer;
  p.SetScale(PrintScale::kPixels);
  p.SetFillStyle(PrintFill::kSolid);
  p.SetFillColor(numberColour);
  const double left = b.Px(b.x + 600);
  const double top = b.Py(b.y + 300);
  const double left2 = Round(left + 1200 / b.tx);
  const double top2 = Round(top + 4350 / b.ty);
  switch (s.BarStyle) {
    case S::kRectangle:
      p.FilledBox(left, top, left + 1000 / b.tx, top + 250 / b.ty, suitColour);
      p.FilledBox(left2, top2, left2 + 900 / b.tx, top2 + 250 / b.ty, suitColour);
      break;
    case S::kRounded: {
      const int ew = Round(4.0 * s.CornerRadius / b.tx);
      const int eh = Round(4.0 * s.CornerRadius / b.ty);
      p.SetForeColor(numberColour);
      p.SetDrawWidth(b.PenPixels(kCardPenTwips));
      p.RoundRect(Round(left), Round(top), Round(left + 1000 / b.tx), Round(top + 250 / b.ty), ew, eh);
      p.RoundRect(Round(left2), Round(top2), Round(left2 + 900 / b.tx), Round(top2 + 250 / b.ty), ew, eh);
      break;
    }
    case S::kCircle: {
      p.SetDrawWidth(1);
      const double cx = b.Px(b.x + 840);
      const double cy = b.Py(b.y + 480);
      p.Circle(cx, cy, 200 / b.tx, suitColour);
      p.Circle(Round(cx + 1600 / b.tx), Round(cy + 4300 / b.ty), 200 / b.tx, suitColour);
      break;
    }
    default:
      break;
  }
  p.SetScale(PrintScale::kTwips);
}

}  // namespace

std::string PrintQuestion() {
  return "Print a set of 50 cards and 10 blanks\r\n"
         "1. Cards will be printed in mirror layout (not exactly as shown on display)\r\n"
         "2. Card size will be of standard cards 55x85 mm\r\n"
         "3. Ten A4 pages will be printed, 6 cards per page\r\n"
         "4. Set your printer to A4 paper before printing\r\n"
         "\r\n"
         "Proceed ?";
}

PrintPlace PlaceOf(int k) {
  const int onPage = (k - 1) % 6;
  const int row = onPage / 3 + 1;
  const int column = onPage % 3 + 1;
  return {(k - 1) / 6 + 1, 3700 * column - 3300, 7000 * row - 6200};
}

platform::PrintResult PrintDeck(Printer& printer, const S& settings) {
  const S s = cardfaces::Clamped(settings);
  for (int k = 1; k <= kPrintPlaces; ++k) {
    const PrintPlace at = PlaceOf(k);
    if (k <= 50) {
      PrintCard(printer, s, at.x, at.y, (k - 1) % 10, (k - 1) / 10);
    } else if (k <= 55) {
      PrintBlankCard(printer, s, at.x, at.y, 1, k - 51);
    } else {
      PrintBlankCard(printer, s, at.x, at.y, 0, k - 56);
    }
    if (k % 6 == 0) printer.NewPage();
  }
  return printer.EndDoc();
}

void PrintCard(Printer& printer, const S& settings, int x, int y, int value, int suitIndex) {
  const S s = cardfaces::Clamped(settings);
  if (value < 0 || value > 9 || suitIndex < 0 || suitIndex > 4) return;
  const CardBox b = StartCard(printer, s, x, y);
  const platform::Color suitColour = s.SuitColor[static_cast<std::size_t>(suitIndex)];
  platform::Color fill = s.CardBackColor;
  if (s.CardStyle == S::kClearBackground) fill = platform::QBColor(15);
  if (s.CardStyle == S::kColouredBackground) fill = suitColour;
  Outline(b, s, kCardPenTwips, fill);

  const platform::Color numberColour = s.CardStyle == S::kColouredBackground ? s.NumberColor : suitColour;
  printer.SetForeColor(numberColour);
  if (s.PictureOn == 1) {
    const double mx = Round(s.PictureMargin * b.w / 200 + kPictureInsetTwips);
    const double my = Round(s.PictureMargin * b.h / 200 + kPictureInsetTwips);
    printer.PaintPicture(s.Picture1, b.x + mx, b.y + my, b.w - 2 * mx, b.h - 2 * my);
  }
  const std::string digit = std::to_string(value);
  const std::string font = s.FontName.toStdString();
  if (s.BarStyle == S::kCentralBar) {
    // On a coloured background a number in the suit colour would vanish: it takes the number colour.
    CentralBar(b, s, suitColour, s.CardStyle == S::kColouredBackground ? s.NumberColor : suitColour, digit);
    return;
  }
  PrintRotatedText(printer, b.Px(b.x + 200), b.Py(b.y + 100), 0, font, 32, digit);
  PrintRotatedText(printer, b.Px(b.x + b.w - 250), b.Py(b.y + b.h - 100), 1800, font, 32, digit);
  CentralNumbers(b, s, digit);
  CardText(b, s);
  if (s.CardStyle != S::kColouredBackground) Decoration(b, s, numberColour, suitColour);
}

void PrintBlankCard(Printer& printer, const S& settings, int x, int y, int outlineOnly, int colourIndex) {
  const S s = cardfaces::Clamped(settings);
  if (colourIndex < 0 || colourIndex > 4) return;
  const CardBox b = StartCard(printer, s, x, y);
  std::optional<platform::Color> fill;
  if (outlineOnly == 0) fill = s.SuitColor[static_cast<std::size_t>(colourIndex)];
  Outline(b, s, kBlankPenTwips, fill);
}

void PrintRotatedText(Printer& printer, int x, int y, int escapement, const std::string& fontName, int size,
                      const std::string& text) {
  printer.SetFontName(fontName);
  const std::string face = fontName.substr(0, kMaxFaceNameLength);
  printer.RotatedText(x, y, escapement, face, Round(size * 20.0 / printer.TwipsPerPixelY()), text);
}

}  // namespace sabrevin
