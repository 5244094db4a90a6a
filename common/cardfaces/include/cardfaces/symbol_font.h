#pragma once

#include <QFont>
#include <QString>

// The suit glyphs are characters of the "Symbol" font chosen by their code in that font's own
// encoding (167 club, 168 diamond, 169 heart, 170 spade). Each code is drawn as the Unicode
// character that the standard Symbol encoding gives it, so that the glyph does not depend on which
// font file answers to the name. Some files of the font (the OpenType one of the URW set among
// them) expose only the Symbol encoding itself; the code is then drawn as it stands, which names
// the same glyph.

namespace cardfaces {

inline constexpr int kClubCode = 167;
inline constexpr int kDiamondCode = 168;
inline constexpr int kHeartCode = 169;
inline constexpr int kSpadeCode = 170;

inline const QString kSymbolFamily = QStringLiteral("Symbol");

// The Unicode character of a Symbol-encoded code (0 to 255); 0 for a code the encoding leaves
// empty and for codes outside 0 to 255.
char32_t SymbolToUnicode(int code);

// The one-character text of a code, or "" where the encoding has no character.
QString SymbolText(int code);
// The text that shows a code in font: the Unicode character where the font holds it, else the code
// itself where the font keeps the Symbol encoding and holds that; otherwise the Unicode character,
// which a font drawn without merging shows as missing.
QString SymbolText(int code, const QFont& font);

// How many pixels lower a glyph of font must be drawn than the top of its cell says, so that it
// stands where the card layouts place it: they place "Symbol" glyphs by a cell that reaches 1.005
// em above the baseline, and a "Symbol" served with a lower cell would set every glyph higher, into
// the text above it. 0 for other fonts.
double SymbolCellDrop(const QFont& font);

// The "Symbol" font, not merged with other fonts: a character the font lacks shows as missing
// rather than quietly borrowed from another family.
QFont SymbolFont();

// What a family name ("Symbol" at start-up) resolved to: the family served and whether it is a
// symbol font that draws the four suits.
struct SymbolFontCheck {
  QString Family;
  bool Resolved = false;
};
SymbolFontCheck CheckSymbolFont(const QString& family = kSymbolFamily);

}  // namespace cardfaces
