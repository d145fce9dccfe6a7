#include "location/AreaMap.h"

#include "core/Amf.h"
#include "data/AreaZone.h"

#include <algorithm>
#include <climits>
#include <cmath>

// The zone file's decoding, apart from the map so that it can be built and
// tested on its own.

int32_t AreaMap::zoneInteger(const core::Amf& value)
{
    switch (value.type()) {
    case core::Amf::True: return 1;
    case core::Amf::Integer: return value.intValue();
    case core::Amf::Double: {
        const double d = value.doubleValue();
        if (!std::isfinite(d))
            return 0;
        if (d >= double(INT32_MAX))
            return INT32_MAX;
        if (d <= double(INT32_MIN))
            return INT32_MIN;
        return int32_t(std::trunc(d));
    }
    case core::Amf::String: {
        const std::string& text = value.str();
        size_t i = 0;
        bool negative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            negative = text[i++] == '-';
        int64_t n = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            n = n * 10 + (text[i] - '0');
            if (n > int64_t(INT32_MAX) + 1)
                n = int64_t(INT32_MAX) + 1;
        }
        n = negative ? -n : n;
        return int32_t(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, n)));
    }
    default: return 0;
    }
}

AreaMap::ZoneMap AreaMap::readZoneFile(const uint8_t* data, size_t size)
{
    ZoneMap zones;
    if (!data || size == 0 || size > MaxZoneFileBytes)
        return zones;
    core::Amf file;
    if (file.decode(data, int32_t(size)) < 0 || !file.isArray())
        return zones;
    const core::Amf* masks = file.find("masks");
    if (!masks || !masks->isArray())
        return zones;
    const auto& elements = masks->dense();
    const size_t count = std::min(elements.size(), MaxZonesPerFile);
    for (size_t i = 0; i < count; ++i) {
        AreaZone zone;
        const core::Amf& element = elements[i];
        core::Amf object;
        if (element.isByteArray() && !element.bytes().empty() &&
            object.decode(element.bytes().data(), int32_t(element.bytes().size())) >= 0 && object.isArray()) {
            const core::Amf& o = object;
            zone.setId(zoneInteger(o["id"]));
            zone.setName(o["name"].toString());
            zone.setX(zoneInteger(o["x"]));
            zone.setY(zoneInteger(o["y"]));
            zone.setWidth(zoneInteger(o["width"]));
            zone.setHeight(zoneInteger(o["height"]));
            zone.setSubdivs(zoneInteger(o["subdivs"]));
            zone.setColor(zoneInteger(o["color"]));
            zone.setFills(AreaZoneFills(o["fills"]));
        }
        // The first zone of a name is kept.
        zones.emplace(zone.getName(), std::move(zone));
    }
    return zones;
}
