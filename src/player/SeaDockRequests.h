#pragma once

#include <functional>
#include <string>

// What the player model asks of the sea dock window. The window installs the
// source while it is shown; without it no ship is selected.
namespace SeaDockRequests {

// The key of the ship selected in the shown window; empty when none.
void setSelectedShipSource(std::function<std::string()> source);
std::string selectedShipKey();

} // namespace SeaDockRequests
