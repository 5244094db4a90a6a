#pragma once

#include <QPainter>
#include <QPixmap>

#include <functional>
#include <optional>
#include <vector>

#include "cardfaces/sabrevin_face.h"
#include "cardfaces/trellimar_face.h"
#include "platform/core/units.h"

// The drawn faces of a game, kept as pixmaps for the card surfaces: a face is drawn again only when
// the settings change, never when a card moves or the window repaints.

namespace cardfaces {

template <typename Settings>
class FaceCache {
 public:
  using DrawFace = std::function<void(TwipsCanvas&, const Settings&, int index)>;

  FaceCache(int count, DrawFace draw) : faces_(static_cast<std::size_t>(count)), draw_(std::move(draw)) {}

  // Draws every face when the settings differ from those of the last drawing; true when it did.
  bool Refresh(const Settings& settings) {
    if (drawn_ && *drawn_ == settings) return false;
    const QSize size(platform::TwipsToPixels(settings.CardWidth), platform::TwipsToPixels(settings.CardHeight));
    for (std::size_t i = 0; i < faces_.size(); ++i) {
      QPixmap face(size.expandedTo(QSize(1, 1)));
      face.fill(Qt::transparent);
      QPainter painter(&face);
      TwipsCanvas canvas(painter, QSizeF(kScreenPixelTwips, kScreenPixelTwips));
      draw_(canvas, settings, static_cast<int>(i));
      painter.end();
      faces_[i] = face;
    }
    drawn_ = settings;
    return true;
  }

  // The face of card index; a null pixmap before the first Refresh or off the range.
  QPixmap Face(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= faces_.size()) return {};
    return faces_[static_cast<std::size_t>(index)];
  }
  int Count() const { return static_cast<int>(faces_.size()); }

 private:
  std::vector<QPixmap> faces_;
  DrawFace draw_;
  std::optional<Settings> drawn_;
};

// The 50 number cards by card number.
inline FaceCache<SabrevinCardSettings> MakeSabrevinFaces() {
  return FaceCache<SabrevinCardSettings>(sabrevin::kCards, [](TwipsCanvas& canvas, const SabrevinCardSettings& s,
                                                              int n) {
    sabrevin::DrawCard(canvas, s, n % sabrevin::kValues, n / sabrevin::kValues + 1);
  });
}

// The 52 playing cards by card index (13 x suit + rank - 1).
inline FaceCache<TrellimarCardSettings> MakeTrellimarFaces() {
  return FaceCache<TrellimarCardSettings>(trellimar::kCards, [](TwipsCanvas& canvas, const TrellimarCardSettings& s,
                                                                int i) {
    trellimar::DrawCard(canvas, s, trellimar::RankOfIndex(i),
                        trellimar::kSuitLetters[trellimar::SuitIndexOfIndex(i)]);
  });
}

}  // namespace cardfaces
