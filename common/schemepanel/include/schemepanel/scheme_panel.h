#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

#include "colorscheme/scheme_store.h"
#include "common/program_context.h"
#include "platform/core/color.h"

class QListWidget;
class QListWidgetItem;
class QScrollBar;
class QWidget;

namespace common {
class ColPik;
}  // namespace common

namespace schemepanel {

// What a scheme panel needs of the options window that holds it.
struct SchemePanelHooks {
  // Fills SchemeColors with the stored scheme of key for the preview and gives its colour 2; none
  // for the panel's own ReadSchemeForDialog.
  std::function<platform::Color(const std::string& key)> readScheme;
  // Paints the window in SchemeColors.
  std::function<void()> applyColors;
  // The key of the scheme in use, which Delete refuses to remove.
  std::function<std::string()> schemeInUse;
  // Puts the scheme names in the list's order; none for a list that sorts itself. The order of
  // names that are the same must be kept (a stable sort).
  std::function<void(QStringList&)> sortNames;
};

// The colour-scheme part of an options window: the list of the schemes of "all.col", the picker
// of the base colour, the contrast bar and View, Add, Replace and Delete. The window owns the
// controls and connects them; its handlers call the panel. Messages go to the standard message box
// over window, titled with the product name. A window without a contrast bar passes none; View
// then uses normal contrast.
class SchemePanel {
 public:
  static constexpr int kContrastNormal = 100;

  SchemePanel(common::ProgramContext& ctx, colorscheme::KeyMatch match, QWidget* window, QListWidget* list,
              common::ColPik* picker, QScrollBar* contrast, SchemePanelHooks hooks);

  colorscheme::SchemeStore Store() const { return colorscheme::SchemeStore(ctx_.AppPath, match_); }

  // Each entry shows its scheme's name and keeps the key line of its own block, so that entries
  // that show the same name ("ocean.col" and "ocean.col.old") each preview, apply, replace and
  // delete their own scheme.
  void FillSchemeList();
  // The entry selected in the list, or "" when none is.
  QString SelectedScheme() const;
  // The name and key line of the entry selected; both "" when none is.
  colorscheme::SchemeEntry SelectedEntry() const;
  // Selects the entry of the scheme key (the scheme in effect), or none when the list has no such
  // entry, without previewing it: a scheme clicked earlier and left without Apply is selected no
  // more, so Apply cannot take it.
  void SelectScheme(const std::string& key);
  // The key of an entry of the list.
  static std::string KeyOf(const QString& entry) { return entry.toStdString() + colorscheme::kSchemeKeyMark; }

  // Shows colour in the picker without taking the SelColor events that showing raises as picks.
  void ShowInPicker(platform::Color colour);
  // Puts the contrast bar back to normal without running View.
  void ResetContrast();
  // The contrast bar's Tag: "X" while the panel moves the bar itself.
  QString ContrastTag() const { return contrast_tag_; }

  // The preview's read of the card games: the stored scheme of key, all rows as stored, into
  // SchemeColors, giving its colour 2. A failure is reported and gives 0; only the preview failed,
  // so SchemeColors and the scheme in use stay as they were.
  platform::Color ReadSchemeForDialog(const std::string& key);

  // Previews the scheme clicked in the list; with the bar elsewhere this runs View, so the scheme
  // just read gives way to one generated from its base colour at normal contrast.
  void ListClicked();
  void PickerColor(platform::Color colour);
  void ContrastChanged();
  void View();
  void Add();
  void Replace();
  void Delete();

 private:
  // The key line of an entry's own block.
  static std::string KeyLineOf(const QListWidgetItem& item);
  int Message(const std::string& prompt, int style);

  common::ProgramContext& ctx_;
  colorscheme::KeyMatch match_;
  QWidget* window_;
  QListWidget* list_;
  common::ColPik* picker_;
  QScrollBar* contrast_;
  SchemePanelHooks hooks_;
  QString contrast_tag_;
  bool showing_in_picker_ = false;
};

}  // namespace schemepanel
