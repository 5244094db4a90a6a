#pragma once

#include <QPushButton>
#include <QWidget>

#include <string>

#include "common/help_form.h"
#include "common/program_context.h"
#include "zolbery/components/web_browser.h"

namespace zolbery {

// The help window of the puzzles, titled with the product name and " Help": Back, Forward and Exit
// above the browser control WebBrowser1, made in the middle of the screen. The program shell shows
// a page on it without blocking. Back and Forward walk the pages visited; Exit hides the window;
// its close box destroys it, and the shell makes a new one for the next page.
class Form4 : public QWidget, public common::HelpWindow {
 public:
  static constexpr int kDesignWidth = 7185;
  static constexpr int kDesignHeight = 5625;
  static constexpr int kBrowserLeft = 45;
  static constexpr int kBrowserTop = 450;
  // How much narrower than the window the browser is, and how far above its bottom edge it ends.
  static constexpr int kMargin = 120;

  explicit Form4(common::ProgramContext& ctx, QWidget* parent = nullptr);

  // WebBrowser1's Url becomes the file's, and the window shows in front.
  void ShowPage(const std::string& path) override;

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

}  // namespace zolbery
