/*
 * Supplies the program's widget style: a proxy over Fusion that hands out the two toolbar
 * extension pictures lazily. Those pictures come through an icon engine that asks the base style
 * for the real icon only when it is first drawn, measured or listed, and then keeps it. Every
 * other standard icon comes from the proxy as usual.
 */
#include "common/program_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace common {

namespace {

// A standard picture of a style, fetched from it when first drawn or measured.
class DeferredStandardIcon : public QIconEngine {
 public:
  DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // Asked as buttons are made; the style has every one of these pictures.
  bool isNull() override { return false; }
  // A clone copies only the style and the picture's kind, so each copy fetches its own icon on
  // first use.
  QIconEngine* clone() const override { return new DeferredStandardIcon(style_, which_); }
  QString key() const override { return QStringLiteral("DeferredStandardIcon"); }

 private:
  const QIcon& Icon() {
    // The flag is set even when the style is gone, so a missing style yields one empty icon rather
    // than a lookup on every call.
    if (!fetched_) {
      fetched_ = true;
      if (style_) icon_ = style_->standardIcon(which_);
    }
    return icon_;
  }

  // Becomes null if the style is destroyed, so Icon then leaves icon_ empty instead of calling
  // into a dead style.
  QPointer<const QStyle> style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool fetched_ = false;
};

class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
      // The engine asks baseStyle, the Fusion style given to the constructor, rather than this
      // proxy, whose override would only hand back another deferred icon.
      return QIcon(new DeferredStandardIcon(baseStyle(), which));
    }
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

}  // namespace

// The caller owns the returned style; QApplication::setStyle takes it over.
QStyle* MakeProgramStyle() { return new ProgramStyle; }

}  // namespace common
