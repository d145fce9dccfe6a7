#include "swf/TSWFPlayer.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <set>

#include "SwfHostSupport.h"
#include "SwfWriter/SwfMovie.h"
#include "SwfWriter/SwfStandIns.h"
#include "engine/CCTexture2D.h"
#include "engine/GLState.h"
#include "support/GLContextFixture.h"
#include "swf/TSWFAnimation.h"
#include "swf/TSWFButtonPlayer.h"
#include "swf/display/sprite_instance.h"
#include "swf/render_handler_ogles.h"

namespace tswf_player_test {

using namespace swf_host_support;
using swfwriter::Rect;

constexpr int kMovieWidth = 40;
constexpr int kMovieHeight = 20;
constexpr int kKidFrames = 40;
const swfwriter::Rgba kRed{255, 0, 0, 255};
const swfwriter::Rgba kGreen{0, 255, 0, 255};

struct Ids {
    uint16_t green = 0;
    uint16_t kid = 0;
};

swfwriter::Placement placement(uint16_t depth, uint16_t id, const std::string& name,
                               const swfwriter::Matrix& m = swfwriter::Matrix())
{
    swfwriter::Placement p;
    p.depth = depth;
    p.characterId = id;
    p.name = name;
    p.matrix = m;
    return p;
}

// A 40 x 20 movie with the classes
//   "Full":    a red rectangle filling the frame
//   "Bot":     labels "a" and "b"; "x" (the 40-frame sprite "kid", scaled
//              2 x 1 at (50, 20) px), an unnamed rectangle, "dup" twice
//   "Loc":     "maps" > "m1", "objects"
//   "Locator": "far"
Bytes symbolMovie(Ids* ids = nullptr)
{
    swfwriter::Movie m;
    m.setFrameSize(Rect::pixels(0, 0, kMovieWidth, kMovieHeight));
    const uint16_t full = m.defineSpriteOf(m.defineRectangle(Rect::pixels(0, 0, kMovieWidth, kMovieHeight), kRed));
    const uint16_t green = m.defineRectangle(Rect::pixels(-10, -5, 20, 10), kGreen);
    swfwriter::Timeline kidTimeline;
    kidTimeline.placeObject2(placement(1, green, ""));
    for (int i = 0; i < kKidFrames; ++i)
        kidTimeline.showFrame();
    const uint16_t kid = m.defineSprite(kidTimeline);

    swfwriter::Timeline bot;
    bot.frameLabel("a");
    bot.placeObject2(placement(1, kid, "x", swfwriter::Matrix::scale(2.0, 1.0, 50 * 20, 20 * 20)));
    bot.placeObject2(placement(2, green, ""));
    bot.placeObject2(placement(3, green, "dup"));
    bot.placeObject2(placement(4, kid, "dup"));
    bot.showFrame();
    bot.frameLabel("b");
    bot.showFrame();
    const uint16_t botId = m.defineSprite(bot);

    swfwriter::Timeline maps;
    maps.placeObject2(placement(1, kid, "m1"));
    maps.showFrame();
    const uint16_t mapsId = m.defineSprite(maps);
    swfwriter::Timeline loc;
    loc.placeObject2(placement(1, mapsId, "maps"));
    loc.placeObject2(placement(2, kid, "objects"));
    loc.showFrame();
    const uint16_t locId = m.defineSprite(loc);
    swfwriter::Timeline locator;
    locator.placeObject2(placement(1, kid, "far"));
    locator.showFrame();
    const uint16_t locatorId = m.defineSprite(locator);

    m.symbolClass({{full, "Full"}, {botId, "Bot"}, {locId, "Loc"}, {locatorId, "Locator"}});
    m.showFrame();
    if (ids)
        *ids = Ids{green, kid};
    return m.bytes();
}

struct TSWFPlayerTest : testsupport::GLContextFixture {
    void SetUp() override
    {
        testsupport::GLContextFixture::SetUp();
        useEnvironment();
        definition = definitionOf("player/symbols.swf?ux=1", symbolMovie(&ids));
        ASSERT_TRUE(definition && definition->isPrepared());
    }
    void TearDown() override
    {
        definition.reset();
        TAnimationsManager::instance()->clear();
        testsupport::GLContextFixture::TearDown();
    }
    // Draws the node into the fixture's framebuffer, pixels as units.
    static void drawNode(const std::shared_ptr<TSWFPlayer>& node)
    {
        auto& gl = cocos2d::GLState::instance();
        gl.projectionStack.assign(1, cocos2d::Mat4::orthographic(0, float(kWidth), 0, float(kHeight), -1, 1));
        gl.modelViewStack.assign(1, cocos2d::Mat4::identity());
        glEnable(GL_BLEND);
        node->visit();
    }
    static bool isRed(const testsupport::Rgba& c) { return c.r > 200 && c.g < 40 && c.b < 40; }
    static bool isBlack(const testsupport::Rgba& c) { return c.r < 20 && c.g < 20 && c.b < 20; }

