#pragma once

// Static data and zone files for the location map's tests.

#include "core/Amf.h"
#include "data/AmfLongMap.h"
#include "support/AmfTestTables.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace location_test {

using testsupport::Members;
using testsupport::object;
using testsupport::table;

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
