#include "engine/CCImage.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTexturePVR.h"
#include "engine/GLState.h"

#include "support/GLContextFixture.h"
#include "support/TestSupport.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Named, not anonymous: the test classes derive from the fixture, and a unity
// build includes this file into another.
namespace texture2d_tests {

class TextureTest : public testsupport::GLContextFixture {
protected:
    void TearDown() override
    {
        cocos2d::overrideTextureLimits(nullptr);
        GLContextFixture::TearDown();
    }

    static void limits(int32_t maxSize, bool npot)
    {
        cocos2d::TextureLimits l;
        l.maxTextureSize = maxSize;
        l.supportsNPOT = npot;
        cocos2d::overrideTextureLimits(&l);
    }

    // The storage of a texture level as RGBA bytes, read back from GL.
    static std::vector<uint8_t> storage(uint32_t name, int level = 0, GLenum format = GL_RGBA)
    {
        glBindTexture(GL_TEXTURE_2D, name);
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
        const int channels = format == GL_ALPHA ? 1 : 4;
        std::vector<uint8_t> out(size_t(w) * size_t(h) * size_t(channels));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        if (!out.empty())
            glGetTexImage(GL_TEXTURE_2D, level, format, GL_UNSIGNED_BYTE, out.data());
        cocos2d::bindTexture2D(0);
        return out;
    }

    static std::shared_ptr<cocos2d::CCImage> rgbImage(int w, int h)
    {
        std::unique_ptr<uint8_t[]> px(new uint8_t[size_t(w * h * 3)]);
        for (int i = 0; i < w * h; ++i) {
            px[size_t(i * 3)] = uint8_t(i % 251);
            px[size_t(i * 3 + 1)] = uint8_t(200);
            px[size_t(i * 3 + 2)] = uint8_t(i / 251);
        }
        auto image = std::make_shared<cocos2d::CCImage>();
        image->setPixels(int16_t(w), int16_t(h), 8, false, std::move(px));
        return image;
    }

    static cocos2d::CCDataPtr file(const std::string& name)
    {
        const std::string bytes =
            testsupport::readFile(testsupport::binaryDir() + "/fixtures/images/" + name);
        return cocos2d::CCData::copyOf(bytes.data(), bytes.size());
    }

    static std::string path(const std::string& name)
    {
        return testsupport::binaryDir() + "/fixtures/images/" + name;
    }
};

} // namespace texture2d_tests

using texture2d_tests::TextureTest;

TEST_F(TextureTest, ImagePaddedToPowersOfTwoOnlyWithoutNpot)
{
    const auto image = rgbImage(100, 50);
    limits(2048, false);
    cocos2d::CCTexture2D padded;
    ASSERT_TRUE(padded.initWithImage(image));
    EXPECT_EQ(padded.getPixelsWide(), 128u);
    EXPECT_EQ(padded.getPixelsHigh(), 64u);
    EXPECT_EQ(padded.getContentSize(), cocos2d::CCSize(100, 50));
    EXPECT_FLOAT_EQ(padded.getMaxS(), 0.78125f);
    EXPECT_FLOAT_EQ(padded.getMaxT(), 0.78125f);
    EXPECT_EQ(padded.getPixelFormat(), cocos2d::TexturePixelFormat::RGB888);
    EXPECT_FALSE(padded.hasPremultipliedAlpha());
    const auto px = storage(padded.getName());
    ASSERT_EQ(px.size(), 128u * 64 * 4);
    int wrong = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            const uint8_t* p = &px[size_t((y * 128 + x) * 4)];
            const int i = y * 100 + x;
            const bool inside = x < 100 && y < 50;
            const int want[3] = {inside ? i % 251 : 0, inside ? 200 : 0, inside ? i / 251 : 0};
            if ((p[0] != want[0] || p[1] != want[1] || p[2] != want[2]) && wrong++ < 3)
                ADD_FAILURE() << x << "," << y;
        }

    limits(2048, true);
    cocos2d::CCTexture2D exact;
    ASSERT_TRUE(exact.initWithImage(image));
    EXPECT_EQ(exact.getPixelsWide(), 100u);
    EXPECT_EQ(exact.getPixelsHigh(), 50u);
    EXPECT_FLOAT_EQ(exact.getMaxS(), 1.0f);
    EXPECT_EQ(storage(exact.getName())[size_t((49 * 100 + 99) * 4)], (49 * 100 + 99) % 251);

    // RGBA straight from a PNG, as stored.
    const std::string png = testsupport::readFile(path("rgba8.png"));
    auto rgba = std::make_shared<cocos2d::CCImage>();
    ASSERT_TRUE(rgba->initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size())));
    cocos2d::CCTexture2D direct;
    ASSERT_TRUE(direct.initWithImage(rgba));
    EXPECT_EQ(direct.getPixelFormat(), cocos2d::TexturePixelFormat::RGBA8888);
    const auto first = storage(direct.getName());
    EXPECT_EQ(std::vector<uint8_t>(first.begin(), first.begin() + 4), (std::vector<uint8_t>{255, 0, 0, 128}));
}

