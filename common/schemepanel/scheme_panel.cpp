/*
 * A colour-scheme panel that keeps no scheme data of its own. Each action builds a SchemeStore
 * from AppPath and the key match. Colours pass through ctx_.SchemeColors, which the window paints
 * when applyColors is called. Each list entry carries the key line of its own block in a user data
 * role. Two guards stop moves made by the code from acting as user input: showing_in_picker_ drops
 * picker reports, and contrast_tag_ set to "X" stops View.
 */
#include "schemepanel/scheme_panel.h"

#include <QHash>
#include <QListWidget>
#include <QScrollBar>

#include <utility>
#include <vector>

#include "common/col_pik.h"
#include "platform/core/scheme_colors.h"
#include "platform/core/shown_value.h"
#include "platform/dialogs.h"

namespace schemepanel {

SchemePanel::SchemePanel(common::ProgramContext& ctx, colorscheme::KeyMatch match, QWidget* window,
                         QListWidget* list, common::ColPik* picker, QScrollBar* contrast, SchemePanelHooks hooks)
    : ctx_(ctx),
      match_(match),
      window_(window),
      list_(list),
      picker_(picker),
      contrast_(contrast),
      hooks_(std::move(hooks)) {}

namespace {

// Where an entry keeps the key line of its block.
constexpr int kKeyLineRole = Qt::UserRole;

}  // namespace

// Example: the file holds "ocean" (0), "sand" (1) and "ocean" (2). byName maps ocean to {0, 2} and
// sand to {1}. After the sort the names run ocean, ocean, sand. The first ocean takes entry 0, the
// second takes entry 2, and sand takes entry 1.
void SchemePanel::FillSchemeList() {
  const std::vector<colorscheme::SchemeEntry> entries = Store().SchemeEntries();
  QStringList names;
  names.reserve(static_cast<qsizetype>(entries.size()));
  // The entries of each name in file order, and how many of them are listed.
  QHash<QString, std::pair<std::vector<std::size_t>, std::size_t>> byName;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    names << QString::fromStdString(entries[i].name);
    byName[names.back()].first.push_back(i);
  }
  if (hooks_.sortNames) hooks_.sortNames(names);
  // The sort keeps names that are the same in file order, so each takes the first entry of its
  // name not yet listed.
  QList<QListWidgetItem*> items;
  items.reserve(names.size());
  for (const QString& name : names) {
    auto& [indices, listed] = byName[name];
    // A name with no entry left is skipped rather than indexed past its indices. This includes a
    // name the hook added that byName never held, for which operator[] makes an empty pair.
    if (listed == indices.size()) continue;
    auto* item = new QListWidgetItem(name);
    item->setData(kKeyLineRole, QString::fromStdString(entries[indices[listed++]].keyLine));
    items << item;
  }
  // One pass of the list's layout for all the entries rather than one for each.
  list_->setUpdatesEnabled(false);
  // Clearing deletes the old items, so pointers to earlier entries do not survive a refill.
  list_->clear();
  for (QListWidgetItem* item : items) list_->addItem(item);
  list_->setUpdatesEnabled(true);
}

QString SchemePanel::SelectedScheme() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  // Only the text of the first selected item is returned; the key line is not.
  return selected.isEmpty() ? QString() : selected.front()->text();
}

colorscheme::SchemeEntry SchemePanel::SelectedEntry() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return {};
  const QListWidgetItem* item = selected.front();
  return {item->text().toStdString(), KeyLineOf(*item)};
}

std::string SchemePanel::KeyLineOf(const QListWidgetItem& item) {
  // An entry put in the list without its key line names the usual key.
  const QVariant keyLine = item.data(kKeyLineRole);
  // The fallback is the entry's text with kSchemeKeyMark appended, the same as KeyOf.
  return keyLine.isValid() ? keyLine.toString().toStdString() : KeyOf(item.text());
}

void SchemePanel::SelectScheme(const std::string& key) {
  // Selecting raises no click, so nothing is previewed.
  list_->clearSelection();
  list_->setCurrentItem(nullptr);
  for (int row = 0; row < list_->count(); ++row) {
    QListWidgetItem* item = list_->item(row);
    // Keys are compared under match_, and the first entry that matches is the one selected.
    if (!colorscheme::SameSchemeKey(KeyLineOf(*item), key, match_)) continue;
    list_->setCurrentItem(item);
    list_->scrollToItem(item);
    return;
  }
}

void SchemePanel::ShowInPicker(platform::Color colour) {
  // Showing a colour moves the picker's bars, and each move reports a colour as if the user had
  // picked it; those reports must not reach the scheme.
  showing_in_picker_ = true;
  picker_->SetSchemeColor(colour);
  // The flag is cleared at once, so later picks by the user reach PickerColor again.
  showing_in_picker_ = false;
}

