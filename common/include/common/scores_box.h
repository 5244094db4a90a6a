#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/program_context.h"
#include "common/score_file.h"
#include "platform/core/color.h"
#include "platform/core/property_bag.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace common {

// The date of the statistics line: day, English month abbreviation and year, "05Mar2008".
QString ScoreDate(const QDate& date);

// The score panel of the number-deck solitaires: counts played, won, drawn and lost games for the
// current run ("This Session") and over all runs ("Total"), and keeps the totals in a scrambled
// one-line file named after the program ("quandrel.sco") in the current directory.
//
// Creating the panel reads the file (or creates it with zeros when it is missing or empty); its
// controls are built when it is first shown or asked for, so that a program starts without them. Each
// recorded result is saved at once: under the file's lock it is added to the totals that the file
// holds then, which other copies of the program may have added to since, and those are shown, so
// copies running at once count every game of each. The file is replaced through a temporary, so a
// failed write leaves the old totals whole; a failed save or clear is reported in the standard
// message box, and the results it did not save are added by the next save that succeeds; and a
// file that exists but cannot be read is never overwritten by a save. A file that another program
// held as the panel started is no unreadable one: its totals show once a save reaches it.
class ScoresBox : public QWidget {
  Q_OBJECT

 public:
  using DateSource = std::function<QDate()>;

  // The size of the panel in twips.
  static constexpr int kWidthTwips = 3810;
  static constexpr int kHeightTwips = 3000;

  // today gives the date written into the file and shown; by default the system date.
  explicit ScoresBox(ProgramContext& ctx, QWidget* parent = nullptr, DateSource today = {});

  // Assigning any value records a game with that result; the getters give the value last assigned.
  bool WonSession() const { return won_; }
  void SetWonSession(bool value);
  bool DrawnSession() const { return drawn_; }
  void SetDrawnSession(bool value);
  bool LostSession() const { return lost_; }
  void SetLostSession(bool value);

  // The panel colour of the panel, its frame, its buttons and the count labels.
  platform::Color BackColor() const { return back_color_; }
  void SetBackColor(platform::Color colour);

  // Persisted properties: "BackColor" (0) is read into the stored colour without colouring the
  // panel; "WonSession", "DrawnSession", "LostSession" (True) are read without recording
  // anything and never written.
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;
  bool PropertiesChanged() const { return properties_changed_; }
  void ClearPropertiesChanged() { properties_changed_ = false; }

  // The statistics file, without folder: the program file name without extension ("quandrel": the
  // product name in lower case, or the executable's name when the program has none) + ".sco".
  QString ScoreFile() const { return program_name_ + ".sco"; }

  // Asks whether to clear all scores and, on Yes, resets the file and both columns. Run once the
  // Clear button has been released after a press of any mouse button on it.
  void Clear();

  // The panel's controls, for hosts that style them and for tests; built on first use.
  QGroupBox* Frame1() const { return Built().frame1_; }
  // Index 0 to 3: "Played ", "Won ", "Drawn ", "Lost ".
  QLabel* Titles(int index) const { return Built().titles_.at(static_cast<std::size_t>(index)); }
  // Index 0 is the header, 1 to 4 the counts played, won, drawn, lost.
  QLabel* ThisSession(int index) const { return Built().this_session_.at(static_cast<std::size_t>(index)); }
  QLabel* AllSessions(int index) const { return Built().all_sessions_.at(static_cast<std::size_t>(index)); }
  QLabel* Label1() const { return Built().label1_; }
  QPushButton* Command1() const { return Built().command1_; }
  QPushButton* Command2() const { return Built().command2_; }
  bool ControlsBuilt() const { return frame1_ != nullptr; }

  void setVisible(bool visible) override;

 signals:
  // The release of a mouse button pressed on Close; Shift is always 1. X, Y in twips.
  void MouseUp(int Button, int Shift, float X, float Y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum Result : int { kPlayed = 1, kWon = 2, kDrawn = 3, kLost = 4 };
  using Counts = ScoreCounts;

  // The controls are a cache of the panel's state, so building them is no change a caller sees.
  const ScoresBox& Built() const {
    const_cast<ScoresBox*>(this)->BuildControls();
    return *this;
  }
  void BuildControls();
  void ColourControls();
  void Start();
  // Shows a plain line: its date and totals, and zeros for the current run. A line that is not
  // a date and four counts shows today's date and zeros instead.
  void ShowScores(const QString& line);
  void ShowCounts();
  void Record(Result result);
  void SaveScores();
  // Under the file's lock, adds the results not saved yet to the totals the file holds and writes
  // them, which the panel then shows; false when they could not be saved, with inUse set when
  // another program kept the lock past the wait.
  bool AddUnsavedToFile(bool* inUse);
  // Writes plain, scrambled, as the whole file at path through a temporary; false when it failed.
  bool WriteScoreFile(const std::string& path, const QString& plain) const;
  void Report(const QString& message);
  QString Today() const;
  void PropertyChanged() { properties_changed_ = true; }

  ProgramContext& ctx_;
  DateSource today_;
  QString program_name_;
  // The file exists but could not be read at start (another program's lock aside), so the totals
  // shown are not its own.
  bool file_unreadable_ = false;

  Counts session_{};
  Counts total_{};
  // The results recorded since the last save that succeeded, which total_ counts and the file not.
  Counts unsaved_{};
  QString last_update_;

  platform::Color back_color_ = 0;
  // The panel has been coloured with back_color_ (reading it from the properties does not).
  bool coloured_ = false;
  bool won_ = false;
  bool drawn_ = false;
  bool lost_ = false;
  bool properties_changed_ = false;

  QGroupBox* frame1_ = nullptr;
  std::array<QLabel*, 4> titles_{};
  std::array<QLabel*, 5> this_session_{};
  std::array<QLabel*, 5> all_sessions_{};
  QLabel* label1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
};

}  // namespace common
