#include "engine/CCDirector.h"
#include "engine/CCRenderTexture.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "engine/GLState.h"
#include "engine/GLView.h"

#include "support/GLContextFixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Named, not anonymous: the test classes derive from the fixture, and a unity
// build includes this file into another.
namespace render_texture_tests {

using cocos2d::CCPoint;
using cocos2d::CCRectangle;
using cocos2d::CCSize;
using testsupport::Rgba;

class RenderTextureTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        auto& view = cocos2d::GLView::sharedView();
        view.setFrameSize(kWidth, kHeight);
        auto director = cocos2d::CCDirector::sharedDirector();
        director->attachView(nullptr);
        director->attachView(&view);
        director->applyProjection(0);
    }
    void TearDown() override
    {
        cocos2d::overrideTextureLimits(nullptr);
        GLContextFixture::TearDown();
    }

    // w x h texture whose first rows (the top of the picture) are red and
    // whose last rows (its bottom) are blue.
    static cocos2d::CCTexture2DPtr twoTone(int w, int h)
    {
        std::vector<uint8_t> px(size_t(w * h * 4));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &px[size_t((y * w + x) * 4)];
                const bool lower = y < h / 2;
                p[0] = lower ? 255 : 0;
                p[1] = 0;
                p[2] = lower ? 0 : 255;
                p[3] = 255;
            }
        auto t = std::make_shared<cocos2d::CCTexture2D>();
        EXPECT_TRUE(t->initWithData(px.data(), cocos2d::TexturePixelFormat::RGBA8888, uint32_t(w), uint32_t(h),
                                    CCSize(float(w), float(h))));
        return t;
    }

    // The texel (x, y) of a render texture's storage.
    static Rgba texel(const cocos2d::CCRenderTexture& rt, int x, int y)
    {
        const auto& t = rt.getTexture();
        std::vector<uint8_t> px(size_t(t->getPixelsWide() * t->getPixelsHigh() * 4));
        glBindTexture(GL_TEXTURE_2D, t->getName());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        cocos2d::bindTexture2D(0);
        const uint8_t* p = &px[size_t((y * int(t->getPixelsWide()) + x) * 4)];
        return Rgba{p[0], p[1], p[2], p[3]};
    }
};

} // namespace render_texture_tests

using render_texture_tests::RenderTextureTest;
using cocos2d::CCPoint;
using cocos2d::CCRectangle;
using cocos2d::CCSize;
using testsupport::Rgba;

TEST_F(RenderTextureTest, SizesAndNamesInTheCache)
{
    cocos2d::TextureLimits pot;
    pot.maxTextureSize = 4096;
    pot.supportsNPOT = false;
    cocos2d::overrideTextureLimits(&pot);
    auto padded = cocos2d::CCRenderTexture::create();
    ASSERT_TRUE(padded->initWithSize("", 100, 64, false));
    EXPECT_EQ(padded->getTexture()->getPixelsWide(), 128u);
    EXPECT_EQ(padded->getTexture()->getPixelsHigh(), 64u);
    EXPECT_EQ(padded->getTexture()->getContentSize(), CCSize(100, 64));
    cocos2d::overrideTextureLimits(nullptr);

    EXPECT_FALSE(cocos2d::CCRenderTexture::create()->initWithSize("x", 0, 10, false));
    EXPECT_FALSE(cocos2d::CCRenderTexture::create()->initWithSize("x", -5, -5, false));

    // The counter is shared by every name and starts at 1.
    auto cache = cocos2d::CCTextureCache::sharedTextureCache();
    bool anyBefore = false;
    for (const auto& entry : cache->textures())
        anyBefore |= entry.first.rfind("rendertexture_", 0) == 0;
    auto first = cocos2d::CCRenderTexture::create();
    auto second = cocos2d::CCRenderTexture::create();
    ASSERT_TRUE(first->initWithSize("icon", 8, 8, true));
    ASSERT_TRUE(second->initWithSize("icon", 8, 8, false));
    EXPECT_NE(first->getStencilBuffer(), 0u);
    int firstNumber = 0;
    for (const auto& entry : cache->textures())
        if (entry.second == first->getTexture())
            firstNumber = std::stoi(entry.first.substr(std::string("rendertexture_icon_").size()));
    if (!anyBefore) {
        EXPECT_EQ(firstNumber, 1);
    }
    EXPECT_EQ(cache->textureForKey("rendertexture_icon_" + std::to_string(firstNumber)), first->getTexture());
    EXPECT_EQ(cache->textureForKey("rendertexture_icon_" + std::to_string(firstNumber + 1)), second->getTexture());
}

