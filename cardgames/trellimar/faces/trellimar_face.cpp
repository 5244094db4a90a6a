/*
 * Draws the playing-card faces onto a TwipsCanvas for the screen and for print, plus the two
 * jokers and a default 128-pixel picture. DrawCard, DrawPrintedCard and DrawStandardFace first
 * return without drawing for a rank or suit outside the pack; DrawCard, DrawPrintedCard, DrawJoker
 * and PrintFrame then work on a Clamped copy, so off-list styles and glyph codes never reach the
 * layout. The standard style goes to DrawStandardFace, which takes only the size from the
 * settings. The other styles draw a ground, then a large glyph or centre rank chosen by style,
 * then corner indexes. Small helpers give the suit index, colour, glyph code, rank text and pip
 * positions that both paths share.
 */
#include "trellimar/faces/trellimar_face.h"

#include <QLinearGradient>
#include <QPainter>

#include <array>
#include <vector>

#include "cardfaces/face_parts.h"
#include "cardfaces/symbol_font.h"
#include "platform/core/units.h"
#include "platform/qt_color.h"

namespace trellimar::faces {

using namespace cardfaces;

namespace {

using T = TrellimarCardSettings;

// A rank outside 1 to kRanks, or a letter that SuitIndex does not find, puts the card outside the
// pack.
bool InPack(int rank, QChar suit) { return rank >= 1 && rank <= kRanks && SuitIndex(suit) >= 0; }

// Text drawn with the centre of its cell at a point, upright or turned about that centre.
void TextCentredAt(TwipsCanvas& canvas, QPointF centre, const QFont& font, const QColor& colour, const QString& text,
                   bool upsideDown) {
  // The turned text is anchored at the far corner of its cell, centre plus half the cell, so the
  // turn 1800 about that anchor covers the same cell as the upright text anchored at centre minus
  // half.
  const QSizeF cell = canvas.TextSize(font, text);
  if (upsideDown)
    canvas.Text(centre + QPointF(cell.width() / 2, cell.height() / 2), font, colour, text, 1800);
  else
    canvas.Text(centre - QPointF(cell.width() / 2, cell.height() / 2), font, colour, text);
}

// A "Symbol" glyph with the top of its cell at a point as the card layouts mean it, upright or
// turned about that point.
void GlyphText(TwipsCanvas& canvas, QPointF topLeft, const QFont& font, const QColor& colour, const QString& text,
               int escapement = 0) {
  // The font's cell drop, scaled by the canvas's Ty, moves an upright glyph down and a glyph
  // turned 1800 up, so both sit the same way against the given point.
  const double drop = SymbolCellDrop(font) * canvas.Ty();
  canvas.Text(topLeft + QPointF(0, escapement == 1800 ? -drop : drop), font, colour, text, escapement);
}

// Pip centres of ranks 1 to 10 as fractions of the pip area; those below the middle are turned.
struct Pip {
  double X;
  double Y;
};
// X uses three columns (0.22, 0.5, 0.78), Y runs from 0 at the top to 1 at the bottom; ranks above
// 10 get no pips, and a pip exactly at 0.5 stays upright.
std::vector<Pip> PipsOf(int rank) {
  constexpr double kL = 0.22, kM = 0.5, kR = 0.78;
  switch (rank) {
    case 1: return {{kM, 0.5}};
    case 2: return {{kM, 0}, {kM, 1}};
    case 3: return {{kM, 0}, {kM, 0.5}, {kM, 1}};
    case 4: return {{kL, 0}, {kR, 0}, {kL, 1}, {kR, 1}};
    case 5: return {{kL, 0}, {kR, 0}, {kM, 0.5}, {kL, 1}, {kR, 1}};
    case 6: return {{kL, 0}, {kR, 0}, {kL, 0.5}, {kR, 0.5}, {kL, 1}, {kR, 1}};
    case 7: return {{kL, 0}, {kR, 0}, {kM, 0.25}, {kL, 0.5}, {kR, 0.5}, {kL, 1}, {kR, 1}};
    case 8: return {{kL, 0}, {kR, 0}, {kM, 0.25}, {kL, 0.5}, {kR, 0.5}, {kM, 0.75}, {kL, 1}, {kR, 1}};
    case 9:
      return {{kL, 0}, {kR, 0}, {kL, 1.0 / 3}, {kR, 1.0 / 3}, {kM, 0.5},
              {kL, 2.0 / 3}, {kR, 2.0 / 3}, {kL, 1}, {kR, 1}};
    case 10:
      return {{kL, 0}, {kR, 0}, {kM, 1.0 / 6}, {kL, 1.0 / 3}, {kR, 1.0 / 3},
              {kL, 2.0 / 3}, {kR, 2.0 / 3}, {kM, 5.0 / 6}, {kL, 1}, {kR, 1}};
    default: return {};
  }
}

}  // namespace

// The position of the letter in kSuitLetters, which GlyphCode reads as spade, heart, diamond,
// club; -1 for any other letter.
int SuitIndex(QChar suit) {
  for (int i = 0; i < 4; ++i)
    if (kSuitLetters[i] == suit) return i;
  return -1;
}

QString CardCode(int rank, QChar suit) {
  if (!InPack(rank, suit)) return {};
  // The rank is padded to two digits with '0', so rank 1 of spades gives "01SF" and 12 of hearts
  // "12HF".
  return QStringLiteral("%1%2F").arg(rank, 2, 10, QLatin1Char('0')).arg(suit);
}

QString RankText(int rank) {
  static const std::array<QString, kRanks> kTexts = {"1", "2", "3", "4", "5", "6", "7",
                                                       "8", "9", "T", "J", "Q", "K"};
  if (rank < 1 || rank > kRanks) return {};
  return kTexts[static_cast<std::size_t>(rank - 1)];
}

// Palette entry 4 for hearts and diamonds, 0 for every other letter.
QColor SuitColour(QChar suit) {
  const bool red = suit == u'H' || suit == u'D';
  return platform::ToQColor(platform::QBColor(red ? 4 : 0));
}

// The glyph code set for the suit; a letter outside the pack gives 0.
int GlyphCode(const TrellimarCardSettings& s, QChar suit) {
  switch (SuitIndex(suit)) {
    case 0: return s.SpadeGlyph;
    case 1: return s.HeartGlyph;
    case 2: return s.DiamondGlyph;
    case 3: return s.ClubGlyph;
    default: return 0;
  }
}

void DrawCard(TwipsCanvas& canvas, const TrellimarCardSettings& settings, int rank, QChar suit) {
  if (!InPack(rank, suit)) return;
  // Everything below reads the clamped copy, so style 5 is laid out as numbers-only and a glyph
  // code of 300 as the default.
  const T s = Clamped(settings);
  const QSizeF card(s.CardWidth, s.CardHeight);
  // The standard face takes only the card size; colours, picture and glyph codes are ignored.
  if (s.CardStyle == T::kStandard) {
    DrawStandardFace(canvas, rank, suit, card);
    return;
  }
  // Held until the function returns, so it spans every drawing call below.
  const CardClip clip(canvas, card);
  const QColor background = platform::ToQColor(s.CardBackColor);
  DrawFaceGround(canvas, s, card, background, ScreenFrame(s));

  const QColor colour = SuitColour(suit);
  const QString glyph = SymbolText(GlyphCode(s, suit), SymbolFont());
  const QString rankText = RankText(rank);
  const double w = s.CardWidth;
  const double h = s.CardHeight;

  if (s.CardStyle == T::kCustomSmall || s.CardStyle == T::kCustomLarge) {
    const bool small = s.CardStyle == T::kCustomSmall;
    // The small glyph is 48 points at y 32; the large one is 84 points starting at -450, above the
    // card's top edge, so that it reaches the middle.
    const QFont font = canvas.Font(SymbolFont(), small ? 48 : 84);
    const double width = canvas.TextSize(font, glyph).width();
    // The horizontal offset that centres the glyph, rounded with RoundEven to a whole twip.
    GlyphText(canvas, {static_cast<double>(platform::RoundEven((w - width) / 2)), small ? 32.0 : -450.0}, font, colour,
              glyph);
  }
  if (s.CardStyle != T::kCornersOnly) {
    // In the custom styles the rank is cut out of the large glyph in the background colour.
    const double points = s.CardStyle == T::kCustomSmall ? 14 : s.CardStyle == T::kCustomLarge ? 24 : 42;
    const QFont font = canvas.Font(s.FontName, points);
    const QSizeF cell = canvas.TextSize(font, rankText);
    canvas.Text({static_cast<double>(platform::RoundEven((w - cell.width()) / 2)),
                 static_cast<double>(platform::RoundEven((h - cell.height()) / 2))},
                font, s.CardStyle == T::kNumbersOnly ? colour : background, rankText);
  }

  // Every non-standard style, corners-only included, gets both corner indexes, and the lower-right
  // copy is upright like the upper one.
  const QFont cornerRank = canvas.Font(s.FontName, 12);
  canvas.Text({30, 10}, cornerRank, colour, rankText);
  canvas.Text({w - 375, h - 300}, cornerRank, colour, rankText);
  const QFont cornerGlyph = canvas.Font(SymbolFont(), 14);
  GlyphText(canvas, {160, -50}, cornerGlyph, colour, glyph);
  GlyphText(canvas, {w - 250, h - 375}, cornerGlyph, colour, glyph);
}

// Draws fixed corner indexes, pips for 1 to 10 and a panel for courts, using a white ground and
// the default glyph codes.
void DrawStandardFace(TwipsCanvas& canvas, int rank, QChar suit, QSizeF size) {
  if (!InPack(rank, suit)) return;
  const CardClip clip(canvas, size);
  const double w = size.width();
  const double h = size.height();
  const QRectF whole(QPointF(0, 0), size);
  canvas.Fill(whole, Qt::white);
  canvas.Frame(whole, w / 8, QColor(40, 40, 40), kScreenPixelTwips);

  const QColor colour = SuitColour(suit);
  // Default settings, so changed glyph codes never alter the standard face.
  const QString glyph = SymbolText(GlyphCode(TrellimarCardSettings(), suit), SymbolFont());
  static const std::array<QString, kRanks> kIndexes = {"A", "2", "3", "4", "5", "6", "7",
                                                         "8", "9", "10", "J", "Q", "K"};
  // InPack above keeps rank - 1 inside the table.
  const QString index = kIndexes[static_cast<std::size_t>(rank - 1)];

  // Corner indexes scale with the card, so that a printed face matches the screen one.
  const double unit = h / 1440.0;
  // All sizes are given in multiples of unit: at a height of 1440 twips unit is 1, and a card
  // twice as tall doubles every font and position.
  const QFont indexFont = canvas.Font(QStringLiteral("Liberation Serif"), 10 * unit, true);
  const QFont indexGlyph = canvas.Font(SymbolFont(), 9 * unit);
  const QPointF rankAt(115 * unit, 130 * unit);
  const QPointF glyphAt(115 * unit, 330 * unit);
  for (bool turned : {false, true}) {
    // The turned copy mirrors the point through the card's centre: rankAt (115, 130) becomes
    // (w-115, h-130).
    const QPointF r = turned ? QPointF(w, h) - rankAt : rankAt;
    const QPointF g = turned ? QPointF(w, h) - glyphAt : glyphAt;
    TextCentredAt(canvas, r, indexFont, colour, index, turned);
    TextCentredAt(canvas, g, indexGlyph, colour, glyph, turned);
  }

  // Pips fill the middle of the card, from 24% to 76% of the width and from 16% to 84% of the
  // height.
  const QRectF area(QPointF(w * 0.24, h * 0.16), QPointF(w * 0.76, h * 0.84));
  if (rank <= 10) {
    // The single ace pip is drawn at 36 units, the pips of 2 to 10 at 15.
    const QFont pipFont = canvas.Font(SymbolFont(), (rank == 1 ? 36 : 15) * unit);
    for (const Pip& pip : PipsOf(rank)) {
      const QPointF at(area.left() + pip.X * area.width(), area.top() + pip.Y * area.height());
      // Pips below the middle are turned, like the lower half of a printed pack.
      TextCentredAt(canvas, at, pipFont, colour, glyph, pip.Y > 0.5);
    }
    return;
  }
  // Court cards: a framed panel with the letter upright and turned, and the suit in the middle.
  const QRectF panel = whole.adjusted(w * 0.2, h * 0.13, -w * 0.2, -h * 0.13);
  canvas.Fill(panel, rank == 11 ? QColor(250, 236, 190) : rank == 12 ? QColor(236, 214, 244) : QColor(206, 226, 250));
  canvas.Frame(panel, 0, colour, kScreenPixelTwips);
  const QFont letterFont = canvas.Font(QStringLiteral("Liberation Serif"), 20 * unit, true);
  TextCentredAt(canvas, {w / 2, panel.top() + panel.height() * 0.22}, letterFont, colour, index, false);
  TextCentredAt(canvas, {w / 2, panel.bottom() - panel.height() * 0.22}, letterFont, colour, index, true);
  TextCentredAt(canvas, {w / 2, h / 2}, canvas.Font(SymbolFont(), 16 * unit), colour, glyph, false);
}

void DrawJoker(TwipsCanvas& canvas, const TrellimarCardSettings& settings, int joker, QSizeF size,
               const FrameLook& frame) {
  // Only jokers 1 and 2 exist; joker 1 is drawn in palette entry 0 and joker 2 in entry 4.
  if (joker != 1 && joker != 2) return;
  const T s = Clamped(settings);
  const CardClip clip(canvas, size);
  DrawPrintedGround(canvas, s, size, platform::ToQColor(s.CardBackColor), frame);
  const QColor colour = platform::ToQColor(platform::QBColor(joker == 1 ? 0 : 4));
  const QString word = QStringLiteral("Joker");
  PrintRotatedText(canvas, {size.width() / 2 - 1200, 150}, 0, s.FontName, 48, word, colour);
  // The bottom word is turned 1800 about a point 1200 twips right of the middle, so it covers the
  // same span as the top word.
  PrintRotatedText(canvas, {size.width() / 2 + 1200, size.height() - 150}, 1800, s.FontName, 48, word, colour);
}

// The corner radius is four times CornerRadius when rounding is on and 0 otherwise; the frame line
// is 8 pixels' worth of twips, e.g. 38.4 at 4.8 twips per pixel.
FrameLook PrintFrame(const TrellimarCardSettings& settings, double pixelTwips) {
  const T s = Clamped(settings);
  return {s.RoundedOn > 0 ? 4.0 * s.CornerRadius : 0.0, 8 * pixelTwips, QColor(10, 10, 10)};
}

// Follows DrawCard's choice of styles, but with fixed twip positions for the printed size and
// every text paired with a copy turned 1800.
void DrawPrintedCard(TwipsCanvas& canvas, const TrellimarCardSettings& settings, int rank, QChar suit, QSizeF size,
                     const FrameLook& frame) {
  if (!InPack(rank, suit)) return;
  const T s = Clamped(settings);
  if (s.CardStyle == T::kStandard) {
    DrawStandardFace(canvas, rank, suit, size);
    return;
  }
  const CardClip clip(canvas, size);
  DrawPrintedGround(canvas, s, size, platform::ToQColor(s.CardBackColor), frame);

  QColor colour = SuitColour(suit);
  const QString symbol = QStringLiteral("symbol");
  const QString glyph = SymbolText(GlyphCode(s, suit), SymbolFont());
  const QString rankText = RankText(rank);
  const double w = size.width();
  const double h = size.height();
  // A text upright at a point and the same text turned about another, as a mirror image of it.
  const auto pair = [&](const QString& fontName, double points, const QString& text, QPointF upright,
                        QPointF turned) {
    PrintRotatedText(canvas, upright, 0, fontName, points, text, colour);
    PrintRotatedText(canvas, turned, 1800, fontName, points, text, colour);
  };

  // The corner rank and glyph pairs are drawn for every custom style.
  pair(s.FontName, 32, rankText, {200, 100}, {w - 250, h - 100});
  pair(symbol, 44, glyph, {80, 400}, {w - 100, h - 400});

  const QPointF m(w / 2, h / 2);
  // Corners-only falls to default and adds nothing in the middle.
  switch (s.CardStyle) {
    case T::kCustomSmall:
      pair(symbol, 42, glyph, m + QPointF(-100, -800), m + QPointF(200, 800));
      pair(s.FontName, 20, rankText, m + QPointF(-350, -450), m + QPointF(400, 500));
      break;
    case T::kCustomLarge:
      pair(symbol, 164, glyph, m + QPointF(-1100, -3400), m + QPointF(1350, 3400));
      colour = Qt::white;
      pair(s.FontName, 36, rankText, m + QPointF(-100, -1400), m + QPointF(350, 1400));
      break;
    case T::kNumbersOnly:
      pair(s.FontName, 94, rankText, m + QPointF(-450, -1950), m + QPointF(610, 2000));
      break;
    default:
      break;
  }

  // The card's free text is drawn last, in whatever colour stands at this point.
  DrawPrintedCardText(canvas, size, s.FontName, colour, s.CardText);
}

// A 128 by 128 antialiased picture: a sky gradient, a sun and a hill.
QImage DefaultCardPicture() {
  QImage image(128, 128, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 128);
  sky.setColorAt(0, QColor(120, 170, 230));
  sky.setColorAt(1, QColor(230, 240, 250));
  p.fillRect(image.rect(), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 210, 80));
  p.drawEllipse(QPointF(92, 36), 16, 16);
  p.setBrush(QColor(70, 130, 80));
  p.drawPolygon(QPolygonF({QPointF(0, 128), QPointF(40, 64), QPointF(78, 110), QPointF(100, 80),
                           QPointF(128, 120), QPointF(128, 128)}));
  return image;
}

}  // namespace trellimar::faces
