#pragma once

#include <QString>
#include <QWidget>

#include "common/web_browser.h"
#include "platform/core/property_bag.h"

namespace zolbery {

// The browser control of the help window: a local browser that fills the control but for a strip
// of 250 twips at its bottom, and shows the address last given to Url.
class WebBrowser : public QWidget {
 public:
  static constexpr int kBottomStrip = 250;
  static constexpr const char* kDefaultUrl = "yuvendel.html";

  explicit WebBrowser(QWidget* parent = nullptr);

  // The address last set; "" until the host sets one.
  QString Url() const { return url_; }
  // Stores the address and shows it, also when it is the address already shown.
  void SetUrl(const QString& vData);

  // Persisted properties: "URL", whose default is kDefaultUrl. Nothing reads it back: every control
  // starts without an address.
  void WriteProperties(platform::PropertyBag& bag) const;
  bool PropertiesChanged() const { return properties_changed_; }
  void ClearPropertiesChanged() { properties_changed_ = false; }

  common::WebBrowser* const webctl;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString url_;
  bool properties_changed_ = false;
};

}  // namespace zolbery
