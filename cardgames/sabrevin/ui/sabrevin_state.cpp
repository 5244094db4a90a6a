#include "ui/sabrevin_state.h"

namespace sabrevin {

cardfaces::SabrevinCardSettings SabrevinState::CardSettings() const {
  cardfaces::SabrevinCardSettings s;
  s.CardStyle = cfg.CardStyle;
  s.CardBackColor = cfg.CardBackColor;
  s.PictureOn = cfg.PictureOn;
  s.PictureMargin = cfg.PictureMargin;
  s.RoundedOn = cfg.RoundedOn;
  s.CornerRadius = cfg.CornerRadius;
  s.CardPicturePath = QString::fromStdString(cfg.CardPicturePath);
  s.Picture1 = Picture1;
  s.CardText = CardText;
  s.FontName = QString::fromStdString(cfg.FontName);
  s.CardWidth = table.CardWidth;
  s.CardHeight = table.CardHeight;
  s.BarStyle = cfg.BarStyle;
  s.NumberColor = cfg.NumberColor;
  s.SuitColor = cfg.SuitColor;
  s.TableColor = ctx.SchemeColors[2];
  return s;
}

}  // namespace sabrevin
