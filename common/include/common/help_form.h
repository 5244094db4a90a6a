#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

#include <string>

#include "common/program_context.h"
#include "common/web_browser.h"

namespace common {

// What the program shell asks of a help window, whichever kind a program shows; the window is a
// QWidget as well.
class HelpWindow {
 public:
  virtual ~HelpWindow() = default;
  // Shows the page at path, a file of the program folder, without blocking and in front.
  virtual void ShowPage(const std::string& path) = 0;
};

// The help window: Back, Forward and Exit above a browser that shows the program's help page. The
// host writes the page's path into Tag and calls Show; the window does not block the game. Each
// time the window becomes the active window it shows the page in Tag again from its top and takes
// the colours of the current scheme.
class Form4 : public QWidget, public HelpWindow {
  Q_OBJECT

 public:
  // Design client size, in twips.
  static constexpr int kDesignWidth = 7185;
  static constexpr int kDesignHeight = 5625;
  // Browser placement, in twips: its top, and how much narrower and lower than the window it is.
  static constexpr int kBrowserLeft = 60;
  static constexpr int kBrowserTop = 480;
  static constexpr int kBrowserWidthMargin = 120;

  explicit Form4(ProgramContext& ctx, QWidget* parent = nullptr);

  // The path of the page to show.
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }

  // Shows the window without blocking, loading it first when needed, and makes it the active
  // window (which shows the page in Tag).
  void Show();
  // Tag = path, then Show.
  void ShowPage(const std::string& path) override;

  // Handlers.
  void Form_Load();
  void Form_Activate();
  void Command1_Click();
  void Command2_Click();
  void command3_Click();
  void Form_Resize();
  void Form_Unload();

  bool Loaded() const { return loaded_; }

  QPushButton* const Command1;
  QPushButton* const Command2;
  QPushButton* const command3;
  WebBrowser* const WebBrowser1;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  ProgramContext& ctx_;
  QString tag_;
  bool loaded_ = false;
};

}  // namespace common
