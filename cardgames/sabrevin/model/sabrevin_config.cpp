/*
 * Builds the settings file's layout once, on first call, and returns that same object on every
 * later call. The layout binds the date line, the three whole text lines, the two colours, the
 * seven whole numbers with their read rules, and one colour per suit. It also forms the notice for
 * a missing card picture.
 */
#include "sabrevin/model/sabrevin_config.h"

#include "platform/core/shown_value.h"

namespace sabrevin {

using platform::settings::File;
using platform::settings::Rule;

const File<SabrevinCfg>& CfgFile() {
  static const File<SabrevinCfg> file = [] {
    File<SabrevinCfg> f(11);
    // Within(0, 3, 1) and Within(0, 4, 1) turn a read value outside the range into 1, as a read 9
    // and 8 show, while Clamp pulls a value to its nearer bound.
    f.Date(1)
        .Line(2, &SabrevinCfg::SchemeName)
        .Line(3, &SabrevinCfg::FontName)
        .Line(4, &SabrevinCfg::CardPicturePath)
        .Colour(5, &SabrevinCfg::CardBackColor)
        .Colour(5, &SabrevinCfg::NumberColor)
        .Switch(6, &SabrevinCfg::PictureOn)
        // The start-up style 3 is kept as it was read; it draws like the fixed background.
        .Whole(6, &SabrevinCfg::CardStyle, Rule::Within(0, 3, 1))
        .Whole(6, &SabrevinCfg::RoundedOn, Rule::OnWhenPositive())
        .Whole(6, &SabrevinCfg::CornerRadius, Rule::Clamp(0, 99999))
        .Whole(6, &SabrevinCfg::PictureMargin, Rule::Clamp(0, 99))
        .Whole(6, &SabrevinCfg::AnimSteps, Rule::Clamp(0, kMaxAnimSteps))
        .Whole(6, &SabrevinCfg::BarStyle, Rule::Within(0, 4, 1));
    // The count comes from a fresh SabrevinCfg's array, so each of the five suit colours gets its
    // own file line, from 7 to 11.
    for (std::size_t i = 0; i < SabrevinCfg{}.SuitColor.size(); ++i) {
      f.Colour(7 + static_cast<int>(i), {&SabrevinCfg::SuitColor, i});
    }
    f.NumbersRunOn();
    return f;
  }();
  return file;
}

std::string PictureNotFoundMessage(const std::string& path) { return "Card Picture file not found:\r\n" + platform::ShownValue(path); }

}  // namespace sabrevin
