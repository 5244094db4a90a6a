/*
 * Shows a card back over a card for a fixed time. The constructor makes a hidden, scaled label on
 * the surface and a single-shot timer. Mark places, shows and raises the label and starts the
 * timer, and the timer's timeout hides the label again.
 */
#include "cardtable/card_finder.h"

#include <QLabel>
#include <QTimer>

namespace cardtable {

CardFinder::CardFinder(QWidget* surface, const QPixmap& back)
    : QObject(surface), block_(new QLabel(surface)), timer_(new QTimer(this)) {
  block_->setObjectName("Block");
  block_->setPixmap(back);
  block_->setScaledContents(true);
  block_->hide();
  timer_->setObjectName("Timer1");
  timer_->setInterval(kShowMilliseconds);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &CardFinder::Timer1_Timer);
}

QWidget* CardFinder::Block() const { return block_; }

bool CardFinder::Showing() const { return block_->isVisible(); }

void CardFinder::Mark(const QRect& place, const std::vector<QWidget*>& above) {
  block_->setGeometry(place);
  block_->show();
  block_->raise();
  for (QWidget* card : above) card->raise();
  // Restarting the single-shot timer makes a later Mark count the full time again from that call.
  timer_->start();
}

void CardFinder::Timer1_Timer() {
  // The stop matters when this method is called directly rather than by the timeout.
  timer_->stop();
  block_->hide();
}

}  // namespace cardtable
