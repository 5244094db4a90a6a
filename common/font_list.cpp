#include "common/font_list.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>

namespace common {

namespace {

QString ServedFamily(const QString& name) { return QFontInfo(QFont(name)).family(); }

}  // namespace

void SortLikeListBox(QStringList& names) {
  std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
  });
}

QStringList InstalledFontNames() {
  QStringList names = QFontDatabase::families();
  SortLikeListBox(names);
  return names;
}

int FindListedFontEntry(const QStringList& list, const QString& name) {
  if (name.trimmed().isEmpty()) return -1;
  // A stored name selects its own family before a longer one that begins with it: "Arial" never
  // selects "Arial Black".
  for (int i = 0; i < list.size(); ++i) {
    if (list[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  }
  for (int i = 0; i < list.size(); ++i) {
    if (list[i].startsWith(name, Qt::CaseInsensitive)) return i;
  }
  return -1;
}

int FindFontEntry(const QStringList& list, const QString& name) {
  if (name.trimmed().isEmpty()) return -1;
  if (const int listed = FindListedFontEntry(list, name); listed >= 0) return listed;
  // Names such as "Arial" are served by a metric-compatible family under another name. A name
  // the font system does not know at all is served by its general fallback, which says nothing
  // about the name, so that one selects nothing.
  const QString served = ServedFamily(name);
  if (served.isEmpty() || served.compare(ServedFamily(QStringLiteral("\x01no such font\x01")), Qt::CaseInsensitive) == 0) {
    return -1;
  }
  for (int i = 0; i < list.size(); ++i) {
    if (list[i].compare(served, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

}  // namespace common