    Ids ids;
    std::shared_ptr<TSWFDefinition> definition;
};

TEST_F(TSWFPlayerTest, SymbolTableHoldsLabelledNestedAndUnnamedChildrenFirstNameWins)
{
    const auto& symbols = definition->symbols;
    for (const char* key : {"Full", "Bot", "Bot.a.x", "Bot.b.x", "Bot.a.", "Bot.a.dup", "Loc", "Loc.maps",
                            "Loc.maps.m1", "Loc.objects", "Loc.objects.", "Locator", "Locator.far"})
        EXPECT_EQ(symbols.count(key), 1u) << key;
    for (const char* key : {"Bot.x", "Bot.dup", "Loc.m1"})
        EXPECT_EQ(symbols.count(key), 0u) << key;

    const auto& bot = symbols.at("Bot");
    EXPECT_EQ(bot.depth, 1);
    const auto& x = symbols.at("Bot.a.x");
    EXPECT_EQ(x.characterId, ids.kid);
    EXPECT_EQ(x.depth, 1);
    const float expected[6] = {2, 0, 1000, 0, 1, 400};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(x.matrix[i], expected[i]) << i;
    // The first "dup" in display-list order holds the key.
    EXPECT_EQ(symbols.at("Bot.a.dup").characterId, ids.green);
    EXPECT_EQ(symbols.at("Bot.a.dup").depth, 3);

    struct Case {
        std::string prefix;
        std::set<std::string> children;
    };
    const Case cases[] = {
        {"Loc", {"maps", "objects"}},
        {"Loc.maps", {"m1"}},
        {"Bot", {}},
        {"Bot.a", {"x", "dup"}},
        {"Nothing", {}},
    };
    for (const Case& c : cases) {
        std::set<std::string> out;
        definition->findSymbolsWithPrefix(c.prefix, out);
        EXPECT_EQ(out, c.children) << c.prefix;
    }

    // A second preparation changes nothing.
    const auto before = definition->symbols.size();
    definition->symbols.erase("Loc");
    definition->prepare();
    EXPECT_EQ(definition->symbols.size(), before - 1);
}

TEST_F(TSWFPlayerTest, CreateScalesToTheMovieAndCentresAChild)
{
    const auto whole = TSWFPlayer::create(definition, "Bot", "", "");
    ASSERT_TRUE(whole);
    EXPECT_FLOAT_EQ(whole->getScaleX(), kMovieWidth * 0.5f);
    EXPECT_FLOAT_EQ(whole->getScaleY(), kMovieHeight * 0.5f);
    EXPECT_EQ(whole->playState, 0);
    EXPECT_TRUE(whole->loop);
    EXPECT_FALSE(whole->getAnimation()->shown);
    EXPECT_EQ(whole->getAnimation()->symbolInstance->get_matrix(), gameswf::matrix::identity);

    const auto child = TSWFPlayer::create(definition, "Bot", "x", "a");
    ASSERT_TRUE(child);
    const auto& a = *child->getAnimation();
    ASSERT_TRUE(a.shown);
    EXPECT_EQ(a.shown->get_id(), ids.kid);
    EXPECT_EQ(a.depth, 1);
    EXPECT_FLOAT_EQ(a.shown->get_matrix().m_[0][2], kMovieWidth * 20 / 2.0f);
    EXPECT_FLOAT_EQ(a.shown->get_matrix().m_[1][2], kMovieHeight * 20 / 2.0f);
    EXPECT_FLOAT_EQ(a.position[0], 50);
    EXPECT_FLOAT_EQ(a.position[1], 20);
    EXPECT_FLOAT_EQ(a.scale[0], 2);
    EXPECT_FLOAT_EQ(a.scale[1], 1);
    EXPECT_FLOAT_EQ(a.size[0], 20);
    EXPECT_FLOAT_EQ(a.size[1], 10);
    EXPECT_FLOAT_EQ(a.offset[0], -10);
    EXPECT_FLOAT_EQ(a.offset[1], -5);
    EXPECT_FLOAT_EQ(a.transform[4], 50);

    EXPECT_FALSE(TSWFPlayer::create(definition, "Nobody", "", ""));
    EXPECT_FALSE(TSWFPlayer::create(definition, "Bot", "nobody", ""));
    EXPECT_FALSE(TSWFPlayer::create(definition, "Bot", "x", "nolabel"));
}

TEST_F(TSWFPlayerTest, PlayChangesLabelsOnlyWhenTheSymbolHasThem)
{
    const auto player = TSWFPlayer::create(definition, "Bot", "x", "a");
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->play("missing", false, false));
    EXPECT_EQ(player->playState, 0);
    EXPECT_TRUE(player->loop);
    EXPECT_EQ(player->getLabel(), "a");

