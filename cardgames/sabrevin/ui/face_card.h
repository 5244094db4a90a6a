#pragma once

#include <QPixmap>

#include "numberdeck/ui/card_label.h"

namespace sabrevin {

// A card surface of the table: a card shows the face drawn for it (which carries its own frame),
// a place marker the plain bordered box of a label. A double click is its own event and neither a
// second press nor the start of a drag.
class FaceCard : public numberdeck::CardLabel {
  Q_OBJECT

 public:
  FaceCard(int index, QWidget* parent);

  // The kept face; a null pixmap shows the label box.
  void SetFace(const QPixmap& face);
  const QPixmap& Face() const { return face_; }

 signals:
  void DblClick(int Index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPixmap face_;
};

}  // namespace sabrevin
