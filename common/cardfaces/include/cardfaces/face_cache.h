#pragma once

#include <QPainter>
#include <QPixmap>

#include <functional>
#include <optional>
#include <vector>

#include "cardfaces/twips_canvas.h"
#include "platform/core/units.h"

// The drawn faces of a game, kept as pixmaps for the card surfaces: a face is drawn again only when
// the settings change, never when a card moves or the window repaints. Settings is the game's card
// settings (a CardSettings with its own fields, compared as a whole); the game's draw function
// paints face index.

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

}  // namespace cardfaces
