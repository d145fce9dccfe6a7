#include "core/Amf.h"
#include "core/Model.h"
#include "engine/CCData.h"
#include "gui/widgets/GUILazySprite.h"
#include "app/Dispatcher.h"
#include "network/VeskuServer.h"
#include "resources/ResourceManager.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/LoopbackHttp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

class GUILazySpriteTest : public testsupport::GuiTestScreen {
protected:
    static void SetUpTestSuite()
    {
        // The resource manager's cache lives for the whole process.
        static testsupport::TempDir cache;
        setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    }
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }

    // Runs frames until the sprite shows a picture or has waited long; the
    // wait ends the test with a failure rather than hang.
    bool pumpUntilShown(const GUILazySpritePtr& sprite)
    {
        for (int i = 0; i < 1000; ++i) {
            Vesku::Thread::Dispatcher::instance().runPending();
            ResourceManager::instance().notifyFinishedOperations();
            frame();
            if (sprite->getInnerSprite())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

TEST_F(GUILazySpriteTest, AtlasPictureShowsAtOnceAndRequestsNothing)
{
    auto s = GUILazySprite::create("static/data/gui/icons/money/moneyGold.png", 0.0f);
    EXPECT_TRUE(s->getInnerSprite());
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, s.get()));
    EXPECT_TRUE(s->loadImage("static/data/gui/icons/money/moneySilver.png", 0.0f));
}

TEST_F(GUILazySpriteTest, BundleFileArrivesMatchedByUrl)
{
    auto s = GUILazySprite::create("static/data/gui/items/item3.png", 0.0f);
    gui->addWidget(s);
    EXPECT_FALSE(s->getInnerSprite());
    EXPECT_TRUE(Model::instance()->hasListener(Evt::ResourceLoaded, s.get()));

    // Another file's arrival leaves it waiting.
    EventParams other;
    other["url"] = std::string("static/data/gui/items/item4.png");
    other["success"] = true;
    Model::instance()->dispatchEvent(Evt::ResourceLoaded, other);
    EXPECT_TRUE(Model::instance()->hasListener(Evt::ResourceLoaded, s.get()));
    EXPECT_FALSE(s->getInnerSprite());

    ASSERT_TRUE(pumpUntilShown(s));
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, s.get()));
    EXPECT_EQ(s->getWidth(), 48);
}

TEST_F(GUILazySpriteTest, DelayedRequestAndFailedRead)
{
    auto s = GUILazySprite::create("static/data/gui/items/item5.png", 0.5f);
    gui->addWidget(s);
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, s.get()));
    frames(20, 1.0f / 60.0f);
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, s.get()));
    frames(20, 1.0f / 60.0f);
    EXPECT_TRUE(Model::instance()->hasListener(Evt::ResourceLoaded, s.get()));
    ASSERT_TRUE(pumpUntilShown(s));

    // A file that cannot be read removes the picture and reports failure.
    struct Rec : EventListener {
        void onEvent(Evt, EventDispatcher*, const EventParams& p) override
        {
            results.push_back(getAnyValue<bool>(p, "success", true));
        }
        std::vector<bool> results;
    } rec;
    s->addListener(Evt::SpriteImageSet, &rec);
    s->loadImage("static/data/gui/items/none.png", 0.0f);
    EXPECT_TRUE(s->getInnerSprite()); // the previous picture stays meanwhile
    for (int i = 0; i < 1000 && rec.results.empty(); ++i) {
        ResourceManager::instance().notifyFinishedOperations();
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(rec.results.size(), 1u);
    EXPECT_FALSE(rec.results[0]);
    EXPECT_FALSE(s->getInnerSprite());
}

TEST_F(GUILazySpriteTest, DownloadedPictureOnLoopback)
{
    const std::string png =
        testsupport::readFile(testsupport::binaryDir() + "/static/data/gui/badges/badge2.png");
    testsupport::HttpTestServer server([&](const testsupport::HttpRequest&, testsupport::HttpExchange& ex) {
        ex.respond(200, png);
    });
    auto& vesku = VeskuServer::instance();
    vesku.entryRecord = core::Amf::makeArray();
    vesku.entryRecord["game_domain"] = core::Amf(server.url(""));
    auto waiting = GUILazySprite::create("/img/other.png", 0.0f);
    auto s = GUILazySprite::create("/img/badge.png", 0.0f);
    gui->addWidget(s);
    gui->addWidget(waiting);
    ASSERT_TRUE(pumpUntilShown(s));
    EXPECT_EQ(s->getWidth(), 32);
    ASSERT_TRUE(pumpUntilShown(waiting));
    vesku.entryRecord = core::Amf();
}

} // namespace
