#pragma once

// Plays the steps of an Outcome on a window, in order. A number-deck main window implements
// StepView; PlaySteps turns each step into one call on it, so every window shows a move the same
// way.

#include "numberdeck/table.h"

namespace numberdeck {

class StepView {
 public:
  virtual ~StepView() = default;

  virtual void PlaySound(const std::string& sound) = 0;
  // Animates the card from where it shows now towards (left, top).
  virtual void SlideCard(int card, int left, int top) = 0;
  // Puts the card at (left, top) in front, with the look the table gives it.
  virtual void PlaceCard(int card, int left, int top, const Label& look) = 0;
  // Puts the card back at (left, top) without a change of drawing order.
  virtual void ReturnCard(int card, int left, int top) = 0;
  virtual void RaiseCard(int card) = 0;
  // Blinks the indicator red (a refused run, a long column, a blocked table) or green (a win).
  virtual void BlinkRed() = 0;
  virtual void BlinkDone() = 0;
  // Hides the indicator; a blink already running goes on ticking.
  virtual void HideIndicator() = 0;
  // Hides the indicator and stops the blink.
  virtual void StopBlink() = 0;
  // Shows every label as the table says.
  virtual void LayOutAll() = 0;
  // Turns the card face up; only tables that deal cards face down ask for it.
  virtual void ShowFace(int /*card*/) {}
  // True once the window is closing: the steps left are dropped with it.
  virtual bool Ending() const = 0;
};

// Plays the steps of outcome on view; labels are read from table. True when a card went back (a
// refused drag).
bool PlaySteps(const Outcome& outcome, const Table& table, StepView& view);

}  // namespace numberdeck
