/*
 * Fits a group box's caption inside the frame. CaptionFits asks the frame's style where the label
 * would be drawn in the given font and checks that this lies within the frame. CaptionToFit keeps
 * the leading words whole and shortens only the name, through platform::ShownValue.
 */
#include "common/frame_caption.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <string>

#include "platform/core/shown_value.h"

namespace common {

bool CaptionFits(const QGroupBox& frame, const QString& caption, const QFont& font) {
  QStyleOptionGroupBox option;
  option.initFrom(&frame);
  option.fontMetrics = QFontMetrics(font);
  option.text = caption;
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.textAlignment = frame.alignment();
  return frame.rect().contains(
      frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame));
}

QString CaptionToFit(const QGroupBox& frame, const QString& words, const QString& name, const QFont& font) {
  if (CaptionFits(frame, words + name, font)) return words + name;
  const std::string value = name.toStdString();
  const auto cutTo = [&](std::size_t chars) {
    return words + QString::fromStdString(platform::ShownValue(value, chars));
  };
  // A shorter cut is never wider.
  std::size_t fits = 1;
  // Counted in code points. The full name is already known not to fit, so it starts as the upper
  // bound.
  std::size_t tooMany = static_cast<std::size_t>(name.toUcs4().size());
  // Binary search: a cut of fits characters is taken to fit and one of tooMany does not. For
  // example, with 10 characters it tries 5, then 2 or 7, and stops when the two bounds are
  // adjacent.
  while (tooMany > fits + 1) {
    const std::size_t chars = fits + (tooMany - fits) / 2;
    if (CaptionFits(frame, cutTo(chars), font)) {
      fits = chars;
    } else {
      tooMany = chars;
    }
  }
  return cutTo(fits);
}

}  // namespace common
