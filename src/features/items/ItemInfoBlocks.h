#pragma once

#include "core/EventParams.h"

#include <memory>
#include <string>

class EnchantsInfo;
class GUIFrame;
class ItemData;
class NpcItem;

// One line per enchant, added below the frame's children: those of the extra
// record first, then the item's ("enchants", then "enchants2"); an enchant is
// looked up as an item template and skipped when unknown.
void showItemEnchants(const std::shared_ptr<GUIFrame>& frame, const ItemData& item, const EnchantsInfo& extra,
                      bool grey);

// Why the shop offer cannot be bought: its "restricted" text when it is not
// an offer of the global store; empty otherwise.
std::string getNpcItemRestrictionText(const NpcItem& offer);

// Adds a medal's blocks (its note and author) to a simple cell tooltip.
void fillMedalAlt(GUIFrame& alt, const EventParams& medal);
