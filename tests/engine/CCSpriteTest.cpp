#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCTexture2D.h"
#include "engine/GLState.h"

#include "support/GLContextFixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Named, not anonymous: the test classes derive from the fixture, and a unity
// build includes this file into another.
namespace sprite_tests {

using cocos2d::CCPoint;
using cocos2d::CCRectangle;
using cocos2d::CCSize;
using testsupport::Rgba;

class SpriteTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        cocos2d::GLState::instance().projectionStack.back() =
            cocos2d::Mat4::orthographic(0, float(kWidth), 0, float(kHeight), -1, 1);
    }

    // A texture of w x h pixels, each the colour given by fill(x, y).
    template <typename Fill>
    static cocos2d::CCTexture2DPtr texture(int w, int h, Fill fill, bool premultiplied = false)
    {
        std::vector<uint8_t> px(size_t(w * h * 4));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Rgba c = fill(x, y);
                uint8_t* p = &px[size_t((y * w + x) * 4)];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        auto t = std::make_shared<cocos2d::CCTexture2D>();
        EXPECT_TRUE(t->initWithData(px.data(), cocos2d::TexturePixelFormat::RGBA8888, uint32_t(w), uint32_t(h),
                                    CCSize(float(w), float(h))));
        t->setPremultipliedAlpha(premultiplied);
        return t;
    }

    static cocos2d::CCTexture2DPtr white(int w = 8, int h = 8)
    {
        return texture(w, h, [](int, int) { return Rgba{255, 255, 255, 255}; });
    }

    static void expectNear(const cocos2d::ccQuadVertex& v, float x, float y)
    {
        EXPECT_NEAR(v.x, x, 1e-4);
        EXPECT_NEAR(v.y, y, 1e-4);
    }
};

} // namespace sprite_tests

using sprite_tests::SpriteTest;
using cocos2d::CCPoint;
using cocos2d::CCRectangle;
using cocos2d::CCSize;
using testsupport::Rgba;

TEST_F(SpriteTest, TextureCoordinatesInsetFlipAndRotate)
{
    const auto tex = texture(64, 64, [](int, int) { return Rgba{0, 0, 0, 255}; });
    const float left = 5.f / 128, right = left + 18.f / 128, top = 9.f / 128, bottom = top + 38.f / 128;
    struct Case {
        bool rotated, flipX, flipY;
        float blU, blV, trU, trV;
    };
    const float rRight = left + 38.f / 128, rBottom = top + 18.f / 128; // rotated: w and h exchange roles
    const Case cases[] = {
        {false, false, false, left, bottom, right, top},
        {false, true, false, right, bottom, left, top},
        {false, false, true, left, top, right, bottom},
        {true, false, false, left, top, rRight, rBottom},
        {true, true, false, left, rBottom, rRight, top},
        {true, false, true, rRight, top, left, rBottom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotated << c.flipX << c.flipY);
        auto sprite = cocos2d::CCSprite::createWithTexture(tex);
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        sprite->setTextureRect(CCRectangle(2, 4, 10, 20), c.rotated, CCSize(10, 20));
        EXPECT_FLOAT_EQ(sprite->getQuad().bl.u, c.blU);
        EXPECT_FLOAT_EQ(sprite->getQuad().bl.v, c.blV);
        EXPECT_FLOAT_EQ(sprite->getQuad().tr.u, c.trU);
        EXPECT_FLOAT_EQ(sprite->getQuad().tr.v, c.trV);
        EXPECT_TRUE(sprite->isVertexBufferDirty());
    }
}

