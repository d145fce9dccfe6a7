#pragma once

#include <map>

#include "data/AmfRecord.h"

// An equipment slot (static table "slots"); its masks tell which items,
// dragon, mount, ship or dragon-form parts fit it.
#define SLOT_PROPERTIES(P) \
    P(0, "id", int32_t, id, Id) \
    P(1, "mask", int32_t, mask, Mask) \
    P(2, "dragonMask", int32_t, dragonMask, DragonMask) \
    P(3, "mountMask", int32_t, mountMask, MountMask) \
    P(4, "shipMask", int32_t, shipMask, ShipMask) \
    P(5, "dragonFormMask", int32_t, dragonFormMask, DragonFormMask) \
    P(6, "parts", int32_t, parts, Parts) \
    P(7, "order", int32_t, order, Order) \
    P(8, "title", std::string, title, Title) \
    P(9, "emptyDescr", std::string, emptyDescr, EmptyDescr) \
    P(10, "picture", std::string, picture, Picture)

class Slot {
    AMF_PROPERTY_CLASS(Slot, SLOT_PROPERTIES)
};
AMF_RECORD_READER(Slot, readSlot)

// Slot lookups over the "slots" table.
// The slots by "mask": for every mask other than 0 the table key of the last
// slot in key order that has it. Built once per table and kept beside it.
using SlotMaskIndex = std::map<int32_t, int32_t>;
SlotMaskIndex buildSlotMaskIndex(const AmfLongMap<Slot>& slots);
// The slot of the index under `mask`; null when none.
const Slot* slotByMask(const AmfLongMap<Slot>& slots, const SlotMaskIndex& index, int32_t mask);
// The slots of the index whose mask holds every bit of an item's slot mask,
// ascending by mask.
std::vector<const Slot*> slotsByMask(const AmfLongMap<Slot>& slots, const SlotMaskIndex& index, int32_t itemMask);
// The first slot, in key order, whose mask of that kind is `mask`; null when
// none.
const Slot* slotByDragonMask(const AmfLongMap<Slot>& slots, int32_t mask);
const Slot* slotByDragonFormMask(const AmfLongMap<Slot>& slots, int32_t mask);
const Slot* slotByMountMask(const AmfLongMap<Slot>& slots, int32_t mask);
const Slot* slotByShipMask(const AmfLongMap<Slot>& slots, int32_t mask);
