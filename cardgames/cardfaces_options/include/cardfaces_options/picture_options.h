#pragma once

#include <QImage>
#include <QString>

// The card picture part of the options windows of the card games that draw their faces: the
// picture chooser and the margin typed beside it.

namespace common {
class FNDialog;
struct ProgramContext;
}  // namespace common

namespace cardfaces {

// The margin a typed text gives: its leading number (blanks first allowed), rounded to a whole
// number, halves to the even one; 0 for a text without one and for a number below 1 or above 99.
int MarginOfText(const QString& text);

// What the picture chooser brought back.
struct PictureChoice {
  // A file was chosen (not cancelled).
  bool chosen = false;
  // The file when it loaded as a picture; "" when it did not, which clears the picture path.
  QString path;
  // The picture loaded; null when none was.
  QImage picture;
};

// Asks for a picture file through gf1 in the program folder, titled with the product name, and
// loads the file chosen. Nothing is reported: a file that is no picture only gives an empty path.
PictureChoice ChooseCardPicture(common::ProgramContext& ctx, common::FNDialog& gf1);

}  // namespace cardfaces
