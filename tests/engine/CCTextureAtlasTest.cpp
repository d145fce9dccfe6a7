#include "engine/CCTexture2D.h"
#include "engine/CCTextureAtlas.h"
#include "engine/GLState.h"

#include "support/GLContextFixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Named, not anonymous: the test classes derive from the fixture, and a unity
// build includes this file into another.
namespace texture_atlas_tests {

class AtlasTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        auto& st = cocos2d::GLState::instance();
        st.projectionStack.back() = cocos2d::Mat4::orthographic(0, float(kWidth), 0, float(kHeight), -1, 1);
    }

    // A 2 x 2 texture: red, green / blue, white (bottom row first).
    static cocos2d::CCTexture2DPtr texture(bool premultiplied = false)
    {
        const uint8_t px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        auto t = std::make_shared<cocos2d::CCTexture2D>();
        EXPECT_TRUE(t->initWithData(px, cocos2d::TexturePixelFormat::RGBA8888, 2, 2, {2, 2}));
        t->setPremultipliedAlpha(premultiplied);
        return t;
    }

    // A quad covering (x, y, w, h), texture coordinates (u0, v0)-(u1, v1).
    static cocos2d::ccQuad quad(float x, float y, float w, float h, float u0 = 0, float v0 = 0, float u1 = 1,
                                float v1 = 1)
    {
        cocos2d::ccQuad q;
        const cocos2d::ccColor4B white{255, 255, 255, 255};
        q.bl = {x, y, white, u0, v0};
        q.br = {x + w, y, white, u1, v0};
        q.tl = {x, y + h, white, u0, v1};
        q.tr = {x + w, y + h, white, u1, v1};
        return q;
    }
};

} // namespace texture_atlas_tests

using texture_atlas_tests::AtlasTest;

