#pragma once

#include <QObject>
#include <QPixmap>
#include <QRect>

#include <vector>

class QLabel;
class QTimer;
class QWidget;

namespace cardtable {

// The marker of a card finder: a card back laid over the card that the player asked for, for half
// a second. Mark returns at once and a timer hides the marker, so the table goes on taking input
// meanwhile; a second Mark moves the marker, and the first tick ends the showing.
class CardFinder : public QObject {
  Q_OBJECT

 public:
  static constexpr int kShowMilliseconds = 500;

  // surface: the table the cards lie on; back: the picture the marker shows.
  CardFinder(QWidget* surface, const QPixmap& back);

  // The marker ("Block") and its timer ("Timer1").
  QWidget* Block() const;
  QTimer* Timer1() const { return timer_; }
  bool Showing() const;

  // Lays the marker over place (pixels of the surface) in front of every card, then raises the
  // cards in above, bottom first, so that the cards lying over the found one stay over the marker.
  void Mark(const QRect& place, const std::vector<QWidget*>& above);
  // The tick that ends the showing.
  void Timer1_Timer();

 private:
  QLabel* block_;
  QTimer* timer_;
};

}  // namespace cardtable
