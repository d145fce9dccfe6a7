#include "FigureTestSupport.h"

#include "engine/CCRenderTexture.h"
#include "engine/GLState.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdlib>

namespace battle_sprite_draw_test {

using namespace figuretest;
using testsupport::Rgba;

constexpr uint32_t kArmour = 0x20C040;
constexpr uint32_t kSword = 0x3050E0;
constexpr uint32_t kHair = 0xC02080;

bool near(const Rgba& c, uint32_t rgb)
{
    return std::abs(int(c.r) - int((rgb >> 16) & 0xFF)) <= 3 && std::abs(int(c.g) - int((rgb >> 8) & 0xFF)) <= 3 &&
           std::abs(int(c.b) - int(rgb & 0xFF)) <= 3;
}

// A humanoid wearing a body item, a hair look and a sword, drawn on a real
// GL context.
class BattleSpriteDraw : public FigureFixture {
protected:
    void SetUp() override
    {
        FigureFixture::SetUp();
        setItems({amfObject({{"id", 10}, {"packMobile", "static/t/armour.tar"}}),
                  amfObject({{"id", 13}, {"packMobile", "static/t/sword.tar"}, {"weaponType", 1}})});
        setLooks({amfObject({{"id", 1}, {"swfMobile", "static/t/hair1.tar"}, {"lookGroupId", kHairGroup}})});
        setSkeletons({amfObject({{"gender", kMale}, {"type", 1}, {"fileAndroid", "static/t/fighter.tar"}})});
        spec = figures::figureSpec(figures::FigureKind::Humanoid, "fighter", 7);
        writeSkeleton("static/t/fighter.tar", spec);
        writePackage("static/t/armour.tar",
                     figures::decorationPackage(figures::slotItemDecoration("armour_body", kArmour)));
        writePackage("static/t/sword.tar",
                     figures::decorationPackage(figures::weaponDecoration("sword", {"weapon1"}, kSword, std::nullopt)));
        writePackage("static/t/hair1.tar", figures::decorationPackage(figures::lookDecoration("hair1", {"head"}, kHair)));
        cocos2d::matrixMode(cocos2d::kGLProjection);
        cocos2d::loadIdentity();
        cocos2d::multMatrix(cocos2d::Mat4::orthographic(0, kWidth, 0, kHeight, -1, 1));
        cocos2d::matrixMode(cocos2d::kGLModelView);
        cocos2d::loadIdentity();
        clear();
    }

    std::shared_ptr<BattleSprite> dressedFighter(const std::shared_ptr<cocos2d::CCRenderTexture>& texture)
    {
        auto sprite = BattleSprite::create();
        sprite->delegate = &delegate;
        EXPECT_EQ(sprite->setCharacter(kMale, appearance({1}), {{10, kBodyMask}, {13, 7}}, "", texture), 2);
        EXPECT_TRUE(pumpUntil([&] { return !delegate.calls.empty(); }));
        EXPECT_EQ(delegate.calls, std::vector<std::string>{"loaded 1"});
        return sprite;
    }

    uint32_t partColour(const char* name) const
    {
        for (const auto& p : spec.parts)
            if (p.name == name)
                return p.rgb;
        return 0;
    }

    figures::FigureSpec spec;
    RecordingDelegate delegate;
};

// The skeleton's origin lands at (64, 20) on screen. Frame 0 of "idle" puts
// a part's bone at (part x - 1, part y); images hang from the bone's top
// left, a weapon's bone is centred on its place.
TEST_F(BattleSpriteDraw, ADressedFigureShowsItsItemsWhereItsAtlasPutsThem)
{
    auto sprite = dressedFighter(nullptr);
    sprite->drawOffsetX = -int32_t(BattleSprite::DrawOriginX) + 64;
    sprite->drawOffsetY = 20;
    sprite->setAnimation("idle", 0, 0);
    sprite->visit();

    struct Probe {
        const char* what;
        int x, y;
        uint32_t rgb;
    };
    const Probe probes[] = {
        // Body bone (top left 63, 44; skin 20 x 28): the item's 12 x 16 picture
        // over its top left, the skin below it.
        {"body item", 69, 36, kArmour},
        {"body skin", 79, 20, partColour("body")},
        // Head bone (63, 76): the hair look is bound first, the skin head
        // (14 x 14) is drawn over it.
        {"head", 70, 69, partColour("head")},
        // Weapon bones centred on (85, 50) and (85, 82).
        {"weapon", 85, 50, kSword},
        {"weapon tip", 85, 82, kSword},
        {"left leg", 57, 8, partColour("legl")},
        {"nothing", 10, 10, 0x000000},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(near(readPixel(p.x, p.y), p.rgb)) << p.what << ": " << readPixel(p.x, p.y);
}

TEST_F(BattleSpriteDraw, WithARenderTextureTheFigureIsDrawnOnlyIntoIt)
{
    auto texture = cocos2d::CCRenderTexture::create();
    ASSERT_TRUE(texture->initWithSize("", 256, 256, false));
    auto sprite = dressedFighter(texture);
    sprite->drawOffsetX = -int32_t(BattleSprite::TextureOriginX) + 64;
    sprite->drawOffsetY = -int32_t(BattleSprite::TextureOriginY) + 20;
    sprite->setAnimation("idle", 0, 0);
    sprite->visit();

    // Nothing on screen.
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4)
            ASSERT_TRUE(near(readPixel(x, y), 0)) << x << "," << y;

    // The texture holds the skin, the item and the weapon.
    const int size = 256;
    std::vector<uint8_t> pixels(size_t(size) * size * 4);
    glFinish();
    GLint saved = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &saved);
    glBindFramebuffer(GL_FRAMEBUFFER, texture->getFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(saved));
    auto count = [&](uint32_t rgb) {
        int n = 0;
        for (size_t i = 0; i < pixels.size(); i += 4)
            n += near(Rgba{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]}, rgb) ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(kArmour), 20);
    EXPECT_GT(count(kSword), 20);
    EXPECT_GT(count(partColour("head")), 20);
    EXPECT_GT(count(partColour("body")), 20);
}

} // namespace battle_sprite_draw_test