TEST_F(AtlasTest, QuadsAreWrittenInsertedAndDrawnInOneCall)
{
    auto atlas = cocos2d::CCTextureAtlas::createWithTexture(texture(), 0);
    ASSERT_NE(atlas, nullptr);
    const uint64_t calls = cocos2d::GLState::instance().drawCalls;
    atlas->drawQuads();
    EXPECT_EQ(cocos2d::GLState::instance().drawCalls, calls);

    ASSERT_TRUE(atlas->resizeCapacity(8));
    const auto a = quad(0, 0, 10, 10), b = quad(20, 0, 10, 10), fresh = quad(40, 0, 10, 10);
    atlas->insertQuad(a, 0);
    atlas->insertQuad(b, 1);
    atlas->insertQuad(fresh, 0);
    ASSERT_EQ(atlas->getTotalQuads(), 3u);
    EXPECT_EQ(atlas->getQuads()[0].bl.x, 40.f);
    EXPECT_EQ(atlas->getQuads()[1].bl.x, 0.f);
    EXPECT_EQ(atlas->getQuads()[2].bl.x, 20.f);
    atlas->updateQuad(quad(60, 0, 10, 10, 0.25f, 0.25f, 0.25f, 0.25f), 5);
    EXPECT_EQ(atlas->getTotalQuads(), 6u);
    // Slots 3 and 4 were never written: zeroed, so they draw nothing.
    EXPECT_EQ(atlas->getQuads()[4].tr.x, 0.f);
    atlas->updateQuad(a, 8);     // beyond the capacity: ignored
    atlas->insertQuad(a, 7);     // beyond the quads in use: ignored
    EXPECT_EQ(atlas->getTotalQuads(), 6u);

    // Sampling the texture's texel centres: each quad shows one colour.
    atlas->updateQuad(quad(0, 0, 10, 10, 0.25f, 0.25f, 0.25f, 0.25f), 0);   // red
    atlas->updateQuad(quad(20, 0, 10, 10, 0.75f, 0.75f, 0.75f, 0.75f), 1);  // white
    atlas->updateQuad(quad(40, 0, 10, 10, 0.25f, 0.75f, 0.25f, 0.75f), 2);  // blue
    atlas->drawQuads();
    EXPECT_EQ(cocos2d::GLState::instance().drawCalls, calls + 1);
    EXPECT_EQ(readPixel(5, 5), (testsupport::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(readPixel(25, 5), (testsupport::Rgba{255, 255, 255, 255}));
    EXPECT_EQ(readPixel(45, 5), (testsupport::Rgba{0, 0, 255, 255}));
    EXPECT_EQ(readPixel(65, 5), (testsupport::Rgba{255, 0, 0, 255})); // slot 5
    EXPECT_EQ(readPixel(15, 5), (testsupport::Rgba{0, 0, 0, 255}));
}

TEST_F(AtlasTest, SetColorPremultipliesAndUploadsOnce)
{
    struct Case {
        bool premultiplied;
        bool keep;
        cocos2d::ccColor4B want;
    };
    const Case cases[] = {
        {true, false, {128, 64, 0, 128}},
        {true, true, {255, 128, 0, 128}},
        {false, false, {255, 128, 0, 128}},
    };
    for (const auto& c : cases) {
        auto atlas = cocos2d::CCTextureAtlas::createWithTexture(texture(c.premultiplied), 4);
        atlas->updateQuad(quad(0, 0, 10, 10), 0);
        atlas->updateQuad(quad(20, 0, 10, 10), 1);
        atlas->drawQuads();
        const uint64_t uploads = atlas->vertexUploads();
        atlas->setColor({255, 128, 0, 128}, c.keep);
        atlas->setColor({255, 128, 0, 128}, c.keep);
        EXPECT_EQ(atlas->getQuads()[1].tr.color, c.want);
        EXPECT_EQ(atlas->getQuads()[0].bl.color, c.want);
        atlas->drawQuads();
        atlas->drawQuads();
        EXPECT_EQ(atlas->vertexUploads(), uploads + 1);
    }
}

TEST_F(AtlasTest, GrowthIsBoundedByItsSixteenBitIndices)
{
    auto atlas = cocos2d::CCTextureAtlas::createWithTexture(texture(), 2);
    atlas->updateQuad(quad(0, 0, 10, 10), 1);
    EXPECT_FALSE(atlas->resizeCapacity(cocos2d::CCTextureAtlas::kMaxQuads + 1));
    EXPECT_EQ(atlas->getCapacity(), 2u);
    EXPECT_EQ(atlas->getTotalQuads(), 2u);
    ASSERT_TRUE(atlas->resizeCapacity(cocos2d::CCTextureAtlas::kMaxQuads));
    EXPECT_EQ(atlas->getQuads()[1].br.x, 10.f);
    EXPECT_EQ(atlas->getQuads()[cocos2d::CCTextureAtlas::kMaxQuads - 1].tr.x, 0.f);
    // The last quad's indices still address its own vertices.
    atlas->updateQuad(quad(0, 0, 30, 30, 0.75f, 0.75f, 0.75f, 0.75f), cocos2d::CCTextureAtlas::kMaxQuads - 1);
    atlas->drawQuads();
    EXPECT_EQ(readPixel(25, 25), (testsupport::Rgba{255, 255, 255, 255}));
    EXPECT_EQ(cocos2d::CCTextureAtlas::createWithTexture(texture(), cocos2d::CCTextureAtlas::kMaxQuads + 1), nullptr);
    // Shrinking drops the quads beyond the new capacity.
    ASSERT_TRUE(atlas->resizeCapacity(1));
    EXPECT_EQ(atlas->getTotalQuads(), 1u);
}

TEST_F(AtlasTest, BuffersFollowTheCapacityBetweenDraws)
{
    // Built and dropped without a draw, and drawn after each change of its
    // capacity: every quad in use shows.
    cocos2d::CCTextureAtlas::createWithTexture(texture(), 64).reset();
    auto atlas = cocos2d::CCTextureAtlas::createWithTexture(texture(), 1);
    atlas->updateQuad(quad(0, 0, 10, 10, 0.25f, 0.25f, 0.25f, 0.25f), 0);  // red
    atlas->drawQuads();
    EXPECT_EQ(readPixel(5, 5), (testsupport::Rgba{255, 0, 0, 255}));
    ASSERT_TRUE(atlas->resizeCapacity(4));
    atlas->updateQuad(quad(20, 0, 10, 10, 0.75f, 0.75f, 0.75f, 0.75f), 3);  // white
    glClear(GL_COLOR_BUFFER_BIT);
    atlas->drawQuads();
    EXPECT_EQ(readPixel(5, 5), (testsupport::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(readPixel(25, 5), (testsupport::Rgba{255, 255, 255, 255}));
    ASSERT_TRUE(atlas->resizeCapacity(1));
    glClear(GL_COLOR_BUFFER_BIT);
    atlas->drawQuads();
    EXPECT_EQ(readPixel(5, 5), (testsupport::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(readPixel(25, 5), (testsupport::Rgba{0, 0, 0, 255}));
}

TEST_F(AtlasTest, MissingShaderDrawsWithTextureColor)
{
    auto atlas = cocos2d::CCTextureAtlas::createWithTexture(texture(), 1);
    atlas->setShaderName("no_such_shader");
    atlas->updateQuad(quad(0, 0, 10, 10, 0.25f, 0.75f, 0.25f, 0.75f), 0);
    testing::internal::CaptureStdout();
    atlas->drawQuads();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(readPixel(5, 5), (testsupport::Rgba{0, 0, 255, 255}));
}