    EXPECT_TRUE(player->play("b", false, false));
    EXPECT_EQ(player->playState, 2);
    EXPECT_FALSE(player->loop);
    EXPECT_EQ(player->getLabel(), "b");
    const gameswf::character* shownAtB = player->getAnimation()->shown.get();
    ASSERT_TRUE(shownAtB);
    EXPECT_EQ(player->getAnimation()->symbolInstance->current_frame(), 1);

    // The current label only changes the loop and raises the state.
    player->playState = 1;
    EXPECT_TRUE(player->play("b", true, false));
    EXPECT_EQ(player->playState, 2);
    EXPECT_TRUE(player->loop);
    EXPECT_EQ(player->getAnimation()->shown.get(), shownAtB);
    EXPECT_TRUE(player->play("", true, false));
    EXPECT_EQ(player->getLabel(), "b");
}

TEST_F(TSWFPlayerTest, RandomStartPicksAFrameOfTheShownClipAndNeedsOne)
{
    const auto player = TSWFPlayer::create(definition, "Bot", "x", "");
    ASSERT_TRUE(player);
    std::set<int> frames;
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(player->play("", true, true));
        const int frame = player->getAnimation()->shown->current_frame();
        EXPECT_GE(frame, 0);
        EXPECT_LT(frame, kKidFrames);
        EXPECT_EQ(player->getAnimation()->shown->play_state(), 0);
        frames.insert(frame);
    }
    EXPECT_GT(frames.size(), 1u);
    // Without a shown clip the random start does nothing.
    const auto whole = TSWFPlayer::create(definition, "Bot", "", "");
    EXPECT_TRUE(whole->play("", true, true));
    whole->getAnimation()->setButtonState(1);
    EXPECT_EQ(whole->playState, 2);
}

TEST_F(TSWFPlayerTest, NonLoopingPlayerFinishesAtTheShownClipsLastFrameAndStaysFinished)
{
    const auto once = TSWFPlayer::create(definition, "Bot", "x", "");
    const auto looping = TSWFPlayer::create(definition, "Bot", "x", "");
    ASSERT_TRUE(once && looping);
    once->play("", false, false);
    looping->play("", true, false);
    for (int i = 0; i < kKidFrames + 10; ++i) {
        for (const auto& p : {once, looping}) {
            p->update(1.0f / 31.0f);
            drawNode(p);
        }
    }
    EXPECT_TRUE(once->getAnimation()->finished);
    EXPECT_FALSE(looping->getAnimation()->finished);
    once->update(1.0f / 31.0f);
    drawNode(once);
    EXPECT_TRUE(once->getAnimation()->finished);
}

