/*
 * Drives a colour-scheme panel made of a list of stored scheme names, a colour picker and an
 * optional contrast scroll bar. A list click reads the scheme through a hook, shows its colour in
 * the picker, resets the contrast and applies the colours. A picker colour sets the background
 * row. A contrast change rebuilds the whole scheme from the picker colour. Two guards,
 * showing_in_picker_ and contrast_tag_, stop changes the panel makes itself from feeding back.
 * Add, Replace and Delete go through the store and report its messages in message boxes.
 */
#include "schemepanel/scheme_panel.h"

#include <QListWidget>
#include <QScrollBar>

#include <utility>

#include "common/col_pik.h"
#include "platform/core/scheme_colors.h"
#include "platform/dialogs.h"

namespace schemepanel {

// contrast may be null, and every use of it checks for that.
SchemePanel::SchemePanel(common::ProgramContext& ctx, colorscheme::KeyMatch match, QWidget* window,
                         QListWidget* list, common::ColPik* picker, QScrollBar* contrast, SchemePanelHooks hooks)
    : ctx_(ctx),
      match_(match),
      window_(window),
      list_(list),
      picker_(picker),
      contrast_(contrast),
      hooks_(std::move(hooks)) {}

void SchemePanel::FillSchemeList() {
  QStringList names;
  for (const std::string& name : Store().SchemeNames()) names << QString::fromStdString(name);
  // Without a sortNames hook, the names keep the store's order.
  if (hooks_.sortNames) hooks_.sortNames(names);
  list_->clear();
  list_->addItems(names);
}

QString SchemePanel::SelectedScheme() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  // Only the first selected entry counts; an empty string means none is selected.
  return selected.isEmpty() ? QString() : selected.front()->text();
}

void SchemePanel::SelectScheme(const std::string& key) {
  // Selecting raises no click, so nothing is previewed.
  list_->clearSelection();
  // The current item is cleared first, so a key that matches no row leaves nothing current.
  list_->setCurrentItem(nullptr);
  for (int row = 0; row < list_->count(); ++row) {
    QListWidgetItem* item = list_->item(row);
    // Rows are compared by key under the panel's match rule, and the first match wins.
    if (!colorscheme::SameSchemeKey(KeyOf(item->text()), key, match_)) continue;
    list_->setCurrentItem(item);
    list_->scrollToItem(item);
    return;
  }
}

void SchemePanel::ShowInPicker(platform::Color colour) {
  // Showing a colour moves the picker's bars, and each move reports a colour as if the user had
  // picked it; those reports must not reach the scheme.
  showing_in_picker_ = true;
  // The flag stays set only for the duration of this call, and PickerColor ignores every report
  // made while it is set.
  picker_->SetSchemeColor(colour);
  showing_in_picker_ = false;
}

void SchemePanel::ResetContrast() {
  if (contrast_ == nullptr) return;
  // The "X" tag makes ContrastChanged skip View while setValue reports the reset; the tag is
  // cleared afterwards.
  contrast_tag_ = QStringLiteral("X");
  contrast_->setValue(kContrastNormal);
  contrast_tag_.clear();
}

void SchemePanel::ListClicked() {
  const QString entry = SelectedScheme();
  if (entry.isEmpty()) return;
  ShowInPicker(hooks_.readScheme(KeyOf(entry)));
  // Puts the contrast back to normal before the shown colours are applied.
  if (contrast_ != nullptr) contrast_->setValue(kContrastNormal);
  hooks_.applyColors();
}

void SchemePanel::PickerColor(platform::Color colour) {
  if (showing_in_picker_) return;
  // Only the background row changes here; View later rebuilds the other rows from it.
  ctx_.SchemeColors[platform::kSchemeBackgroundRow] = colour;
}

void SchemePanel::ContrastChanged() {
  if (contrast_tag_ != QStringLiteral("X")) View();
}

void SchemePanel::View() {
  // Every row is derived again from the picker's base colour, and the contrast is normal when
  // there is no scroll bar.
  ctx_.SchemeColors = colorscheme::MakeSchemeFromBase(picker_->SchemeColor(), contrast_ != nullptr ? contrast_->value() : kContrastNormal);
  hooks_.applyColors();
}

int SchemePanel::Message(const std::string& prompt, int style) {
  return platform::StandardMsgBox(*ctx_.dialogs, window_, prompt, style, ctx_.ProductName);
}

void SchemePanel::Add() {
  // An empty answer (cancel or blank) adds nothing.
  const std::string name = platform::StandardInputBox(*ctx_.dialogs, window_, "Enter new Color Scheme name", ctx_.ProductName);
  if (name.empty()) return;
  if (hooks_.nameProblem) {
    // The optional nameProblem hook can reject a name; any non-empty text it returns is shown and
    // stops the add.
    if (const std::string problem = hooks_.nameProblem(name); !problem.empty()) {
      Message("Error in adding Color Scheme:\r\n" + problem, platform::vbOKOnly);
      return;
    }
  }
  const colorscheme::SchemeChangeResult result = Store().AddScheme(name, ctx_.SchemeColors);
  // The list is refilled only on kAdded, but the store's message is shown whenever it is
  // non-empty, whatever the outcome.
  if (result.outcome == colorscheme::SchemeChange::kAdded) FillSchemeList();
  if (const std::string message = result.Message(); !message.empty()) Message(message, platform::vbOKOnly);
}

void SchemePanel::Replace() {
  const std::string entry = SelectedScheme().toStdString();
  if (entry.empty()) {
    Message("Select a color scheme to replace", platform::vbOKOnly);
    return;
  }
  // Any answer other than Yes leaves the scheme untouched.
  if (Message("Replace color scheme: " + entry, platform::vbYesNo) != platform::vbYes) return;
  const colorscheme::SchemeChangeResult result = Store().ReplaceScheme(entry, ctx_.SchemeColors);
  if (const std::string message = result.Message(); !message.empty()) Message(message, platform::vbOKOnly);
}

void SchemePanel::Delete() {
  const std::string entry = SelectedScheme().toStdString();
  if (entry.empty()) {
    Message("Select a color scheme to delete", platform::vbOKOnly);
    return;
  }
  if (Message("Delete color scheme: " + entry, platform::vbYesNo) != platform::vbYes) return;
  // The scheme in use is passed so the store can take it into account when deleting.
  const colorscheme::SchemeChangeResult result = Store().DeleteScheme(entry, hooks_.schemeInUse());
  if (result.outcome == colorscheme::SchemeChange::kDeleted) FillSchemeList();
  if (const std::string message = result.Message(); !message.empty()) Message(message, platform::vbOKOnly);
}

}  // namespace schemepanel
