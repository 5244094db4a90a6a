#pragma once

#include <QRect>

#include <array>
#include <string>
#include <vector>

#include "numberdeck/config_file.h"
#include "numberdeck/ui/table_window.h"

class QResizeEvent;

namespace numberdeck {

// A number-deck main window whose table of number labels scales with the window: the labels
// cardy, the ten command buttons above the table, the configuration file that the number-deck
// programs share (the settings of OptionsHost), and the re-layout a short while after the player
// resized the window, at the ratio of the new width to the width of the last layout.
class ScalingTableWindow : public TableWindow {
  Q_OBJECT

 public:
  // Window layout, in twips. Window sizes count a frame in (the borders and the title bar), as the
  // layout's own figures do: the client area is the window size less the frame.
  static constexpr int kPictureLeft = 30;
  static constexpr int kPictureTop = 450;
  static constexpr int kFrameWidth = 120;
  static constexpr int kFrameHeight = 465;
  // Room the layout leaves beside and below the table surface.
  static constexpr int kWidthBesideTable = 175;
  static constexpr int kHeightBesideTable = 550;
  static constexpr int kResizeInterval = 100;
  // Cards never shrink below half their design width however narrow the window gets; at the
  // other end they stop at the largest scale the configuration file accepts.
  static constexpr float kMinCardScale = 0.5f;
  // The click of every command button.
  static constexpr char kMenuSound[] = "_menu.wav";

  // Which ratio a stream of resize events lays the table out with: the last, the timer starting
  // again with every event, or the first, the timer ticking once for the whole stream.
  enum class ResizeRatio { Last, First };

  // --- Controls ---------------------------------------------------------------------------------
  std::array<CardLabel*, kLabels> cardy{};
  QTimer* Timer3 = nullptr;  // deferred re-layout after a resize
  common::BoxControl* cmdnewgame = nullptr;
  common::BoxControl* cmdundo = nullptr;
  common::BoxControl* cmdreset = nullptr;
  common::BoxControl* cmdSaveGame = nullptr;
  common::BoxControl* cmdLoadGame = nullptr;
  common::BoxControl* cmdopts = nullptr;
  common::BoxControl* cmdscore = nullptr;
  common::BoxControl* cmdhelp = nullptr;
  common::BoxControl* cmdabout = nullptr;
  common::BoxControl* cmdexit = nullptr;
  // The command buttons in the order the window shows them.
  virtual std::vector<common::BoxControl*> Buttons() const = 0;

  // --- Window size in twips, frame included ------------------------------------------------------
  int WidthTwips() const;
  int HeightTwips() const;
  void SetWidthTwips(int width);
  void SetHeightTwips(int height);
  // The window width after the last layout; -1 while a layout changes the window.
  int LayoutWidth() const { return LayoutWidth_; }
  // The screen's available area (width and height, in twips).
  QRect ScreenArea() const;
  // The narrowest window that the command buttons leave room for, frame included; 0 for buttons
  // that take further rows instead.
  virtual int MinimumLayoutWidth() const { return 0; }
  // Where the table surface starts in a window windowWidth wide (frame included), below what the
  // buttons above it take at that width.
  virtual int PictureTopAt(int /*windowWidth*/) const { return kPictureTop; }

  // --- Configuration and layout ------------------------------------------------------------------
  // Reads the configuration file into Settings() and SoundOn through the program shell; a file that
  // cannot be read is reported and replaced by the defaults.
  void ReadcfgFile();
  // Writes Settings(), with the card scale and the sound switch in use, to the configuration file
  // through the program shell; a file that cannot be written is reported, the settings staying in
  // memory only, and gives false.
  bool SavecfgFile();
  // Scales the table by factor (held to the bounds above) and lays every label out.
  virtual void ArrangeCards(float factor) = 0;
  void Form_Resize();
  void Timer3_Timer();

  // --- Commands that both tables give alike ------------------------------------------------------
  // Each runs only while the window is Idle.
  void cmdopts_MouseUp(int Button, int Shift, float X, float Y);
  void cmdscore_MouseUp(int Button, int Shift, float X, float Y);
  void cmdhelp_MouseUp(int Button, int Shift, float X, float Y);
  void cmdabout_MouseUp(int Button, int Shift, float X, float Y);
  // Asks, keeps the card scale and the sound switch in the settings, writes the configuration file
  // and ends.
  void cmdexit_MouseUp(int Button, int Shift, float X, float Y);

 protected:
  ScalingTableWindow(common::ProgramContext& ctx, QPixmap (*drawIcon)(), ResizeRatio rule, QWidget* parent);

  // What the game's window gives the shell: the configuration file named after the program with
  // Settings() as its record, Exit's steps, and the scheme named in Settings(), which colours the
  // buttons, the message box's text in text and then the game's own parts (colourOwn).
  void DeclareToShell(platform::Color text, std::function<void()> colourOwn);

  CardLabel& CardAt(int index) override { return *cardy[static_cast<std::size_t>(index)]; }
  // Place, size, border, look and font size of the label, as the table says.
  void ShowLabel(int index) override;
  void resizeEvent(QResizeEvent* event) override;
  // The table's start: the design size of cardy(0) as the card size and the base of every scale,
  // the design origin and steps of the piles, and the window's width as that of the last layout.
  void TakeDesignGeometry();
  // The window part of a layout: the window takes the width of the table and what the layout
  // leaves beside it (resize events meanwhile are the layout's own, and ignored).
  void FitWidthToTable(int tableWidth);
  // Then the table surface takes that width and the height the window leaves below pictureTop.
  void PlaceTableSurface(int tableWidth, int pictureTop);
  // The width of the table laid out at factor, tried on a copy of the table.
  virtual int TableWidthAt(float factor) const = 0;
  // The factor a layout scales by: held to the cards' bounds, and raised where the window would be
  // narrower than MinimumLayoutWidth.
  float LayoutScale(float factor);
  // The factor a stored scale is laid out with at start-up: as LayoutScale, then made smaller
  // where needed so that the whole window fits the screen's available area, in width and in height.
  // The window takes its height here: the table surface, designTableHeight at scale 1, grows with
  // the cards below PictureTopAt the window's width, so the window comes back as the player left
  // it and a long column's last card stays on the screen. Only cards at their smallest let the
  // screen cut the window.
  float StartUpScale(float stored, int designTableHeight);

  int LayoutWidth_ = 0;

 private:
  // A command button's release: while Idle, its click, then the command.
  void ClickThen(void (TableWindow::*command)());
  // factor, changed within the cards' bounds so that the laid-out window is between minWidth and
  // maxWidth wide (the screen wins where the two disagree).
  float FitWindowWidth(float factor, int minWidth, int maxWidth);

  ResizeRatio resizeRule_;
  // The ratio of a resize, taken by the next Timer3 tick.
  float resizeRatio_ = 1.0f;
};

}  // namespace numberdeck
