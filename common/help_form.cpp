#include "common/help_form.h"

#include <QCloseEvent>

#include "platform/core/units.h"
#include "platform/widgets.h"
#include "platform/window_place.h"

namespace common {

using platform::PlaceInTwips;

Form4::Form4(ProgramContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Command1(new QPushButton("Back", this)),
      Command2(new QPushButton("Forward", this)),
      command3(new QPushButton("Exit", this)),
      WebBrowser1(new WebBrowser(this)),
      ctx_(ctx) {
  setObjectName("Form4");
  setWindowTitle(QString::fromStdString(ctx_.ProductName) + " Help");
  setAutoFillBackground(true);
  PlaceInTwips(Command1, 60, 30, 1095, 375);
  PlaceInTwips(Command2, 1155, 30, 1095, 375);
  PlaceInTwips(command3, 2244, 30, 1095, 375);
  PlaceInTwips(WebBrowser1, kBrowserLeft, kBrowserTop, kDesignWidth - kBrowserWidthMargin,
               kDesignHeight - 2 * kBrowserTop);
  connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
  connect(command3, &QPushButton::clicked, this, &Form4::command3_Click);
}

void Form4::Show() {
  if (!loaded_) Form_Load();
  // A hidden window comes up in front anyway; one already shown may lie behind the game.
  const bool wasVisible = isVisible();
  show();
  if (wasVisible) raise();
  activateWindow();
}

void Form4::ShowPage(const std::string& path) {
  SetTag(QString::fromStdString(path));
  Show();
}

void Form4::Form_Load() {
  loaded_ = true;
  resize(platform::TwipsToPixels(kDesignWidth), platform::TwipsToPixels(kDesignHeight));
  platform::CenterOnScreen(this);
}

void Form4::Form_Activate() {
  WebBrowser1->Navigate(tag_);
  platform::SetColorRole(this, QPalette::Window, ctx_.SchemeColors[platform::kSchemeBackgroundRow]);
  const std::size_t panel = static_cast<std::size_t>(ctx_.SchemePanelIndex);
  if (panel < ctx_.SchemeColors.size()) {
    for (QPushButton* b : {Command1, Command2, command3}) platform::SetColorRole(b, QPalette::Button, ctx_.SchemeColors[panel]);
  }
}

// Back and Forward only move within the page: the history steps are taken only while the address
// carries an anchor.
void Form4::Command1_Click() {
  if (WebBrowser1->LocationURL().contains('#')) WebBrowser1->GoBack();
}

void Form4::Command2_Click() {
  if (WebBrowser1->LocationURL().contains('#')) WebBrowser1->GoForward();
}

void Form4::command3_Click() { hide(); }

void Form4::Form_Resize() {
  // The browser follows the outer size of the window; a size too small for the margins leaves the
  // browser's height, or its width and height, as they were.
  const QSize outer = frameGeometry().size();
  const int width = outer.width() - platform::TwipsToPixels(kBrowserWidthMargin);
  if (width < 0) return;
  const int top = platform::TwipsToPixels(kBrowserTop);
  const int height = outer.height() - top - top;
  WebBrowser1->resize(width, height >= 0 ? height : WebBrowser1->height());
}

// Unloading forgets what the window showed; the next Show loads it anew at its design size.
void Form4::Form_Unload() {
  loaded_ = false;
  WebBrowser1->clearHistory();
  WebBrowser1->clear();
}

bool Form4::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(e);
}

void Form4::showEvent(QShowEvent* e) {
  if (!loaded_) Form_Load();
  QWidget::showEvent(e);
}

void Form4::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Form_Resize();
}

void Form4::closeEvent(QCloseEvent* e) {
  e->accept();
  Form_Unload();
}

}  // namespace common
