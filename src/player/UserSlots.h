#pragma once

#include <cstdint>
#include <map>
#include <string>

// The character's equipment slots by slot mask, each with the item worn there.
class UserSlots {
public:
    class Slot {
    public:
        int32_t getMask() const { return mask; }
        void setMask(int32_t value) { mask = value; }
        int32_t getItemId() const { return itemId; }
        void setItemId(int32_t value) { itemId = value; }

        int32_t mask = 0;
        // 0 while the slot is empty.
        int32_t itemId = 0;
    };
    using Table = std::map<int32_t, Slot>;

    // The 25 slot names in the order the table is filled.
    static const char* const names[25];

    // Adds the named slot or refreshes its mask, keeping its item: "dual" is
    // mask 7, any other name the "slotMask" constant of that name (0 when
    // unknown), so names of one mask share an entry.
    static void addSlot(Table& table, const std::string& name);
};
