#pragma once

#include <QFont>
#include <QString>

class QGroupBox;

namespace common {

// Whether caption, drawn in font, fits inside frame as its title.
bool CaptionFits(const QGroupBox& frame, const QString& caption, const QFont& font);

// The title words + name for frame, drawn in font: whole where it fits, else with the name cut in
// its middle to the most characters with which it fits (a single character and the ellipsis when
// none does), so that the words and the name's ending stay in view.
QString CaptionToFit(const QGroupBox& frame, const QString& words, const QString& name, const QFont& font);

}  // namespace common
