#include "engine/CCImage.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string fixture(const std::string& name)
{
    return testsupport::readFile(testsupport::binaryDir() + "/fixtures/images/" + name);
}

const uint8_t* bytesOf(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

// The pattern the fixture tool draws into its 9 x 7 PNGs.
const int kW = 9, kH = 7;
int patR(int x, int y) { return x == 0 && y == 0 ? 255 : (x * 50 + y * 7) & 255; }
int patG(int x, int y) { return x == 0 && y == 0 ? 0 : (x * 13 + y * 60 + 20) & 255; }
int patB(int x, int y) { return x == 0 && y == 0 ? 0 : (255 - x * 20 - y * 9) & 255; }
int patA(int x, int y) { return x == 0 && y == 0 ? 128 : (x * 60 + y * 30 + 5) & 255; }
int patGrey(int x, int y) { return (x * 50 + y * 20) & 255; }
std::array<int, 3> paletteEntry(int i) { return {i * 16, 255 - i * 16, i * 7}; }
int ramp16(int x, int y) { return (x + 2 * y) % 16; }

using Pixel = std::array<int, 4>; // alpha -1: an RGB image

} // namespace

TEST(CCImage, PngColourTypesAndDepthsDecodeToEightBitRgbOrRgba)
{
    struct Case {
        const char* file;
        bool alpha;
        std::function<Pixel(int, int)> expected;
    };
    auto rgb = [](int x, int y) { return Pixel{patR(x, y), patG(x, y), patB(x, y), -1}; };
    auto rgba = [](int x, int y) { return Pixel{patR(x, y), patG(x, y), patB(x, y), patA(x, y)}; };
    auto grey = [](int x, int y) { return Pixel{patGrey(x, y), patGrey(x, y), patGrey(x, y), -1}; };
    auto greyAlpha = [](int x, int y) { return Pixel{patGrey(x, y), patGrey(x, y), patGrey(x, y), patA(x, y)}; };
    auto palette = [](int x, int y) {
        const auto e = paletteEntry(ramp16(x, y));
        return Pixel{e[0], e[1], e[2], -1};
    };
    const Case cases[] = {
        {"rgb8.png", false, rgb},
        {"rgb16.png", false, rgb}, // each 16-bit sample keeps its high byte
        {"rgba8.png", true, rgba}, // (255, 0, 0, 128) stays: nothing premultiplies
        {"rgba16.png", true, rgba},
        {"rgba8_interlaced.png", true, rgba},
        {"grey8.png", false, grey},
        {"grey16.png", false, grey},
        {"grey1.png", false, [](int x, int y) { int v = (x + y) & 1 ? 255 : 0; return Pixel{v, v, v, -1}; }},
        {"grey2.png", false, [](int x, int y) { int v = (x + y) % 4 * 85; return Pixel{v, v, v, -1}; }},
        {"grey8_trns.png", true,
         [](int x, int y) { int g = patGrey(x, y); return Pixel{g, g, g, g == patGrey(1, 0) ? 0 : 255}; }},
        {"greyalpha8.png", true, greyAlpha},
        {"greyalpha16.png", true, greyAlpha},
        {"rgb8_trns.png", true,
         [](int x, int y) {
             const bool key = patR(x, y) == patR(1, 0) && patG(x, y) == patG(1, 0) && patB(x, y) == patB(1, 0);
             return Pixel{patR(x, y), patG(x, y), patB(x, y), key ? 0 : 255};
         }},
        {"palette8.png", false, palette},
        {"palette4.png", false, palette},
        {"palette8_trns.png", true,
         [](int x, int y) {
             const int i = ramp16(x, y);
             const auto e = paletteEntry(i);
             return Pixel{e[0], e[1], e[2], i == 0 ? 0 : i == 1 ? 100 : i == 2 ? 200 : 255};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string png = fixture(c.file);
        ASSERT_FALSE(png.empty());
        cocos2d::CCImage image;
        ASSERT_TRUE(image.initWithPngData(bytesOf(png), int32_t(png.size())));
        EXPECT_EQ(image.getWidth(), kW);
        EXPECT_EQ(image.getHeight(), kH);
        EXPECT_EQ(image.getBitsPerComponent(), 8);
        EXPECT_EQ(image.hasAlpha(), c.alpha);
        const int bpp = c.alpha ? 4 : 3;
        ASSERT_EQ(image.getDataSize(), uint64_t(kW * kH * bpp));
        int mismatches = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint8_t* p = image.getData() + (y * kW + x) * bpp;
                const Pixel want = c.expected(x, y);
                const Pixel got = {p[0], p[1], p[2], c.alpha ? p[3] : -1};
                if (got != want && mismatches++ < 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << got[0] << " " << got[1] << " " << got[2]
                                  << " " << got[3] << " want " << want[0] << " " << want[1] << " " << want[2] << " "
                                  << want[3];
            }
    }
}

TEST(CCImage, DamagedOrHostilePngIsRefusedAndLeavesTheImageEmpty)
{
    const std::string good = fixture("rgba8.png");
    const std::string notPng = "\x89PNG\r\n\x1a\x0b and more";
    const std::string cases[] = {
        good.substr(0, 7),          // shorter than the signature
        notPng,                     // one signature byte off
        fixture("truncated.png"),   // cut short in its image data
        fixture("badcrc.png"),      // damaged IDAT
        fixture("wide.png"),        // 40000 pixels wide
        fixture("huge.png"),        // 30000 x 30000: refused before any allocation
        good.substr(0, 40),         // header only
    };
    for (const auto& bytes : cases) {
        cocos2d::CCImage image;
        EXPECT_FALSE(image.initWithPngData(bytesOf(bytes), int32_t(bytes.size()))) << bytes.size();
        EXPECT_EQ(image.getData(), nullptr);
        EXPECT_EQ(image.getWidth(), 0);
        EXPECT_EQ(image.getHeight(), 0);
        EXPECT_FALSE(image.hasAlpha());
    }
}

TEST(CCImage, JpegColourSpaces)
{
    {
        const std::string jpg = fixture("ycbcr.jpg");
        cocos2d::CCImage image;
        ASSERT_TRUE(image.initWithJpgData(bytesOf(jpg), int32_t(jpg.size())));
        EXPECT_EQ(image.getWidth(), 32);
        EXPECT_EQ(image.getHeight(), 32);
        EXPECT_FALSE(image.hasAlpha());
        EXPECT_EQ(image.getBitsPerComponent(), 8);
        // Quadrant centres: red, green, blue, white (lossy, so within a margin).
        const int centres[4][2] = {{8, 8}, {24, 8}, {8, 24}, {24, 24}};
        const int colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
        for (int q = 0; q < 4; ++q) {
            const uint8_t* p = image.getData() + (centres[q][1] * 32 + centres[q][0]) * 3;
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(p[c], colours[q][c], 12) << q << " " << c;
        }
    }
    {
        const std::string jpg = fixture("grey.jpg");
        cocos2d::CCImage image;
        ASSERT_TRUE(image.initWithJpgData(bytesOf(jpg), int32_t(jpg.size())));
        ASSERT_EQ(image.getDataSize(), 32u * 32 * 3);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const uint8_t* p = image.getData() + (y * 32 + x) * 3;
                ASSERT_EQ(p[0], p[1]);
                ASSERT_EQ(p[1], p[2]);
                EXPECT_NEAR(p[0], (x * 8 + y * 4) & 255, 6);
            }
    }
    // Stored as RGB (refused as it always was), CMYK (four components), and
    // bytes that are no JPEG at all.
    for (const std::string& bytes : {fixture("rgb.jpg"), fixture("cmyk.jpg"), std::string("\xFF\xD8\xFF garbage", 12)}) {
        cocos2d::CCImage image;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(image.initWithJpgData(bytesOf(bytes), int32_t(bytes.size())));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(image.getData(), nullptr);
        EXPECT_EQ(image.getWidth(), 0);
    }
    // A JPEG cut in half: the library pads it with a warning; whatever it
    // gives, the image is complete or empty.
    const std::string cut = fixture("truncated.jpg");
    cocos2d::CCImage image;
    testing::internal::CaptureStderr();
    const bool ok = image.initWithJpgData(bytesOf(cut), int32_t(cut.size()));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ok, image.getData() != nullptr);
    if (ok) {
        EXPECT_EQ(image.getDataSize(), 32u * 32 * 3);
    }
}

