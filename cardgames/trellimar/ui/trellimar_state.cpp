#include "trellimar/ui/trellimar_state.h"

namespace trellimar {

cardfaces::TrellimarCardSettings TrellimarState::CardSettings() const {
  cardfaces::TrellimarCardSettings s;
  cardfaces::FillCardSettings(s, settings, Picture1, grid.CardWidth, grid.CardHeight);
  s.CardText = QString::fromStdString(settings.CardText);
  s.SpadeGlyph = settings.SpadeGlyph;
  s.HeartGlyph = settings.HeartGlyph;
  s.DiamondGlyph = settings.DiamondGlyph;
  s.ClubGlyph = settings.ClubGlyph;
  return s;
}

}  // namespace trellimar
