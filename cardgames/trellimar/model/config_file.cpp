/*
 * Maps the glyph picker's entries to Symbol-font codes and describes the layout of the
 * configuration file. The picker's 188 entries are two runs of codes, 33 to 126 and then 161 to
 * 254, so GlyphOfIndex and IndexOfGlyph undo each other over that list. CfgFile builds its
 * description once, on the first call, and later calls return the same object. Its glyph rules
 * test each value read through IndexOfGlyph.
 */
#include "trellimar/model/config_file.h"

#include <vector>

#include "platform/core/shown_value.h"

namespace trellimar {

namespace {

constexpr int kFirstLowGlyph = 33;
constexpr int kLastLowGlyph = 126;
constexpr int kFirstHighGlyph = 161;
constexpr int kLowGlyphs = kLastLowGlyph - kFirstLowGlyph + 1;  // 94

// A code of 32 bits that the glyph picker offers.
bool OfferedGlyph(std::int64_t code) { return IndexOfGlyph(static_cast<int>(code)) >= 0; }

}  // namespace

// Example: index 100 is past the 94 low entries, so it gives 161 + 100 - 94 = 167. Index 187 gives
// 254.
int GlyphOfIndex(int index) {
  if (index < 0 || index >= kGlyphChoices) return 0;
  return index < kLowGlyphs ? kFirstLowGlyph + index : kFirstHighGlyph + index - kLowGlyphs;
}

// For codes 127 to 160 the computed index is below 94, and for code 255 it is 188. The range test
// turns both into -1.
int IndexOfGlyph(int code) {
  if (code >= kFirstLowGlyph && code <= kLastLowGlyph) return code - kFirstLowGlyph;
  const int index = kLowGlyphs + code - kFirstHighGlyph;
  return code >= kFirstHighGlyph && index < kGlyphChoices ? index : -1;
}

const platform::settings::File<CfgSettings>& CfgFile() {
  using platform::settings::Rule;
  // As a static local, the builder chain runs once, and the returned reference stays valid after
  // the function returns.
  static const auto file =
      platform::settings::File<CfgSettings>(5)
          .Date(1)
          .Line(2, &CfgSettings::SchemeName)
          .Line(3, &CfgSettings::FontName)
          .Line(4, &CfgSettings::CardPicturePath)
          .Whole(5, &CfgSettings::CardBackColor)
          .Whole(5, &CfgSettings::NumberColor)
          .Whole(5, &CfgSettings::SparePictureIndex)
          .Whole(5, &CfgSettings::MarkerPictureIndex)
          .Whole(5, &CfgSettings::PictureOn)
          .Whole(5, &CfgSettings::CardStyle, Rule::Clamp(0, kLastCardStyle))
          .Whole(5, &CfgSettings::RoundedOn)
          .Whole(5, &CfgSettings::CornerRadius)
          .Whole(5, &CfgSettings::PictureMargin, Rule::Clamp(0, kMaxPictureMargin))
          .Whole(6, &CfgSettings::ClubGlyph, Rule::Accepted(OfferedGlyph))
          .Whole(6, &CfgSettings::DiamondGlyph, Rule::Accepted(OfferedGlyph))
          .Whole(6, &CfgSettings::HeartGlyph, Rule::Accepted(OfferedGlyph))
          .Whole(6, &CfgSettings::SpadeGlyph, Rule::Accepted(OfferedGlyph))
          // The four numbers may follow the nine on their line.
          .NumbersRunOn()
          .NumbersOf32Bits()
          // The card text follows on a line of its own, so that the first six lines stay as a reader
          // of six lines takes them.
          .Rest([](CfgSettings& s, platform::Lines rest) { s.CardText = rest.front(); },
                [](const CfgSettings& s) {
                  // An empty card text writes no seventh line, so the file keeps six lines.
                  return s.CardText.empty() ? std::vector<std::string>{} : std::vector<std::string>{s.CardText};
                });
  return file;
}

std::string PictureMissingMessage(const std::string& path) { return "Card Picture file not found:\r\n" + platform::ShownValue(path); }

}  // namespace trellimar
