/*
 * Keeps the single hook table, built on first use.
 */
#include "ui/menus/map_menu_links.h"

namespace pv {

MapMenuLinks& mapMenuLinks() {
  static MapMenuLinks links;
  return links;
}

// Assigns in place, so references already handed out stay valid.
void resetMapMenuLinks() { mapMenuLinks() = MapMenuLinks(); }

}  // namespace pv