void SchemePanel::ResetContrast() {
  if (contrast_ == nullptr) return;
  // The tag makes ContrastChanged ignore the valueChanged that setValue raises. Setting the value
  // the bar already has raises no signal at all.
  contrast_tag_ = QStringLiteral("X");
  contrast_->setValue(kContrastNormal);
  contrast_tag_.clear();
}

platform::Color SchemePanel::ReadSchemeForDialog(const std::string& key) {
  // The current SchemeColors go to the store with the key. They are replaced only when the read
  // succeeds.
  const colorscheme::SchemeReadResult read = Store().ReadSchemeForDialog(key, ctx_.SchemeColors);
  if (read.ok) {
    ctx_.SchemeColors = read.colors;
    return read.colour2;
  }
  Message(read.message, platform::vbOKOnly);
  return 0;
}

void SchemePanel::ListClicked() {
  const colorscheme::SchemeEntry entry = SelectedEntry();
  if (entry.name.empty()) return;
  // The picker must show the new colour 2 before the bar moves, because a View raised by the move
  // reads its base colour from the picker.
  ShowInPicker(hooks_.readScheme ? hooks_.readScheme(entry.keyLine) : ReadSchemeForDialog(entry.keyLine));
  // Example: with the bar at 150, this move raises ContrastChanged, and View rebuilds the scheme
  // from colour 2 at contrast 100. With the bar already at 100 no signal is raised, and the scheme
  // just read stays.
  if (contrast_ != nullptr) contrast_->setValue(kContrastNormal);
  // applyColors is called without a check, so the window must supply it.
  hooks_.applyColors();
}

void SchemePanel::PickerColor(platform::Color colour) {
  if (showing_in_picker_) return;
  // A pick changes only the background row; the rest of the scheme is generated only when View
  // runs.
  ctx_.SchemeColors[platform::kSchemeBackgroundRow] = colour;
}

void SchemePanel::ContrastChanged() {
  if (contrast_tag_ != QStringLiteral("X")) View();
}

void SchemePanel::View() {
  // The base comes from the picker, not from SchemeColors, so a colour shown by ShowInPicker is
  // used even though its reports were dropped.
  ctx_.SchemeColors = colorscheme::MakeSchemeFromBase(picker_->SchemeColor(), contrast_ != nullptr ? contrast_->value() : kContrastNormal);
  hooks_.applyColors();
}

int SchemePanel::Message(const std::string& prompt, int style) {
  return platform::StandardMsgBox(*ctx_.dialogs, window_, prompt, style, ctx_.ProductName);
}

void SchemePanel::Add() {
  const std::string name = platform::StandardInputBox(*ctx_.dialogs, window_, "Enter new Color Scheme name", ctx_.ProductName);
  // A cancelled or blank name does nothing.
  if (name.empty()) return;
  const colorscheme::SchemeChangeResult result = Store().AddScheme(name, ctx_.SchemeColors);
  // The list is refilled only when a scheme was added, but any message from the store is shown
  // whatever the outcome.
  if (result.outcome == colorscheme::SchemeChange::kAdded) FillSchemeList();
  if (const std::string message = result.Message(); !message.empty()) Message(message, platform::vbOKOnly);
}

void SchemePanel::Replace() {
  const colorscheme::SchemeEntry entry = SelectedEntry();
  if (entry.name.empty()) {
    Message("Select a color scheme to replace", platform::vbOKOnly);
    return;
  }
  if (Message("Replace color scheme: " + platform::ShownValue(entry.name), platform::vbYesNo) != platform::vbYes) return;
  // The list is not refilled, since replacing keeps the entry's name and key line.
  const colorscheme::SchemeChangeResult result = Store().ReplaceScheme(entry, ctx_.SchemeColors);
  if (const std::string message = result.Message(); !message.empty()) Message(message, platform::vbOKOnly);
}

void SchemePanel::Delete() {
  const colorscheme::SchemeEntry entry = SelectedEntry();
  if (entry.name.empty()) {
    Message("Select a color scheme to delete", platform::vbOKOnly);
    return;
  }
  if (Message("Delete color scheme: " + platform::ShownValue(entry.name), platform::vbYesNo) != platform::vbYes) return;
  // The schemeInUse hook is called without a check, so the window must supply it. The store is
  // given its key so it can refuse to delete the scheme in use.
  const colorscheme::SchemeChangeResult result = Store().DeleteScheme(entry, hooks_.schemeInUse());
  if (result.outcome == colorscheme::SchemeChange::kDeleted) FillSchemeList();
  if (const std::string message = result.Message(); !message.empty()) Message(message, platform::vbOKOnly);
}

}  // namespace schemepanel
