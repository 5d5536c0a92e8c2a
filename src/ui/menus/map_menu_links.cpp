#include "ui/menus/map_menu_links.h"

namespace pv {

MapMenuLinks::MapMenuLinks()
    : clicksBlocked([] { return false; }), levelStartPopup([](int) {}), isLevelOpen([](int) { return false; }) {}

namespace {
MapMenuLinks& mapMenuLinksStorage() {
  static MapMenuLinks links;
  return links;
}
}  // namespace

MapMenuLinks& mapMenuLinks() { return mapMenuLinksStorage(); }

void resetMapMenuLinks() { mapMenuLinksStorage() = MapMenuLinks(); }

}  // namespace pv
