#pragma once

#include "data/AmfRecord.h"

// Where an item lies: place name -> count ("bag", "belt", "slots", a storage
// chest, ...). The server sends either an object of counts or a bare place
// name; hasCounts tells which.
class ItemPlaceType : public AmfMap<int32_t> {
public:
    bool hasCounts = false;

    static ItemPlaceType fromAmf(const core::Amf& v);

    // The first place, in name order, whose count is above 0; empty if none.
    std::string getPlaceName() const;

    bool operator==(const ItemPlaceType& o) const
    {
        return hasCounts == o.hasCounts &&
               static_cast<const AmfMap<int32_t>&>(*this) == static_cast<const AmfMap<int32_t>&>(o);
    }
};
