#include "data/Slot.h"

namespace slot_detail {

template <int32_t (Slot::*Mask)() const>
const Slot* firstWithMask(const AmfLongMap<Slot>& slots, int32_t mask)
{
    for (const auto& entry : slots) {
        if ((entry.second.*Mask)() == mask)
            return &entry.second;
    }
    return nullptr;
}

} // namespace slot_detail

SlotMaskIndex buildSlotMaskIndex(const AmfLongMap<Slot>& slots)
{
    SlotMaskIndex index;
    for (const auto& entry : slots) {
        if (entry.second.getMask() != 0)
            index[entry.second.getMask()] = entry.first;
    }
    return index;
}

const Slot* slotByMask(const AmfLongMap<Slot>& slots, const SlotMaskIndex& index, int32_t mask)
{
    auto it = index.find(mask);
    if (it == index.end())
        return nullptr;
    auto slot = slots.find(it->second);
    return slot == slots.end() ? nullptr : &slot->second;
}

std::vector<const Slot*> slotsByMask(const AmfLongMap<Slot>& slots, const SlotMaskIndex& index, int32_t itemMask)
{
    std::vector<const Slot*> out;
    for (const auto& entry : index) {
        if ((entry.first & itemMask) != itemMask)
            continue;
        auto slot = slots.find(entry.second);
        if (slot != slots.end())
            out.push_back(&slot->second);
    }
    return out;
}

const Slot* slotByDragonMask(const AmfLongMap<Slot>& slots, int32_t mask)
{
    return slot_detail::firstWithMask<&Slot::getDragonMask>(slots, mask);
}

const Slot* slotByDragonFormMask(const AmfLongMap<Slot>& slots, int32_t mask)
{
    return slot_detail::firstWithMask<&Slot::getDragonFormMask>(slots, mask);
}

const Slot* slotByMountMask(const AmfLongMap<Slot>& slots, int32_t mask)
{
    return slot_detail::firstWithMask<&Slot::getMountMask>(slots, mask);
}

const Slot* slotByShipMask(const AmfLongMap<Slot>& slots, int32_t mask)
{
    return slot_detail::firstWithMask<&Slot::getShipMask>(slots, mask);
}
