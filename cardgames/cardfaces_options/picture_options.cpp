#include "cardfaces_options/picture_options.h"

#include "cardfaces/card_settings.h"
#include "common/fn_dialog.h"
#include "common/program_context.h"
#include "platform/core/leading_number.h"
#include "platform/core/units.h"
#include "platform/picture_file.h"

namespace cardfaces {

int MarginOfText(const QString& typed) {
  const long margin = platform::RoundEven(platform::LeadingValue(typed.toStdString()));
  return margin < 1 || margin > kMaxPictureMargin ? 0 : static_cast<int>(margin);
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