TEST_F(RenderTextureTest, ComposesOffscreenAndShowsUpright)
{
    auto& st = cocos2d::GLState::instance();
    const size_t depth = st.projectionStack.size();
    GLfloat clearBefore[4];
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearBefore);

    auto rt = cocos2d::CCRenderTexture::create();
    ASSERT_TRUE(rt->initWithSize("", 40, 30, false));
    rt->clear();
    GLfloat clearAfter[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearAfter);
    EXPECT_EQ(std::vector<float>(clearAfter, clearAfter + 4), std::vector<float>(clearBefore, clearBefore + 4));
    EXPECT_EQ(texel(*rt, 5, 5), (Rgba{0, 0, 0, 0}));

    // A 20 x 20 picture, blue below and red above, at (10, 10) of the scene.
    auto picture = cocos2d::CCSprite::createWithTexture(twoTone(20, 20));
    picture->setAnchorPoint(CCPoint(0, 0));
    picture->setPosition(CCPoint(10, 10));
    rt->begin();
    picture->visit();
    rt->end();
    EXPECT_EQ(st.projectionStack.size(), depth);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], kWidth);
    EXPECT_EQ(viewport[3], kHeight);
    // Scene coordinates map onto the storage rows: row 12 is blue, row 27 red
    // (row 0 is the scene's bottom, so the storage is upside down).
    EXPECT_EQ(texel(*rt, 15, 12), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(texel(*rt, 15, 27), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(texel(*rt, 5, 5), (Rgba{0, 0, 0, 0}));

    // Shown on screen through its sprite, the picture stays the right way up.
    clear();
    rt->setPosition(CCPoint(50, 40));
    rt->visit();
    const CCPoint origin(50 - 20, 40 - 15); // the sprite is centred on the node
    EXPECT_EQ(readPixel(int(origin.x) + 15, int(origin.y) + 12), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(readPixel(int(origin.x) + 15, int(origin.y) + 27), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(readPixel(int(origin.x) + 5, int(origin.y) + 5), (Rgba{0, 0, 0, 255}));
}

TEST_F(RenderTextureTest, StrokeSizesOutlineAndRestoresTheNode)
{
    auto whiteTexture = std::make_shared<cocos2d::CCTexture2D>();
    std::vector<uint8_t> white(16 * 16 * 4, 255);
    ASSERT_TRUE(whiteTexture->initWithData(white.data(), cocos2d::TexturePixelFormat::RGBA8888, 16, 16, {16, 16}));
    struct Case {
        CCSize content;
        CCSize stroke;
    };
    const Case cases[] = {{{4, 500}, {11, 502}}, {{2000, 20}, {1024, 22}}, {{10, 10}, {12, 12}}};
    for (const auto& c : cases) {
        auto node = cocos2d::CCSprite::createWithTexture(whiteTexture);
        node->setTextureRect(CCRectangle(0, 0, c.content.width, c.content.height), false, c.content);
        auto rt = cocos2d::CCRenderTexture::createStroke(node, {255, 0, 0});
        ASSERT_NE(rt, nullptr);
        EXPECT_EQ(rt->getTexture()->getContentSize(), c.stroke);
    }

    auto label = cocos2d::CCSprite::createWithTexture(whiteTexture);
    label->setTextureRect(CCRectangle(0, 0, 10, 10), false, CCSize(10, 10));
    label->setPosition(CCPoint(70, 70));
    label->setColor({0, 255, 0});
    label->setOpacity(200);
    label->setVisible(false);
    const auto blend = label->getBlendFunc();
    auto rt = cocos2d::CCRenderTexture::createStroke(label, {255, 0, 0});
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(label->getPosition(), CCPoint(70, 70));
    EXPECT_EQ(label->getColor(), (cocos2d::ccColor3B{0, 255, 0}));
    EXPECT_EQ(label->getOpacity(), 200);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->getBlendFunc(), blend);
    EXPECT_EQ(rt->getAnchorPoint(), CCPoint(0.5f, 0.5f));
    EXPECT_EQ(rt->getPosition(), CCPoint(5, 5));
    // The ten copies, drawn at the node's own opacity, reach one pixel beyond
    // the label on every side in the stroke colour (12 x 12 here).
    for (const auto& at : std::vector<std::pair<int, int>>{{0, 6}, {11, 6}, {6, 0}, {6, 11}, {6, 6}}) {
        const Rgba t = texel(*rt, at.first, at.second);
        EXPECT_EQ(t.r, 255) << at.first << "," << at.second;
        EXPECT_EQ(t.g, 0);
        EXPECT_EQ(t.b, 0);
        EXPECT_GE(t.a, 240);
    }
}
