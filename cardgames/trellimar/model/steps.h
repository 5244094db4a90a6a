#pragma once

// Small builders for the steps of an Outcome, shared by the grid's source files.

#include <string>
#include <utility>

#include "trellimar/model/grid.h"

namespace trellimar::steps {

inline Step Signal(StepKind kind, int number = 0) {
  Step s;
  s.kind = kind;
  s.number = number;
  return s;
}

inline Step OfCard(StepKind kind, int card) {
  Step s;
  s.kind = kind;
  s.card = card;
  return s;
}

inline Step Message(std::string text, std::string style) {
  Step s;
  s.kind = StepKind::Message;
  s.text = std::move(text);
  s.style = std::move(style);
  return s;
}

}  // namespace trellimar::steps
