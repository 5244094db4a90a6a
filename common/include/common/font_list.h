#pragma once

#include <QString>
#include <QStringList>

namespace common {

// Orders names as the sorted list boxes of the options windows do: letter case ignored, names
// that differ only in case by their exact text.
void SortLikeListBox(QStringList& names);

// The installed font families, in list-box order.
QStringList InstalledFontNames();

// The listed entry a stored font name names: the entry equal to name, else the first entry that
// begins with name, letter case ignored; -1 when none does. A name the font system serves under
// another family ("Arial") names no entry.
int FindListedFontEntry(const QStringList& list, const QString& name);

// As FindListedFontEntry; failing that, the entry of the family the font system serves for name,
// so that a stored "arial" selects the font that stands in for Arial. -1 when neither is listed, or
// when the font system serves name only with its general fallback font.
int FindFontEntry(const QStringList& list, const QString& name);

}  // namespace common
