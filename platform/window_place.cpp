#include "platform/window_place.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

#include "platform/shown_text.h"

namespace platform {

namespace {

// The platforms that put no frame round a window (the one the tests run on among them).
bool PlatformFramesWindows() {
  const QString name = QGuiApplication::platformName();
  return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

QRect OuterRectOf(const QWidget* widget) {
  const QWindow* handle = widget->windowHandle();
  return handle && handle->isVisible() ? handle->frameGeometry() : widget->frameGeometry();
}

// Places one window, by the frame it is expected to get, and once more by the frame it got when it
// is first exposed after that. It lives as a child of the window, one for each window.
//
// The window is placed by its client area, which the window manager frames where it stands.
// Placing the frame's corner instead would depend on whether the window system has heard of the
// frame by then, which differs from one kind of window to the next.
class FramePlacer final : public QObject {
 public:
  explicit FramePlacer(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("FramePlacer"));
    window->installEventFilter(this);
  }

  static FramePlacer* Find(const QWidget* window) {
    for (QObject* child : window->children()) {
      if (auto* placer = dynamic_cast<FramePlacer*>(child)) return placer;
    }
    return nullptr;
  }

  static FramePlacer* Of(QWidget* window) {
    FramePlacer* placer = Find(window);
    return placer ? placer : new FramePlacer(window);
  }

  void Place(const QWidget* owner) {
    owner_ = owner;
    overOwner_ = owner != nullptr;
    QWindow* handle = window_->windowHandle();
    if (handle && handle->isExposed()) {
      PlaceBy(handle->frameMargins());
      return;
    }
    PlaceBy(FrameMarginsBeforeShowing(window_));
    // A window being shown is not exposed yet; its frame is known once it is.
    pending_ = PlatformFramesWindows();
    if (pending_ && handle) Watch(handle);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      if (event->type() == QEvent::Show && pending_ && window_->windowHandle()) Watch(window_->windowHandle());
      if (event->type() == QEvent::Hide) pending_ = false;
    } else if (event->type() == QEvent::Expose && pending_ && watched == window_->windowHandle() &&
               window_->windowHandle()->isExposed()) {
      pending_ = false;
      // The owner may have gone meanwhile; the window then goes to the middle of the screen.
      if (overOwner_ && !owner_) overOwner_ = false;
      const QWindow* handle = window_->windowHandle();
      const QMargins frame = handle->frameMargins();
      if (ClientOrigin(frame) != handle->geometry().topLeft()) PlaceBy(frame);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPoint ClientOrigin(const QMargins& frame) const {
    const QRect area = AvailableScreenArea(overOwner_ && owner_ ? owner_.data() : window_);
    const QRect over = overOwner_ && owner_ ? OuterRectOf(owner_) : area;
    return CentredFrameOrigin(window_->size(), frame, over, area) + QPoint(frame.left(), frame.top());
  }

  void PlaceBy(const QMargins& frame) { window_->setGeometry(QRect(ClientOrigin(frame), window_->size())); }

  void Watch(QWindow* handle) {
    if (watchedHandle_ == handle) return;
    if (watchedHandle_) watchedHandle_->removeEventFilter(this);
    watchedHandle_ = handle;
    handle->installEventFilter(this);
  }

  QWidget* window_;
  QPointer<const QWidget> owner_;
  bool overOwner_ = false;
  bool pending_ = false;
  QPointer<QWindow> watchedHandle_;
};

}  // namespace

QMargins FrameMarginsBeforeShowing(const QWidget* window) {
  if (!PlatformFramesWindows()) return {};
  if (const QWindow* own = window ? window->windowHandle() : nullptr) {
    const QMargins frame = own->frameMargins();
    if (!frame.isNull()) return frame;
  }
  // A window manager may give a window that can be resized a frame of its own (a grip along the
  // bottom, say): one of the same kind is asked first.
  const bool fixed = window && window->minimumSize() == window->maximumSize();
  std::optional<QMargins> otherKind;
  for (const QWindow* other : QGuiApplication::topLevelWindows()) {
    if (!other->isVisible()) continue;
    const QMargins frame = other->frameMargins();
    if (frame.isNull()) continue;
    if ((other->minimumSize() == other->maximumSize()) == fixed) return frame;
    if (!otherKind) otherKind = frame;
  }
  return otherKind.value_or(kFrameEstimate);
}

QPoint CentredFrameOrigin(QSize client, const QMargins& frame, const QRect& over, const QRect& area) {
  const int width = client.width() + frame.left() + frame.right();
  const int height = client.height() + frame.top() + frame.bottom();
  int x = over.x() + (over.width() - width) / 2;
  int y = over.y() + (over.height() - height) / 2;
  if (!area.isEmpty()) {
    x = std::max(std::min(x, area.x() + area.width() - width), area.x());
    y = std::max(std::min(y, area.y() + area.height() - height), area.y());
  }
  return {x, y};
}

void CenterOnScreen(QWidget* window) { FramePlacer::Of(window)->Place(nullptr); }

void CenterOver(QWidget* window, const QWidget* owner) { FramePlacer::Of(window)->Place(owner); }

void CenterOverOwnerOrScreen(QWidget* box) {
  const QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
  if (owner && owner->isVisible() && !owner->isMinimized()) {
    CenterOver(box, owner);
  } else {
    CenterOnScreen(box);
  }
}

QWidget* OtherWindowShowing(QObject* watched, const QEvent* event, const QWidget& mainWindow) {
  // The show event reaches a window after its window-system window is made and before it is mapped.
  if (event->type() != QEvent::Show || watched == &mainWindow || !watched->isWidgetType()) return nullptr;
  auto* window = static_cast<QWidget*>(watched);
  const Qt::WindowType type = window->windowType();
  return window->isWindow() && (type == Qt::Window || type == Qt::Dialog) ? window : nullptr;
}

FirstShowingPlacer::FirstShowingPlacer(const QWidget& mainWindow) : main_(mainWindow) {
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

FirstShowingPlacer::~FirstShowingPlacer() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool FirstShowingPlacer::eventFilter(QObject* watched, QEvent* event) {
  // A dialog that Qt centred itself is not marked as moved; one that code placed is, and so is one
  // shown before.
  QWidget* window = OtherWindowShowing(watched, event, main_);
  if (window && !window->testAttribute(Qt::WA_Moved) && !FramePlacer::Find(window)) CenterOverOwnerOrScreen(window);
  return QObject::eventFilter(watched, event);
}

int TitleBarWidth(const QString& title) {
  QFont font = QGuiApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + kTitleBarControlsWidth;
}

}  // namespace platform
