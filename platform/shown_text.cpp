/*
 * Makes text fit to show. ReadableText turns characters that would hide or reorder text into
 * visible codes, and cuts long lines and surplus lines with an ellipsis. FitTextInto then trims
 * the result to a font and a pixel box. The last two functions find the usable area of a widget's
 * screen and clamp a size to it.
 */
#include "platform/shown_text.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

constexpr QChar kEllipsis(0x2026);

// Characters that would hide, break or reorder what stands around them.
bool Unreadable(char32_t c) {
  if (c == '\t') return false;
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return true;
  // Line and paragraph separators; direction embeddings, overrides and isolates.
  return c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString CodeOf(char32_t c) {
  // Examples: 0x1B shows as <1B>, 0x202E as <U+202E>.
  return c <= 0xFF ? QStringLiteral("<%1>").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0')).toUpper()
                   : QStringLiteral("<U+%1>").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString ReadableText(const QString& text, int maxLineLength, int maxLines) {
  QString shown;
  int lines = 1;
  int lineLength = 0;
  bool lineCut = false;
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar ch = text[i];
    if (ch == u'\r' || ch == u'\n') {
      // A CR LF pair counts as one break; a lone CR or LF also breaks.
      if (ch == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
      // At the last allowed line, everything after the break becomes one line holding an ellipsis.
      if (lines == maxLines && i + 1 < size) {
        shown += u'\n';
        shown += kEllipsis;
        return shown;
      }
      shown += u'\n';
      ++lines;
      lineLength = 0;
      lineCut = false;
      continue;
    }
    // Once a line is cut, the rest of it is skipped up to the next break.
    if (lineCut) continue;
    char32_t code = ch.unicode();
    QString piece(ch);
    if (ch.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(ch, text[i + 1]);
      piece += text[++i];
    }
    if (Unreadable(code)) piece = CodeOf(code);
    // Only a line's last piece may use the unit kept for the ellipsis. With maxLineLength 5,
    // "abcde" shows whole and "abcdef" shows "abcd…".
    const bool lastOfLine = i + 1 == size || text[i + 1] == u'\r' || text[i + 1] == u'\n';
    // The ellipsis takes the place of what would not fit, itself included.
    if (lineLength + piece.size() > maxLineLength - (lastOfLine ? 0 : 1)) {
      shown += kEllipsis;
      lineCut = true;
      continue;
    }
    shown += piece;
    lineLength += static_cast<int>(piece.size());
  }
  return shown;
}

QString FitTextInto(const QString& text, const QFont& font, QSize room) {
  if (room.isEmpty()) return ReadableText(text);
  const QFontMetrics metrics(font);
  QStringList lines = ReadableText(text).split(u'\n');
  // The first line needs a full font height and each further line a line spacing. A height of 50
  // with font height 16 and spacing 18 fits 1 + 34 / 18 = 2 lines.
  const int fit = 1 + std::max(0, (room.height() - metrics.height()) / std::max(1, metrics.lineSpacing()));
  if (lines.size() > fit) {
    lines.resize(fit);
    lines.back() = kEllipsis;
  }
  for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, room.width());
  return lines.join(u'\n');
}

QRect AvailableScreenArea(const QWidget* widget) {
  const QScreen* screen = widget ? widget->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QSize HeldToScreen(const QWidget* widget, QSize size) {
  const QRect area = AvailableScreenArea(widget);
  // When no screen area is known, the size is kept.
  return area.isEmpty() ? size : size.boundedTo(area.size());
}

}  // namespace platform
