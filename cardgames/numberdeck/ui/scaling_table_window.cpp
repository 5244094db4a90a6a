/*
 * A table window whose cards scale with its width. Sizes are kept in twips with the frame counted
 * in. The settings file, the exit and the colour scheme are handed to the shell. At start-up the
 * card scale is fitted to the screen. LayoutWidth_ is 0 before the first layout, -1 while a layout
 * resizes the window itself, and otherwise the width at the last layout. A resize records the
 * ratio of the new width to that width, and Timer3 re-arranges the cards with it once the window
 * is idle.
 */
#include "numberdeck/ui/scaling_table_window.h"

#include <QGuiApplication>
#include <QRect>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <limits>

#include "common/module1.h"
#include "numberdeck/ui/card_label.h"
#include "numberdeck/ui/window_support.h"
#include "platform/core/units.h"

namespace numberdeck {

namespace {

constexpr char kExitSound[] = "_exit.wav";

}  // namespace

using platform::TwipsToPixels;

ScalingTableWindow::ScalingTableWindow(common::ProgramContext& ctx, QPixmap (*drawIcon)(), ResizeRatio rule,
                                       QWidget* parent)
    : TableWindow(ctx, drawIcon, parent), resizeRule_(rule) {
  // The surface starts 1×1 at its fixed corner; PlaceTableSurface gives it its real size.
  Picture2->setGeometry(TwipsToPixels(kPictureLeft), TwipsToPixels(kPictureTop), 1, 1);
  Timer3 = new QTimer(this);
  // Timer3 repeats every kResizeInterval until Timer3_Timer finds the window idle and stops it.
  Timer3->setInterval(kResizeInterval);
  connect(Timer3, &QTimer::timeout, this, &ScalingTableWindow::Timer3_Timer);
}

// --- Window size ----------------------------------------------------------------------------------

int ScalingTableWindow::WidthTwips() const { return static_cast<int>(platform::PixelsToTwips(width())) + kFrameWidth; }

// Client height in twips plus kFrameHeight; SetHeightTwips subtracts the frame again, so the two
// agree.
int ScalingTableWindow::HeightTwips() const {
  return static_cast<int>(platform::PixelsToTwips(height())) + kFrameHeight;
}

// The frame is taken off before converting, the reverse of WidthTwips, and at least one pixel
// remains.
void ScalingTableWindow::SetWidthTwips(int width) { resize(std::max(1, TwipsToPixels(width - kFrameWidth)), height()); }

void ScalingTableWindow::SetHeightTwips(int height) {
  resize(width(), std::max(1, TwipsToPixels(height - kFrameHeight)));
}

// --- Configuration and colours --------------------------------------------------------------------

void ScalingTableWindow::DeclareToShell(platform::Color text, std::function<void()> colourOwn) {
  // The shell reads and saves the settings record through this file name and layout.
  Shell().KeepSettings(common::SettingsFile<CfgSettings>{
      .name = CfgFileName(Context().ProductFile), .layout = &CfgFile(), .record = &Settings()});
  Shell().DeclareExit({.save = [this] { SavecfgFile(); }, .farewell = [this] { common::PlayWav(Context(), kExitSound); }});
  UseScheme(Settings().SchemeName, Buttons(), text, std::move(colourOwn));
}

void ScalingTableWindow::ReadcfgFile() {
  Shell().ReadSettings();
  // The stored sound choice goes into the shared context; SavecfgFile copies it back.
  Context().SoundOn = Settings().SoundOn;
}

bool ScalingTableWindow::SavecfgFile() {
  const Table& t = table();
  // The scale is saved as a ratio: a CardWidth of 1300 over a BaseCardWidth of 1000 stores 1.3.
  Settings().ScaleFactor = static_cast<float>(t.CardWidth) / static_cast<float>(t.BaseCardWidth);
  Settings().SoundOn = Context().SoundOn;
  return Shell().SaveSettings();
}

// --- Layout ---------------------------------------------------------------------------------------

void ScalingTableWindow::ShowLabel(int index) {
  const Label& l = table().Labels[static_cast<std::size_t>(index)];
  CardLabel& label = CardAt(index);
  label.SetGeometryTwips(l.Left, l.Top, l.Width, l.Height);
  label.SetBorderStyle(l.BorderStyle);
  label.SetAppearance(l.Appearance);
  label.SetFontUnderline(l.FontUnderline);
  label.SetFontSize(table().CardFontSize);
  label.SetBackStyle(CardLabel::kOpaque);
  label.setVisible(l.Visible);
}

void ScalingTableWindow::TakeDesignGeometry() {
  Table& t = table();
  // The first card's design size becomes the base width, so the design scale is 1.
  t.CardWidth = cardy[0]->Width();
  t.CardHeight = cardy[0]->Height();
  t.BaseCardWidth = t.CardWidth;
  t.OriginLeft = 40;
  t.OriginTop = 100;
  t.RowStep = 375;
  t.ColumnGap = 75;
  // A positive LayoutWidth_ lets Form_Resize start reacting to resizes.
  LayoutWidth_ = WidthTwips();
}

void ScalingTableWindow::FitWidthToTable(int tableWidth) {
  // Keeps Form_Resize from reacting to the window's own resize; PlaceTableSurface sets a real
  // width again.
  LayoutWidth_ = -1;
  SetWidthTwips(tableWidth + kWidthBesideTable);
}

QRect ScalingTableWindow::ScreenArea() const {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  // With no screen at all, a 65536-pixel square stands in, so nothing is limited.
  const QRect pixels = s ? s->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
  return QRect(0, 0, static_cast<int>(platform::PixelsToTwips(pixels.width())),
               static_cast<int>(platform::PixelsToTwips(pixels.height())));
}

float ScalingTableWindow::FitWindowWidth(float factor, int minWidth, int maxWidth) {
  // When the minimum exceeds the maximum, the maximum wins.
  minWidth = std::min(minWidth, maxWidth);
  // The table's margins do not scale and rounding may leave a guess a little off; a few steps
  // settle it.
  for (int tries = 0; tries < 8; ++tries) {
    const int width = TableWidthAt(factor) + kWidthBesideTable;
    float wanted = factor;
    if (width > maxWidth) {
      // Scales the factor by the overshoot and aims a little under: width 12000, max 10000 and
      // factor 1.2 give 1.2 × 10000 / 12000 × 0.999 = 0.999.
      wanted = factor * static_cast<float>(maxWidth) / static_cast<float>(width) * 0.999f;
    } else if (width < minWidth) {
      wanted = factor * static_cast<float>(minWidth) / static_cast<float>(width) * 1.001f;
    } else {
      break;
    }
    const float next = ClampCardScale(table(), wanted, kMinCardScale);
    // The clamp has pinned the factor at a bound, so further tries cannot change the width.
    if (next == factor) break;
    factor = next;
  }
  return factor;
}

float ScalingTableWindow::LayoutScale(float factor) {
  factor = ClampCardScale(table(), factor, kMinCardScale);
  // Without a minimum layout width only the clamp applies; the width has no upper limit here.
  return MinimumLayoutWidth() > 0 ? FitWindowWidth(factor, MinimumLayoutWidth(), std::numeric_limits<int>::max())
                                  : factor;
}

float ScalingTableWindow::StartUpScale(float stored, int designTableHeight) {
  const QRect screen = ScreenArea();
  float factor = ClampCardScale(table(), stored, kMinCardScale);
  int height = 0;
  // Only the table surface grows with the cards; what lies above it may change with the width.
  // A few rounds settle both.
  for (int tries = 0; tries < 8; ++tries) {
    factor = FitWindowWidth(factor, MinimumLayoutWidth(), screen.width());
    // The height that does not scale: what lies above the surface at this width plus the band
    // below it.
    const int fixed = PictureTopAt(TableWidthAt(factor) + kWidthBesideTable) + kHeightBesideTable;
    const double tableHeight = designTableHeight * static_cast<double>(factor);
    // For example, a design table height of 6000 at factor 1.25 adds 7500 twips.
    height = fixed + static_cast<int>(platform::RoundEven(tableHeight));
    if (height <= screen.height()) break;
    const double room = std::max(0, screen.height() - fixed);
    // Shrinks by the room left: fixed 3000 on a 9000 screen leaves 6000, so a 7500-twip table
    // takes factor × 0.8 × 0.999.
    const float next = ClampCardScale(table(), static_cast<float>(factor * room / tableHeight * 0.999), kMinCardScale);
    if (next == factor) break;
    factor = next;
  }
  // Even when the clamp stops the factor from shrinking further, the window is no taller than the
  // screen.
  SetHeightTwips(std::min(height, screen.height()));
  return factor;
}

void ScalingTableWindow::PlaceTableSurface(int tableWidth, int pictureTop) {
  // The surface fills the window below pictureTop, less the band kept under it; a window that is
  // too short gives it zero height.
  const int pictureHeight = std::max(0, HeightTwips() - pictureTop - kHeightBesideTable);
  Picture2->setGeometry(TwipsToPixels(kPictureLeft), TwipsToPixels(pictureTop), TwipsToPixels(tableWidth),
                        TwipsToPixels(pictureHeight));
  // Later resizes measure their ratio from this width.
  LayoutWidth_ = WidthTwips();
}

void ScalingTableWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void ScalingTableWindow::Form_Resize() {
  // -1 while a layout changes the window itself; 0 before the first layout.
  if (LayoutWidth_ <= 0) return;
  // With the First rule, the ratio taken at the first resize of a burst stands until the re-layout
  // runs.
  if (resizeRule_ == ResizeRatio::First && Timer3->isActive()) return;
  // For example, a window laid out at 9000 twips and now 10800 wide gives 1.2.
  resizeRatio_ = static_cast<float>(WidthTwips()) / static_cast<float>(LayoutWidth_);
  // start restarts a running timer, so the re-layout comes kResizeInterval after the latest resize
  // that reached it.
  Timer3->start();
}

void ScalingTableWindow::Timer3_Timer() {
  // A re-layout moves every card; while a drag, a slide or a question is under way it waits for
  // the next tick.
  if (activity_ != Activity::Idle) return;
  Timer3->stop();
  ArrangeCards(resizeRatio_);
  // The re-laid width becomes the base for the next ratio.
  LayoutWidth_ = WidthTwips();
}

// --- Commands -------------------------------------------------------------------------------------

void ScalingTableWindow::ClickThen(void (TableWindow::*command)()) {
  // Commands run only while Idle, after the menu sound.
  if (activity_ != Activity::Idle) return;
  common::PlayWav(Context(), kMenuSound);
  (this->*command)();
}

void ScalingTableWindow::cmdopts_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  ClickThen(&ScalingTableWindow::ShowOptions);
}

void ScalingTableWindow::cmdscore_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  ClickThen(&ScalingTableWindow::ShowScores);
}

void ScalingTableWindow::cmdhelp_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  ClickThen(&ScalingTableWindow::ShowHelp);
}

void ScalingTableWindow::cmdabout_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  ClickThen(&ScalingTableWindow::ShowAbout);
}

void ScalingTableWindow::cmdexit_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  // Same guard and sound as ClickThen; Exit is the shell's own, not a window member.
  if (activity_ != Activity::Idle) return;
  common::PlayWav(Context(), kMenuSound);
  Shell().Exit();
}

}  // namespace numberdeck
