#pragma once

// Small builders for the steps of an Outcome, shared by the table's source files.

#include <string>
#include <utility>

#include "numberdeck/table.h"

namespace numberdeck::steps {

inline Step Sound(std::string name) {
  Step s;
  s.kind = StepKind::PlaySound;
  s.sound = std::move(name);
  return s;
}

inline Step OfCard(StepKind kind, int card, int left = 0, int top = 0) {
  Step s;
  s.kind = kind;
  s.card = card;
  s.left = left;
  s.top = top;
  return s;
}

inline Step Signal(StepKind kind) {
  Step s;
  s.kind = kind;
  return s;
}

// Appends the steps of more to out and carries its flags over.
inline void Append(Outcome& out, Outcome more) {
  for (auto& s : more.steps) out.steps.push_back(std::move(s));
  out.accepted = out.accepted || more.accepted;
  out.runAutoMoves = out.runAutoMoves || more.runAutoMoves;
  out.allDone = more.allDone;
}

}  // namespace numberdeck::steps
