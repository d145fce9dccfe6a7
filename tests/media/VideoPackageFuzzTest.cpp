#include "engine/CCData.h"
#include "media/VideoPackage.h"

#include "FrameVideos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace video_package_fuzz_test {

using Bytes = std::vector<uint8_t>;

// Damages packages the way a broken transfer or a hostile server would:
// flipped and replaced bytes, inserted and deleted runs, copied slices, cuts.
class PackageMutator {
public:
    explicit PackageMutator(uint32_t seed) : rng_(seed) {}

    Bytes mutate(const Bytes& source)
    {
        Bytes b = source;
        const int steps = 1 + int(pick(6));
        for (int s = 0; s < steps; ++s) {
            if (b.empty())
                b.push_back(uint8_t(rng_()));
            // Most damage lands in the headers and the description, where
            // the parsing happens.
            const size_t at = pick(4) == 0 ? pick(b.size()) : pick(std::min<size_t>(b.size(), 2048));
            switch (pick(7)) {
            case 0: b[at] ^= uint8_t(1u << pick(8)); break;
            case 1: b[at] = interesting(); break;
            case 2: b.insert(b.begin() + long(at), size_t(1 + pick(8)), interesting()); break;
            case 3: b.erase(b.begin() + long(at), b.begin() + long(std::min(b.size(), at + 1 + pick(64)))); break;
            case 4: {
                const size_t from = pick(b.size());
                const size_t len = std::min(b.size() - from, size_t(1 + pick(128)));
                const Bytes slice(b.begin() + long(from), b.begin() + long(from + len));
                b.insert(b.begin() + long(at), slice.begin(), slice.end());
                break;
            }
            case 5: b.resize(at); break;
            default: {
                // Octal digits in a tar size field, or plist punctuation.
                static const char pool[] = "07777777777<>/;.e-+{}";
                b[at] = uint8_t(pool[pick(sizeof pool - 1)]);
                break;
            }
            }
        }
        return b;
    }

    size_t pick(size_t n) { return n == 0 ? 0 : size_t(rng_() % n); }

private:
    uint8_t interesting()
    {
        static const uint8_t values[] = {0, 1, 0x7F, 0x80, 0xFF, '0', '7', ' ', ';', '<', '>', '"'};
        return values[pick(sizeof values)];
    }

    std::mt19937 rng_;
};

std::vector<Bytes> seedPackages()
{
    std::vector<Bytes> seeds;
    seeds.push_back(figures::frameVideoPackage(1, {"a/x_flv.tar", 3, 4, 4, false, "12.5;-3"}));
    seeds.push_back(figures::frameVideoPackage(2, {"b/y_flv.tar", 2, 4, 4, true, "1;2"}));
    seeds.push_back(figures::frameVideoPackage(3, {"c/z_flv.tar", 1, 2, 2, false, ""}));
    return seeds;
}

void checkPackage(const VideoPackage& package)
{
    if (package.offset) {
        EXPECT_TRUE(std::isfinite(package.offset->x));
        EXPECT_TRUE(std::isfinite(package.offset->y));
    }
    if (package.image) {
        EXPECT_LE(package.image->size, uint64_t(1) << 20);
    }
}

} // namespace video_package_fuzz_test

using namespace video_package_fuzz_test;

TEST(VideoPackageFuzz, DamagedPackagesReadWithinTheirBytes)
{
    const auto seeds = seedPackages();
    PackageMutator mutator(0x5EED);
    // Enough damaged packages still reach the description and its offset
    // for the parsers behind the tar index to be exercised.
    int described = 0, placed = 0;
    for (int round = 0; round < 3000; ++round) {
        const Bytes& seed = seeds[size_t(round) % seeds.size()];
        const Bytes damaged = mutator.mutate(seed);
        // An exactly sized buffer, so any read past the end is caught.
        auto archive = cocos2d::CCData::copyOf(damaged.data(), damaged.size());
        for (bool png : {false, true}) {
            const VideoPackage package = VideoPackage::read(archive, png);
            checkPackage(package);
            described += package.atlas && !package.atlas->empty() ? 1 : 0;
            placed += package.offset ? 1 : 0;
        }
    }
    EXPECT_GT(described, 300);
    EXPECT_GT(placed, 100);
}

TEST(VideoPackageFuzz, DamagedOffsetTextsGiveFiniteOffsetsOrNone)
{
    const std::vector<std::string> seeds = {"12.5;-3", "0;0", "-1.25;3.5", "100000;0.0001"};
    PackageMutator mutator(0xBEEF);
    for (int round = 0; round < 5000; ++round) {
        const std::string& seed = seeds[size_t(round) % seeds.size()];
        const Bytes damaged = mutator.mutate(Bytes(seed.begin(), seed.end()));
        const std::string text(damaged.begin(), damaged.end());
        const auto point = VideoPackage::parseOffset(text);
        if (point) {
            EXPECT_TRUE(std::isfinite(point->x)) << text;
            EXPECT_TRUE(std::isfinite(point->y)) << text;
            EXPECT_NE(text.find(';'), std::string::npos);
        }
        // Names built from any index stay well formed.
        const std::string name = VideoPackage::frameName(text, int32_t(mutator.pick(1u << 31)));
        EXPECT_EQ(name.compare(name.size() - 4, 4, ".png"), 0);
    }
}
