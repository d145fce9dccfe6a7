#include "FigurePackages.h"

#include "core/Updater.h"
#include "engine/CCData.h"
#include "media/SkeletonAnimation.h"
#include "resources/TarIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace skeleton_package_fuzz_test {

using figures::Bytes;

// One seeded damage: flipped bytes, hostile 16-bit counts and lengths,
// a cut, or bytes inserted or removed in the middle.
Bytes mutated(const Bytes& original, std::mt19937& rng)
{
    Bytes b = original;
    const auto at = [&](size_t n) { return n == 0 ? size_t(0) : size_t(rng() % n); };
    const int kind = int(rng() % 5);
    const int times = 1 + int(rng() % 8);
    for (int t = 0; t < times && !b.empty(); ++t) {
        switch (kind) {
        case 0:
            b[at(b.size())] ^= uint8_t(1u << (rng() % 8));
            break;
        case 1: {
            static const uint16_t hostile[] = {0x7FFF, 0x8000, 0xFFFF, 0x0000, 0x0100, 0x7FFE};
            const size_t i = at(b.size() - 1);
            const uint16_t v = hostile[rng() % 6];
            b[i] = uint8_t(v);
            b[i + 1] = uint8_t(v >> 8);
            break;
        }
        case 2:
            b.resize(at(b.size()));
            break;
        case 3:
            b.insert(b.begin() + long(at(b.size())), size_t(1 + rng() % 40), uint8_t(rng()));
            break;
        default: {
            const size_t i = at(b.size());
            b.erase(b.begin() + long(i), b.begin() + long(std::min(b.size(), i + 1 + rng() % 40)));
            break;
        }
        }
    }
    return b;
}

TEST(SkeletonPackageFuzz, DamagedAnimationsReadWithinTheirData)
{
    const Bytes original = figures::writeBaf(
        figures::figureAnimation(figures::figureSpec(figures::FigureKind::Dragonform, "fuzz", 3)));
    std::mt19937 rng(20261218);
    for (int round = 0; round < 2000; ++round) {
        const Bytes damaged = mutated(original, rng);
        SCOPED_TRACE(round);
        const auto animation = SkeletonAnimation::create(cocos2d::CCData::copyOf(damaged.data(), damaged.size()));
        // Every tick but the last reads at least a block head of 4 bytes.
        const size_t tickLimit = damaged.size() / 4 + 2;
        size_t ticks = 0;
        while (!animation->isLoaded() && ticks <= tickLimit) {
            Updater::instance()->dispatchEvent(Evt::Update, {});
            ++ticks;
        }
        ASSERT_TRUE(animation->isLoaded());
        // Memory in proportion to the data: a whole record per 31 bytes, and
        // one cut record at most.
        ASSERT_LE(animation->records().size(), damaged.size() / 31 + 1);
        ASSERT_LE(animation->actionIds().size() + animation->partIds().size() + animation->imageNames().size(),
                  damaged.size() / 4 + 3);
        const auto inside = [&](int32_t i) { return i >= 0 && size_t(i) < animation->records().size(); };
        for (const auto& action : animation->actions()) {
            for (const auto& frame : action.second) {
                for (const int32_t i : frame.second)
                    ASSERT_TRUE(inside(i));
            }
        }
        for (const auto& part : animation->parts()) {
            for (const int32_t i : part.second.records)
                ASSERT_TRUE(inside(i));
        }
    }
}

TEST(SkeletonPackageFuzz, DamagedPackagesIndexOnlyBytesInside)
{
    const Bytes original =
        figures::skeletonPackage(figures::figureSpec(figures::FigureKind::BotGolem, "fuzz", 4));
    std::mt19937 rng(1812);
    for (int round = 0; round < 2000; ++round) {
        const Bytes damaged = mutated(original, rng);
        SCOPED_TRACE(round);
        const auto data = cocos2d::CCData::copyOf(damaged.data(), damaged.size());
        const TarIndex index = readTarIndex(data);
        for (const auto& entry : index.files) {
            ASSERT_GE(entry.second.size, 0);
            if (entry.second.size == 0)
                continue;
            ASSERT_GE(entry.second.data, data->bytes);
            ASSERT_LE(entry.second.data + entry.second.size, data->bytes + data->size);
        }
        if (const auto baf = index.extract("actions.baf")) {
            const auto animation = SkeletonAnimation::create(baf);
            for (size_t n = 0; n <= baf->size / 4 + 2 && !animation->isLoaded(); ++n)
                Updater::instance()->dispatchEvent(Evt::Update, {});
            ASSERT_TRUE(animation->isLoaded());
        }
    }
}

} // namespace skeleton_package_fuzz_test