TEST_F(TSWFPlayerTest, SymbolPathsMakePlayersWithTheChildsPlacement)
{
    std::set<std::string> children;
    definition->findSymbolsWithPrefix("Bot.a", children);
    ASSERT_TRUE(children.count("x"));
    const auto player = TSWFPlayer::createWithSymbol(definition, "Bot.a.x");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->getClassName(), "Bot.a.x");
    EXPECT_EQ(player->getSymbolName(), "");
    EXPECT_EQ(player->getLabel(), "");
    EXPECT_FLOAT_EQ(player->getScaleX(), kMovieWidth * 0.5f);
    const auto& a = *player->getAnimation();
    EXPECT_EQ(a.className, "Bot.a.x");
    EXPECT_EQ(a.depth, 1);
    EXPECT_FLOAT_EQ(a.scale[0], 2);
    EXPECT_FLOAT_EQ(a.position[0], 50);
    EXPECT_FLOAT_EQ(a.position[1], 20);
    EXPECT_EQ(a.shown->get_id(), ids.kid);
    EXPECT_FALSE(TSWFPlayer::createWithSymbol(definition, "Bot.a.nobody"));

    const auto button = TSWFButtonPlayer::createWithSymbol(definition, "Bot.a.dup");
    ASSERT_TRUE(button);
    EXPECT_TRUE(std::dynamic_pointer_cast<TSWFButtonPlayer>(std::shared_ptr<TSWFPlayer>(button)));
    EXPECT_EQ(button->getAnimation()->depth, 3);
    EXPECT_TRUE(TSWFButtonPlayer::create(definition, "Loc", "objects", ""));
    EXPECT_FALSE(TSWFButtonPlayer::create(definition, "Loc", "nobody", ""));
}

TEST_F(TSWFPlayerTest, ClassSymbolIsDrawnAtTheNodesPlaceAndTheNodeRestoresState)
{
    const auto player = TSWFPlayer::create(definition, "Full", "", "");
    ASSERT_TRUE(player);
    player->setPosition(cocos2d::CCPoint(64, 48));
    // Hidden until played.
    drawNode(player);
    EXPECT_TRUE(isBlack(readPixel(64, 48)));

    player->play("", true, false);
    player->update(1.0f / 31.0f);
    auto& gl = cocos2d::GLState::instance();
    cocos2d::setBlendFunction(cocos2d::kGLOne, cocos2d::kGLZero);
    drawNode(player);
    // The frame (40 x 20) lies on 44..84 x 38..58.
    for (auto p : {std::make_pair(64, 48), std::make_pair(46, 40), std::make_pair(82, 56)})
        EXPECT_TRUE(isRed(readPixel(p.first, p.second))) << p.first << "," << p.second << " " << readPixel(p.first, p.second);
    for (auto p : {std::make_pair(40, 48), std::make_pair(88, 48), std::make_pair(64, 34), std::make_pair(64, 62)})
        EXPECT_TRUE(isBlack(readPixel(p.first, p.second))) << p.first << "," << p.second << " " << readPixel(p.first, p.second);
    EXPECT_EQ(gl.blendSource, cocos2d::kGLSrcAlpha);
    EXPECT_EQ(gl.blendDestination, cocos2d::kGLOneMinusSrcAlpha);
    EXPECT_EQ(gl.projectionStack.size(), 1u);
    EXPECT_EQ(gl.modelViewStack.size(), 1u);
    EXPECT_EQ(gl.matrixMode, cocos2d::kGLModelView);

    // A tint, a blend and bitmap quads hold for the node's own draw only.
    auto* handler = TAnimationsManager::instance()->renderHandler;
    player->colorEnabled = true;
    player->colorMultiplier[0] = 0;
    player->blendEnabled = true;
    player->blendSource = cocos2d::kGLSrcAlpha;
    player->blendDestination = cocos2d::kGLOne;
    player->bitmapQuads = true;
    clear();
    drawNode(player);
    EXPECT_TRUE(isBlack(readPixel(64, 48))) << readPixel(64, 48);
    EXPECT_FALSE(handler->bitmap_quads);
    for (float c : handler->color_multiplier)
        EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_EQ(handler->blend_src, cocos2d::kGLOne);
    EXPECT_EQ(handler->blend_dst, cocos2d::kGLOneMinusSrcAlpha);
    player->colorEnabled = false;
    player->blendEnabled = false;
    clear();
    drawNode(player);
    EXPECT_TRUE(isRed(readPixel(64, 48)));
}

