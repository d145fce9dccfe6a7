#pragma once

// Static data and zone files for the location map's tests.

#include "core/Amf.h"
#include "data/AmfLongMap.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace location_test {

using Members = std::initializer_list<std::pair<const char*, core::Amf>>;

inline core::Amf object(Members members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

template <class T>
AmfLongMap<T> table(std::initializer_list<Members> rows)
{
    AmfLongMap<T> t;
    for (const Members& m : rows) {
        const core::Amf o = object(m);
        t[o["id"].toInt()] = T::fromAmf(o);
    }
    return t;
}

// A zone file: {"masks": [ByteArray(zone object), ...]}.
inline std::vector<uint8_t> zoneFile(const std::vector<core::Amf>& zones)
{
    core::Amf masks = core::Amf::makeArray();
    for (const core::Amf& zone : zones) {
        const std::vector<uint8_t> bytes = zone.encodeToBytes();
        masks.push_back(core::Amf::makeBytes(bytes.data(), bytes.size()));
    }
    core::Amf file = core::Amf::makeArray();
    file["masks"] = masks;
    return file.encodeToBytes();
}

} // namespace location_test
