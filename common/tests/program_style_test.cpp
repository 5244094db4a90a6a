#include "common/program_style.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

#include <memory>

namespace common {
namespace {

QImage Drawn(const QIcon& icon, QIcon::Mode mode) { return icon.pixmap(QSize(16, 16), mode).toImage(); }

// The program style must look like Fusion everywhere, the overflow arrows included, which it only
// fetches when they are drawn.
TEST(ProgramStyleTest, StandardPicturesAreFusionsWhetherDeferredOrNot) {
  const std::unique_ptr<QStyle> style(MakeProgramStyle());
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  for (const QStyle::StandardPixmap which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_ArrowBack}) {
    const QIcon icon = style->standardIcon(which);
    const QIcon expected = fusion->standardIcon(which);
    ASSERT_FALSE(icon.isNull()) << which;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      EXPECT_EQ(Drawn(icon, mode), Drawn(expected, mode)) << which << " mode " << mode;
    }
    // A copy that is drawn first fetches the picture on its own.
    QIcon copy = icon;
    copy.detach();
    EXPECT_EQ(Drawn(copy, QIcon::Normal), Drawn(expected, QIcon::Normal)) << which;
  }
}

// A menu bar made in the program style keeps the arrow it shows when its titles do not fit.
TEST(ProgramStyleTest, AMenuBarTooNarrowForItsTitlesShowsFusionsArrow) {
  const std::unique_ptr<QStyle> style(MakeProgramStyle());
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  QMainWindow window;
  window.setStyle(style.get());
  auto* bar = new QMenuBar;
  bar->setStyle(style.get());
  window.setMenuBar(bar);
  for (int i = 0; i < 12; ++i) bar->addMenu(QStringLiteral("A long menu title %1").arg(i));
  window.resize(200, 100);
  window.show();
  auto* arrow = bar->findChild<QToolButton*>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->isVisible());
  EXPECT_EQ(Drawn(arrow->icon(), QIcon::Normal),
            Drawn(fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), QIcon::Normal));
}

}  // namespace
}  // namespace common