TEST_F(SpriteTest, ColourOpacityAndTexture)
{
    struct Case {
        bool modify;
        cocos2d::ccColor3B displayed;
    };
    for (const Case c : {Case{true, {100, 50, 25}}, Case{false, {200, 100, 50}}}) {
        auto sprite = cocos2d::CCSprite::createWithTexture(white());
        sprite->setOpacityModifyRGB(c.modify);
        sprite->setOpacity(128);
        sprite->setColor({200, 100, 50});
        EXPECT_EQ(sprite->getDisplayedColor(), c.displayed);
        EXPECT_EQ(sprite->getColor(), (cocos2d::ccColor3B{200, 100, 50}));
        const cocos2d::ccColor4B want{c.displayed.r, c.displayed.g, c.displayed.b, 128};
        EXPECT_EQ(sprite->getQuad().tl.color, want);
        // The current opacity again changes nothing, not even the quad.
        sprite->quad().tl.color = {1, 2, 3, 4};
        sprite->setOpacity(128);
        sprite->setColor({200, 100, 50});
        EXPECT_EQ(sprite->getQuad().tl.color, (cocos2d::ccColor4B{1, 2, 3, 4}));
    }

    auto sprite = cocos2d::CCSprite::create();
    sprite->init();
    const auto premultiplied = texture(2, 2, [](int, int) { return Rgba{1, 1, 1, 1}; }, true);
    sprite->setTexture(premultiplied);
    EXPECT_EQ(sprite->getBlendFunc().src, 1u);
    EXPECT_EQ(sprite->getBlendFunc().dst, 0x0303u);
    EXPECT_TRUE(sprite->isOpacityModifyRGB());
    sprite->setBlendFunc({5, 6});
    sprite->setTexture(premultiplied); // the same texture: nothing happens
    EXPECT_EQ(sprite->getBlendFunc().src, 5u);
    sprite->setTexture(nullptr);
    EXPECT_EQ(sprite->getBlendFunc().src, 0x0302u);
    EXPECT_FALSE(sprite->isOpacityModifyRGB());

    sprite->setDirty(false);
    sprite->setPosition(sprite->getPosition());
    EXPECT_TRUE(sprite->isDirty());
}

TEST_F(SpriteTest, FrameOffsetsAndMissingFiles)
{
    auto frame = std::make_shared<cocos2d::CCSpriteFrame>(white(128, 128), CCRectangle(4, 4, 60, 40), false,
                                                          CCPoint(10, -5), CCSize(100, 100));
    auto sprite = cocos2d::CCSprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), CCSize(100, 100));
    EXPECT_EQ(sprite->getOffsetPosition(), CCPoint(30, 25));
    expectNear(sprite->getQuad().bl, 30, 25);
    expectNear(sprite->getQuad().tr, 90, 65);
    sprite->setFlipX(true);
    sprite->setDisplayFrame(frame);
    EXPECT_EQ(sprite->getOffsetPosition(), CCPoint(10, 25));

    // A file the cache cannot load: init never ran, nothing to draw, safe.
    auto missing = cocos2d::CCSprite::create();
    EXPECT_FALSE(missing->initWithFile("no/such/picture.png"));
    EXPECT_EQ(missing->getVertexBuffer(), 0u);
    const uint64_t calls = cocos2d::GLState::instance().drawCalls;
    missing->visit();
    EXPECT_EQ(cocos2d::GLState::instance().drawCalls, calls);
}