TEST_F(TextureTest, RefusedImagesMakeNoGLTexture)
{
    auto deep = rgbImage(4, 4);
    deep->setPixels(4, 4, 16, false, std::unique_ptr<uint8_t[]>(new uint8_t[48]()));
    struct Case {
        std::shared_ptr<cocos2d::CCImage> image;
        int32_t maxSize;
        bool npot;
    };
    const Case cases[] = {
        {rgbImage(2049, 10), 2048, false}, // storage 4096 x 16
        {rgbImage(2049, 10), 2048, true},
        {deep, 2048, true},                              // 16 bits per component
        {std::make_shared<cocos2d::CCImage>(), 2048, true}, // no pixels
        {nullptr, 2048, true},
    };
    for (const auto& c : cases) {
        limits(c.maxSize, c.npot);
        GLuint before = 0;
        glGenTextures(1, &before);
        cocos2d::CCTexture2D texture;
        EXPECT_FALSE(texture.initWithImage(c.image));
        EXPECT_EQ(texture.getName(), 0u);
        EXPECT_EQ(texture.getPixelsWide(), 0u);
        GLuint after = 0;
        glGenTextures(1, &after);
        EXPECT_EQ(after, before + 1); // no name was taken in between
        glDeleteTextures(1, &before);
        glDeleteTextures(1, &after);
    }
}

TEST_F(TextureTest, ReloadFromImageKeepsTheNameAndTakesTheNewPixels)
{
    limits(4096, true);
    cocos2d::CCTexture2D texture;
    ASSERT_TRUE(texture.initWithImage(rgbImage(3, 2)));
    const uint32_t name = texture.getName();
    texture.setPremultipliedAlpha(true);

    // A different size and format: same name, new storage and pixels.
    std::unique_ptr<uint8_t[]> px(new uint8_t[5 * 4 * 4]);
    for (int i = 0; i < 5 * 4 * 4; ++i)
        px[size_t(i)] = uint8_t(i);
    auto rgba = std::make_shared<cocos2d::CCImage>();
    rgba->setPixels(5, 4, 8, true, std::move(px));
    ASSERT_TRUE(texture.reloadFromImage(rgba));
    EXPECT_EQ(texture.getName(), name);
    EXPECT_EQ(texture.getPixelsWide(), 5u);
    EXPECT_EQ(texture.getPixelFormat(), cocos2d::TexturePixelFormat::RGBA8888);
    EXPECT_TRUE(texture.hasPremultipliedAlpha());
    const auto bytes = storage(name);
    ASSERT_EQ(bytes.size(), 5u * 4 * 4);
    EXPECT_EQ(bytes[7], 7);
    EXPECT_EQ(bytes[79], 79);

    // Without NPOT the rows are padded; refused images leave the texture as it was.
    limits(4096, false);
    ASSERT_TRUE(texture.reloadFromImage(rgbImage(3, 2)));
    EXPECT_EQ(texture.getName(), name);
    EXPECT_EQ(texture.getPixelsWide(), 4u);
    limits(2, true);
    EXPECT_FALSE(texture.reloadFromImage(rgbImage(3, 2)));
    EXPECT_FALSE(texture.reloadFromImage(nullptr));
    EXPECT_FALSE(texture.reloadFromImage(std::make_shared<cocos2d::CCImage>()));
    EXPECT_EQ(texture.getName(), name);
    EXPECT_EQ(texture.getPixelsWide(), 4u);
    EXPECT_TRUE(glIsTexture(name));

    // A texture without a name gets one.
    limits(4096, true);
    cocos2d::CCTexture2D fresh;
    EXPECT_TRUE(fresh.reloadFromImage(rgbImage(2, 2)));
    EXPECT_NE(fresh.getName(), 0u);
}

