#pragma once

// The configuration file "trellimar.cfg" in the program folder. Six lines ended by CR LF:
//   1  date and time of writing, "mm-dd-yyyy hh:mm:ss" (skipped when read)
//   2  SchemeName
//   3  FontName
//   4  CardPicturePath ("" for none)
//   5  CardBackColor, NumberColor, SparePictureIndex, MarkerPictureIndex, PictureOn, CardStyle,
//      RoundedOn, CornerRadius, PictureMargin in print zones of 14 columns
//   6  ClubGlyph, DiamondGlyph, HeartGlyph, SpadeGlyph in print zones
// and then the card text of the printed cards on a seventh line, which a file of six lines does
// without (the text is then empty).

#include <string>

#include "platform/core/color.h"
#include "platform/core/settings_file.h"

namespace trellimar {

inline constexpr char kCfgFileName[] = "trellimar.cfg";

// The suit signs the glyph picker offers: the printable codes of the "Symbol" font, 33 to 126 and
// 161 to 254 (188 in all).
inline constexpr int kGlyphChoices = 188;
// The code of the picker's entry index (0 gives 33, 94 gives 161), 0 off the list.
int GlyphOfIndex(int index);
// The entry index of a code, -1 when the picker does not offer it.
int IndexOfGlyph(int code);

inline constexpr int kLastCardStyle = 4;
inline constexpr int kMaxPictureMargin = 99;

// The settings the file keeps; the member initialisers are the defaults of a new file.
struct CfgSettings {
  std::string SchemeName = "xp.col";
  std::string FontName = "arial";
  std::string CardPicturePath;
  platform::Color CardBackColor = platform::QBColor(15);
  // Read and written back; used nowhere else.
  platform::Color NumberColor = platform::QBColor(0);
  int SparePictureIndex = 52;
  int MarkerPictureIndex = 65;
  int PictureOn = 0;
  int CardStyle = 0;
  int RoundedOn = 0;
  int CornerRadius = 0;
  int PictureMargin = 0;
  int ClubGlyph = 167;
  int DiamondGlyph = 168;
  int HeartGlyph = 169;
  int SpadeGlyph = 170;
  std::string CardText;

  bool operator==(const CfgSettings&) const = default;
};

// The file's layout. A file that ends before line 5, or holds something other than a number of 32
// bits where one belongs, fails as a whole. The card style and the picture margin are held to
// their ranges, a glyph the picker does not offer gives the suit's own sign.
const platform::settings::File<CfgSettings>& CfgFile();

// "Card Picture file not found:" CR LF path.
std::string PictureMissingMessage(const std::string& path);

}  // namespace trellimar
