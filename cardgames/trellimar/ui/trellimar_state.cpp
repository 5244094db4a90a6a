/*
 * Builds the faces' card settings: shared fields come from FillCardSettings with the grid's card
 * size, then the card text and suit glyphs are added.
 */
#include "trellimar/ui/trellimar_state.h"

namespace trellimar {

faces::TrellimarCardSettings TrellimarState::CardSettings() const {
  faces::TrellimarCardSettings s;
  cardfaces::FillCardSettings(s, settings, Picture1, grid.CardWidth, grid.CardHeight);
  s.CardText = QString::fromStdString(settings.CardText);
  s.SpadeGlyph = settings.SpadeGlyph;
  s.HeartGlyph = settings.HeartGlyph;
  s.DiamondGlyph = settings.DiamondGlyph;
  s.ClubGlyph = settings.ClubGlyph;
  return s;
}

}  // namespace trellimar
