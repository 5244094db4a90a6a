/*
 * Fills the shared card fields, then adds this program's text, bar style and colours, with scheme
 * colour 2 as the table.
 */
#include "sabrevin/ui/sabrevin_state.h"

namespace sabrevin {

faces::SabrevinCardSettings SabrevinState::CardSettings() const {
  faces::SabrevinCardSettings s;
  cardfaces::FillCardSettings(s, cfg, Picture1, table.CardWidth, table.CardHeight);
  s.CardText = CardText;
  s.BarStyle = cfg.BarStyle;
  s.NumberColor = cfg.NumberColor;
  s.SuitColor = cfg.SuitColor;
  s.TableColor = ctx.SchemeColors[2];
  return s;
}

}  // namespace sabrevin
