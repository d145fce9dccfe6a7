#include "engine/CCImage.h"
#include "engine/CCTexturePVR.h"
#include "engine/CompressedData.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {

std::string imageFixture(const std::string& name)
{
    return testsupport::readFile(testsupport::binaryDir() + "/fixtures/images/" + name);
}

// A copy with a few random bytes changed, or cut short.
std::string mutate(const std::string& in, std::mt19937& rng)
{
    std::string out = in;
    const int kind = int(rng() % 4);
    if (kind == 0 && !out.empty()) {
        out.resize(rng() % out.size());
    } else {
        const int flips = 1 + int(rng() % 4);
        for (int i = 0; i < flips && !out.empty(); ++i)
            out[rng() % out.size()] = char(rng());
    }
    return out;
}

} // namespace

// Downloaded pictures are outside input: damaged files must give a clean
// failure or a complete image, never a crash or a short buffer.
TEST(ImageFuzz, MutatedPicturesDecodeCompletelyOrNotAtAll)
{
    std::mt19937 rng(20261216);
    const char* files[] = {"rgba8.png", "palette8_trns.png", "grey2.png", "rgba8_interlaced.png",
                           "ycbcr.jpg", "grey.jpg"};
    int decoded = 0;
    testing::internal::CaptureStderr();
    for (const char* file : files) {
        const std::string good = imageFixture(file);
        const bool png = std::strstr(file, ".png") != nullptr;
        for (int n = 0; n < 1500; ++n) {
            const std::string bad = mutate(good, rng);
            cocos2d::CCImage image;
            const auto* bytes = reinterpret_cast<const uint8_t*>(bad.data());
            const bool ok = png ? image.initWithPngData(bytes, int32_t(bad.size()))
                                : image.initWithJpgData(bytes, int32_t(bad.size()));
            ASSERT_EQ(ok, image.getData() != nullptr) << file << " " << n;
            if (ok) {
                ++decoded;
                ASSERT_GT(image.getWidth(), 0);
                ASSERT_GT(image.getHeight(), 0);
                // Touch the last byte: the buffer really holds every pixel.
                volatile uint8_t last = image.getData()[image.getDataSize() - 1];
                (void)last;
            }
        }
    }
    testing::internal::GetCapturedStderr();
    EXPECT_GT(decoded, 0);
}

TEST(ImageFuzz, MutatedPvrAndCompressedContainersStayInBounds)
{
    std::mt19937 rng(7);
    const std::string pvr = imageFixture("rgba4444_mips.pvr");
    const std::string ccz = imageFixture("rgba8888_4x4_v0.pvr.ccz");
    for (int n = 0; n < 3000; ++n) {
        const std::string bad = mutate(pvr.substr(0, 200), rng);
        cocos2d::CCTexturePVR parsed;
        if (parsed.unpackData(reinterpret_cast<const uint8_t*>(bad.data()), bad.size())) {
            uint64_t total = 0;
            for (uint32_t i = 0; i < parsed.getLevelCount(); ++i)
                total += parsed.getLevelLength(i);
            ASSERT_LE(total + cocos2d::CCTexturePVR::kHeaderSize, bad.size());
            ASSERT_LE(parsed.getLevelCount(), cocos2d::CCTexturePVR::kMaxLevels);
        }
        const std::string badCcz = mutate(ccz, rng);
        unsigned char* out = nullptr;
        const int32_t length = cocos2d::inflateCCZ(reinterpret_cast<const unsigned char*>(badCcz.data()),
                                                   int32_t(badCcz.size()), &out);
        if (length > 0) {
            ASSERT_NE(out, nullptr);
            std::free(out);
        }
        unsigned char* inflated = nullptr;
        const uint32_t n2 = cocos2d::inflateMemory(reinterpret_cast<const unsigned char*>(badCcz.data()) + 16,
                                                   int32_t(badCcz.size() > 16 ? badCcz.size() - 16 : 0), &inflated);
        std::unique_ptr<unsigned char[]> owner(inflated);
        ASSERT_EQ(n2 == 0, inflated == nullptr);
    }
}
