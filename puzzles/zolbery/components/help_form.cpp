/*
 * Builds the help window in twips and opens local files in its browser. It recolours the buttons
 * from the scheme on each activation and keeps the browser fitted to the window on each resize.
 * Qt's activate and resize events are mapped onto Form_Activate and Form_Resize.
 */
#include "zolbery/components/help_form.h"

#include <QEvent>
#include <QUrl>

#include "platform/core/units.h"
#include "platform/widgets.h"
#include "platform/window_place.h"

namespace zolbery {

using platform::PlaceInTwips;

Form4::Form4(common::ProgramContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Command1(new QPushButton("Back", this)),
      Command2(new QPushButton("Forward", this)),
      Command3(new QPushButton("Exit", this)),
      WebBrowser1(new WebBrowser(this)),
      ctx_(ctx) {
  setObjectName("Form4");
  setWindowTitle(QString::fromStdString(ctx_.ProductName) + " Help");
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  PlaceInTwips(Command1, 15, 30, 1095, 375);
  PlaceInTwips(Command2, 1110, 30, 1095, 375);
  PlaceInTwips(Command3, 2205, 30, 1095, 375);
  // Only the font family changes; each button keeps its default size.
  for (QPushButton* b : {Command1, Command2, Command3}) {
    QFont font = b->font();
    font.setFamily("Arial");
    b->setFont(font);
    b->setAutoFillBackground(true);
  }
  PlaceInTwips(WebBrowser1, kBrowserLeft, kBrowserTop, 7035, 5100);
  // The design size in twips becomes pixels, and the window is centred at that size.
  resize(platform::TwipsToPixels(kDesignWidth), platform::TwipsToPixels(kDesignHeight));
  platform::CenterOnScreen(this);
  connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
}

void Form4::ShowPage(const std::string& path) {
  // The path is made into a file URL, so a local page opens without a scheme in the string.
  WebBrowser1->SetUrl(QUrl::fromLocalFile(QString::fromStdString(path)).toString());
  const bool wasVisible = isVisible();
  show();
  // Raising is needed only when the window was already showing and may be behind others.
  if (wasVisible) raise();
  activateWindow();
}

void Form4::Form_Activate() {
  for (QPushButton* b : {Command1, Command2, Command3}) {
    // Scheme colour 3 is reapplied on every activation, so a scheme change shows the next time the
    // window comes to the front.
    platform::SetColorRole(b, QPalette::Button, ctx_.SchemeColors[3]);
  }
}

void Form4::Command1_Click() { WebBrowser1->webctl->GoBack(); }

void Form4::Command2_Click() { WebBrowser1->webctl->GoForward(); }

void Form4::Command3_Click() { hide(); }

// The browser keeps its margins to the window's inner edges, so that its bottom stays in sight; a
// window too small for a margin leaves that size of the browser as it was.
void Form4::Form_Resize() {
  // For example, a window 500 pixels wide and 400 tall, with the browser at y = 30 and an 8-pixel
  // margin, gives a browser 492 by 362. The width ignores the browser's left offset.
  const int margin = platform::TwipsToPixels(kMargin);
  const int w = width() - margin;
  const int h = height() - margin - WebBrowser1->y();
  WebBrowser1->resize(w >= 0 ? w : WebBrowser1->width(), h >= 0 ? h : WebBrowser1->height());
}

bool Form4::event(QEvent* e) {
  // Each activation recolours the buttons before the normal handling.
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(e);
}

void Form4::resizeEvent(QResizeEvent* e) {
  // The base handler runs first, so width() and height() already hold the new size when the
  // browser is refitted.
  QWidget::resizeEvent(e);
  Form_Resize();
}

}  // namespace zolbery
