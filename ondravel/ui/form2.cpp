/*
 * Runs the options dialog in which twelve countries are picked from the flag files in the program
 * folder. The sorted Choices list holds the flags not selected, and the Selection list holds the
 * chosen ones in the order added. A right-click moves a name from one list to the other and a
 * left-click previews its flag, while Random draws a new selection and Clear sends it all back.
 * Clicks reach the handlers through the event filter on both list viewports. Set checks, saves and
 * records the selection; ShowModal runs the dialog through the context's dialog service and
 * reports whether it changed as the one-character marker_.
 */
#include "ondravel/ui/form2.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

#include "ondravel/model/game.h"
#include "ondravel/model/option_files.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "ondravel/ui/card_face.h"

namespace ondravel {

using platform::PlaceInTwips;

namespace {

std::vector<std::string> Texts(const QListWidget* list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
  return texts;
}

}  // namespace

Form2::Form2(common::ProgramContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("Form2");
  setWindowTitle("Options");
  // The dialog's size is fixed and given in twips, like every placement here.
  setFixedSize(platform::TwipsToPixels(7650), platform::TwipsToPixels(5400));
  setAutoFillBackground(true);

  auto* countries = new QGroupBox("Countries", this);
  PlaceInTwips(countries, 120, 60, 1560, 2400);
  auto button = [countries](const char* caption, const char* tip, int top) {
    auto* b = new QPushButton(caption, countries);
    b->setToolTip(tip);
    // autoDefault is off so that no button becomes the dialog's default when it takes focus.
    b->setAutoDefault(false);
    PlaceInTwips(b, 120, top, 1320, 420);
    return b;
  };
  Command6 = button("Set", "set new options", 300);
  Command5 = button("Cancel", "exit this window with not change in options", 800);
  Command2 = button("Random", "get a random list of 12 countries", 1300);
  Command3 = button("Clear", "clear the list of 12 countries", 1800);
  connect(Command6, &QPushButton::clicked, this, &Form2::Command6_MouseUp);
  connect(Command5, &QPushButton::clicked, this, &Form2::Command5_MouseUp);
  connect(Command2, &QPushButton::clicked, this, &Form2::Command2_MouseUp);
  connect(Command3, &QPushButton::clicked, this, &Form2::Command3_MouseUp);

  auto listFrame = [this](const char* caption, int left, const char* help) {
    auto* frame = new QGroupBox(caption, this);
    PlaceInTwips(frame, left, 60, 2760, 5200);
    auto* list = new QListWidget(frame);
    PlaceInTwips(list, 120, 300, 2520, 3800);
    // Clicks on the list reach this dialog's eventFilter through its viewport, where the items are
    // drawn.
    list->viewport()->installEventFilter(this);
    auto* label = new QLabel(help, frame);
    label->setWordWrap(true);
    PlaceInTwips(label, 120, 4160, 2520, 940);
    // Frames and labels are kept only so SetColors can recolour them.
    frames_.push_back(frame);
    labels_.push_back(label);
    return list;
  };
  List1 = listFrame("Choices", 1800, "Left-Click to view Flag\nRight-Click to move to Selection");
  // Choices stay sorted; the selection keeps the order in which names were added.
  List1->setSortingEnabled(true);
  List2 = listFrame("Selection", 4740, "Left-Click to view Flag\nRight-Click to move to Choices");
  frames_.push_back(countries);

  flagtab = new QLabel(this);
  flagtab->setScaledContents(true);
  flagtab->setFrameShape(QFrame::Box);
  PlaceInTwips(flagtab, 240, 2700, 1320, 880);
  Form_Load();
}

int Form2::Message(const std::string& text, int style) {
  return platform::StandardMsgBox(*ctx_.dialogs, this, text, style, "Ondravel");
}

void Form2::Form_Load() {
  List1->clear();
  for (const std::string& flag : UsableFlagFiles(ctx_.AppPath)) AddChoice(flag);
  List2->clear();
  // A saved name comes over only from the choices, so a name that is no flag, or a flag named a
  // second time, never reaches the selection.
  for (const std::string& name : ReadCountryEntries(ctx_.AppPath)) {
    const auto found = List1->findItems(QString::fromStdString(name), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) continue;
    List2->addItem(QString::fromStdString(name));
    // Deleting the matched item takes it out of the choices.
    delete found.front();
  }
}

void Form2::AddChoice(const std::string& name) { List1->addItem(QString::fromStdString(name)); }

char Form2::ShowModal() {
  // Reset so that a dialog closed without Set reports unchanged.
  marker_ = kUnchanged;
  const platform::Question q{"Form2", "", "Options", ""};
  const platform::Answer a = ctx_.dialogs->Ask(q, [this] {
    exec();
    // The dialog's result travels as a one-character text holding marker_.
    return platform::Answer{platform::vbOK, std::string(1, marker_)};
  });
  // Any answer text other than kChanged counts as unchanged.
  marker_ = a.text == std::string(1, kChanged) ? kChanged : kUnchanged;
  return marker_;
}

void Form2::SetColors(const platform::SchemeColorTable& colours) {
  platform::SetColorRole(this, QPalette::Window, colours[0]);
  for (QGroupBox* f : frames_) {
    f->setAutoFillBackground(true);
    platform::SetColorRole(f, QPalette::Window, colours[0]);
  }
  // Lists and buttons take scheme colour 2 as their ground, while the frames and the dialog take
  // colour 0.
  for (QListWidget* l : {List1, List2}) platform::SetColorRole(l, QPalette::Base, colours[2]);
  for (QPushButton* b : {Command2, Command3, Command5, Command6}) platform::SetColorRole(b, QPalette::Button, colours[2]);
}

std::vector<std::string> Form2::Choices() const { return Texts(List1); }
std::vector<std::string> Form2::Selection() const { return Texts(List2); }

void Form2::ShowFlag(const std::string& name) {
  // Only a flag of the program folder is shown; the lists hold nothing else.
  const QImage image = ReadFlagPicture(ctx_.AppPath + name);
  // A picture that cannot be read clears the preview rather than leaving an older flag on show.
  if (image.isNull()) {
    ClearPreview();
    return;
  }
  flagtab->setPixmap(QPixmap::fromImage(image));
  // preview_ holds the name of the flag on show, and is empty when none is.
  preview_ = name;
}

void Form2::ClearPreview() {
  flagtab->clear();
  preview_.clear();
}

void Form2::List1_MouseUp(int button, int row) {
  // indexAt gives row -1 for a click below the last item, which is ignored.
  if (row < 0 || row >= List1->count()) return;
  List1->setCurrentRow(row);
  const std::string name = List1->item(row)->text().toStdString();
  if (button == 1) {
    ShowFlag(name);
  } else if (button == 2 && List2->count() < kCountries) {
    List2->addItem(QString::fromStdString(name));
    // takeItem removes the row and hands the item back, so it is deleted here.
    delete List1->takeItem(row);
  }
}

void Form2::List2_MouseUp(int button, int row) {
  if (row < 0 || row >= List2->count()) return;
  List2->setCurrentRow(row);
  const std::string name = List2->item(row)->text().toStdString();
  if (button == 1) {
    ShowFlag(name);
  } else if (button == 2) {
    AddChoice(name);
    delete List2->takeItem(row);
    // After a removal the preview moves to the first remaining selection, or clears when the list
    // is empty.
    if (List2->count() == 0) {
      ClearPreview();
    } else {
      List2->setCurrentRow(0);
      ShowFlag(List2->item(0)->text().toStdString());
    }
  }
}

void Form2::Command2_MouseUp() {
  // The draw is made from every flag, each at most once, and the lists stay apart afterwards; with
  // fewer than twelve flags all of them are taken.
  std::vector<std::string> pool = UsableFlagFiles(ctx_.AppPath);
  std::vector<std::string> drawn;
  // Example: with 20 flags, 12 are drawn and the other 8 become the choices; with 9 flags, all 9
  // are drawn and the choices end empty.
  while (!pool.empty() && static_cast<int>(drawn.size()) < kCountries) {
    ctx_.random.Randomize();
    const auto k = static_cast<std::size_t>(ctx_.random.Below(static_cast<int>(pool.size())));
    drawn.push_back(pool[k]);
    // Removing the drawn name keeps it from being drawn twice.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
  }
  List1->clear();
  for (const std::string& name : pool) AddChoice(name);
  List2->clear();
  for (const std::string& name : drawn) List2->addItem(QString::fromStdString(name));
  ClearPreview();
}

void Form2::Command3_MouseUp() {
  // Asks first; on yes, every selected name goes back to the choices.
  if (Message("Clear Selection List?", platform::vbYesNo) != platform::vbYes) return;
  for (const std::string& name : Selection()) AddChoice(name);
  List2->clear();
}

void Form2::Command5_MouseUp() {
  // Cancel reports no change, and hiding the dialog ends exec.
  marker_ = kUnchanged;
  hide();
}

void Form2::Command6_MouseUp() {
  // A flag file taken away or spoilt since the lists were filled leaves the selection, so only
  // flags are ever saved and played.
  const std::vector<std::string> usable = UsableFlagFiles(ctx_.AppPath);
  // Runs from the end so that removing a row does not shift the rows still to be checked.
  for (int i = List2->count() - 1; i >= 0; --i)
    if (std::find(usable.begin(), usable.end(), List2->item(i)->text().toStdString()) == usable.end())
      delete List2->takeItem(i);
  const std::vector<std::string> selection = Selection();
  // Exactly kCountries names must remain after the check.
  if (static_cast<int>(selection.size()) != kCountries) {
    Message("Must select 12 countries");
    return;
  }
  // A selection equal to the saved one, order included, closes as unchanged without asking.
  if (ReadCountryEntries(ctx_.AppPath) == selection) {
    marker_ = kUnchanged;
    hide();
    return;
  }
  if (Message("Board will be reset, proceed?", platform::vbYesNo) != platform::vbYes) return;
  const std::string notice = WriteCountries(ctx_.AppPath, selection);
  // If saving reports a problem, it is shown and the dialog stays open with nothing marked as
  // changed.
  if (!notice.empty()) {
    Message(notice);
    return;
  }
  in_use_ = selection;
  marker_ = kChanged;
  hide();
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* e = static_cast<QMouseEvent*>(event);
    const int button = platform::MouseButtonBits(e->button());
    if (watched == List1->viewport()) {
      // The row under the pointer, -1 off the items, goes to the handler, and the release is
      // consumed so the list's own handling does not run.
      List1_MouseUp(button, List1->indexAt(e->position().toPoint()).row());
      return true;
    }
    if (watched == List2->viewport()) {
      List2_MouseUp(button, List2->indexAt(e->position().toPoint()).row());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ondravel
