// Zone files are downloaded: seeded mutations of a good file decode to a
// bounded set of zones or none, never a crash, under AddressSanitizer and
// UndefinedBehaviorSanitizer.

#include "location/AreaMap.h"

#include "core/Amf.h"
#include "data/AreaZone.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

std::vector<uint8_t> zoneMutationSource()
{
    core::Amf masks = core::Amf::makeArray();
    for (int z = 0; z < 3; ++z) {
        core::Amf zone = core::Amf::makeArray();
        zone["name"] = "zone" + std::to_string(z);
        zone["x"] = 10 * z;
        zone["width"] = 400.5;
        zone["height"] = "200px";
        zone["subdivs"] = z == 2 ? 100000 : 4;
        zone["fills"] = "0010101010101010";
        const std::vector<uint8_t> bytes = zone.encodeToBytes();
        masks.push_back(core::Amf::makeBytes(bytes.data(), bytes.size()));
    }
    core::Amf file = core::Amf::makeArray();
    file["masks"] = masks;
    return file.encodeToBytes();
}

} // namespace

TEST(AreaZoneFileMutation, MutatedFilesDecodeBoundedOrNotAtAll)
{
    const std::vector<uint8_t> good = zoneMutationSource();
    const AreaMap::ZoneMap original = AreaMap::readZoneFile(good.data(), good.size());
    ASSERT_EQ(original.size(), 3u);
    EXPECT_EQ(original.at("zone0").getWidth(), 400);
    EXPECT_EQ(original.at("zone0").getHeight(), 200);
    std::mt19937 rng(20261218);
    for (int round = 0; round < 4000; ++round) {
        std::vector<uint8_t> bytes = good;
        const int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            const size_t at = rng() % bytes.size();
            switch (rng() % 3) {
            case 0: bytes[at] = uint8_t(rng()); break;
            case 1: bytes.erase(bytes.begin() + long(at)); break;
            default: bytes.insert(bytes.begin() + long(at), uint8_t(rng())); break;
            }
            if (bytes.empty())
                bytes.push_back(0);
        }
        const AreaMap::ZoneMap zones = AreaMap::readZoneFile(bytes.data(), bytes.size());
        ASSERT_LE(zones.size(), AreaMap::MaxZonesPerFile);
        for (const auto& zone : zones)
            ASSERT_LE(zone.second.getFills().size(), bytes.size());
    }
}