TEST_F(TextureTest, LifecycleOwnsTheName)
{
    uint32_t name = 0;
    {
        cocos2d::CCTexture2D fresh;
        EXPECT_EQ(fresh.getAuxX(), 1.0f);
        EXPECT_EQ(fresh.getAuxY(), 1.0f);
        EXPECT_FALSE(fresh.hasPremultipliedAlpha());
        EXPECT_EQ(fresh.getPixelFormat(), cocos2d::TexturePixelFormat::None);
        cocos2d::GLState::instance().boundTexture = 77;
    }
    // An empty texture's end makes no GL call and leaves the bound texture.
    EXPECT_EQ(cocos2d::GLState::instance().boundTexture, 77);
    {
        cocos2d::CCTexture2D texture;
        ASSERT_TRUE(texture.initWithData(nullptr, cocos2d::TexturePixelFormat::RGBA8888, 16, 8, {10, 4}));
        name = texture.getName();
        EXPECT_TRUE(glIsTexture(name));
        EXPECT_FLOAT_EQ(texture.getMaxS(), 10.0f / 16);
        EXPECT_FLOAT_EQ(texture.getMaxT(), 0.5f);
    }
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_EQ(cocos2d::GLState::instance().boundTexture, 0);
    // GL refuses the size: no texture is left behind.
    cocos2d::CCTexture2D huge;
    EXPECT_FALSE(huge.initWithData(nullptr, cocos2d::TexturePixelFormat::RGBA8888, 1u << 20, 4, {1, 1}));
    EXPECT_EQ(huge.getName(), 0u);
}

