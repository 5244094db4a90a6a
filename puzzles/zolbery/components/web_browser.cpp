/*
 * A control holding a common::WebBrowser child, webctl, that fills the control's width and its
 * height minus a bottom strip of kBottomStrip twips. SetUrl stores the address, marks the
 * properties changed and navigates. WriteProperties saves the URL with kDefaultUrl as its default.
 */
#include "zolbery/components/web_browser.h"

#include "platform/core/units.h"

namespace zolbery {

WebBrowser::WebBrowser(QWidget* parent) : QWidget(parent), webctl(new common::WebBrowser(this)) {
  webctl->setObjectName("webctl");
  webctl->setGeometry(rect());
}

void WebBrowser::SetUrl(const QString& vData) {
  url_ = vData;
  properties_changed_ = true;
  webctl->Navigate(vData);
}

void WebBrowser::WriteProperties(platform::PropertyBag& bag) const {
  bag.Write<std::string>("URL", url_.toStdString(), kDefaultUrl);
}

void WebBrowser::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A control lower than the strip leaves the browser as it was.
  const int height = this->height() - platform::TwipsToPixels(kBottomStrip);
  if (height >= 0) webctl->setGeometry(0, 0, width(), height);
}

}  // namespace zolbery
