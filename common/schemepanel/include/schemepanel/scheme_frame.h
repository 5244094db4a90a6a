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

  QListWidget* List1 = nullptr;           // the stored scheme names
  common::ColPik* ColPik1 = nullptr;      // the base colour a new scheme is made from
  QScrollBar* ContrastV = nullptr;        // the contrast a new scheme is made with
  common::BoxControl* showsch = nullptr;  // "View": previews the scheme made from ColPik1
  common::BoxControl* addsch = nullptr;   // "Add": stores the previewed scheme under a new name
  common::BoxControl* repsch = nullptr;   // "Replace": stores it over the scheme selected
  common::BoxControl* delsch = nullptr;   // "Delete": removes the scheme selected

 private:
  void CreateControls();

  common::ProgramContext& ctx_;
  std::unique_ptr<SchemePanel> panel_;
};

}  // namespace schemepanel
