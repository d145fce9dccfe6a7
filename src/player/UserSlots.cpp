#include "player/UserSlots.h"

#include "data/World.h"

const char* const UserSlots::names[25] = {
    "ring1", "ring2", "brace", "boot", "glove", "shoulder", "head", "bag1", "mech",
    "bag2", "tool", "leftHand", "rightHand", "dual", "morok1", "belt1", "morok2", "belt2",
    "ear1", "ear2", "accessory", "trousers", "body", "amulet", "neck",
};

void UserSlots::addSlot(Table& table, const std::string& name)
{
    const int32_t key = name == "dual" ? 7 : World::instance().getEnumValue("slotMask", name);
    Slot& slot = table[key];
    slot.mask = key;
}