TEST_F(TSWFPlayerTest, TextureOfSymbolFindsTheBitmapOfAPartAndNothingElse)
{
    auto back = definitionOf("player/back.swf?ux=1", jpegBackMovie(kGreen));
    ASSERT_TRUE(back->isPrepared());
    const auto texture = TSWFAnimation::textureOfSymbol(back, "Loc", "back", "");
    ASSERT_TRUE(texture);
    EXPECT_GT(texture->getPixelsWide(), 0u);
    EXPECT_FALSE(TSWFAnimation::textureOfSymbol(back, "Loc", "nothing", ""));
    EXPECT_FALSE(TSWFAnimation::textureOfSymbol(back, "Nobody", "back", ""));
    // Rectangles of a solid colour have no bitmap.
    EXPECT_FALSE(TSWFAnimation::textureOfSymbol(definition, "Loc", "maps", ""));
    EXPECT_FALSE(TSWFAnimation::textureOfSymbol(definition, "Loc", "maps", "m1"));
    std::weak_ptr<TSWFDefinition> gone;
    {
        auto temporary = definitionOf("player/gone.swf?ux=1", jpegBackMovie(kGreen), false);
        gone = temporary;
        TAnimationsManager::instance()->clear();
    }
    EXPECT_FALSE(TSWFAnimation::textureOfSymbol(gone, "Loc", "back", ""));
}

TEST_F(TSWFPlayerTest, TextureOfSymbolFindsTheBackgroundsOfTheWorldMovies)
{
    // The generated world's location and sub-location backgrounds: "Loc" >
    // "back" has an engine texture of the picture's size.
    for (const std::string kind : {"area_back", "sub_area"}) {
        SCOPED_TRACE(kind);
        auto movie = definitionOf("player/" + kind + ".swf?ux=1", swfwriter::standInMovie(kind));
        ASSERT_TRUE(movie->isPrepared());
        const auto texture = TSWFAnimation::textureOfSymbol(movie, "Loc", "back", "");
        ASSERT_TRUE(texture);
        EXPECT_GE(texture->getPixelsWide(), 64u);
        EXPECT_GE(texture->getPixelsHigh(), 40u);
    }
}

TEST_F(TSWFPlayerTest, MovieTopIsDrawnAtTheTopOfAYUpScene)
{
    // A 40 x 20 movie: red in its top half (movie y 0 to 10), green below.
    swfwriter::Movie m;
    m.setFrameSize(Rect::pixels(0, 0, kMovieWidth, kMovieHeight));
    const uint16_t top = m.defineRectangle(Rect::pixels(0, 0, kMovieWidth, kMovieHeight / 2), kRed);
    const uint16_t bottom = m.defineRectangle(Rect::pixels(0, kMovieHeight / 2, kMovieWidth, kMovieHeight), kGreen);
    swfwriter::Timeline halves;
    halves.placeObject2(placement(1, top, "top"));
    halves.placeObject2(placement(2, bottom, "bottom"));
    halves.showFrame();
    const uint16_t halvesId = m.defineSprite(halves);
    m.symbolClass({{halvesId, "Halves"}});
    m.showFrame();
    auto movie = definitionOf("player/halves.swf?ux=1", m.bytes());
    ASSERT_TRUE(movie->isPrepared());
    auto player = TSWFPlayer::create(movie, "Halves", "", "");
    ASSERT_TRUE(player);
    player->setPosition(cocos2d::CCPoint(kWidth / 2.0f, kHeight / 2.0f));
    ASSERT_TRUE(player->play("", true, false));
    clear();
    drawNode(player);
    // The scene's y grows upwards and so does the framebuffer's: the row
    // above the centre is the movie's top half.
    const testsupport::Rgba above = readPixel(kWidth / 2, kHeight / 2 + kMovieHeight / 4);
    const testsupport::Rgba below = readPixel(kWidth / 2, kHeight / 2 - kMovieHeight / 4);
    EXPECT_TRUE(isRed(above)) << above;
    EXPECT_TRUE(below.g > 200 && below.r < 40) << below;
}

} // namespace tswf_player_test
