#pragma once

#include <functional>

// What the player model asks of the HUD's punishment panel.
namespace PunishmentPanelRequests {

// Rebuilds the panel from the player's punishments; nothing without it.
void setUpdateHandler(std::function<void()> handler);
void updatePunishmentPanel();

} // namespace PunishmentPanelRequests
