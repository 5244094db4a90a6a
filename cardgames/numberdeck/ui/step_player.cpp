/*
 * Turns each step of an outcome into one call on the view, in the outcome's order, and stops
 * before a step once the view is ending. Card steps reach the view only for an index within the
 * labels.
 */
#include "numberdeck/ui/step_player.h"

namespace numberdeck {

bool PlaySteps(const Outcome& outcome, const Table& table, StepView& view) {
  bool returned = false;
  for (const Step& step : outcome.steps) {
    if (view.Ending()) break;
    const bool onLabel = step.card >= 0 && step.card < kLabels;
    switch (step.kind) {
      case StepKind::PlaySound:
        view.PlaySound(step.sound);
        break;
      case StepKind::SlideCard:
        if (onLabel) view.SlideCard(step.card, step.left, step.top);
        break;
      case StepKind::PlaceCard:
        // The look is the table's label for that card as it stands when the step plays.
        if (onLabel) view.PlaceCard(step.card, step.left, step.top, table.Labels[static_cast<std::size_t>(step.card)]);
        break;
      case StepKind::ReturnCard:
        if (onLabel) view.ReturnCard(step.card, step.left, step.top);
        // Set even for an index outside the labels, so the result still reports a refused move.
        returned = true;
        break;
      case StepKind::RaiseCard:
        if (onLabel) view.RaiseCard(step.card);
        break;
      case StepKind::BlinkRed:
        view.BlinkRed();
        break;
      case StepKind::BlinkDone:
        view.BlinkDone();
        break;
      case StepKind::HideIndicator:
        view.HideIndicator();
        break;
      case StepKind::StopBlink:
        view.StopBlink();
        break;
      case StepKind::LayOutAll:
        view.LayOutAll();
        break;
      case StepKind::ShowFace:
        if (onLabel) view.ShowFace(step.card);
        break;
    }
  }
  // True when any ReturnCard step was reached before the view began ending.
  return returned;
}

}  // namespace numberdeck
