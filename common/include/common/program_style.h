#pragma once

class QStyle;

namespace common {

// The style every program runs in: Fusion, except that the pictures of the toolbar and menu-bar
// overflow arrows are fetched only when an arrow is first drawn. A menu bar asks for its arrow as
// it is made, and fetching the picture loads every image plugin, a cost a window's first frame
// would pay for an arrow that only a menu bar too narrow for its titles shows.
QStyle* MakeProgramStyle();

}  // namespace common
