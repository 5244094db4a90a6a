#pragma once

#include <QGroupBox>

#include <memory>

#include "colorscheme/scheme_store.h"
#include "platform/core/color.h"
#include "schemepanel/scheme_panel.h"

class QListWidget;
class QScrollBar;

namespace common {
class BoxControl;
class ColPik;
struct ProgramContext;
}  // namespace common

namespace schemepanel {

// The frame "Colour Scheme" of the card games' options windows: the scheme list, the picker of the
// base colour, the contrast bar and View, Add, Replace and Delete, laid out as each of those
// windows shows them, and the panel that serves them. The frame connects its controls to the
// panel; the window places the frame and paints the rest of itself through the hooks.
class SchemeFrame : public QGroupBox {
 public:
  SchemeFrame(common::ProgramContext& ctx, colorscheme::KeyMatch match, QWidget* window, SchemePanelHooks hooks);
  ~SchemeFrame() override;

  SchemePanel& Panel() { return *panel_; }

  // What every opening does: the contrast bar back to normal without a preview, the picker showing
  // colour 2 of SchemeColors and no entry selected, so that Apply keeps the scheme in use unless a
  // scheme is picked again.
  void Activate();
  // The frame and the list in back; the buttons but Add, which keeps the system button colour, in
  // panel.
  void Paint(platform::Color back, platform::Color panel);

  // The scheme names of "all.col", the base colour and the contrast of a scheme made by View, and
  // the buttons View, Add, Replace and Delete.
  QListWidget* List1 = nullptr;
  common::ColPik* ColPik1 = nullptr;
  QScrollBar* ContrastV = nullptr;
  common::BoxControl *showsch = nullptr, *addsch = nullptr, *repsch = nullptr, *delsch = nullptr;

 private:
  void CreateControls();

  common::ProgramContext& ctx_;
  std::unique_ptr<SchemePanel> panel_;
};

}  // namespace schemepanel
