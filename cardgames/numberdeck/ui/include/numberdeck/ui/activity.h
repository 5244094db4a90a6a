#pragma once

namespace numberdeck {

// What a number-deck main window is doing now. Every mouse event on the table, every button click
// and the resize tick is checked against it: only Idle takes a new command, and a drag takes only
// its own moves and its left release. The other states mark work that lets window events through
// while piles are half shown (a slide and its pauses, a return, a question, a deal or a restore),
// so that nothing touches the table until that work is done. While the options window is open only
// its Apply, through the hidden trigger Command2, reaches the main window.
enum class Activity { Idle, Dragging, Sliding, Waiting, Returning, Asking, Dealing, Options };

// Sets the activity for the life of a block and restores the one before, so that nested work (a
// slide inside a drop, a deal inside a win) hands the window back as it found it.
class ActivityScope {
 public:
  ActivityScope(Activity& current, Activity activity) : current_(current), previous_(current) { current = activity; }
  ~ActivityScope() { current_ = previous_; }
  ActivityScope(const ActivityScope&) = delete;
  ActivityScope& operator=(const ActivityScope&) = delete;

 private:
  Activity& current_;
  Activity previous_;
};

}  // namespace numberdeck