TEST_F(SpriteTest, SpriteDrawsItsTintedQuad)
{
    auto sprite = cocos2d::CCSprite::createWithTexture(white());
    sprite->setPosition(CCPoint(20, 20)); // centred: anchor (0.5, 0.5)
    sprite->setColor({0, 255, 0});
    sprite->setScale(2);
    glEnable(GL_BLEND);
    sprite->visit();
    EXPECT_EQ(readPixel(20, 20), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(readPixel(13, 13), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(readPixel(11, 11), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(readPixel(29, 20), (Rgba{0, 0, 0, 255}));
}

TEST_F(SpriteTest, BatchGrowsInsertsAndPlacesCorners)
{
    auto batch = cocos2d::CCSpriteBatchNode::createWithTexture(white());
    ASSERT_NE(batch->getTextureAtlas(), nullptr);
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 4u);
    std::vector<uint32_t> capacities;
    std::vector<cocos2d::CCSpritePtr> sprites;
    for (int i = 0; i < 7; ++i) {
        auto s = cocos2d::CCSprite::createWithTexture(batch->getTexture());
        s->setTextureRect(CCRectangle(0, 0, 2, 2), false, CCSize(2, 2));
        s->setPosition(CCPoint(float(i * 10), 0));
        batch->insertQuadFromSprite(s, -1);
        capacities.push_back(batch->getTextureAtlas()->getCapacity());
        sprites.push_back(s);
        EXPECT_EQ(s->getBatchNode(), batch.get());
        EXPECT_EQ(s->getVertexBuffer(), 0u);
        EXPECT_FALSE(s->isDirty());
    }
    EXPECT_EQ(capacities, (std::vector<uint32_t>{4, 4, 4, 4, 6, 6, 9}));
    // Inserting inside the used range moves the later quads up.
    auto middle = cocos2d::CCSprite::createWithTexture(batch->getTexture());
    middle->setPosition(CCPoint(500, 0));
    batch->insertQuadFromSprite(middle, 1);
    const auto* quads = batch->getTextureAtlas()->getQuads();
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 8u);
    EXPECT_FLOAT_EQ(quads[0].bl.x, -1.f);
    EXPECT_FLOAT_EQ(quads[1].bl.x, 496.f);
    EXPECT_FLOAT_EQ(quads[2].bl.x, 9.f);

    // Parent is the batch, rotated 90 degrees.
    auto turned = cocos2d::CCSprite::createWithTexture(batch->getTexture());
    turned->setTextureRect(CCRectangle(0, 0, 10, 10), false, CCSize(10, 10));
    turned->setRotation(90);
    turned->setPosition(CCPoint(10, 20));
    batch->addChild(turned);
    batch->insertQuadFromSprite(turned, -1);
    expectNear(turned->getQuad().bl, 5, 25);
    expectNear(turned->getQuad().br, 5, 15);

    // Invisible: all corners (0, 0), still written.
    auto hidden = cocos2d::CCSprite::createWithTexture(batch->getTexture());
    hidden->setPosition(CCPoint(40, 40));
    hidden->setVisible(false);
    batch->insertQuadFromSprite(hidden, -1);
    const auto& hq = batch->getTextureAtlas()->getQuads()[hidden->getAtlasIndex()];
    EXPECT_EQ(hq.tr.x, 0.f);
    EXPECT_EQ(hq.tr.y, 0.f);
    EXPECT_EQ(hq.tr.color, (cocos2d::ccColor4B{255, 255, 255, 255}));

    // The colour of a batched sprite goes straight into the atlas.
    sprites[0]->setColor({9, 8, 7});
    EXPECT_EQ(batch->getTextureAtlas()->getQuads()[0].br.color, (cocos2d::ccColor4B{9, 8, 7, 255}));

    const uint32_t capacity = batch->getTextureAtlas()->getCapacity();
    batch->removeAllChildren();
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 0u);
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), capacity);
}

TEST_F(SpriteTest, BatchCornersThroughParentChains)
{
    auto batch = cocos2d::CCSpriteBatchNode::createWithTexture(white());
    auto parent = cocos2d::CCSprite::createWithTexture(batch->getTexture());
    parent->setAnchorPoint(CCPoint(0, 0));
    parent->setPosition(CCPoint(100, 50));
    parent->setScale(2);
    batch->addChild(parent);
    struct Case {
        uint32_t childBits;
        float blX, blY, trX, trY;
    };
    // The child's bits say what of its parent it takes over.
    const Case cases[] = {
        {cocos2d::CCSprite::kHonorAll, 110, 60, 130, 80},
        {cocos2d::CCSprite::kHonorTranslate, 105, 55, 115, 65},
    };
    for (const auto& c : cases) {
        auto child = cocos2d::CCSprite::createWithTexture(batch->getTexture());
        child->setTextureRect(CCRectangle(0, 0, 10, 10), false, CCSize(10, 10));
        child->setPosition(CCPoint(10, 10));
        child->setParentTransformBits(c.childBits);
        parent->addChild(child);
        batch->insertQuadFromSprite(child, -1);
        expectNear(child->getQuad().bl, c.blX, c.blY);
        expectNear(child->getQuad().tr, c.trX, c.trY);
        parent->removeChild(child);
    }
    // A hidden sprite above hides the one below.
    auto child = cocos2d::CCSprite::createWithTexture(batch->getTexture());
    parent->addChild(child);
    parent->setVisible(false);
    batch->insertQuadFromSprite(child, -1);
    EXPECT_EQ(child->getQuad().tr.x, 0.f);
}

