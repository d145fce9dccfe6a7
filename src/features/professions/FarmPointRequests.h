#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A player's click on a farm point becomes a server command once the checks
// of the static data pass; a failed check explains itself in the standard
// alert ("Сообщение").

// Sows the seed (or starts working the point); "attack" joins the command
// only when set.
void requestStartFarming(int32_t farmPointId, int32_t seedId, bool attack);
// Collects the point's result. A clan-war point whose needed item the player
// lacks offers a paid teleport to the faction's base area.
void requestGatherFarmPoint(int32_t farmPointId);

// The teleport to the base area of the player's faction: the first area of
// that kind, in id order, placed on the world map; its route and price for
// the player. An empty route: no offer.
struct TeleportOffer {
    int32_t areaId = 0;
    int32_t cost = 0;
    std::vector<int32_t> path;
};
TeleportOffer findBaseTeleportOffer();

// Shows the text with a button that teleports the player to the base area
// for the offer's price; without a route to it, the text alone. The button
// acts on the offer made here and checks the player's money when pressed.
void showAlertWithTeleport(const std::string& text);
