// Seeded damage of generated arena packages through the package reader:
// flipped bytes, truncations, hostile tar sizes, huge coordinates and layer
// counts. Every case reads without fault into a layout (or the empty one)
// with bounded counts and finite numbers.
#include "ArenaPackages.h"

#include "engine/CCData.h"
#include "fight/scene/ArenaPackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using figures::Bytes;

void checkLayout(const ArenaPackage::Layout& layout)
{
    ASSERT_TRUE(std::isfinite(layout.width));
    ASSERT_TRUE(std::isfinite(layout.height));
    ASSERT_NE(layout.width, 0.0f);
    ASSERT_NE(layout.height, 0.0f);
    ASSERT_LE(layout.layers.size(), ArenaPackage::MaxLayers);
    for (const ArenaPackage::Layer& layer : layout.layers) {
        for (const float v : {layer.x, layer.y, layer.anchorX, layer.anchorY}) {
            ASSERT_TRUE(std::isfinite(v));
            ASSERT_LE(std::fabs(v), ArenaPackage::MaxCoordinate);
        }
    }
}

ArenaPackage::Layout readBytes(const Bytes& bytes)
{
    const auto data = cocos2d::CCData::copyOf(bytes.data(), bytes.size());
    const ArenaPackage package = ArenaPackage::read(data);
    return ArenaPackage::readLayout(package.layout);
}

// A package whose layout text is replaced.
Bytes withLayout(const std::string& layout)
{
    std::vector<figures::TarMember> members = {{"arena.xml", Bytes(layout.begin(), layout.end())}};
    return figures::writeTar(members);
}

// Overwrites the first member's size field (offset 124, 12 octal digits).
void hostileSize(Bytes& tar, const char* octal)
{
    if (tar.size() < 136)
        return;
    std::memset(tar.data() + 124, 0, 12);
    std::memcpy(tar.data() + 124, octal, std::min<size_t>(std::strlen(octal), 12));
}

} // namespace

TEST(ArenaPackageMutationTest, WholePackageReadsItsLayout)
{
    const figures::ArenaSpec spec = figures::arenaBundleSpecs().front();
    const ArenaPackage::Layout layout = readBytes(figures::arenaPackage(1, spec));
    EXPECT_EQ(layout.layers.size(), spec.layers.size());
    EXPECT_FLOAT_EQ(layout.width, 1060.0f);
    const ArenaPackage package =
        ArenaPackage::read(cocos2d::CCData::copyOf(figures::arenaPackage(1, spec).data(), 1));
    EXPECT_TRUE(package.layout.isEmpty());
    EXPECT_FALSE(package.atlas);
}

TEST(ArenaPackageMutationTest, HostileLayouts)
{
    std::string many = "<Arena width=\"1e999\" height=\"-1e999\">";
    for (int i = 0; i < 6000; ++i)
        many += "<Layer file=\"a\" x=\"nan\" y=\"inf\" anchorX=\"-inf\" anchorY=\"1e38\" type=\"objects\"/>";
    many += "</Arena>";
    const std::vector<std::string> layouts = {
        many,
        "<Arena width=\"0\" height=\"\"><Layer/><layer FILE=\"x\" X=\"5\"/><Other/></Arena>",
        "<Arena><Layer file=\"a\" x=\"99999999999999999999\"/>",
        "<Arena width=\"abc\"",
        "",
        std::string(4096, '<'),
    };
    for (const std::string& text : layouts) {
        const ArenaPackage::Layout layout = readBytes(withLayout(text));
        checkLayout(layout);
    }
    const ArenaPackage::Layout first = readBytes(withLayout(many));
    EXPECT_EQ(first.layers.size(), ArenaPackage::MaxLayers);
    EXPECT_EQ(first.width, ArenaPackage::MaxCoordinate);
    const ArenaPackage::Layout cased = readBytes(withLayout(layouts[1]));
    ASSERT_EQ(cased.layers.size(), 2u);
    EXPECT_EQ(cased.layers[1].file, "x");
    EXPECT_EQ(cased.layers[1].x, 5.0f);
    EXPECT_EQ(cased.width, 1060.0f);
    EXPECT_EQ(cased.height, 374.0f);
}

TEST(ArenaPackageMutationTest, TwoThousandMutations)
{
    std::mt19937 random(20261218u);
    const std::vector<figures::ArenaSpec> specs = figures::arenaBundleSpecs();
    std::vector<Bytes> originals;
    for (const auto& spec : specs)
        originals.push_back(figures::arenaPackage(1, spec));
    const char* sizes[] = {"77777777777", "7777777777", "00000001000", "99999999999", "-1", "0000000000x"};
    for (int n = 0; n < 2000; ++n) {
        Bytes bytes = originals[size_t(n) % originals.size()];
        switch (random() % 5) {
        case 0: {
            const int flips = 1 + int(random() % 16);
            for (int i = 0; i < flips && !bytes.empty(); ++i)
                bytes[random() % bytes.size()] ^= uint8_t(1u << (random() % 8));
            break;
        }
        case 1:
            bytes.resize(random() % (bytes.size() + 1));
            break;
        case 2:
            hostileSize(bytes, sizes[random() % (sizeof(sizes) / sizeof(sizes[0]))]);
            break;
        case 3: {
            // A run of random bytes inside the archive.
            const size_t at = random() % bytes.size();
            const size_t length = std::min<size_t>(bytes.size() - at, 1 + random() % 600);
            for (size_t i = 0; i < length; ++i)
                bytes[at + i] = uint8_t(random());
            break;
        }
        default: {
            std::string layout = figures::arenaLayout(specs[size_t(n) % specs.size()]);
            const size_t at = random() % layout.size();
            static const char* inserts[] = {"1e999", "-nan", "\"", "<", "<Layer x=\"1e30\"/>", "&#0;", "\xff\xfe"};
            layout.insert(at, inserts[random() % (sizeof(inserts) / sizeof(inserts[0]))]);
            bytes = withLayout(layout);
            break;
        }
        }
        SCOPED_TRACE(n);
        checkLayout(readBytes(bytes));
        if (HasFatalFailure())
            return;
    }
}
