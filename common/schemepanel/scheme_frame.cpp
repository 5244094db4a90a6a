/*
 * A group box titled "Colour Scheme" builds the scheme list, the colour picker, the contrast bar
 * and four buttons, places them in twips, and hands them to a SchemePanel that does all the work.
 * Each control's signal is connected to the panel method with the same role. Activate puts the bar
 * and picker back to the scheme in effect and clears the selection. Paint colours the frame, the
 * list and three of the buttons. The panel keeps the control pointers it is given, so the controls
 * must exist before it is made.
 */
#include "schemepanel/scheme_frame.h"

#include <QListWidget>
#include <QScrollBar>

#include <utility>

#include "common/box_control.h"
#include "common/col_pik.h"
#include "common/options_window.h"
#include "common/program_context.h"
#include "platform/core/scheme_colors.h"
#include "platform/widgets.h"

namespace schemepanel {

using platform::PlaceInTwips;

namespace {

// Every button gets the same size, 960 by 390 twips, and differs only in caption and position.
common::BoxControl* MakeButton(QWidget* parent, const QString& caption, int left, int top) {
  auto* button = new common::BoxControl(parent);
  button->SetCaption(caption);
  button->SetForeColor(platform::QBColor(0));
  PlaceInTwips(button, left, top, 960, 390);
  return button;
}

}  // namespace

SchemeFrame::SchemeFrame(common::ProgramContext& ctx, colorscheme::KeyMatch match, QWidget* window,
                         SchemePanelHooks hooks)
    : QGroupBox(QStringLiteral("Colour Scheme"), window), ctx_(ctx) {
  // Must run before the panel is made, because the panel stores these pointers as they are at that
  // moment.
  CreateControls();
  panel_ = std::make_unique<SchemePanel>(ctx, match, window, List1, ColPik1, ContrastV, std::move(hooks));
  // The lambdas reach the panel through panel_, which is already set here, and the connections end
  // with this frame.
  connect(List1, &QListWidget::itemClicked, this, [this] { panel_->ListClicked(); });
  connect(ColPik1, &common::ColPik::SelColor, this, [this](platform::Color c) { panel_->PickerColor(c); });
  connect(ContrastV, &QScrollBar::valueChanged, this, [this] { panel_->ContrastChanged(); });
  connect(showsch, &common::BoxControl::MouseUp, this, [this] { panel_->View(); });
  connect(addsch, &common::BoxControl::MouseUp, this, [this] { panel_->Add(); });
  connect(repsch, &common::BoxControl::MouseUp, this, [this] { panel_->Replace(); });
  connect(delsch, &common::BoxControl::MouseUp, this, [this] { panel_->Delete(); });
}

SchemeFrame::~SchemeFrame() = default;

void SchemeFrame::CreateControls() {
  List1 = new QListWidget(this);
  PlaceInTwips(List1, 120, 300, 2160, 4020);
  ColPik1 = new common::ColPik(this);
  PlaceInTwips(ColPik1, 2400, 300, common::ColPik::kWidthTwips, common::ColPik::kHeightTwips);
  common::KeepOwnColours(ColPik1);
  ContrastV = new QScrollBar(Qt::Horizontal, this);
  PlaceInTwips(ContrastV, 2400, 1980, 2010, 255);
  // The range from -100 to 300 puts normal contrast, 100, at its middle. The value is set before
  // the connections above exist, so building the bar runs no View.
  ContrastV->setRange(-100, 300);
  ContrastV->setSingleStep(5);
  ContrastV->setPageStep(20);
  ContrastV->setValue(SchemePanel::kContrastNormal);
  common::KeepOwnColours(ContrastV);
  showsch = MakeButton(this, QStringLiteral("View"), 2400, 2400);
  addsch = MakeButton(this, QStringLiteral("Add"), 3450, 2400);
  repsch = MakeButton(this, QStringLiteral("Replace"), 2400, 2880);
  delsch = MakeButton(this, QStringLiteral("Delete"), 3450, 2880);
  // Paint leaves this button out, so it keeps the button face colour whatever the window is
  // painted in.
  addsch->SetBackColor(platform::SystemColorValue(platform::kButtonFace));
}

void SchemeFrame::Activate() {
  panel_->ResetContrast();
  // The picker shows the scheme's background row. The panel's guard keeps the bar moves this
  // causes from being written back as picks.
  panel_->ShowInPicker(ctx_.SchemeColors[platform::kSchemeBackgroundRow]);
  // Selecting nothing raises no click, so nothing is previewed.
  List1->clearSelection();
  List1->setCurrentItem(nullptr);
}

void SchemeFrame::Paint(platform::Color back, platform::Color panel) {
  common::PaintOptionsControl(this, back);
  common::PaintOptionsControl(List1, back);
  for (common::BoxControl* b : {showsch, repsch, delsch}) b->SetBackColor(panel);
}

}  // namespace schemepanel
