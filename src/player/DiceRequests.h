#pragma once

#include <functional>

class DiceInfo;

// What the player model asks of the dice game window.
namespace DiceRequests {

// Opens the dice window with a "diceInfo" event; nothing without the window.
void setDiceWindowHandler(std::function<void(const DiceInfo&)> handler);
void openDiceWindow(const DiceInfo& info);

} // namespace DiceRequests
