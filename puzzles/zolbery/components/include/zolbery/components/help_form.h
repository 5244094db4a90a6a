#pragma once

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <string>

#include "common/program_context.h"
#include "zolbery/components/web_browser.h"

namespace zolbery {

// The file URL of a page in the program folder.
QString HelpPageUrl(const common::ProgramContext& ctx, const std::string& page);

// The help window "Zolbery Help": Back, Forward and Exit above the browser control WebBrowser1. The
// host sets WebBrowser1's Url and shows the window without blocking. Back and Forward walk the
// pages visited; Exit hides the window; its close box destroys it.
class Form4 : public QWidget {
 public:
  static constexpr int kDesignWidth = 7185;
  static constexpr int kDesignHeight = 5625;
  static constexpr int kBrowserLeft = 45;
  static constexpr int kBrowserTop = 450;
  // How much narrower than the window the browser is, and how far above its bottom edge it ends.
  static constexpr int kMargin = 120;

  explicit Form4(common::ProgramContext& ctx, QWidget* parent = nullptr);

  void Form_Activate();
  void Form_Resize();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

  QPushButton* const Command1;  // "Back"
  QPushButton* const Command2;  // "Forward"
  QPushButton* const Command3;  // "Exit": hides the window
  WebBrowser* const WebBrowser1;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  common::ProgramContext& ctx_;
};

// The program's help window: made on the first request and again after its close box destroyed it.
class HelpWindow {
 public:
  HelpWindow(common::ProgramContext& ctx, QWidget* owner) : ctx_(ctx), owner_(owner) {}
  ~HelpWindow();
  HelpWindow(const HelpWindow&) = delete;
  HelpWindow& operator=(const HelpWindow&) = delete;

  // Sets the page and shows the window in front, without blocking.
  void Show(const QString& url);
  // The window, or null while none exists.
  Form4* Window() const { return form_.data(); }

 private:
  common::ProgramContext& ctx_;
  QPointer<QWidget> owner_;
  QPointer<Form4> form_;
};

}  // namespace zolbery
