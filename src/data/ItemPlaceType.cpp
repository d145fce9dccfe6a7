#include "data/ItemPlaceType.h"

ItemPlaceType ItemPlaceType::fromAmf(const core::Amf& v)
{
    ItemPlaceType place;
    for (const auto& m : v.members())
        place.emplace_hint(place.end(), m.first, m.second.toInt());
    if (!place.empty()) {
        place.hasCounts = true;
        return place;
    }
    place.emplace(v.toString(), 1);
    return place;
}

std::string ItemPlaceType::getPlaceName() const
{
    for (const auto& p : *this) {
        if (p.second > 0)
            return p.first;
    }
    return std::string();
}