TEST_F(TextureTest, PvrParsingLevelsAndRefusals)
{
    struct Case {
        const char* file;
        bool ok;
        std::vector<uint32_t> levels;
        uint32_t formatIndex;
    };
    const Case cases[] = {
        {"rgba4444_mips.pvr", true, {65536, 16384, 4096, 1024, 256, 64, 16, 6}, 0},
        {"rgba8888_4x4.pvr", true, {64, 16, 4}, 2},
        {"rgba5551_2x2.pvr", true, {8}, 1},
        {"rgb565_2x2.pvr", true, {8}, 3},
        {"a8_2x2.pvr", true, {4}, 4},
        {"empty.pvr", true, {}, 2},
        {"npot.pvr", false, {}, 0},
        {"pvrtc4.pvr", false, {}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto data = file(c.file);
        cocos2d::CCTexturePVR pvr;
        ASSERT_EQ(pvr.unpackData(data->bytes, data->size), c.ok);
        EXPECT_EQ(pvr.getFormatIndex(), c.formatIndex);
        std::vector<uint32_t> levels;
        for (uint32_t i = 0; i < pvr.getLevelCount(); ++i)
            levels.push_back(pvr.getLevelLength(i));
        EXPECT_EQ(levels, c.levels);
    }

    // Hand-made headers: (width, height, type, data length, bytes present).
    auto header = [](uint32_t w, uint32_t h, uint32_t type, uint32_t length, size_t present) {
        std::vector<uint8_t> b(52 + present, 0x11);
        auto put = [&](size_t at, uint32_t v) {
            for (int i = 0; i < 4; ++i)
                b[at + size_t(i)] = uint8_t(v >> (8 * i));
        };
        put(4, h);
        put(8, w);
        put(16, type);
        put(20, length);
        put(40, 0);
        std::memcpy(&b[44], "PVR!", 4);
        return b;
    };
    struct Hostile {
        std::vector<uint8_t> bytes;
        bool ok;
        uint32_t levels;
    };
    std::vector<uint8_t> badTag = header(4, 4, 0x12, 64, 64);
    badTag[47] = '?';
    std::vector<uint8_t> shortHeader = header(4, 4, 0x12, 0, 0);
    shortHeader.resize(51);
    const Hostile hostile[] = {
        {header(4, 4, 0x12, 100, 64), false, 0},              // data length beyond the buffer
        {shortHeader, false, 0},                              // 51 bytes
        {badTag, false, 0},
        {header(0, 4, 0x12, 0, 0), false, 0},                 // a zero side
        {header(1, 1, 0x1B, 68, 68), false, 0},               // 17 levels of 4 bytes: more than the table holds
        {header(1, 1, 0x1B, 64, 64), true, 16},
        {header(0x80000000u, 0x80000000u, 0x1B, 64, 64), true, 1}, // sides of 2^31: one level, no overflow
    };
    for (const auto& h : hostile) {
        cocos2d::CCTexturePVR pvr;
        EXPECT_EQ(pvr.unpackData(h.bytes.data(), h.bytes.size()), h.ok) << h.bytes.size();
        EXPECT_EQ(pvr.getLevelCount(), h.levels);
    }
}

TEST_F(TextureTest, PvrTexturesUploadTheirPixels)
{
    {
        cocos2d::CCTexture2D t;
        ASSERT_TRUE(t.initWithPVRData(file("rgba4444_mips.pvr")));
        EXPECT_EQ(t.getPixelFormat(), cocos2d::TexturePixelFormat::RGBA4444);
        EXPECT_EQ(t.getContentSize(), cocos2d::CCSize(256, 128));
        EXPECT_EQ(t.getMaxS(), 1.0f);
        EXPECT_EQ(t.getMaxT(), 1.0f);
        EXPECT_FALSE(t.hasPremultipliedAlpha());
        glBindTexture(GL_TEXTURE_2D, t.getName());
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 7, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 7, GL_TEXTURE_HEIGHT, &h);
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 1);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 8, GL_TEXTURE_WIDTH, &w);
        EXPECT_EQ(w, 0); // no separate 1 x 1 level
        cocos2d::bindTexture2D(0);
    }
    struct Case {
        const char* file;
        cocos2d::TexturePixelFormat format;
        std::vector<uint8_t> rgba; // the four pixels of level 0
    };
    const Case cases[] = {
        {"rgba5551_2x2.pvr", cocos2d::TexturePixelFormat::RGB5A1,
         {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 0, 255, 255, 255, 255}},
        {"rgb565_2x2.pvr", cocos2d::TexturePixelFormat::RGB565,
         {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}},
        {"rgba8888_4x4.pvr", cocos2d::TexturePixelFormat::RGBA8888, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        cocos2d::CCTexture2D t;
        ASSERT_TRUE(t.initWithPVRData(file(c.file)));
        EXPECT_EQ(t.getPixelFormat(), c.format);
        const auto px = storage(t.getName());
        if (!c.rgba.empty()) {
            EXPECT_EQ(px, c.rgba);
        }
    }
    cocos2d::CCTexture2D alpha;
    ASSERT_TRUE(alpha.initWithPVRData(file("a8_2x2.pvr")));
    EXPECT_EQ(alpha.getPixelFormat(), cocos2d::TexturePixelFormat::A8);
    EXPECT_EQ(storage(alpha.getName(), 0, GL_ALPHA), (std::vector<uint8_t>{0, 85, 170, 255}));

    // No data: parsed, no GL texture, the header's size.
    cocos2d::CCTexture2D empty;
    EXPECT_TRUE(empty.initWithPVRData(file("empty.pvr")));
    EXPECT_EQ(empty.getName(), 0u);
    EXPECT_EQ(empty.getContentSize(), cocos2d::CCSize(64, 32));

    for (const char* refused : {"npot.pvr", "pvrtc4.pvr"}) {
        cocos2d::CCTexture2D t;
        EXPECT_FALSE(t.initWithPVRData(file(refused))) << refused;
        EXPECT_EQ(t.getName(), 0u);
        EXPECT_EQ(t.getPixelsWide(), 0u);
    }
}

