#include "ArenaPackages.h"
#include "FrameVideos.h"

#include "core/Amf.h"
#include "engine/CCData.h"
#include "fight/scene/ArenaPackage.h"
#include "resources/TarIndex.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace arena_packages_test {

// The arena packages hold their members by the arena's names, the layout
// reads back as written, and the one left without its layout lacks only it.
TEST(ArenaPackages, PackagesHoldTheirMembers)
{
    const auto specs = figures::arenaBundleSpecs();
    ASSERT_EQ(specs.size(), 3u);
    for (const auto& spec : specs) {
        SCOPED_TRACE(spec.path);
        const figures::Bytes bytes = figures::arenaPackage(1, spec);
        const ArenaPackage package = ArenaPackage::read(cocos2d::CCData::copyOf(bytes.data(), bytes.size()));
        EXPECT_TRUE(package.atlas);
        ASSERT_TRUE(package.frames);
        const bool withLayout = spec.leaveOut.empty();
        EXPECT_EQ(!package.layout.isEmpty(), withLayout);
        if (!withLayout)
            continue;
        const ArenaPackage::Layout layout = ArenaPackage::readLayout(package.layout);
        ASSERT_EQ(layout.layers.size(), spec.layers.size());
        std::set<std::string> types;
        for (size_t i = 0; i < spec.layers.size(); ++i) {
            EXPECT_EQ(layout.layers[i].file, spec.layers[i].file);
            EXPECT_EQ(layout.layers[i].y, float(spec.layers[i].y));
            types.insert(layout.layers[i].type);
        }
        for (const char* type : {"sky", "bg1", "bg2", "floor", "objects"})
            EXPECT_EQ(types.count(type), 1u) << type;
    }
}

// The tool writes the arenas and the charge videos into the bundle, and the
// generated world's areas name served arenas.
TEST(ArenaPackages, BundleAndWorldNameThem)
{
    for (const auto& file : figures::arenaBundleFiles(figures::kBundleSeed)) {
        const std::string bytes = testsupport::readFile(testsupport::binaryDir() + "/" + file.path);
        EXPECT_EQ(bytes, std::string(file.data.begin(), file.data.end())) << file.path;
    }
    const std::string served = testsupport::binaryDir() + "/worlds/small";
    const std::string areas = testsupport::readFile(served + "/data/amf/areas.amf");
    core::Amf table;
    ASSERT_EQ(table.decode(reinterpret_cast<const uint8_t*>(areas.data()), int32_t(areas.size())),
              int32_t(areas.size()));
    size_t named = 0;
    auto check = [&](const core::Amf& area) {
        const core::Amf* path = area.find("arenaAndroid");
        if (!path)
            return;
        ++named;
        const std::string bytes = testsupport::readFile(served + path->toString());
        const TarIndex index = readTarIndex(cocos2d::CCData::copyOf(bytes.data(), bytes.size()));
        EXPECT_TRUE(index.find(ArenaPackage::atlasMember())) << path->toString();
    };
    for (const auto& m : table.members())
        check(m.second);
    for (const auto& d : table.dense())
        check(d);
    EXPECT_GT(named, 0u);
}

} // namespace arena_packages_test
