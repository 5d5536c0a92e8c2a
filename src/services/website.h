// The game's website: the address is the setting `websiteUrl` of the settings component
// (assets/data/settings.json); opening it goes through the platform's browser, which opens only
// http and https addresses. Main thread only.
#pragma once
#include <string>

namespace pv {

/// The address from the settings ("" when there is none or no settings component).
std::string websiteAddress();
/// Opens the website in the browser. False (logged) when no address is set or it cannot be opened.
bool openWebsite();

}  // namespace pv