TEST_F(TextureTest, PvrWrappersByPathAndInMemory)
{
    struct Case {
        const char* file;
        uint64_t size; // 0: the read fails
    };
    const Case cases[] = {
        {"rgba8888_4x4_v0.pvr.ccz", 136},
        {"rgba8888_4x4_v1.pvr.ccz", 136},
        {"rgba8888_4x4_v2.pvr.ccz", 136},
        {"rgba8888_4x4_v3.pvr.ccz", 0},
        {"rgba8888_4x4_type1.pvr.ccz", 0},
        {"plain.pvr.ccz", 0}, // plain bytes under a container's name
        {"rgba8888_4x4.pvr.gz", 136},
        {"big.pvr.gz", 52 + 4 * (512 * 512 + 256 * 256 + 128 * 128 + 64 * 64 + 32 * 32 + 16 * 16 + 8 * 8 + 4 * 4 +
                                 2 * 2 + 2 * 2)},
        {"rgba8888_4x4.pvr", 136},
        {"missing.pvr", 0},
        {"missing.pvr.gz", 0},
    };
    for (const auto& c : cases) {
        const auto data = cocos2d::readPVRFile(path(c.file));
        EXPECT_EQ(data ? data->size : 0, c.size) << c.file;
    }
    // The name decides in lower case: an upper-case ".PVR.CCZ" is unwrapped too.
    testsupport::TempDir tmp;
    testsupport::writeFile(tmp.file("ATLAS.PVR.CCZ"), testsupport::readFile(path("rgba8888_4x4_v0.pvr.ccz")));
    const auto upper = cocos2d::readPVRFile(tmp.file("ATLAS.PVR.CCZ"));
    EXPECT_EQ(upper ? upper->size : 0, 136u);

    // In memory the wrapped loaders fall back to plain PVR bytes.
    cocos2d::CCTexture2D viaCcz, plainViaCcz, viaGzip, plainViaGzip, junk;
    EXPECT_TRUE(viaCcz.initWithPVRCCZData(file("rgba8888_4x4_v2.pvr.ccz")));
    EXPECT_TRUE(plainViaCcz.initWithPVRCCZData(file("plain.pvr.ccz")));
    EXPECT_TRUE(viaGzip.initWithPVRGzipData(file("rgba8888_4x4.pvr.gz")));
    EXPECT_TRUE(plainViaGzip.initWithPVRGzipData(file("rgba8888_4x4.pvr")));
    EXPECT_FALSE(junk.initWithPVRCCZData(file("rgba8888_4x4_v3.pvr.ccz")));
    EXPECT_EQ(storage(viaCcz.getName()), storage(plainViaGzip.getName()));
    EXPECT_EQ(viaGzip.getContentSize(), cocos2d::CCSize(4, 4));
    EXPECT_FALSE(junk.initWithPVRData(nullptr));
}
