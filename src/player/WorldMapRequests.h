#pragma once

#include <functional>
#include <string>

// What the player model asks of the world map window.
namespace WorldMapRequests {

// The checked state of the map's switch of that name ("proffs", "clan",
// "naviFarm", "naviClanFarm", "naviPretenderFarm"); every switch reads off
// without the window.
void setSwitchSource(std::function<bool(const std::string& name)> source);
bool isSwitchOn(const std::string& name);

} // namespace WorldMapRequests