TEST(CCImage, ImageDataWithAlphaMask)
{
    const std::string jpg = fixture("ycbcr.jpg");
    auto pack = [](const std::vector<uint8_t>& mask) {
        std::vector<uint8_t> out(compressBound(uLong(mask.size())));
        uLongf n = uLongf(out.size());
        compress(out.data(), &n, mask.data(), uLong(mask.size()));
        out.resize(n);
        return out;
    };
    std::vector<uint8_t> mask(32 * 32);
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = uint8_t(i * 3);
    const auto goodMask = pack(mask);
    const auto shortMask = pack(std::vector<uint8_t>(32 * 31, 7));
    const uint8_t junk[] = {1, 2, 3, 4, 5};

    {
        cocos2d::CCImage image;
        image.initWithImageData(bytesOf(jpg), int32_t(jpg.size()), goodMask.data(), int32_t(goodMask.size()),
                                cocos2d::CCImage::kFormatJpg, 0, 0);
        ASSERT_TRUE(image.hasAlpha());
        ASSERT_EQ(image.getDataSize(), 32u * 32 * 4);
        EXPECT_EQ(image.getData()[5 * 4 + 3], uint8_t(15));
        EXPECT_NEAR(image.getData()[5 * 4], 255, 12); // red quadrant keeps its colour
    }
    // A mask that does not inflate, or covers the wrong number of pixels:
    // the JPEG stays RGB.
    for (const auto& m : {std::vector<uint8_t>(junk, junk + 5), shortMask}) {
        cocos2d::CCImage image;
        image.initWithImageData(bytesOf(jpg), int32_t(jpg.size()), m.data(), int32_t(m.size()),
                                cocos2d::CCImage::kFormatJpg, 0, 0);
        EXPECT_FALSE(image.hasAlpha());
        EXPECT_EQ(image.getDataSize(), 32u * 32 * 3);
    }
    // Raw RGBA: a zero side, or fewer bytes than the size claims, leaves the
    // image empty; a PNG that already has alpha ignores the mask.
    const std::vector<uint8_t> raw(2 * 3 * 4, 9);
    struct Raw {
        int32_t width, height, length;
        bool filled;
    };
    for (const Raw r : {Raw{0, 3, 24, false}, Raw{2, 3, 23, false}, Raw{2, 3, 24, true}, Raw{-2, -3, 24, false}}) {
        cocos2d::CCImage image;
        image.initWithImageData(raw.data(), r.length, nullptr, 0, cocos2d::CCImage::kFormatRawRGBA, r.width, r.height);
        EXPECT_EQ(image.getData() != nullptr, r.filled) << r.width << "x" << r.height << " " << r.length;
        if (r.filled) {
            EXPECT_TRUE(image.hasAlpha());
            EXPECT_EQ(image.getWidth(), 2);
            EXPECT_EQ(image.getData()[23], 9);
        }
    }
    const std::string png = fixture("rgba8.png");
    cocos2d::CCImage image;
    const auto mask63 = pack(std::vector<uint8_t>(kW * kH, 1));
    image.initWithImageData(bytesOf(png), int32_t(png.size()), mask63.data(), int32_t(mask63.size()),
                            cocos2d::CCImage::kFormatPng, 0, 0);
    ASSERT_TRUE(image.hasAlpha());
    EXPECT_EQ(image.getData()[3], 128);
    cocos2d::CCImage other;
    other.initWithImageData(bytesOf(png), int32_t(png.size()), nullptr, 0, 7, 0, 0);
    EXPECT_EQ(other.getData(), nullptr);
}

