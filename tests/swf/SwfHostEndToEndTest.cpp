// A movie of the generated world on its way from the local server to the
// screen: logged in, the bot movie is asked by its address with the file's
// modification time, fetched over HTTPS, parsed on its loading thread,
// prepared on the main thread and drawn by a player node.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "SwfHostSupport.h"
#include "SwfWriter/SwfStandIns.h"
#include "data/World.h"
#include "data/loaders/ConfigLoader.h"
#include "engine/GLState.h"
#include "support/GLContextFixture.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/TestSupport.h"
#include "support/WorldServerClient.h"
#include "swf/TSWFAnimation.h"
#include "swf/TSWFLoader.h"
#include "swf/TSWFPlayer.h"

namespace swf_host_end_to_end_test {

using namespace swf_host_support;

struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1, count = 0;
    bool operator==(const Box& o) const
    {
        return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1 && count == o.count;
    }
};

struct SwfHostEndToEnd : testsupport::GLContextFixture {
    void SetUp() override
    {
        testsupport::GLContextFixture::SetUp();
        useEnvironment();
    }
    void TearDown() override
    {
        TAnimationsManager::instance()->clear();
        World::instance().setConfig(core::Amf());
        testsupport::resetGameSession();
        testsupport::GLContextFixture::TearDown();
    }
    // Where the colour is drawn in the whole framebuffer.
    static Box find(const swfwriter::Rgba& c)
    {
        std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
        glFinish();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        Box b;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* p = &pixels[(size_t(y) * kWidth + size_t(x)) * 4];
                if (std::abs(p[0] - c.r) > 8 || std::abs(p[1] - c.g) > 8 || std::abs(p[2] - c.b) > 8)
                    continue;
                b.x0 = std::min(b.x0, x);
                b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y);
                b.y1 = std::max(b.y1, y);
                ++b.count;
            }
        }
        return b;
    }
    static void drawFrame(const std::shared_ptr<TSWFPlayer>& node)
    {
        auto& gl = cocos2d::GLState::instance();
        gl.projectionStack.assign(1, cocos2d::Mat4::orthographic(0, float(kWidth), 0, float(kHeight), -1, 1));
        gl.modelViewStack.assign(1, cocos2d::Mat4::identity());
        clear();
        glEnable(GL_BLEND);
        node->update(1.0f / 31.0f);
        node->visit();
    }
};

TEST_F(SwfHostEndToEnd, BotMovieOfTheWorldIsFetchedParsedPreparedAndPlayed)
{
    const std::string world = testsupport::binaryDir() + "/worlds/small";
    testsupport::LocalServerProcess server({"--world", world});
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    // The configuration the data load stores: the SWF tree's modification
    // times give the movies' addresses.
    const std::string configBytes = testsupport::readFile(world + "/data/config.amf");
    ConfigLoader::storeConfig(testsupport::decodeAmf(std::vector<uint8_t>(configBytes.begin(), configBytes.end())));
    const std::string url = buildSwfUrl(swfwriter::worldMoviePath("bot"));
    ASSERT_NE(url.find("bot.swf?ux="), std::string::npos) << url;

    TSWFLoader loader;
    int loaded = 0;
    loader.onLoaded = [&] { ++loaded; };
    EXPECT_TRUE(loader.load(url));
    ASSERT_TRUE(pumpUntil([&] {
        loader.update();
        return loaded > 0;
    }));
    EXPECT_EQ(loaded, 1);
    const auto definition = loader.getDefinition();
    ASSERT_TRUE(definition && definition->isPrepared() && !definition->isFailed());

    const auto bot = TSWFPlayer::create(definition, "Bot", "idledown", "");
    ASSERT_TRUE(bot);
    // The 200 x 200 movie at half its size, centred on the framebuffer.
    bot->setScaleX(bot->getScaleX() * 0.5f);
    bot->setScaleY(bot->getScaleY() * 0.5f);
    bot->setPosition(cocos2d::CCPoint(kWidth / 2.0f, kHeight / 2.0f));
    ASSERT_TRUE(bot->play("", true, false));

    swfwriter::Rgba colour;
    for (const auto& c : swfwriter::standInColours())
        if (c.first == "bot/Bot.idledown")
            colour = c.second;
    drawFrame(bot);
    const Box first = find(colour);
    // The body (48 x 72 movie pixels) at half size, around the node's place.
    ASSERT_GT(first.count, 24 * 30) << "the bot's colour is not drawn";
    EXPECT_EQ(first.x1 - first.x0 + 1, 24);
    EXPECT_GE(first.x0, kWidth / 2 - 13);
    EXPECT_LE(first.x1, kWidth / 2 + 13);
    EXPECT_GE(first.y1 - first.y0 + 1, 34);
    drawFrame(bot);
    drawFrame(bot);
    const Box later = find(colour);
    EXPECT_GT(later.count, 24 * 30);
    EXPECT_FALSE(later == first) << "two frames apart the picture is the same";
}

} // namespace swf_host_end_to_end_test
