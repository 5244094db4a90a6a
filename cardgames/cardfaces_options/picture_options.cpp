#include "cardfaces_options/picture_options.h"


#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "cardfaces/card_settings.h"
#include "common/fn_dialog.h"
#include "common/program_context.h"
#include "platform/core/print_zone.h"
#include "platform/picture_file.h"

namespace cardfaces {

int MarginOfText(const QString& typed) {
  const std::string text = typed.toStdString();
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  const std::size_t start = i;
  if (text[i] == '+' || text[i] == '-') ++i;
  const std::size_t digits = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && text[i] == '.') ++i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  const std::string number = text.substr(start, i - start);
  if (number.find_first_of("0123456789", digits - start) == std::string::npos) return 0;
  const std::optional<double> value = platform::ParseNumberField(number);
  if (!value) return 0;
  // The default rounding mode takes a half to the even neighbour.
  const double rounded = std::nearbyint(*value);
  return rounded < 1 || rounded > kMaxPictureMargin ? 0 : static_cast<int>(rounded);
}

PictureChoice ChooseCardPicture(common::ProgramContext& ctx, common::FNDialog& gf1) {
  gf1.SetFileTypes(QStringLiteral("*.bmp;*.jpg;*.wmf;*.gif;*.ico"));
  gf1.SetFileTypesName(QStringLiteral("Picture File"));
  // The chooser is titled with the product name, not with what it asks for.
  gf1.SetTitle(QString::fromStdString(ctx.ProductName));
  gf1.SetDefaultDir(QString::fromStdString(ctx.AppPath));
  // The dialog leaves the current directory as it found it.
  const QString file = gf1.GetFileName(QStringLiteral("OPEN"));
  PictureChoice choice;
  if (file.isEmpty()) return choice;
  choice.chosen = true;
  choice.picture = platform::ReadPicture(file.toStdString());
  if (!choice.picture.isNull()) choice.path = file;
  return choice;
}

}  // namespace cardfaces