TEST_F(SpriteTest, BatchDrawsAllQuadsInOneCallAndItsSpritesDrawNothing)
{
    // A 2 x 1 atlas: left texel red, right texel blue.
    auto atlasTexture = texture(2, 1, [](int x, int) { return x == 0 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255}; });
    auto batch = cocos2d::CCSpriteBatchNode::createWithTexture(atlasTexture);
    batch->setPosition(CCPoint(10, 10));
    std::vector<cocos2d::CCSpritePtr> sprites;
    for (int i = 0; i < 6; ++i) {
        auto s = cocos2d::CCSprite::createWithTexture(atlasTexture);
        s->setTextureRect(CCRectangle(float(i % 2), 0, 1, 1), false, CCSize(1, 1));
        s->setAnchorPoint(CCPoint(0, 0));
        s->setScale(8);
        s->setPosition(CCPoint(float(i * 10), 0));
        batch->insertQuadFromSprite(s, -1);
        sprites.push_back(s);
    }
    const uint64_t calls = cocos2d::GLState::instance().drawCalls;
    for (auto& s : sprites)
        s->visit();
    EXPECT_EQ(cocos2d::GLState::instance().drawCalls, calls);
    batch->visit();
    EXPECT_EQ(cocos2d::GLState::instance().drawCalls, calls + 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(readPixel(10 + i * 10 + 4, 14), i % 2 ? (Rgba{0, 0, 255, 255}) : (Rgba{255, 0, 0, 255})) << i;
    EXPECT_EQ(readPixel(10 + 9, 14), (Rgba{0, 0, 0, 255}));

    // The batch goes first: its sprites fall back to drawing nothing.
    batch.reset();
    EXPECT_EQ(sprites[0]->getBatchNode(), nullptr);
    sprites[0]->setColor({1, 2, 3});
    sprites[0]->visit();
    EXPECT_EQ(cocos2d::GLState::instance().drawCalls, calls + 1);
}

TEST_F(SpriteTest, ShaderNameAndUniformsApplyWhenDrawing)
{
    auto sprite = cocos2d::CCSprite::createWithTexture(white());
    sprite->setPosition(CCPoint(20, 20));
    sprite->setShaderName("texture"); // colours by its "Color" uniform, not per vertex
    cocos2d::ShaderUniform colour;
    colour.name = "Color";
    colour.kind = 3;
    colour.values[0] = 0;
    colour.values[1] = 0;
    colour.values[2] = 1;
    colour.values[3] = 1;
    sprite->uniforms()["colour"] = colour;
    cocos2d::ShaderUniform odd;
    odd.name = "Color";
    odd.kind = 7; // unknown kinds are ignored
    sprite->uniforms()["zz"] = odd;
    sprite->visit();
    EXPECT_EQ(readPixel(20, 20), (Rgba{0, 0, 255, 255}));

    // A shader that cannot be built falls back to "texturecolor".
    sprite->setShaderName("no_such_program");
    sprite->setColor({255, 0, 0});
    testing::internal::CaptureStdout();
    sprite->visit();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(readPixel(20, 20), (Rgba{255, 0, 0, 255}));
}
