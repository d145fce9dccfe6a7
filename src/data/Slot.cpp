#include "data/Slot.h"

#include <algorithm>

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

const Slot* slotByMask(const AmfLongMap<Slot>& slots, int32_t mask)
{
    return mask == 0 ? nullptr : slot_detail::firstWithMask<&Slot::getMask>(slots, mask);
}

std::vector<const Slot*> slotsByMask(const AmfLongMap<Slot>& slots, int32_t itemMask)
{
    std::vector<const Slot*> out;
    for (const auto& entry : slots) {
        int32_t mask = entry.second.getMask();
        if (mask != 0 && (mask & itemMask) == itemMask)
            out.push_back(&entry.second);
    }
    std::stable_sort(out.begin(), out.end(), [](const Slot* a, const Slot* b) { return a->getMask() < b->getMask(); });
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