TEST(CCImage, JpegWithAlphaPlaneTakesAlphaOverThePixelsBothHave)
{
    const std::string jpg = fixture("ycbcr.jpg"); // 32 x 32
    auto pack = [](const std::vector<uint8_t>& mask) {
        std::vector<uint8_t> out(compressBound(uLong(mask.size())));
        uLongf n = uLongf(out.size());
        compress(out.data(), &n, mask.data(), uLong(mask.size()));
        out.resize(n);
        return out;
    };
    std::vector<uint8_t> full(32 * 32);
    for (size_t i = 0; i < full.size(); ++i)
        full[i] = uint8_t(i * 3);
    const uint8_t junk[] = {1, 2, 3, 4, 5};
    struct Case {
        std::vector<uint8_t> alpha;
        bool hasAlpha;
        int alphaAt5, alphaAtLast; // -1: no alpha
    };
    const Case cases[] = {
        {pack(full), true, 15, uint8_t(1023 * 3)},
        {pack(std::vector<uint8_t>(10, 77)), true, 77, 255},      // short plane: the rest opaque
        {pack(std::vector<uint8_t>(5000, 66)), true, 66, 66},     // long plane: read as far as the picture
        {std::vector<uint8_t>(junk, junk + 5), false, -1, -1},    // does not inflate: stays RGB
        {{}, false, -1, -1},                                       // no plane
    };
    for (const auto& c : cases) {
        cocos2d::CCImage image;
        ASSERT_TRUE(image.initWithJpgAndAlpha(bytesOf(jpg), int32_t(jpg.size()), c.alpha.empty() ? nullptr : c.alpha.data(),
                                              int32_t(c.alpha.size()), cocos2d::CCImage::kFormatJpg, 0, 0));
        EXPECT_EQ(image.getWidth(), 32);
        EXPECT_EQ(image.hasAlpha(), c.hasAlpha);
        if (!c.hasAlpha) {
            EXPECT_EQ(image.getDataSize(), 32u * 32 * 3);
            continue;
        }
        ASSERT_EQ(image.getDataSize(), 32u * 32 * 4);
        EXPECT_EQ(image.getData()[5 * 4 + 3], c.alphaAt5);
        EXPECT_EQ(image.getData()[1023 * 4 + 3], c.alphaAtLast);
        EXPECT_NEAR(image.getData()[5 * 4], 255, 12); // colours stay as decoded, not multiplied
    }
    // No data, a failed decode or an unknown kind leave the image without pixels.
    const auto plane = pack(full);
    cocos2d::CCImage none, broken, unknown;
    EXPECT_FALSE(none.initWithJpgAndAlpha(nullptr, 0, plane.data(), int32_t(plane.size()), 0, 0, 0));
    EXPECT_FALSE(broken.initWithJpgAndAlpha(junk, 5, plane.data(), int32_t(plane.size()), 0, 0, 0));
    EXPECT_FALSE(unknown.initWithJpgAndAlpha(bytesOf(jpg), int32_t(jpg.size()), nullptr, 0, 7, 0, 0));
    for (auto* image : {&none, &broken, &unknown})
        EXPECT_EQ(image->getData(), nullptr);
    // Raw RGBA with a plane: the plane replaces the alpha.
    const std::vector<uint8_t> raw(2 * 2 * 4, 9);
    const auto rawPlane = pack({1, 2, 3, 4});
    cocos2d::CCImage rawImage;
    ASSERT_TRUE(rawImage.initWithJpgAndAlpha(raw.data(), int32_t(raw.size()), rawPlane.data(), int32_t(rawPlane.size()),
                                             cocos2d::CCImage::kFormatRawRGBA, 2, 2));
    EXPECT_EQ(rawImage.getData()[0], 9);
    EXPECT_EQ(rawImage.getData()[15], 4);
}
