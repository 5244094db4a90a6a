#include "ui/trellimar_state.h"

namespace trellimar {

cardfaces::TrellimarCardSettings TrellimarState::CardSettings() const {
  cardfaces::TrellimarCardSettings s;
  s.CardStyle = settings.CardStyle;
  s.CardBackColor = settings.CardBackColor;
  s.PictureOn = settings.PictureOn;
  s.PictureMargin = settings.PictureMargin;
  s.RoundedOn = settings.RoundedOn;
  s.CornerRadius = settings.CornerRadius;
  s.CardPicturePath = QString::fromStdString(settings.CardPicturePath);
  s.Picture1 = Picture1;
  s.CardText = QString::fromStdString(settings.CardText);
  s.FontName = QString::fromStdString(settings.FontName);
  s.CardWidth = grid.CardWidth;
  s.CardHeight = grid.CardHeight;
  s.SpadeGlyph = settings.SpadeGlyph;
  s.HeartGlyph = settings.HeartGlyph;
  s.DiamondGlyph = settings.DiamondGlyph;
  s.ClubGlyph = settings.ClubGlyph;
  return s;
}

}  // namespace trellimar
